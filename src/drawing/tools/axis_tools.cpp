// Coordinate systems and auxiliary axes placed, offset and cut by tools.
#include "drawing/tools/axis_tools.h"

#include <cmath>
#include <memory>
#include <utility>
#include <string>

#include "drawing/doc_view.h"
#include "drawing/figures/carrier_geometry.h"
#include "drawing/figures/model_points.h"
#include "drawing/graphics_style.h"
#include "drawing/canvas.h"
#include "drawing/figures/aux_axis_definitions.h"
#include "drawing/figures/axes.h"
#include "drawing/figures/coord_system.h"
#include "drawing/figures/coord_system_form.h"
#include "drawing/figures/figure_texts.h"
#include "drawing/figures_doc.h"
#include "drawing/shapes/band.h"
#include "drawing/tools/tool_texts.h"
#include "geometry/plane.h"
#include "persist/text/number_parse.h"
#include "persist/object/user_prompt.h"

namespace vornak {
namespace {

// Null when the view's document is not a figures document.
TCustomFiguresDoc* FiguresDocOf(TDocView& view) { return dynamic_cast<TCustomFiguresDoc*>(view.Document()); }

// The snapped point at the press, or nothing outside a figures document or
// the drawing mode.
std::optional<PickedPoint> PressedPick(TDocView& view, const TDocTool& tool, DevicePoint p) {
  TCustomFiguresDoc* doc = FiguresDocOf(view);
  if (!doc || tool.Mode() != TDocTool::kDrawingMode) return std::nullopt;
  // The mouse position is set first so the snap is taken at this press.
  doc->SetMousePos(view.ViewToLogicalPoint(p));
  return doc->GetSnappedPick();
}

// A number typed into "定义辅轴"; nothing on Cancel or for text that is no
// finite number.
std::optional<Extended> AskNumber(const char* prompt) {
  std::optional<std::string> text = CurrentPrompt().InputText(tool_texts::kAuxAxisCaption, prompt, "0");
  std::optional<Extended> value = text ? ParseExtended(*text) : std::nullopt;
  // Rejects text that parses to an infinity or NaN.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

// Callers set the kind first and only then cast DefFz() to that kind's definition.
std::unique_ptr<TTxFoundFz> NewAuxAxis(AuxAxisKind kind) {
  auto axis = std::make_unique<TTxFoundFz>();
  axis->SetCFzLx(static_cast<int32_t>(kind));
  return axis;
}

// Angle (radians) of p seen from the centre, brought into [0, 2pi).
Extended TurnFrom(Extended from, Extended angle) {
  // fmod keeps the sign of angle - from, so a negative rest is lifted by one turn. Example: from
  // 350°, angle 10° gives -340° and then 20°.
  Extended t = std::fmod(angle - from, 2 * kPi);
  return t < 0 ? t + 2 * kPi : t;
}

// p projected on the line through a and b.
ModelPoint ProjectOnLine(ModelPoint p, const Segment& line) {
  Point d = line.end - line.start;
  Extended length2 = d.x * d.x + d.y * d.y;
  // A zero-length line has no direction; returning its start avoids dividing by zero.
  if (length2 == 0) return ToModelPoint(line.start);
  // t is 0 at start and 1 at end; points beyond the ends give t outside [0, 1].
  Extended t = ((p.x - line.start.x) * d.x + (p.y - line.start.y) * d.y) / length2;
  return ToModelPoint(line.At(t));
}

// Whether p lies on the positive side of the carrier: left of a straight
// axis's direction, outside an arc or circle.
bool OnPositiveSide(const TTxFoundBx& carrier, ModelPoint p) {
  CarrierShape shape = carrier.Shape();
  if (shape.kind == CarrierKind::Arc || shape.kind == CarrierKind::Circle) {
    // A point exactly on the circle counts as positive.
    return Distance(ToPoint(p), shape.arc.Centre) >= shape.arc.Radius;
  }
  // The cross product is positive to the left of start→end; points on the line count as positive.
  return Cross(shape.segment.end - shape.segment.start, ToPoint(p) - shape.segment.start) >= 0;
}

// The guides' size on the screen, in pixels either side of the point.
constexpr Extended kGuideReach = 40;
// Half the size, in pixels, of the cross drawn by the cut tool.
constexpr int32_t kCrossReach = 5;

// The device point of a model point.
std::pair<Extended, Extended> DeviceOf(const TDocView& view, const TCustomFiguresDoc& doc, ModelPoint p) {
  // Model to logical to device coordinates, as doubles for the scaling in Paint.
  const DevicePoint d = view.LogicalToViewPoint(doc.ModelToLogical(p));
  return {static_cast<Extended>(d.x), static_cast<Extended>(d.y)};
}

LogicalPoint LogicalOf(const TDocView& view, Extended x, Extended y) {
  // Rounds back to whole pixels before converting to logical units.
  return view.ViewToLogicalPoint(DevicePoint{static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y))});
}

// The carrier's normal at p, in model units (unit length): across a line,
// along the radius of an arc or circle.
Point NormalAt(const TTxFoundBx& carrier, ModelPoint p) {
  const CarrierShape shape = carrier.Shape();
  Point n;
  if (shape.kind == CarrierKind::Arc || shape.kind == CarrierKind::Circle) {
    n = ToPoint(p) - shape.arc.Centre;
  } else {
    const Point d = shape.segment.end - shape.segment.start;
    // Rotating d by +90° gives the left-hand normal, the same side OnPositiveSide calls positive.
    n = {-d.y, d.x};
  }
  const Extended length = std::hypot(n.x, n.y);
  // A point at the centre, or a zero-length segment, has no normal; (0, 1) is used instead.
  return length > 0 ? Point{n.x / length, n.y / length} : Point{0, 1};
}

// With an Xor pen, drawing the same line again restores the pixels underneath.
void SetGuidePen(Canvas& canvas) { canvas.SetPen({kBlack, 1, PenStyle::Dot, PenMode::Xor}); }

}  // namespace

