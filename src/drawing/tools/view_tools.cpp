// Zoom by rectangle and grab-scrolling.
#include "drawing/tools/view_tools.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "drawing/canvas.h"
#include "drawing/graphic_view.h"
#include "drawing/tools/tool_texts.h"

namespace vornak {

// A press always starts a focus rectangle; MouseUp later decides whether it was a real drag or
// just a click.
void TZoomTool::MouseDown(TDocView& view, ShiftState shift, DevicePoint p) {
  TDocTool::MouseDown(view, shift, p);
  dragState_ = kFocusRect;
}

void TZoomTool::MouseMove(TDocView& view, ShiftState shift, DevicePoint p) {
  TDocTool::MouseMove(view, shift, p);
  // The whole view is repainted on each move so the xor rectangle from Paint follows the pointer.
  if (dragState_ == kFocusRect) view.InvalidateWhole();
}

void TZoomTool::MouseUp(TDocView& view, ShiftState shift, DevicePoint p) {
  // The state is read before it is reset. Resetting first means the repaint requested below no
  // longer draws the rectangle.
  const bool dragged = dragState_ == kFocusRect;
  dragState_ = kIdle;
  TDocTool::MouseUp(view, shift, p);
  auto* graphic = dynamic_cast<TCustomGraphicView*>(&view);
  if (!dragged || !graphic || graphic->ClientWidth() <= 0 || graphic->ClientHeight() <= 0) return;
  view.InvalidateWhole();
  Extended rx = std::abs(p.x - startPoint_.x) / static_cast<Extended>(graphic->ClientWidth());
  Extended ry = std::abs(p.y - startPoint_.y) / static_cast<Extended>(graphic->ClientHeight());
  // Both shares at or under 2% count as a click, and the zoom stays as it is.
  if (rx <= kMinShare && ry <= kMinShare) return;
  // Dragging left to right zooms in. For example, a 200×150 drag in an 800×600 client gives rx =
  // ry = 0.25, so zoom 1 becomes 4. Dragging right to left gives 1 × |1 − 0.25| = 0.75.
  const bool zoomIn = p.x >= startPoint_.x;
  if (zoomIn && !(std::min(rx, ry) > 0)) return;  // a line gives no scale to zoom in to
  // The target is taken in logical units before SetZoom changes the mapping. It is turned back
  // into device pixels with the new mapping afterwards.
  LogicalRect target = view.ViewToLogicalRect(DeviceRect{startPoint_.x, startPoint_.y, p.x, p.y}.Normalized());
  Extended zoom = zoomIn ? view.Zoom() / std::min(rx, ry) : view.Zoom() * std::fabs(1 - std::max(rx, ry));
  graphic->SetZoom(zoom);
  graphic->ScrollToRect(view.LogicalToViewRect(target));
}

// Both the zoom and scroll tools go back to the tool registered under the select tool's name.
void TZoomTool::RightMouseDown(TDocView& view, ShiftState, DevicePoint) { view.SetTool(tool_texts::kSelectToolName); }

void TZoomTool::Paint(Canvas& canvas, TDocView& view, const DeviceRect&) {
  if (dragState_ != kFocusRect) return;
  // The corners are turned into logical units because the rectangle is drawn through the canvas in
  // those units.
  LogicalPoint a = view.ViewToLogicalPoint(startPoint_), b = view.ViewToLogicalPoint(currentPoint_);
  CanvasStateSaver saver(canvas);
  // The xor pen makes the dotted frame visible on any background.
  canvas.SetPen({kBlack, 1, PenStyle::Dot, PenMode::Xor});
  canvas.SetBrush({kWhite, BrushStyle::Clear});
  canvas.Rectangle(LogicalRect{a.x, a.y, b.x, b.y}.Normalized());
}

void TScrollTool::MouseDown(TDocView& view, ShiftState shift, DevicePoint p) {
  TDocTool::MouseDown(view, shift, p);
  dragState_ = kGrabbed;
  view.SetCursor(Cursor(0));
}

void TScrollTool::MouseMove(TDocView& view, ShiftState shift, DevicePoint p) {
  // The previous pointer position is kept so the step can be measured. The current point is
  // updated even when nothing is grabbed.
  DevicePoint last = currentPoint_;
  currentPoint_ = p;
  if (dragState_ != kGrabbed) return TDocTool::MouseMove(view, shift, p);
  if (auto* graphic = dynamic_cast<TCustomGraphicView*>(&view)) {
    DevicePoint scroll = graphic->ScrollPos();
    // The scroll moves against the pointer so the content follows it. A pointer moving 10 pixels
    // right lowers the scroll x by 10.
    graphic->ScrollTo({scroll.x - (p.x - last.x), scroll.y - (p.y - last.y)});
  }
}

void TScrollTool::MouseUp(TDocView& view, ShiftState shift, DevicePoint p) {
  TDocTool::MouseUp(view, shift, p);
  dragState_ = kReleased;
  view.SetCursor(Cursor(0));
}

void TScrollTool::RightMouseDown(TDocView& view, ShiftState, DevicePoint) {
  view.SetTool(tool_texts::kSelectToolName);
}

}  // namespace vornak
