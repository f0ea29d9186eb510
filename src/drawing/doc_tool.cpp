// The base tool's behaviour.
#include "drawing/doc_tool.h"

#include "drawing/doc_view.h"
#include "drawing/document.h"

namespace vornak {

void TDocTool::MouseDown(TDocView& view, ShiftState shift, DevicePoint p) {
  // The view captures the mouse so that the matching release reaches the tool.
  view.SetMouseCapture(true);
  downShift_ = shift;
  // Start and current begin at the press point, so a drag measures from zero.
  startPoint_ = currentPoint_ = p;
}

void TDocTool::RightMouseDown(TDocView& view, ShiftState, DevicePoint) { Deactivate(view); }

void TDocTool::DoubleClick(TDocView&, ShiftState, DevicePoint) {}

void TDocTool::MouseUp(TDocView& view, ShiftState, DevicePoint) { view.SetMouseCapture(false); }

// The document gets the logical point before the status text is read, so the hint shows the new
// position; the view's hint is then replaced by that text.
void TDocTool::MouseMove(TDocView& view, ShiftState, DevicePoint p) {
  if (TDocument* doc = view.Document()) {
    doc->SetMousePos(view.ViewToLogicalPoint(p));
    view.SetHint(doc->GetStatusText());
  }
  currentPoint_ = p;
  ToolCursor cursor = Cursor(static_cast<int>(view.Selection().size()));
  // Unchanged (the kKeepCursor state) leaves the view's cursor as it was.
  if (cursor != ToolCursor::Unchanged) view.SetCursor(cursor);
}

// Activate and Deactivate both reset the drag state and release the capture, so a tool switched
// mid-drag does not keep holding the mouse.
void TDocTool::Activate(TDocView& view) {
  dragState_ = kIdle;
  view.SetMouseCapture(false);
}

void TDocTool::Deactivate(TDocView& view) {
  dragState_ = kIdle;
  view.SetMouseCapture(false);
}

void TDocTool::Finish(TDocView&) {}

void TDocTool::Paint(Canvas&, TDocView&, const DeviceRect&) {}

void TDocTool::SetMode(uint8_t mode) {
  // An unchanged mode is a no-op; a changed one restarts the tool only while it is active in a
  // view, which resets its drag state.
  if (mode == mode_) return;
  mode_ = mode;
  if (view_ && active_) {
    Deactivate(*view_);
    Activate(*view_);
  }
}

ToolCursor TDocTool::Cursor(int selectedCount) const {
  switch (dragState_) {
    // Example: dragging with 1 selected item gives Drag, with 2 or more MultiDrag; drag states not
    // listed fall to the mode check.
    case kDragging: return selectedCount >= 2 ? ToolCursor::MultiDrag : ToolCursor::Drag;
    case kKeepCursor: return ToolCursor::Unchanged;
    case 10: return ToolCursor::Application12;
    case 11: return ToolCursor::Application13;
    case 12: return ToolCursor::Application14;
    default: return mode_ == kDrawingMode ? ToolCursor::Application11 : ToolCursor::Arrow;
  }
}

}  // namespace vornak
