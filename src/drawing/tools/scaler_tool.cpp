// The rotate-and-scale tool: centre, guide set-up, handle and guide drags.
#include "drawing/tools/scaler_tool.h"

#include <cmath>

#include "drawing/canvas.h"
#include "drawing/doc_view.h"
#include "drawing/document.h"
#include "drawing/figures/model_points.h"

namespace vornak {

TScalerTool::TScalerTool() : TDocTool(&TTxScaler::StaticClassInfo()) {}

LogicalPoint TScalerTool::PointerPoint(TDocView& view) const {
  // Callers check the document before this is reached.
  TDocument& doc = *view.Document();
  LogicalPoint p = doc.ModelToLogical(doc.GetSnappedPoint());
  // The constraint applies only while the second point is awaited; guide drags use the plain
  // snapped point.
  if (dragState_ != kCentrePicked) return p;
  switch (view.GetMoveMode()) {
    // AlongX keeps the centre's y and AlongY its x; Oblique projects onto the line through the
    // centre at the oblique angle and rounds, e.g. 45 degrees, centre (0,0), pointer (10,0): t ≈
    // 7.07, point (5,5).
    case MoveMode::AlongX: return {p.x, centre_.y};
    case MoveMode::AlongY: return {centre_.x, p.y};
    case MoveMode::Oblique: {
      Extended c = std::cos(view.ObliqueAngle() * kDegree), s = std::sin(view.ObliqueAngle() * kDegree);
      Extended t = (p.x - centre_.x) * c + (p.y - centre_.y) * s;
      return {RoundToLogical(centre_.x + t * c), RoundToLogical(centre_.y + t * s)};
    }
    default: return p;
  }
}

void TScalerTool::MouseDown(TDocView& view, ShiftState shift, DevicePoint p) {
  TDocTool::MouseDown(view, shift, p);
  TDocument* doc = view.Document();
  if (!doc) return;
  LogicalPoint at = view.ViewToLogicalPoint(p);
  doc->SetMousePos(at);
  // While the guide is shown every press goes to it.
  if (guide_.Visible()) return PressOnGuide(view, at);
  // The second press sets up the guide at the constrained pointer; the first only records the
  // centre.
  if (dragState_ == kCentrePicked) return StartGuide(view, PointerPoint(view));
  centre_ = PointerPoint(view);
  dragState_ = kCentrePicked;
  view.InvalidateWhole();
}

void TScalerTool::StartGuide(TDocView& view, LogicalPoint at) {
  // The guide's mode follows the tool mode at the moment of setup.
  guide_.SetMode(Mode() == kRotateMode ? TCustomScaler::ScalerMode::Rotate : TCustomScaler::ScalerMode::Scale);
  guide_.Attach(&view);
  guide_.Setup(centre_, at);
  guide_.SetVisible(true);
  dragState_ = Mode() == kRotateMode ? kRotating : kScaling;
  view.SelectionChanged(false, at);
  // One snapshot is taken when the guide appears, before any drag changes the selection; with
  // nothing selected none is taken.
  if (!view.Selection().empty()) view.Document()->SaveUndo();
  view.InvalidateWhole();
}

void TScalerTool::PressOnGuide(TDocView& view, LogicalPoint at) {
  lastApplied_ = at;
  handleIndex_ = guide_.HandleAtPoint(at, view);
  // A handle index above zero means a handle was hit; it is dragged with its cursor.
  if (handleIndex_ > 0) {
    dragState_ = kKeepCursor;
    view.SetCursor(CursorOfHandle(guide_.HandleCursor(handleIndex_)));
    return;
  }
  // A press within tolerance 1 of the guide itself moves the whole guide.
  if (guide_.IsOnPoint(ModelPoint{static_cast<Extended>(at.x), static_cast<Extended>(at.y)}, 1)) {
    dragState_ = kDragging;
    return;
  }
  // A press off the guide and its handles leaves the tool.
  Deactivate(view);
  view.RestorePreviousTool();
}

void TScalerTool::MouseMove(TDocView& view, ShiftState shift, DevicePoint p) {
  TDocTool::MouseMove(view, shift, p);
  TDocument* doc = view.Document();
  if (!doc) return;
  // With only the centre picked, moves just repaint the rubber line.
  if (dragState_ == kCentrePicked) return view.InvalidateWhole();
  if (dragState_ != kDragging && dragState_ != kKeepCursor) return;
  // The handle's cursor is set on every move so it persists while dragging off the handle.
  if (dragState_ == kKeepCursor) view.SetCursor(CursorOfHandle(guide_.HandleCursor(handleIndex_)));
  LogicalPoint at = PointerPoint(view);
  Extended dx = at.x - lastApplied_.x, dy = at.y - lastApplied_.y;
  // Steps of at most one model unit on both axes are skipped without updating lastApplied_, so
  // slow moves accumulate until one exceeds it.
  if (std::fabs(doc->ToModelLength(dx)) <= 1 && std::fabs(doc->ToModelLength(dy)) <= 1) return;
  if (dragState_ == kKeepCursor) {
    guide_.MoveHandle(handleIndex_, at, &view);
  } else {
    guide_.MoveBy(&view, dx, dy);
  }
  lastApplied_ = at;
  view.InvalidateWhole();
}

void TScalerTool::MouseUp(TDocView& view, ShiftState shift, DevicePoint p) {
  TDocTool::MouseUp(view, shift, p);
  if (guide_.Visible() && (dragState_ == kDragging || dragState_ == kKeepCursor)) {
    // The drag ends but the guide stays shown, so the next press again goes to the guide.
    dragState_ = Mode() == kRotateMode ? kRotating : kScaling;
  }
  handleIndex_ = 0;
}

void TScalerTool::RightMouseDown(TDocView& view, ShiftState, DevicePoint) {
  Deactivate(view);
  view.RestorePreviousTool();
}

void TScalerTool::Activate(TDocView& view) {
  TDocTool::Activate(view);
  guide_.SetMode(Mode() == kRotateMode ? TCustomScaler::ScalerMode::Rotate : TCustomScaler::ScalerMode::Scale);
}

void TScalerTool::Deactivate(TDocView& view) {
  // Recorded before hiding, so the view is repainted only when a guide or rubber line was on
  // screen.
  const bool shown = guide_.Visible() || dragState_ == kCentrePicked;
  guide_.SetVisible(false);
  guide_.Attach(nullptr);
  handleIndex_ = 0;
  TDocTool::Deactivate(view);
  if (shown) view.InvalidateWhole();
}

std::optional<std::pair<LogicalPoint, LogicalPoint>> TScalerTool::RubberLine(TDocView& view) const {
  // The rubber line exists only between the first and second press.
  if (dragState_ != kCentrePicked || !view.Document()) return std::nullopt;
  return std::pair{centre_, PointerPoint(view)};
}

void TScalerTool::Paint(Canvas& canvas, TDocView& view, const DeviceRect& clip) {
  CanvasStateSaver saver(canvas);
  if (auto line = RubberLine(view)) {
    canvas.SetPen({kBlack, 1, PenStyle::Dot, PenMode::Xor});
    canvas.Line(line->first, line->second);
  }
  if (!guide_.Visible()) return;
  // The clip is given to the guide in logical units.
  guide_.PaintNormal(canvas, view, view.ViewToLogicalRect(clip));
  guide_.PaintHandles(canvas, 1, view);
}

}  // namespace vornak