TTxFoundFz* AddAuxAxis(TDocView& view, std::unique_ptr<TTxFoundFz> axis) {
  TDocument* doc = view.Document();
  if (!doc) return nullptr;
  // The snapshot comes before AddItem so undo removes the added axis.
  doc->SaveUndo();
  auto* added = static_cast<TTxFoundFz*>(doc->AddItem(std::move(axis), LogicalPoint{}, &view));
  if (!added) return nullptr;
  // The axis is updated first and the document told afterwards, so redraws see its final state.
  added->NotifyChanged();
  doc->ItemChanged(added, &view);
  view.Select(added, false);
  return added;
}

// ---- a new coordinate system

TTxFoundZbxTool::TTxFoundZbxTool() : TOnePointTool(&TTxFoundZbx::StaticClassInfo()) {}

void TTxFoundZbxTool::MouseDown(TDocView& view, ShiftState shift, DevicePoint p) {
  TDocTool::MouseDown(view, shift, p);
  std::optional<PickedPoint> pick = PressedPick(view, *this, p);
  if (!pick) return;
  auto system = std::make_unique<TTxFoundZbx>();
  // Cancel in the dialog returns before any snapshot; the unadded system is freed with its
  // unique_ptr.
  if (!CurrentPrompt().EditObject(figure_texts::kSystemDialogCaption, *system)) return;
  if (!IsCompleteCoordSystem(*system)) return;
  TDocument* doc = view.Document();
  // The document is a figures document here, since PressedPick succeeded.
  doc->SaveUndo();
  auto* added = static_cast<TTxFoundZbx*>(doc->AddItem(std::move(system), LogicalPoint{}, &view));
  if (!added) return;
  added->Yd().SetPicked(*pick);
  added->NotifyChanged();
  // Example: an extent of 0..100 grows to -6000..6100. A click at x = 7000 lies outside it and
  // triggers the move below.
  Box near = added->Extent();
  near.left -= kFarFromExtent, near.bottom -= kFarFromExtent;
  near.right += kFarFromExtent, near.top += kFarFromExtent;
  if (!near.Contains(ToPoint(pick->point))) {
    const Box& extent = added->Extent();
    // Moves the extent's lower left corner onto the click.
    added->Translate({pick->point.x - extent.left, pick->point.y - extent.bottom});
  }
  doc->ItemChanged(added, &view);
  view.Select(added, false);
  lastCreated_ = added;
}

