// TScalerTool ("TScalerDumy"): rotates (tool mode 5) or scales (tool mode 4)
// the selection with a scaler guide it owns.  The first press picks the
// centre, a dotted rubber line follows the pointer until the second press
// sets the guide up; dragging the guide's current handle then turns or
// scales the selection, dragging elsewhere on the guide moves it, a press
// off the guide or a right click returns the view to its previous tool.
// The guide is never added to the document: it cannot be selected, deleted,
// undone or saved.
#pragma once

#include <optional>

#include "drawing/doc_tool.h"
#include "drawing/shapes/scaler.h"

namespace vornak {

class TScalerTool : public TDocTool {
 public:
  // Tool modes.
  static constexpr uint8_t kScaleMode = 4;
  static constexpr uint8_t kRotateMode = 5;
  // Drag states besides idle, moving the guide (2) and dragging a handle (3).
  static constexpr uint8_t kCentrePicked = 6;
  static constexpr uint8_t kScaling = 7;
  static constexpr uint8_t kRotating = 8;

  TScalerTool();

  void MouseDown(TDocView& view, ShiftState shift, DevicePoint p) override;
  void MouseMove(TDocView& view, ShiftState shift, DevicePoint p) override;
  void MouseUp(TDocView& view, ShiftState shift, DevicePoint p) override;
  // Deactivates and returns the view to its previous tool.
  void RightMouseDown(TDocView& view, ShiftState shift, DevicePoint p) override;
  // The guide takes the scale or rotate mode of the tool mode.
  void Activate(TDocView& view) override;
  // Hides the guide and detaches it from the document and view.
  void Deactivate(TDocView& view) override;
  // The rubber line while the second point is awaited; the guide and its
  // handles while it is shown.
  void Paint(Canvas& canvas, TDocView& view, const DeviceRect& clip) override;

  const TTxScaler& Guide() const { return guide_; }
  TTxScaler& Guide() { return guide_; }
  // The rubber line from the centre to the constrained pointer, while the
  // second point is awaited.
  std::optional<std::pair<LogicalPoint, LogicalPoint>> RubberLine(TDocView& view) const;

 private:
  // The snapped pointer in logical units, constrained by the view's move
  // mode relative to the centre while the second point is awaited.
  LogicalPoint PointerPoint(TDocView& view) const;
  void StartGuide(TDocView& view, LogicalPoint at);
  void PressOnGuide(TDocView& view, LogicalPoint at);

  TTxScaler guide_;
  LogicalPoint centre_;
  LogicalPoint lastApplied_;  // the pointer at the last applied drag step
  int handleIndex_ = 0;
};

}  // namespace vornak
