// Bottom and top bars: the derived geometry (arc, hooks, range, arrows),
// handles, moves, painting and the result marks.
#include <algorithm>
#include <cmath>

#include "drawing/figures/model_points.h"
#include "geometry/plane.h"
#include "slab/pj_line.h"

namespace vornak {
namespace {

constexpr Extended kTopHook = 300;      // top bars: both ends bent down
constexpr Extended kRoundHook = 200;    // plain round bottom bars without a bend
constexpr Extended kArrowSide = 300;    // range arrows, as the negative bar's
constexpr Extended kArrowTail = 100;
constexpr Extended kMarkTick = 70;      // the ticks of a result mark
constexpr int32_t kMarkMargin = 10;     // logical units around a shown mark
// Arcs are painted in steps of 2°, with at most 720 steps.
constexpr Extended kArcStepDegrees = 2; // arcs are painted as polylines
constexpr Color kRangeGreen = 0x00FF00;

// An arrow head whose tip points in the direction `outwards` (degrees).
std::array<ModelPoint, 4> ArrowHead(ModelPoint tip, Extended outwards) {
  // The sides sit 150° away from the outwards direction, so they lie behind the tip, and the tail
  // points 100 beyond it, the same layout as the negative bar's Zd arrow.
  return {Polar(tip, outwards - 150, kArrowSide), tip, Polar(tip, outwards + 150, kArrowSide),
          Polar(tip, outwards, kArrowTail)};
}

std::vector<Point> ArcPoints(const ArcRecord& arc) {
  // Example: a 90° span gives 45 steps and 46 points; a span of 0 or NaN gives one step, the two
  // ends only.
  Extended wanted = std::ceil(arc.Span() / kDegree / kArcStepDegrees);
  int steps = wanted >= 1 ? static_cast<int>(std::min<Extended>(wanted, 720)) : 1;  // also for NaN
  std::vector<Point> points;
  for (int i = 0; i <= steps; ++i) points.push_back(PointOnArc(arc, arc.StartAngle + arc.Span() * i / steps));
  return points;
}

// The mark's two ticks: from a at `da`, from b at `db` (degrees).
ResultMark Ticked(Point a, Extended da, Point b, Extended db) {
  ResultMark m;
  // Each tick runs 70 from its end in the given direction.
  m.ticks[0] = {a, ToPoint(Polar(ToModelPoint(a), da, kMarkTick))};
  m.ticks[1] = {b, ToPoint(Polar(ToModelPoint(b), db, kMarkTick))};
  return m;
}

}  // namespace

ArcRecord TCustomPjLineZj::GetArc() const {
  Point centre = ToPoint(bYx_->Point());
  // The shorter way between the directions of the ends.
  ArcRecord arc = ArcFromCentre(centre, ToPoint(Qd().Point()), ToPoint(Zd().Point()));
  // If the arc from Qd to Zd spans more than 180°, the arc from Zd to Qd is used instead, so the
  // shorter way is kept.
  if (arc.Span() > kPi) arc = ArcFromCentre(centre, ToPoint(Zd().Point()), ToPoint(Qd().Point()));
  // The radius is always BYBj, however far the ends lie from the centre.
  arc.Radius = bYBj_;
  return arc;
}

void TCustomPjLineZj::UpdateFigure() {
  TCustomTxLine::UpdateFigure();
  // The ends are relocated quietly, without change notifications.
  LockScope quiet(*this);
  if (bLx_ == TBxlx::blArc && bYBj_ > 0) {
    ArcRecord arc = GetArc();
    ModelPoint start = ToModelPoint(PointOnArc(arc, arc.StartAngle));
    ModelPoint end = ToModelPoint(PointOnArc(arc, arc.EndAngle));
    // The arc end nearer Zd goes to Zd, so the ends keep their sides; a tie also goes to Zd.
    bool startAtZd = Distance(ToPoint(start), ToPoint(Zd().Point())) <= Distance(ToPoint(start), ToPoint(Qd().Point()));
    Qd().Relocate(startAtZd ? end : start);
    Zd().Relocate(startAtZd ? start : end);
  } else if (bLx_ == TBxlx::blLine && dPjLx_ == kEqualSpacing) {
    // On straight equal-spacing bars, each update puts the range base at mid-bar. Example: L 3000
    // gives YxLength 1500.
    yxLength_ = LineLength() / 2;
  }
}

void TCustomPjLineZj::ComputeHooks(MainBarShape& s, Extended theta) const {
  ModelPoint q = Qd().Point(), z = Zd().Point();
  if (layer_ == kTopLayer) {
    // Top bars get 300 mm hooks on the θ - 90 side at both ends, whatever their bends.
    s.startHook = Polar(q, theta - 90, kTopHook);
    s.endHook = Polar(z, theta - 90, kTopHook);
    return;
  }
  // Bottom bars of grade 1 with no bend get 200 mm hooks at θ + 45 and θ + 135. Otherwise each
  // hook is its bend length at θ + 90, and a bend of zero puts the hook point on the end itself.
  // Example: Qd (0,0), θ 0, WzZ 0, grade 1 gives a start hook at about (141,141).
  bool round = Grade() == 1;
  s.startHook = WzZ > 0 || !round ? Polar(q, theta + 90, WzZ) : Polar(q, theta + 45, kRoundHook);
  s.endHook = WzY > 0 || !round ? Polar(z, theta + 90, WzY) : Polar(z, theta + 135, kRoundHook);
}

void TCustomPjLineZj::ComputeRange(MainBarShape& s, Extended theta, Extended length) const {
  ModelPoint q = Qd().Point();
  if (dPjLx_ == kEqualAngle) {
    s.rangeArc = true;
    // The rotation centre lies YxLength along the bar from Qd, and the radius is the remaining
    // length. Example: L 3000 and YxLength 1000 give r 2000; with 30 and -30 the range runs from θ
    // - 30° to θ + 30°.
    s.rangeBase = Polar(q, theta, yxLength_);
    Extended r = length - yxLength_;
    s.rangeStart = Polar(s.rangeBase, theta + lengthA_, r);
    s.rangeEnd = Polar(s.rangeBase, theta + lengthB_, r);
    // The record keeps |r| and orders its angles from low to high, whatever the order of LengthA
    // and LengthB.
    s.rangeRecord = {ToPoint(s.rangeBase), std::fabs(r), (theta + std::min(lengthA_, lengthB_)) * kDegree,
                     (theta + std::max(lengthA_, lengthB_)) * kDegree};
    // Each arrow is turned 90° from its radius so that it points away from the range along the
    // arc.
    Extended side = lengthA_ >= lengthB_ ? 1 : -1;
    s.startArrow = ArrowHead(s.rangeStart, theta + lengthA_ + 90 * side);
    s.endArrow = ArrowHead(s.rangeEnd, theta + lengthB_ - 90 * side);
    return;
  }
  if (s.arc) {
    // Radially through the middle of the arc: LengthA outside, LengthB inside.
    const ArcRecord& a = s.arcRecord;
    // The middle direction of the bar's arc, in degrees.
    Extended middle = (a.StartAngle + a.EndAngle) / 2 / kDegree;
    ModelPoint centre = bYx_->Point();
    // Example: radius 2000, LengthA 500 and LengthB 300 put the range ends 2500 and 1700 from the
    // centre.
    s.rangeBase = Polar(centre, middle, a.Radius);
    s.rangeStart = Polar(centre, middle, a.Radius + lengthA_);
    s.rangeEnd = Polar(centre, middle, a.Radius - lengthB_);
    s.startArrow = ArrowHead(s.rangeStart, middle);
    s.endArrow = ArrowHead(s.rangeEnd, middle + 180);
    return;
  }
  // Straight equal spacing: the range lies across the bar at the base point, LengthA on the θ + 90
  // side and LengthB on the θ - 90 side.
  s.rangeBase = Polar(q, theta, yxLength_);
  s.rangeStart = Polar(s.rangeBase, theta + 90, lengthA_);
  s.rangeEnd = Polar(s.rangeBase, theta - 90, lengthB_);
  s.startArrow = ArrowHead(s.rangeStart, theta + 90);
  s.endArrow = ArrowHead(s.rangeEnd, theta - 90);
}

MainBarShape TCustomPjLineZj::Shape() const {
  MainBarShape s;
  Extended theta = Theta(), length = LineLength();
  // An arc bar with zero radius is treated as a straight bar.
  s.arc = bLx_ == TBxlx::blArc && bYBj_ > 0;
  if (s.arc) s.arcRecord = GetArc();
  ComputeHooks(s, theta);
  // This polyline is what straight bars draw; arc bars draw the hooks and the arc separately.
  s.polyline = {s.startHook, Qd().Point(), Zd().Point(), s.endHook};
  ComputeRange(s, theta, length);
  return s;
}

// ---- bounds, hits and handles

LogicalRect TCustomPjLineZj::CalcBounds() const {
  BoundsUnion bounds;
  bounds.Add(TCustomTxLine::CalcBounds());
  auto add = [&](ModelPoint p) {
    LogicalPoint l = ToLogical(p);
    bounds.Add({l.x, l.y, l.x, l.y});
  };
  MainBarShape s = Shape();
  for (ModelPoint p : s.polyline) add(p);
  for (ModelPoint p : {s.rangeStart, s.rangeEnd, s.rangeBase}) add(p);
  for (const auto* head : {&s.startArrow, &s.endArrow}) {
    for (ModelPoint p : *head) add(p);
  }
  // The arc's bulge can reach past the listed points, so its bounds are added as well.
  if (s.arc) bounds.Add(LogicalBox(ArcBounds(s.arcRecord)));
  if (s.rangeArc && s.rangeRecord.Radius > 0) bounds.Add(LogicalBox(ArcBounds(s.rangeRecord)));
  // Break point bounds are included so the points repaint with the bar.
  for (int i = 0; i < djds_->Count(); ++i) bounds.Add(djds_->Break(i).CalcBounds());
  // Result marks count only while they are shown, as in Draw, each with a margin of 10 logical
  // units.
  if (showJsjg_) {
    for (const ResultMark& m : marks_) {
      Box box = m.isArc ? ArcBounds(m.arc) : Box{std::min(m.p1.x, m.p2.x), std::min(m.p1.y, m.p2.y),
                                                 std::max(m.p1.x, m.p2.x), std::max(m.p1.y, m.p2.y)};
      bounds.Add(LogicalBox(box).Inflated(kMarkMargin, kMarkMargin));
    }
  }
  return *bounds.Box();
}

bool TCustomPjLineZj::IsOnPoint(ModelPoint p, Extended tolerance) const {
  // Arc bars are hit on the arc itself; the hooks do not count.
  if (bLx_ == TBxlx::blArc && bYBj_ > 0) return DistanceToArc(ToPoint(p), GetArc()) <= tolerance;
  return TCustomTxLine::IsOnPoint(p, tolerance);
}

LogicalPoint TCustomPjLineZj::GetHandlePoint(int index) const {
  if (index == 1 || index == 2) return TCustomTxLine::GetHandlePoint(index);
  if (index == 6) return ToLogical(bYx_->Point());
  MainBarShape s = Shape();
  if (index == 3) return ToLogical(s.rangeStart);
  if (index == 4) return ToLogical(s.rangeEnd);
  // Index 5, and any index not handled above, gives the base point.
  return ToLogical(s.rangeBase);
}

void TCustomPjLineZj::MoveHandle(int index, LogicalPoint logical, TDocView* view) {
  if (index == 1 || index == 2) return TCustomTxLine::MoveHandle(index, logical, view);
  ModelPoint p = ToModel(logical);
  Point q = ToPoint(Qd().Point()), z = ToPoint(Zd().Point()), centre = ToPoint(bYx_->Point());
  bool arc = bLx_ == TBxlx::blArc;
  Extended theta = Theta(), length = LineLength();
  if (index == 3 || index == 4) {
    Extended v;
    if (dPjLx_ == kEqualAngle) {
      Point c = ToPoint(Polar(Qd().Point(), theta, yxLength_));
      // This is the angle of the dragged point seen from the rotation centre, relative to θ.
      // Example: θ 0 and a point at 350° give -10.
      v = std::remainder(Direction(c, ToPoint(p)) / kDegree - theta, Extended{360});
      if (v <= -180) v += 360;  // within (-180, 180]
    } else if (arc) {
      // The distance from the circle is taken without sign, on either side.
      v = std::fabs(Distance(centre, ToPoint(p)) - bYBj_);
    } else {
      // The perpendicular distance from the line through Qd at θ, taken without sign, since each
      // extent already has its own side.
      v = std::fabs(SignedDistance(ToPoint(p), {q, theta * kDegree}));
    }
    // SetLengthB may refuse a value on an arc bar; the handle then stays where it was.
    return index == 3 ? SetLengthA(v) : SetLengthB(v);
  }
  if (index == 5) {
    // On arc bars, handle 5 sets the radius to the point's distance from the centre.
    if (arc) return SetBYBj(Distance(centre, ToPoint(p)));
    // The new YxLength is the projection parameter of the point on Qd-Zd times L; a zero-length
    // bar leaves it unchanged.
    if (length > 0) SetYxLength(length * ProjectParameter(ToPoint(p), {q, z}));
    return;
  }
  if (index == 6) {
    {
      LockScope quiet(*this);
      // Moving the centre leaves Qd and Zd where they are; one Changed follows.
      bYx_->Relocate(p);
    }
    Changed();
  }
}

void TCustomPjLineZj::Translate(ModelPoint d) {
  {
    LockScope quiet(*this);
    ModelPoint c = bYx_->Point();
    // The centre moves with the line, so the arc keeps its shape; it moves quietly before the base
    // class moves Qd and Zd.
    bYx_->Relocate({c.x + d.x, c.y + d.y});
  }
  TCustomTxLine::Translate(d);
}

// ---- painting

void TCustomPjLineZj::DrawOutline(PaintRecord& record) {
  MainBarShape s = Shape();
  std::vector<LogicalPoint> points;
  if (s.arc) {
    // For arc bars the outline is the arc only, without the hooks.
    for (Point p : ArcPoints(s.arcRecord)) points.push_back(ToLogical(ToModelPoint(p)));
  } else {
    for (ModelPoint p : s.polyline) points.push_back(ToLogical(p));
  }
  record.canvas.Polyline(points);
}

void TCustomPjLineZj::Draw(PaintRecord& record) {
  MainBarShape s = Shape();
  Canvas& canvas = record.canvas;
  CanvasStateSaver saver(canvas);
  auto polyline = [&](const std::vector<Point>& points) {
    std::vector<LogicalPoint> logical;
    for (Point p : points) logical.push_back(ToLogical(ToModelPoint(p)));
    canvas.Polyline(logical);
  };
  if (ShowRange()) {
    canvas.SetPen({kRangeGreen, 3, PenStyle::Solid, PenMode::Copy});
    if (s.rangeArc) {
      // An equal-angle range is drawn as its arc, with a 10 × 10 green square at the rotation
      // centre.
      polyline(ArcPoints(s.rangeRecord));
      LogicalPoint c = ToLogical(s.rangeBase);
      CanvasStateSaver square(canvas);
      canvas.SetBrush({kRangeGreen, BrushStyle::Solid});
      canvas.FillRect({c.x - 5, c.y - 5, c.x + 5, c.y + 5});
    } else {
      canvas.Line(ToLogical(s.rangeStart), ToLogical(s.rangeEnd));
    }
    DrawArrow(record, s.startArrow);
    DrawArrow(record, s.endArrow);
  }
  canvas.SetPen({kBlack, 4, PenStyle::Solid, PenMode::Copy});
  if (s.arc) {
    // Arc bars: the start hook, the arc, then the end hook, each drawn separately.
    canvas.Line(ToLogical(s.startHook), ToLogical(Qd().Point()));
    polyline(ArcPoints(s.arcRecord));
    canvas.Line(ToLogical(Zd().Point()), ToLogical(s.endHook));
  } else {
    std::vector<Point> points;
    for (ModelPoint p : s.polyline) points.push_back(ToPoint(p));
    polyline(points);
  }
  // Break points are painted over the bar.
  for (int i = 0; i < djds_->Count(); ++i) djds_->Break(i).Draw(record);
  if (ShowText()) {
    std::string text = GhZj;
    if (!BBh.empty()) text += "(" + BBh + ")";
    // Example: caption C, GhZj X and BBh B1 give "[C]X(B1)".
    if (!Caption().empty()) text = "[" + Caption() + "]" + text;
    ModelPoint q = Qd().Point(), z = Zd().Point();
    ModelPoint middle{(q.x + z.x) / 2, (q.y + z.y) / 2};
    if (s.arc) middle = ToModelPoint(PointOnArc(s.arcRecord, (s.arcRecord.StartAngle + s.arcRecord.EndAngle) / 2));
    // The text sits h to the θ + 90 side of the bar's middle, or of the arc's middle on arc bars,
    // and runs along θ.
    DrawText(record, Polar(middle, Theta() + 90, TextOffset(record)), Theta(), text);
  }
  if (showJsjg_) DrawMarks(record);
}

void TCustomPjLineZj::DrawMarks(PaintRecord& record) const {
  for (const ResultMark& m : marks_) {
    std::vector<LogicalPoint> line;
    if (m.isArc) {
      for (Point p : ArcPoints(m.arc)) line.push_back(ToLogical(ToModelPoint(p)));
    } else {
      line = {ToLogical(ToModelPoint(m.p1)), ToLogical(ToModelPoint(m.p2))};
    }
    record.canvas.Polyline(line);
    for (const auto& tick : m.ticks) record.canvas.Line(ToLogical(ToModelPoint(tick[0])), ToLogical(ToModelPoint(tick[1])));
  }
}

// ---- result marks

void TCustomPjLineZj::ClearResultMarks() {
  marks_.clear();
  // Bounds are refreshed only while the marks are shown, because CalcBounds counts them only then.
  if (showJsjg_) UpdateBounds();
}

void TCustomPjLineZj::AddResultSegment(ModelPoint p1, ModelPoint p2) {
  Extended d = Direction(ToPoint(p1), ToPoint(p2)) / kDegree;
  // Both ticks lean to the θ + 90 side and towards each other. Example: (0,0) to (1000,0) gives
  // ticks ending near (49.5,49.5) and (950.5,49.5).
  ResultMark m = Ticked(ToPoint(p1), d + 45, ToPoint(p2), d + 135);
  m.p1 = ToPoint(p1);
  m.p2 = ToPoint(p2);
  marks_.push_back(m);
  if (showJsjg_) UpdateBounds();
}

void TCustomPjLineZj::AddResultArc(const ArcRecord& arc) {
  Extended a0 = arc.StartAngle / kDegree, a1 = arc.EndAngle / kDegree;
  // On arcs the ticks are measured from the radial directions of the end angles, +45° and +135°.
  ResultMark m = Ticked(PointOnArc(arc, arc.StartAngle), a0 + 45, PointOnArc(arc, arc.EndAngle), a1 + 135);
  m.isArc = true;
  m.arc = arc;
  marks_.push_back(m);
  if (showJsjg_) UpdateBounds();
}

}  // namespace vornak

