// TSelectTool: selects items of its ItemClass by click or focus rectangle,
// drags the selection or one handle of a single selected item in the view's
// move mode, and activates the selection on a double click.  A drag starts only once
// the pointer left a square of 15 / Zoom logical units, so a click never
// moves anything nor takes an undo snapshot.
#pragma once

#include <optional>

#include "drawing/doc_tool.h"
#include "drawing/logical_geometry.h"

namespace vornak {

class TSelectTool : public TDocTool {
 public:
  using TDocTool::TDocTool;

  // DragState values.
  static constexpr uint8_t kFocusRect = 1;
  static constexpr uint8_t kMoving = 2;
  static constexpr uint8_t kHandle = 3;
  static constexpr uint8_t kClicked = 4;
  // The first step of a drag must exceed this many logical units at zoom 1.
  static constexpr Extended kDragThreshold = 15;

  // A press flagged as the second press of a double click is skipped.
  void MouseDown(TDocView& view, ShiftState shift, DevicePoint p) override;
  void MouseMove(TDocView& view, ShiftState shift, DevicePoint p) override;
  void MouseUp(TDocView& view, ShiftState shift, DevicePoint p) override;
  // With Shift the item under the pointer leaves the selection; then the
  // selection is activated.
  void DoubleClick(TDocView& view, ShiftState shift, DevicePoint p) override;
  void Deactivate(TDocView& view) override;
  // The focus rectangle while one is dragged.
  void Paint(Canvas& canvas, TDocView& view, const DeviceRect& clip) override;

  // Switch the view to the polygon vertex tools ("TPolyAddPoint",
  // "TPolyDelPoint").
  void StartAddVertex(TDocView& view);
  void StartDeleteEdge(TDocView& view);

  int HandleIndex() const { return handleIndex_; }
  // The cursor of the handle being dragged or, without a drag, of the
  // single selected item's handle under the pointer; nothing otherwise.
  std::optional<ToolCursor> HandleCursorAt(const TDocView& view, LogicalPoint at) const;
  // The focus rectangle in logical units, while one is dragged.
  std::optional<LogicalRect> FocusRect(const TDocView& view) const;

 private:
  void PressOnItem(TDocView& view, ShiftState shift, LogicalPoint at);
  // The step since LastPoint constrained by the move mode (model units),
  // or nothing while it stays under the threshold.
  std::optional<ModelPoint> DragStep(TDocView& view);

  int handleIndex_ = 0;
  ModelPoint lastPoint_;
  ModelPoint dragOrigin_;
  bool firstStep_ = true;
};

}  // namespace vornak