// ---- point and angle, circle

TTxDjFzTool::TTxDjFzTool() : TOnePointTool(&TTxFoundFz::StaticClassInfo()) {}

void TTxDjFzTool::MouseDown(TDocView& view, ShiftState shift, DevicePoint p) {
  TDocTool::MouseDown(view, shift, p);
  std::optional<PickedPoint> pick = PressedPick(view, *this, p);
  if (!pick) return;
  std::optional<Extended> angle = AskNumber(tool_texts::kAnglePrompt);
  if (!angle) return;
  std::unique_ptr<TTxFoundFz> axis = NewAuxAxis(AuxAxisKind::PointAngle);
  auto& definition = static_cast<TTxDefFzDjxz&>(axis->DefFz());
  definition.RefPoint().SetPicked(*pick);
  definition.SetJd(*angle);
  // Null when the document refused the axis.
  lastCreated_ = AddAuxAxis(view, std::move(axis));
}

TTxYFzTool::TTxYFzTool() : TOnePointTool(&TTxFoundFz::StaticClassInfo()) {}

void TTxYFzTool::MouseDown(TDocView& view, ShiftState shift, DevicePoint p) {
  TDocTool::MouseDown(view, shift, p);
  std::optional<PickedPoint> pick = PressedPick(view, *this, p);
  if (!pick) return;
  std::optional<Extended> radius = AskNumber(tool_texts::kRadiusPrompt);
  // Also rejects zero and negative radii.
  if (!radius || !(*radius > 0)) return;
  std::unique_ptr<TTxFoundFz> axis = NewAuxAxis(AuxAxisKind::Circle);
  auto& definition = static_cast<TTxDefFzYFz&>(axis->DefFz());
  definition.Yx().SetPicked(*pick);
  definition.SetBj(*radius);
  lastCreated_ = AddAuxAxis(view, std::move(axis));
}

// ---- two points, arc

TTxLDFzTool::TTxLDFzTool() : TPosTwoPointTool(&TTxFoundFz::StaticClassInfo()) {}

void TTxLDFzTool::CreateFromPoints(TDocView& view, const std::vector<PickedPoint>& points) {
  // Cleared first so that an early return does not leave an earlier axis as the last created.
  lastCreated_ = nullptr;
  if (points.size() < 2) return;
  std::unique_ptr<TTxFoundFz> axis = NewAuxAxis(AuxAxisKind::TwoPoints);
  auto& definition = static_cast<TTxDefFzLdxz&>(axis->DefFz());
  definition.Qd().SetPicked(points[0]);
  definition.Zd().SetPicked(points[1]);
  lastCreated_ = AddAuxAxis(view, std::move(axis));
}

TTxHFzTool::TTxHFzTool() : TPosTwoPointTool(&TTxFoundFz::StaticClassInfo()) {
  SetAllowArc(true);
  SetArcMode(true);
}

void TTxHFzTool::CreateFromPoints(TDocView& view, const std::vector<PickedPoint>& points) {
  lastCreated_ = nullptr;
  if (points.size() < 2) return;
  PickedPoint from = points[0], to = points[1];
  ModelPoint centre;
  Extended radius = 0;
  // from.arc is set when the two points were drawn through a middle point.
  if (from.arc) {
    centre = from.arc->Centre();
    radius = from.arc->Radius();
    // The axis runs counter-clockwise: a clockwise arc is the same arc from its end.
    if (from.arc->Clockwise()) std::swap(from, to);
  } else {
    std::optional<Extended> asked = AskNumber(tool_texts::kRadiusPrompt);
    if (!asked || !(*asked > 0)) return;
    // No centre, for example when the radius is below half the chord, creates nothing.
    std::optional<ModelPoint> chosen = ChooseArcCentre(from.point, to.point, *asked);
    if (!chosen) return;
    centre = *chosen;
    radius = *asked;
  }
  std::unique_ptr<TTxFoundFz> axis = NewAuxAxis(AuxAxisKind::Arc);
  auto& definition = static_cast<TTxDefFzHFz&>(axis->DefFz());
  definition.Qd().SetPicked(from);
  definition.Zd().SetPicked(to);
  // The centre is stored as coordinates, while the end points keep their picks.
  definition.Yx().SetXY(centre);
  definition.SetBj(radius);
  lastCreated_ = AddAuxAxis(view, std::move(axis));
}

