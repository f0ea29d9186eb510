// Point collection: the rubber band, arc middles, minimum lengths and chains.
#include "drawing/tools/point_tools.h"

#include <cmath>
#include <string>

#include "drawing/doc_view.h"
#include "drawing/figures/custom_figure.h"
#include "drawing/figures/mlt_line.h"
#include "drawing/figures/model_points.h"
#include "drawing/figures/tx_point.h"
#include "drawing/figures_doc.h"
#include "drawing/tools/tool_texts.h"
#include "geometry/plane.h"
#include "persist/object/class_info.h"
#include "persist/text/format_float.h"
#include "persist/text/number_parse.h"
#include "persist/object/user_prompt.h"

namespace vornak {
namespace {

// p projected on the line through `through` at `degrees`.
ModelPoint Project(ModelPoint p, ModelPoint through, Extended degrees) {
  // t is the signed distance of p along the unit direction (c, s) from `through`; e.g. degrees 0,
  // through (0,0) and p (3,4) give t 3 and the point (3,0).
  Extended c = std::cos(degrees * kDegree), s = std::sin(degrees * kDegree);
  Extended t = (p.x - through.x) * c + (p.y - through.y) * s;
  return {through.x + t * c, through.y + t * s};
}

Extended AxisDirectionOf(const PickedPoint& pick) {
  // A temporary TTxPointOff takes the pick and reports its axis direction, the angle the next
  // point is constrained against.
  TTxPointOff point;
  point.SetPicked(pick);
  return point.AxisDirection();
}

}  // namespace

// ---- creating items

void TAddDocItemTool::CreateFromPoints(TDocView& view, const std::vector<PickedPoint>& points) {
  lastCreated_ = nullptr;
  TDocument* doc = view.Document();
  // Without a document, an item class, or a class that can create, nothing is made and LastCreated
  // stays null.
  if (!doc || !itemClass_ || !itemClass_->CanCreate()) return;
  std::unique_ptr<TPersistent> made = itemClass_->Create(nullptr);
  auto* figure = dynamic_cast<TCustomFigure*>(made.get());
  // An object that is not a TCustomFigure is destroyed with `made` and nothing is added.
  if (!figure) return;
  // Ownership passes from `made` to `owned` so the document receives a unique_ptr of the figure
  // type.
  made.release();
  std::unique_ptr<TCustomFigure> owned(figure);
  // The snapshot is taken before the add, so one undo removes the new item.
  doc->SaveUndo();
  // The item is added at an empty logical point; SetPoints places it afterwards.
  TDocItem* added = doc->AddItem(std::move(owned), LogicalPoint{}, &view);
  if (!added) return;
  static_cast<TCustomFigure*>(added)->SetPoints(points);
  view.Select(added, false);
  lastCreated_ = added;
}

// ---- one point

void TOnePointTool::MouseDown(TDocView& view, ShiftState shift, DevicePoint p) {
  TDocTool::MouseDown(view, shift, p);
  auto* doc = dynamic_cast<TCustomFiguresDoc*>(view.Document());
  // Outside drawing mode the press only reaches the base tool.
  if (!doc || Mode() != kDrawingMode) return;
  doc->SetMousePos(view.ViewToLogicalPoint(p));
  // A single snapped pick is used, without the move-mode constraint the multi-point tools apply.
  CreateFromPoints(view, {doc->GetSnappedPick()});
}

// ---- collecting points

TPosMltPointTool::TPosMltPointTool(const ClassInfo* itemClass) : TAddDocItemTool(itemClass) {}

TPosMltPointTool::~TPosMltPointTool() = default;

TCustomFiguresDoc* TPosMltPointTool::FiguresDoc(TDocView& view) const {
  return dynamic_cast<TCustomFiguresDoc*>(view.Document());
}

void TPosMltPointTool::SetArcMode(bool on) {
  arcMode_ = on;
  expectArcMiddle_ = true;
  arcMiddle_.reset();
}

void TPosMltPointTool::Restart() {
  points_.clear();
  band_.reset();
  arcMiddle_.reset();
  expectArcMiddle_ = true;
}

PickedPoint TPosMltPointTool::ConstrainedPick(TDocView& view) {
  TCustomFiguresDoc* doc = FiguresDoc(view);
  // With no point collected yet the snapped pick is returned unconstrained.
  PickedPoint pick = doc->GetSnappedPick();
  if (points_.empty()) return pick;
  const PickedPoint& last = points_.back();
  Extended direction = AxisDirectionOf(last);
  switch (view.GetMoveMode()) {
    // AlongX projects onto the last point's axis direction, AlongY onto that direction minus 90,
    // Oblique onto it plus the view's oblique angle; e.g. direction 30 and oblique angle 45
    // constrain the pick onto a line at 75 degrees through the last point.
    case MoveMode::AlongX: pick = PickedPoint(Project(pick.point, last.point, direction)); break;
    case MoveMode::AlongY: pick = PickedPoint(Project(pick.point, last.point, direction - 90)); break;
    case MoveMode::Oblique:
      pick = PickedPoint(Project(pick.point, last.point, direction + view.ObliqueAngle()));
      break;
    default: break;
  }
  return pick;
}

void TPosMltPointTool::MouseDown(TDocView& view, ShiftState shift, DevicePoint p) {
  TDocTool::MouseDown(view, shift, p);
  TCustomFiguresDoc* doc = FiguresDoc(view);
  if (!doc || Mode() != kDrawingMode) return;
  doc->SetMousePos(view.ViewToLogicalPoint(p));
  AddPoint(view, ConstrainedPick(view));
}

void TPosMltPointTool::MouseMove(TDocView& view, ShiftState shift, DevicePoint p) {
  TDocTool::MouseMove(view, shift, p);
  // Without a band no point is collected, so there is nothing to follow.
  if (!band_) return;
  // The band end follows the constrained pick, so it ends where a press would add the point.
  if (TCustomFiguresDoc* doc = FiguresDoc(view)) rubberEnd_ = doc->ModelToLogical(ConstrainedPick(view).point);
  view.InvalidateWhole();
}

void TPosMltPointTool::MouseUp(TDocView& view, ShiftState shift, DevicePoint p) {
  TDocTool::MouseUp(view, shift, p);
}

void TPosMltPointTool::AddPoint(TDocView& view, const PickedPoint& p) {
  TCustomFiguresDoc* doc = FiguresDoc(view);
  if (!doc) return;
  // Points count as the same when their logical positions are equal, not their model values.
  auto same = [&](const PickedPoint& a) { return doc->ModelToLogical(a.point) == doc->ModelToLogical(p.point); };
  if (points_.empty()) {
    points_.push_back(p);
  } else if (same(points_.back())) {
    points_.pop_back();
    if (!points_.empty()) points_.back().arc.reset();
  } else if (same(points_.front())) {
    // Pressing the first point again closes the figure; Finish restarts, so the band is not
    // rebuilt here.
    return Finish(view);
  } else if (allowArc_ && arcMode_ && expectArcMiddle_) {
    // In arc mode presses alternate: this one is stored as the arc's middle and is not a point of
    // the figure.
    arcMiddle_ = p.point;
    expectArcMiddle_ = false;
  } else if (allowArc_ && arcMode_) {
    AppendArcEnd(view, p);
  } else {
    points_.push_back(p);
  }
  // Every path except finishing rebuilds the band from the updated points.
  RebuildBand(view);
}

// The end of an arc: the circle through the previous point, the middle and
// p; its radius is confirmed ("确定弧半径"); Cancel keeps the points as
// they were and waits for the middle again.
void TPosMltPointTool::AppendArcEnd(TDocView& view, const PickedPoint& p) {
  // The middle is taken and cleared first, so every exit, including a cancelled radius, waits for
  // a new middle.
  ModelPoint middle = *arcMiddle_;
  expectArcMiddle_ = true;
  arcMiddle_.reset();
  std::optional<Circle> circle = CircleThroughPoints(ToPoint(points_.back().point), ToPoint(middle), ToPoint(p.point));
  // Without a circle through the three points the end is appended as a straight edge.
  if (!circle) {
    points_.push_back(p);
    return;
  }
  std::optional<std::string> text = CurrentPrompt().InputText(tool_texts::kArcRadiusCaption, tool_texts::kArcRadiusPrompt,
                                                             FormatFloat("0.##", circle->radius));
  std::optional<Extended> radius = text ? ParseExtended(*text) : std::nullopt;
  // Cancel, unparsable text, zero, negative or NaN (which fails > 0) leave the points as they
  // were.
  if (!radius || !(*radius > 0)) return;
  // Clockwise when the middle lies on the left of start -> end.
  bool clockwise = Cross(ToPoint(p.point) - ToPoint(points_.back().point), ToPoint(middle) - ToPoint(points_.back().point)) > 0;
  // The arc sits on the start point with the circle's centre but the typed radius, so the edge
  // from that point to p is the arc.
  points_.back().arc = PickedArc(ToModelPoint(circle->centre), *radius, clockwise);
  points_.push_back(p);
  (void)view;
}

void TPosMltPointTool::RebuildBand(TDocView& view) {
  TCustomFiguresDoc* doc = FiguresDoc(view);
  // No points or no document: the band is removed and the view repainted.
  if (points_.empty() || !doc) {
    band_.reset();
    view.InvalidateWhole();
    return;
  }
  if (!band_) {
    band_ = std::make_unique<TTxMltLine>();
    // Dotted xor for a width of 1, else a not-xor line of that width.
    band_->PPen().SetWidth(rubberWidth_);
    band_->PPen().SetStyle(rubberWidth_ == 1 ? TPenStyle::psDot : TPenStyle::psSolid);
    band_->PPen().SetMode(rubberWidth_ == 1 ? TPenMode::pmXor : TPenMode::pmNotXor);
  }
  // The band is rebuilt from scratch, each model point and arc converted to logical units.
  band_->DDList().Clear();
  for (const PickedPoint& pick : points_) {
    LogicalPoint at = doc->ModelToLogical(pick.point);
    TTxPolygonBxdy& vertex = band_->AddVertex({static_cast<Extended>(at.x), static_cast<Extended>(at.y)});
    if (pick.arc) {
      LogicalPoint c = doc->ModelToLogical(pick.arc->Centre());
      Extended r = doc->ToLogicalLength(pick.arc->Radius());
      vertex.SetArc({static_cast<Extended>(c.x), static_cast<Extended>(c.y)}, r, pick.arc->Clockwise());
    }
  }
  band_->NotifyChanged();
  // The rubber line starts at a pending arc middle if one exists, else at the last point; its end
  // sits on the anchor until the next move.
  anchor_ = doc->ModelToLogical(arcMiddle_ ? *arcMiddle_ : points_.back().point);
  rubberEnd_ = anchor_;
  view.InvalidateWhole();
}

void TPosMltPointTool::BackOnePoint(TDocView& view) {
  // Relies on AddPoint's equal-to-last rule to remove the last point; with one point the list
  // becomes empty.
  if (!points_.empty()) AddPoint(view, points_.back());
}

void TPosMltPointTool::Finish(TDocView& view) {
  // The points are moved out and the tool reset before CreateFromPoints, so a single point is
  // dropped and creation sees a clean tool.
  std::vector<PickedPoint> points = std::move(points_);
  Restart();
  view.InvalidateWhole();
  if (points.size() > 1) CreateFromPoints(view, points);
}

void TPosMltPointTool::Activate(TDocView& view) {
  // Activating forgets any points left from an earlier use.
  TDocTool::Activate(view);
  Restart();
}

void TPosMltPointTool::Deactivate(TDocView& view) {
  // Points are forgotten before the base deactivates, and the band is cleared from the screen.
  Restart();
  view.InvalidateWhole();
  TDocTool::Deactivate(view);
}

void TPosMltPointTool::Paint(Canvas& canvas, TDocView& view, const DeviceRect&) {
  if (!band_) return;
  CanvasStateSaver saver(canvas);
  // The band is drawn first, then the line from the anchor to the pointer, with the canvas state
  // restored afterwards.
  band_->PaintNormal(canvas, view, {});
  canvas.Line(anchor_, rubberEnd_);
}

// ---- two points

void TPosTwoPointTool::AddPoint(TDocView& view, const PickedPoint& p) {
  TPosMltPointTool::AddPoint(view, p);
  // The base AddPoint may have removed a point instead, so only a second point goes on.
  if (points_.size() < 2) return;
  // The length is in model units; e.g. with MinLength 1 two picks 0.5 apart restart without
  // creating anything.
  if (Distance(ToPoint(points_[0].point), ToPoint(points_[1].point)) < minLength_) {
    Restart();
    view.InvalidateWhole();
    return;
  }
  Finish(view);
}

void TPosTwoPointTool::Finish(TDocView& view) {
  // Fewer than two points take the base path, which creates nothing and restarts.
  if (points_.size() < 2) return TPosMltPointTool::Finish(view);
  // A copy is passed because points_ may be kept for chaining.
  std::vector<PickedPoint> points = points_;
  CreateFromPoints(view, points);
  if (!continuous_) {
    Restart();
  } else {
    // At most two points are kept, then one removed: with chainFromEnd_ the second pick starts the
    // next segment, otherwise the first pick stays as the start.
    points_.resize(2);
    points_.erase(chainFromEnd_ ? points_.begin() : points_.begin() + 1);
    // The kept point starts a straight segment, with no arc or pending middle.
    points_.front().arc.reset();
    arcMiddle_.reset();
    expectArcMiddle_ = true;
  }
  // The band then shows the kept point, or is removed after Restart.
  RebuildBand(view);
}

}  // namespace vornak