namespace vornak {
namespace {

// An arc without span or radius places no break point.
bool DegenerateArc(const ArcRecord& arc) { return arc.Radius <= 0 || arc.Span() <= kGeomEpsilon; }

// Whether Qd lies at the arc's end angle (its start point is away from Qd).
bool QdAtEnd(const ArcRecord& arc, ModelPoint qd) {
  // Qd counts as sitting at the start when it lies within 10 of the arc's start point.
  return Distance(PointOnArc(arc, arc.StartAngle), ToPoint(qd)) >= 10;
}

}  // namespace

std::optional<Extended> TCustomPjLineZj::PositionOf(ModelPoint p) const {
  if (bLx_ != TBxlx::blArc) {
    Point q = ToPoint(Qd().Point());
    Extended d = Distance(q, ToPoint(p));
    // A zero-length line gives an offset of 0, so the position is then the plain distance from Qd.
    Extended across = LineLength() > 0 ? SignedDistance(ToPoint(p), {q, Theta() * kDegree}) : 0;
    // The distance along the bar never comes out negative, so a point behind Qd also gets a
    // positive position. Example: Qd (0,0), θ 0 and p (300,40) give d ≈ 302.6 and across 40, so
    // the position is 300.
    return std::sqrt(std::max<Extended>(0, d * d - across * across));
  }
  ArcRecord arc = GetArc();
  if (DegenerateArc(arc)) return std::nullopt;
  Extended angle = AngleOfPointAboutCentre(ToPoint(p), arc);
  Extended reference = QdAtEnd(arc, Qd().Point()) ? arc.EndAngle : arc.StartAngle;
  // The position is arc length from Qd's end. Example: radius 1000 and 0.5 rad from that end give
  // 500.
  Extended position = std::fabs(angle - reference) * arc.Radius;
  if (!std::isfinite(position) || position > arc.Length()) return std::nullopt;
  return position;
}

ModelPoint TCustomPjLineZj::PointAtPosition(Extended position) const {
  if (bLx_ != TBxlx::blArc) return Polar(Qd().Point(), Theta(), position);
  ArcRecord arc = GetArc();
  // On a degenerate arc every position maps to Qd.
  if (DegenerateArc(arc)) return Qd().Point();
  Extended turned = position / arc.Radius;
  // Positions run into the arc from Qd's end: backwards from the end angle or forwards from the
  // start angle.
  Extended angle = QdAtEnd(arc, Qd().Point()) ? arc.EndAngle - turned : arc.StartAngle + turned;
  return ToModelPoint(PointOnArc(arc, angle));
}

}  // namespace vornak
