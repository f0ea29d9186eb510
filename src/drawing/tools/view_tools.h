// Tools that change how a view shows its document: zoom to a dragged
// rectangle and grab-scrolling.  A right click returns to the select tool
// ("TDocItem").
#pragma once

#include <optional>

#include "drawing/doc_tool.h"

namespace vornak {

class TZoomTool : public TDocTool {
 public:
  void MouseDown(TDocView& view, ShiftState shift, DevicePoint p) override;
  void MouseMove(TDocView& view, ShiftState shift, DevicePoint p) override;
  // With rx, ry the rectangle's share of the client width and height:
  // nothing when both are <= 0.02; drawn left to right the zoom becomes
  // Zoom / min(rx, ry) (nothing for a share of 0), else
  // Zoom * |1 - max(rx, ry)|; the rectangle is scrolled into the middle.
  void MouseUp(TDocView& view, ShiftState shift, DevicePoint p) override;
  void RightMouseDown(TDocView& view, ShiftState shift, DevicePoint p) override;
  void Paint(Canvas& canvas, TDocView& view, const DeviceRect& clip) override;

  static constexpr Extended kMinShare = 0.02;
  static constexpr uint8_t kFocusRect = 1;
};

class TScrollTool : public TDocTool {
 public:
  // Drag states with the grab cursors.
  static constexpr uint8_t kReleased = 11;
  static constexpr uint8_t kGrabbed = 12;

  void MouseDown(TDocView& view, ShiftState shift, DevicePoint p) override;
  // While grabbed, both scroll positions follow the pointer's movement.
  void MouseMove(TDocView& view, ShiftState shift, DevicePoint p) override;
  void MouseUp(TDocView& view, ShiftState shift, DevicePoint p) override;
  void RightMouseDown(TDocView& view, ShiftState shift, DevicePoint p) override;
};

}  // namespace vornak