// ---- offset from an axis

TTxPzFzTool::TTxPzFzTool() : TDocTool(&TTxFoundZx::StaticClassInfo()) {}

// Defaulted here, not in the header, because the unique_ptr members hold classes the header only
// forward-declares.
TTxPzFzTool::~TTxPzFzTool() = default;

void TTxPzFzTool::MouseDown(TDocView& view, ShiftState shift, DevicePoint p) {
  TDocTool::MouseDown(view, shift, p);
  TCustomFiguresDoc* doc = FiguresDocOf(view);
  if (!doc) return;
  LogicalPoint at = view.ViewToLogicalPoint(p);
  doc->SetMousePos(at);
  // While an axis is marked, this press only picks the side at the snapped point.
  if (Marked()) return OffsetFrom(view, doc->GetSnappedPoint());
  auto* axis = dynamic_cast<TTxFoundZx*>(doc->ItemAt(at, &view, itemClass_));
  // An axis without a carrier is ignored, so nothing is marked.
  if (axis && axis->Carrier()) Mark(*axis, doc->LogicalToModel(at));
  // Repaints the whole view so the guide appears or disappears.
  view.InvalidateWhole();
}

// The offset's unit is taken at the pressed point: a radial axis of an arc
// system turns, so its millimetres become degrees at that radius.
void TTxPzFzTool::Mark(const TTxFoundZx& axis, ModelPoint at) {
  // Cleared first so a mark that fails below leaves the tool unmarked.
  Forget();
  std::optional<Extended> perMillimetre;
  if (auto* aux = dynamic_cast<const TTxFoundFz*>(&axis)) {
    // Offset units per millimetre at the press. The zero-offset copy is shifted only when the side
    // press gives the value.
    perMillimetre = aux->DefFz().ShiftFor(1, at);
    markedAux_ = aux->OffsetCopy(0);
  } else {
    // A main axis lies in its system's list of axes.
    auto* system = axis.Owner() ? dynamic_cast<TTxFoundZbx*>(axis.Owner()->Owner()) : nullptr;
    if (!system) return;
    perMillimetre = system->AuxOffset(axis.Caption(), 1, at);
    systemName_ = system->Caption();
    axisName_ = axis.Caption();
  }
  // No unit at this place, for example at the centre of a radial axis, leaves nothing marked.
  if (!perMillimetre) return Forget();
  offsetPerMillimetre_ = *perMillimetre;
  // A copy of the carrier outlives any rebuilding of the axis and serves the side test and the
  // guide.
  markedCarrier_ = axis.Carrier()->Copy();
  markedAt_ = at;
}

void TTxPzFzTool::Paint(Canvas& canvas, TDocView& view, const DeviceRect&) {
  const TCustomFiguresDoc* doc = FiguresDocOf(view);
  if (!Marked() || !doc) return;
  // The normal taken on the screen: a step along it long enough to show
  // its direction in whole pixels, scaled to the guide's reach.
  const Point n = NormalAt(*markedCarrier_, markedAt_);
  const auto [px, py] = DeviceOf(view, *doc, markedAt_);
  Extended dx = 0, dy = 0, length = 0;
  // The step grows tenfold from 1 up to 1e6 model units until it spans 100 pixels. Example: at 0.5
  // px per unit, steps 1, 10 and 100 give 0.5, 5 and 50 px; 1000 gives 500 px and stops. Then dx
  // and dy are scaled by 40/500.
  for (Extended step = 1; step <= 1e6 && length < 100; step *= 10) {
    const auto [qx, qy] = DeviceOf(view, *doc, ToModelPoint(ToPoint(markedAt_) + Point{n.x * step, n.y * step}));
    dx = qx - px;
    dy = qy - py;
    length = std::hypot(dx, dy);
  }
  // Also catches a NaN length; a normal that stays within one pixel draws nothing.
  if (!(length > 0)) return;
  dx *= kGuideReach / length;
  dy *= kGuideReach / length;
  // The saver puts the canvas's previous state back after drawing.
  CanvasStateSaver saver(canvas);
  SetGuidePen(canvas);
  canvas.Line(LogicalOf(view, px - dx, py - dy), LogicalOf(view, px + dx, py + dy));
}

