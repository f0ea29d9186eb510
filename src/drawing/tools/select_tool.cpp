// The select tool: clicks, focus rectangles, drags of items and handles.
#include "drawing/tools/select_tool.h"

#include <cmath>
#include <vector>

#include "drawing/canvas.h"
#include "drawing/doc_item.h"
#include "drawing/doc_view.h"
#include "drawing/document.h"
#include "drawing/figures/custom_figure.h"
#include "drawing/figures/model_points.h"
#include "drawing/tools/tool_texts.h"

namespace vornak {

void TSelectTool::MouseDown(TDocView& view, ShiftState shift, DevicePoint p) {
  // Presses of a double click are ignored here; DoubleClick handles them.
  if (shift & shift::kDouble) return;
  TDocTool::MouseDown(view, shift, p);
  TDocument* doc = view.Document();
  // Drag state and handle are reset on every press, before the document check.
  dragState_ = kIdle;
  handleIndex_ = 0;
  if (!doc) return;
  LogicalPoint at = view.ViewToLogicalPoint(p);
  doc->SetMousePos(at);
  // The handle test runs only when one shown selected item is a figure; a handle hit starts a
  // handle drag and skips item picking, so the selection stays.
  if (view.ShowsSelection() && view.Selection().size() == 1) {
    if (auto* figure = dynamic_cast<TCustomFigure*>(view.Selection().front())) {
      handleIndex_ = figure->HandleAtPoint(at, view);
      if (handleIndex_ > 0) dragState_ = kHandle;
    }
  }
  if (dragState_ != kHandle) PressOnItem(view, shift, at);
  // Origin and last point are both the press position, from which every drag step is measured.
  lastPoint_ = dragOrigin_ = doc->GetMousePoint();
  firstStep_ = true;
}

void TSelectTool::PressOnItem(TDocView& view, ShiftState shift, LogicalPoint at) {
  TDocument& doc = *view.Document();
  const bool add = (shift & shift::kShift) != 0;
  TDocItem* item = doc.ItemAt(at, &view, itemClass_);
  // A press on empty space clears the selection unless Shift is held, and starts a focus
  // rectangle.
  if (!item) {
    if (!add) view.ClearSelection();
    dragState_ = kFocusRect;
    return;
  }
  // Tool mode 1 drags items; any other mode only records the click.
  dragState_ = Mode() == 1 ? kMoving : kClicked;
  // An unselected item is selected (added with Shift); a selected one is removed with Shift or
  // kept without, so dragging it moves the whole selection.
  if (!view.IsSelected(item)) {
    view.Select(item, add);
  } else if (add) {
    view.Unselect(item);
  }
  // Every selected item is told of the press point.
  for (TDocItem* selected : view.Selection()) selected->Selected(&view, at);
}

std::optional<ModelPoint> TSelectTool::DragStep(TDocView& view) {
  TDocument& doc = *view.Document();
  ModelPoint current = doc.GetSnappedPoint();
  Extended dx = current.x - lastPoint_.x, dy = current.y - lastPoint_.y;
  switch (view.GetMoveMode()) {
    case MoveMode::AlongX: dy = 0; break;
    case MoveMode::AlongY: dx = 0; break;
    // The pointer is projected onto the line through the drag origin, and the step is that
    // projection minus the last point, so the drag stays on the line through where it started.
    case MoveMode::Oblique: {
      Extended c = std::cos(view.ObliqueAngle() * kDegree), s = std::sin(view.ObliqueAngle() * kDegree);
      Extended t = (current.x - dragOrigin_.x) * c + (current.y - dragOrigin_.y) * s;
      dx = dragOrigin_.x + t * c - lastPoint_.x;
      dy = dragOrigin_.y + t * s - lastPoint_.y;
      break;
    }
    default: break;
  }
  bool beyond;
  // The first step with a shown selection must pass kDragThreshold in logical units divided by
  // zoom; at zoom 2 the threshold is halved.
  if (firstStep_ && view.ShowsSelection()) {
    Extended threshold = kDragThreshold / view.Zoom();
    beyond = std::fabs(doc.ToLogicalLength(dx)) > threshold || std::fabs(doc.ToLogicalLength(dy)) > threshold;
  } else {
    // Later steps, or a hidden selection, move on any change over one model unit.
    beyond = std::fabs(dx) > 1 || std::fabs(dy) > 1;
  }
  if (!beyond) return std::nullopt;
  return ModelPoint{dx, dy};
}

void TSelectTool::MouseMove(TDocView& view, ShiftState shift, DevicePoint p) {
  TDocTool::MouseMove(view, shift, p);
  TDocument* doc = view.Document();
  if (!doc) return;
  if (std::optional<ToolCursor> cursor = HandleCursorAt(view, view.ViewToLogicalPoint(p))) view.SetCursor(*cursor);
  // A focus-rectangle drag only repaints.
  if (dragState_ == kFocusRect) return view.InvalidateWhole();
  if (dragState_ != kMoving && dragState_ != kHandle) return;
  std::optional<ModelPoint> step = DragStep(view);
  if (!step) return;
  // The undo snapshot is taken on the first real step, so a click without movement leaves undo
  // unchanged.
  if (firstStep_) {
    doc->SaveUndo();
    firstStep_ = false;
  }
  ModelPoint to{lastPoint_.x + step->x, lastPoint_.y + step->y};
  std::vector<TDocItem*> items = view.Selection();
  for (TDocItem* item : items) {
    if (dragState_ == kHandle) {
      // A handle goes to the absolute target point; whole items move by the step in logical
      // lengths.
      item->MoveHandle(handleIndex_, doc->ModelToLogical(to), &view);
    } else {
      item->MoveBy(&view, doc->ToLogicalLength(step->x), doc->ToLogicalLength(step->y));
    }
    doc->ItemChanged(item, &view);
  }
  lastPoint_ = to;
}

std::optional<ToolCursor> TSelectTool::HandleCursorAt(const TDocView& view, LogicalPoint at) const {
  // A handle cursor is offered only while idle or dragging a handle.
  if (dragState_ != kHandle && dragState_ != kIdle) return std::nullopt;
  if (!view.ShowsSelection() || view.Selection().size() != 1) return std::nullopt;
  auto* figure = dynamic_cast<TCustomFigure*>(view.Selection().front());
  if (!figure) return std::nullopt;
  // During a handle drag the grabbed handle's cursor is kept even when the pointer leaves it.
  int handle = dragState_ == kHandle ? handleIndex_ : figure->HandleAtPoint(at, view);
  if (handle <= 0) return std::nullopt;
  return CursorOfHandle(figure->HandleCursor(handle));
}

void TSelectTool::MouseUp(TDocView& view, ShiftState shift, DevicePoint p) {
  currentPoint_ = p;
  if (dragState_ == kFocusRect) {
    view.InvalidateWhole();
    // The rectangle from the press to the release is normalized so a drag in any direction
    // selects, filtered by itemClass_.
    view.SelectInRect(DeviceRect{startPoint_.x, startPoint_.y, p.x, p.y}.Normalized(), view.DefaultSelectMode(), true,
                      itemClass_);
    LogicalPoint at = view.ViewToLogicalPoint(p);
    for (TDocItem* item : view.Selection()) item->Selected(&view, at);
  }
  // Every release ends the drag state.
  dragState_ = kIdle;
  TDocTool::MouseUp(view, shift, p);
}

void TSelectTool::DoubleClick(TDocView& view, ShiftState shift, DevicePoint p) {
  TDocument* doc = view.Document();
  if (!doc) return;
  LogicalPoint at = view.ViewToLogicalPoint(p);
  // A Shift double-click unselects the item under the pointer before the selection is activated.
  if (shift & shift::kShift) {
    if (TDocItem* item = doc->ItemAt(at, &view, itemClass_)) view.Unselect(item);
  }
  view.ActivateSelection(at);
}

void TSelectTool::Deactivate(TDocView& view) {
  handleIndex_ = 0;
  TDocTool::Deactivate(view);
}

std::optional<LogicalRect> TSelectTool::FocusRect(const TDocView& view) const {
  if (dragState_ != kFocusRect) return std::nullopt;
  // Normalized so the rectangle draws in any drag direction.
  LogicalPoint a = view.ViewToLogicalPoint(startPoint_), b = view.ViewToLogicalPoint(currentPoint_);
  return LogicalRect{a.x, a.y, b.x, b.y}.Normalized();
}

void TSelectTool::Paint(Canvas& canvas, TDocView& view, const DeviceRect&) {
  std::optional<LogicalRect> rect = FocusRect(view);
  if (!rect) return;
  CanvasStateSaver saver(canvas);
  // A dotted xor pen with a clear brush draws only the outline.
  canvas.SetPen({kBlack, 1, PenStyle::Dot, PenMode::Xor});
  canvas.SetBrush({kWhite, BrushStyle::Clear});
  canvas.Rectangle(*rect);
}

void TSelectTool::StartAddVertex(TDocView& view) { view.SetTool(tool_texts::kAddVertexToolName); }

void TSelectTool::StartDeleteEdge(TDocView& view) { view.SetTool(tool_texts::kDeleteEdgeToolName); }

}  // namespace vornak