void TTxPzFzTool::Forget() {
  markedCarrier_.reset();
  markedAux_.reset();
  systemName_.clear();
  axisName_.clear();
  // A unit of 1 leaves a value unscaled.
  offsetPerMillimetre_ = 1;
}

void TTxPzFzTool::OffsetFrom(TDocView& view, ModelPoint side) {
  // The side is taken before Forget resets the carrier.
  const bool positive = OnPositiveSide(*markedCarrier_, side);
  const Extended perMillimetre = offsetPerMillimetre_;
  std::unique_ptr<TTxFoundFz> aux = std::move(markedAux_);
  std::string systemName = systemName_, axisName = axisName_;
  // The state is copied out and cleared before the prompt, so the guide is erased. Cancel or an
  // empty answer then leaves the tool unmarked.
  Forget();
  view.InvalidateWhole();
  std::optional<std::string> text = CurrentPrompt().InputText(tool_texts::kInputCaption, tool_texts::kOffsetPrompt, "0");
  std::optional<Extended> value = text ? ParseExtended(*text) : std::nullopt;
  if (!value || !std::isfinite(*value) || *value == 0) return;
  // Example: 5 mm on the negative side at 0.2 units per millimetre gives d = -1.
  Extended d = (positive ? *value : -*value) * perMillimetre;
  if (aux) {
    // An auxiliary axis gets a shifted copy of itself; a main axis gets an offset definition by
    // system and axis name.
    AddAuxAxis(view, aux->OffsetCopy(d));
    return;
  }
  std::unique_ptr<TTxFoundFz> offset = NewAuxAxis(AuxAxisKind::Offset);
  auto& definition = static_cast<TTxDefFzPyZz&>(offset->DefFz());
  definition.SetZbx(systemName);
  definition.SetZxbh(axisName);
  definition.SetPy(d);
  AddAuxAxis(view, std::move(offset));
}

void TTxPzFzTool::Activate(TDocView& view) {
  TDocTool::Activate(view);
  // Starts without a mark even if the tool was left marked.
  Forget();
}

void TTxPzFzTool::Deactivate(TDocView& view) {
  Forget();
  // Repaints so no guide stays on screen.
  view.InvalidateWhole();
  TDocTool::Deactivate(view);
}

// ---- cutting an auxiliary axis

TTxCutFzTool::TTxCutFzTool() : TDocTool(&TTxFoundFz::StaticClassInfo()) {}

void TTxCutFzTool::MouseDown(TDocView& view, ShiftState shift, DevicePoint p) {
  TDocTool::MouseDown(view, shift, p);
  TCustomFiguresDoc* doc = FiguresDocOf(view);
  if (!doc) return;
  LogicalPoint at = view.ViewToLogicalPoint(p);
  doc->SetMousePos(at);
  ModelPoint point = doc->GetSnappedPoint();
  // The axis is found at the raw press, while the mark and cut use the snapped point.
  auto* axis = dynamic_cast<TTxFoundFz*>(doc->ItemAt(at, &view, itemClass_));
  if (axis && !axis->Carrier()) axis = nullptr;
  // Only a second press on the very axis that was marked cuts. Any other press re-marks, or clears
  // the mark when no axis is hit.
  if (axis && axis == marked_) {
    marked_ = nullptr;
    // The mark is cleared whether or not Cut accepts the part.
    Cut(view, *axis, markedAt_, point);
  } else {
    marked_ = axis;
    markedAt_ = point;
  }
  view.InvalidateWhole();
}

bool TTxCutFzTool::Cut(TDocView& view, TTxFoundFz& axis, ModelPoint a, ModelPoint b) {
  CarrierShape shape = axis.Carrier()->Shape();
  TDocument* doc = view.Document();
  if (shape.kind == CarrierKind::Arc || shape.kind == CarrierKind::Circle) {
    const ArcRecord& arc = shape.arc;
    // Angles measured counter-clockwise from the arc's start (a circle: from a).
    Extended start = shape.kind == CarrierKind::Arc ? arc.StartAngle : Direction(arc.Centre, ToPoint(a));
    Extended ta = TurnFrom(start, Direction(arc.Centre, ToPoint(a)));
    Extended tb = TurnFrom(start, Direction(arc.Centre, ToPoint(b)));
    // On an arc the points are ordered along its sweep. On a circle no swap happens, so the part
    // runs counter-clockwise from a to b.
    if (shape.kind == CarrierKind::Arc && tb < ta) std::swap(ta, tb);
    // Arc length is angle times radius. Example: radius 10 and a quarter turn give about 15.7.
    if ((tb - ta) * arc.Radius < minLength_) return false;
    doc->SaveUndo();
    // A circle becomes an arc here. The kind is switched before DefFz() is cast to the arc
    // definition.
    axis.SetCFzLx(static_cast<int32_t>(AuxAxisKind::Arc));
    auto& definition = static_cast<TTxDefFzHFz&>(axis.DefFz());
    ModelPoint centre = ToModelPoint(arc.Centre);
    definition.Yx().SetXY(centre);
    definition.SetBj(arc.Radius);
    // Angles are converted by kDegree for Polar, measured from the same start as ta and tb.
    definition.Qd().SetXY(Polar(centre, (start + ta) / kDegree, arc.Radius));
    definition.Zd().SetXY(Polar(centre, (start + tb) / kDegree, arc.Radius));
  } else {
    // Both presses are projected onto the carrier's line; the new axis runs from a's projection to
    // b's.
    ModelPoint from = ProjectOnLine(a, shape.segment), to = ProjectOnLine(b, shape.segment);
    // A part that is too short is refused before the snapshot, so nothing changes.
    if (Distance(ToPoint(from), ToPoint(to)) < minLength_) return false;
    doc->SaveUndo();
    axis.SetCFzLx(static_cast<int32_t>(AuxAxisKind::TwoPoints));
    auto& definition = static_cast<TTxDefFzLdxz&>(axis.DefFz());
    definition.Qd().SetXY(from);
    definition.Zd().SetXY(to);
  }
  axis.NotifyChanged();
  doc->ItemChanged(&axis, &view);
  view.Select(&axis, false);
  return true;
}

void TTxCutFzTool::Paint(Canvas& canvas, TDocView& view, const DeviceRect&) {
  const TCustomFiguresDoc* doc = FiguresDocOf(view);
  if (!marked_ || !doc) return;
  const auto [x, y] = DeviceOf(view, *doc, markedAt_);
  CanvasStateSaver saver(canvas);
  SetGuidePen(canvas);
  // Two diagonals of ±5 px make the cross; the Xor pen lets a repaint remove it.
  canvas.Line(LogicalOf(view, x - kCrossReach, y - kCrossReach), LogicalOf(view, x + kCrossReach, y + kCrossReach));
  canvas.Line(LogicalOf(view, x - kCrossReach, y + kCrossReach), LogicalOf(view, x + kCrossReach, y - kCrossReach));
}

void TTxCutFzTool::Activate(TDocView& view) {
  TDocTool::Activate(view);
  // Starts with no marked point.
  marked_ = nullptr;
}

void TTxCutFzTool::Deactivate(TDocView& view) {
  marked_ = nullptr;
  view.InvalidateWhole();
  TDocTool::Deactivate(view);
}

}  // namespace vornak
