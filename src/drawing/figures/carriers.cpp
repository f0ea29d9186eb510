// Segments, lines, arcs and circles that axes run along.
#include "drawing/figures/carriers.h"

#include <algorithm>
#include <cmath>

#include "drawing/canvas.h"
#include "drawing/figures/custom_figure.h"

namespace vornak {
namespace {


// kDegree is the number of radians in one degree.
Extended ToDegrees(Extended radians) { return radians / kDegree; }

void DrawArc(Canvas& canvas, const TCustomFigure& frame, const ArcRecord& arc) {
  LogicalPoint c = frame.ToLogical(ToModelPoint(arc.Centre));
  int32_t r = RoundToLogical(frame.ToLogicalLength(arc.Radius));
  LogicalRect box{c.x - r, c.y - r, c.x + r, c.y + r};
  // The saver restores the canvas state, so the clear brush set below does not leak into later
  // drawing.
  CanvasStateSaver saver(canvas);
  canvas.SetBrush({kWhite, BrushStyle::Clear});
  // A span of almost 2π, which includes every circle, is drawn as a full ellipse because its start
  // and end points coincide.
  if (arc.Span() >= kTwoPi - 1e-9L) {
    canvas.Ellipse(box);
    return;
  }
  canvas.Arc(box, frame.ToLogical(ToModelPoint(PointOnArc(arc, arc.StartAngle))),
             frame.ToLogical(ToModelPoint(PointOnArc(arc, arc.EndAngle))));
}

}  // namespace

// ---- TTxFoundBx

const ClassInfo& TTxFoundBx::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxFoundBx, TRsPersistent>("TTxFoundBx");
  return info;
}

Extended TTxFoundBx::StartDirection() const {
  CarrierShape s = Shape();
  switch (s.kind) {
    case CarrierKind::Segment:
    case CarrierKind::Line: return ToDegrees(Direction(s.segment.start, s.segment.end));
    // The direction is the counter-clockwise tangent, which is the start angle plus 90. An arc
    // starting at 0° heads at 90°, and a circle, which starts at angle 0, also gives 90.
    case CarrierKind::Arc: return ToDegrees(s.arc.StartAngle) + 90;
    case CarrierKind::Circle: return 90;
  }
  // This is reached only for a kind outside the four listed.
  return 0;
}

Extended TTxFoundBx::EndDirection() const {
  CarrierShape s = Shape();
  // Only arcs end in a direction different from the start; an arc spanning 0° to 90° ends heading
  // at 180°.
  if (s.kind == CarrierKind::Arc) return ToDegrees(s.arc.EndAngle) + 90;
  return StartDirection();
}

ModelPoint TTxFoundBx::StartPoint() const {
  CarrierShape s = Shape();
  switch (s.kind) {
    case CarrierKind::Arc: return ToModelPoint(PointOnArc(s.arc, s.arc.StartAngle));
    // A circle starts and ends at the same point, the centre plus (radius, 0).
    case CarrierKind::Circle: return ToModelPoint(PointOnArc(s.arc, 0));
    default: return ToModelPoint(s.segment.start);
  }
}

ModelPoint TTxFoundBx::EndPoint() const {
  CarrierShape s = Shape();
  switch (s.kind) {
    case CarrierKind::Arc: return ToModelPoint(PointOnArc(s.arc, s.arc.EndAngle));
    case CarrierKind::Circle: return ToModelPoint(PointOnArc(s.arc, 0));
    default: return ToModelPoint(s.segment.end);
  }
}

Box TTxFoundBx::Bounds() const {
  CarrierShape s = Shape();
  Box box;
  switch (s.kind) {
    case CarrierKind::Segment:
      box.Add(s.segment.start);
      box.Add(s.segment.end);
      break;
    // A line is unbounded, so it adds no point to the box.
    case CarrierKind::Line: break;
    case CarrierKind::Arc: return ArcBounds(s.arc);
    case CarrierKind::Circle:
      box.Add(s.arc.Centre - Point{s.arc.Radius, s.arc.Radius});
      box.Add(s.arc.Centre + Point{s.arc.Radius, s.arc.Radius});
      break;
  }
  return box;
}

Extended TTxFoundBx::DistanceTo(ModelPoint p) const {
  CarrierShape s = Shape();
  Point q = ToPoint(p);
  switch (s.kind) {
    case CarrierKind::Segment: return DistanceToSegment(q, s.segment);
    case CarrierKind::Line:
      // This is the perpendicular distance to the infinite line through the start point along the
      // start-to-end direction.
      return std::fabs(SignedDistance(q, {s.segment.start, Direction(s.segment.start, s.segment.end)}));
    case CarrierKind::Arc: return DistanceToArc(q, s.arc);
    // With centre (0,0), radius 5 and p=(8,0), the result is |8−5| = 3; a point inside the circle
    // measures the same way.
    case CarrierKind::Circle: return std::fabs(Distance(q, s.arc.Centre) - s.arc.Radius);
  }
  return 0;
}

std::vector<ModelPoint> TTxFoundBx::Intersect(const TTxFoundBx& other, CrossingRule rule) const {
  std::vector<ModelPoint> points;
  for (Point p : IntersectCarriers(Shape(), other.Shape(), rule)) points.push_back(ToModelPoint(p));
  return points;
}

void TTxFoundBx::Draw(Canvas& canvas, const TCustomFigure& frame, const LogicalRect& clip) const {
  CarrierShape s = Shape();
  switch (s.kind) {
    case CarrierKind::Segment:
      canvas.Line(frame.ToLogical(ToModelPoint(s.segment.start)),
                  frame.ToLogical(ToModelPoint(s.segment.end)));
      return;
    case CarrierKind::Line: {
      // The visible clip rectangle is converted to model coordinates, so only the part of the
      // infinite line inside it is drawn.
      ModelPoint a = frame.ToModel({clip.left, clip.top}), b = frame.ToModel({clip.right, clip.bottom});
      Box box;
      box.Add(ToPoint(a));
      box.Add(ToPoint(b));
      Point d = s.segment.end - s.segment.start;
      Extended length = VectorLength(d);
      // A line whose two points coincide has no direction, so nothing is drawn and the division
      // below is never reached.
      if (length == 0) return;
      if (auto part = ClipLineToBox(s.segment.start, d * (1 / length), box)) {
        canvas.Line(frame.ToLogical(ToModelPoint(part->start)), frame.ToLogical(ToModelPoint(part->end)));
      }
      return;
    }
    case CarrierKind::Arc:
    case CarrierKind::Circle: DrawArc(canvas, frame, s.arc); return;
  }
}

// The copy is rebuilt from Shape, so it is a new carrier of the same kind created without an
// owner.
std::unique_ptr<TTxFoundBx> TTxFoundBx::Copy() const { return MakeCarrier(Shape()); }

std::unique_ptr<TTxFoundBx> MakeCarrier(const CarrierShape& shape) {
  switch (shape.kind) {
    case CarrierKind::Segment:
      return std::make_unique<TTxFoundXd>(ToModelPoint(shape.segment.start), ToModelPoint(shape.segment.end));
    case CarrierKind::Line: {
      auto line = std::make_unique<TTxFoundLine>();
      // A line is stored as a point and a direction in degrees, taken from its two defining
      // points.
      line->Set(ToModelPoint(shape.segment.start), ToDegrees(Direction(shape.segment.start, shape.segment.end)));
      return line;
    }
    case CarrierKind::Arc: {
      auto arc = std::make_unique<TTxFoundArc>();
      arc->Set(ToModelPoint(shape.arc.Centre), shape.arc.Radius, ToDegrees(shape.arc.StartAngle),
               ToDegrees(shape.arc.EndAngle));
      return arc;
    }
    case CarrierKind::Circle: {
      auto circle = std::make_unique<TTxFoundCir>();
      circle->Set(ToModelPoint(shape.arc.Centre), shape.arc.Radius);
      return circle;
    }
  }
  // This is reached only for a kind outside the four listed.
  return nullptr;
}

// ---- TTxFoundXd

const ClassInfo& TTxFoundXd::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxFoundXd, TTxFoundBx>(
      "TTxFoundXd", {Property::Object("qd", &TTxFoundXd::Qd), Property::Object("zd", &TTxFoundXd::Zd)});
  return info;
}

TTxFoundXd::TTxFoundXd(TRvPersistent* owner)
    : TTxFoundBx(owner), qd_(std::make_unique<TTxPoint>(this)), zd_(std::make_unique<TTxPoint>(this)) {}

// This delegates to the owner-less constructor and then sets both ends quietly.
TTxFoundXd::TTxFoundXd(ModelPoint start, ModelPoint end) : TTxFoundXd() { Set(start, end); }

TTxFoundXd::~TTxFoundXd() = default;

// Carriers are derived state: setting them notifies nobody.
void TTxFoundXd::Set(ModelPoint start, ModelPoint end) {
  LockScope quiet(*this);
  qd_->SetXY(start);
  zd_->SetXY(end);
}

CarrierShape TTxFoundXd::Shape() const {
  CarrierShape s;
  s.kind = CarrierKind::Segment;
  s.segment = {ToPoint(qd_->Point()), ToPoint(zd_->Point())};
  return s;
}

void TTxFoundXd::AssignTo(TPersistent& dest) const {
  auto* d = dynamic_cast<TTxFoundXd*>(&dest);
  if (!d) return TTxFoundBx::AssignTo(dest);
  d->Set(qd_->Point(), zd_->Point());
}

// ---- TTxFoundLine

const ClassInfo& TTxFoundLine::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxFoundLine, TTxFoundBx>(
      "TTxFoundLine",
      {Property::Object("yd", &TTxFoundLine::Yd), Property::Float("jd", &TTxFoundLine::Jd, &TTxFoundLine::SetJd)});
  return info;
}

TTxFoundLine::TTxFoundLine(TRvPersistent* owner) : TTxFoundBx(owner), yd_(std::make_unique<TTxPoint>(this)) {}

TTxFoundLine::~TTxFoundLine() = default;

void TTxFoundLine::SetJd(Extended degrees) {
  // A non-finite angle is ignored and the previous jd_ stays.
  if (std::isfinite(degrees)) jd_ = degrees;
}

void TTxFoundLine::Set(ModelPoint through, Extended degrees) {
  LockScope quiet(*this);
  yd_->SetXY(through);
  SetJd(degrees);
}

CarrierShape TTxFoundLine::Shape() const {
  CarrierShape s;
  s.kind = CarrierKind::Line;
  Point p = ToPoint(yd_->Point());
  // The second point only fixes the direction; 1000 model units is just a distance along jd.
  s.segment = {p, PointAt(p, jd_ * kDegree, 1000)};
  return s;
}

void TTxFoundLine::AssignTo(TPersistent& dest) const {
  auto* d = dynamic_cast<TTxFoundLine*>(&dest);
  if (!d) return TTxFoundBx::AssignTo(dest);
  d->Set(yd_->Point(), jd_);
}

// ---- TTxFoundArc

const ClassInfo& TTxFoundArc::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxFoundArc, TTxFoundBx>(
      "TTxFoundArc", {
                         Property::Object("yx", &TTxFoundArc::Yx),
                         Property::Object("Qd", &TTxFoundArc::Qd),
                         Property::Object("Zd", &TTxFoundArc::Zd),
                         Property::Float("bj", &TTxFoundArc::Bj),
                         Property::Float("qj", &TTxFoundArc::Qj),
                         Property::Float("zj", &TTxFoundArc::Zj),
                     });
  return info;
}

TTxFoundArc::TTxFoundArc(TRvPersistent* owner)
    : TTxFoundBx(owner),
      yx_(std::make_unique<TTxPoint>(this)),
      qd_(std::make_unique<TTxPoint>(this)),
      zd_(std::make_unique<TTxPoint>(this)) {}

TTxFoundArc::~TTxFoundArc() = default;

void TTxFoundArc::Set(ModelPoint centre, Extended radius, Extended startDegrees, Extended endDegrees) {
  // Any non-finite input drops the whole call and leaves the arc as it was.
  if (!std::isfinite(radius) || !std::isfinite(startDegrees) || !std::isfinite(endDegrees)) return;
  LockScope quiet(*this);
  yx_->SetXY(centre);
  // A negative radius is stored as its absolute value.
  bj_ = std::fabs(radius);
  qj_ = startDegrees;
  Extended span = endDegrees - startDegrees;
  // The span is normalised to 0..360. Start 350 and end 10 give −340, then 20, so zj_ = 370. Start
  // 0 and end 720 are clamped to a span of 360.
  if (span < 0) span = std::fmod(span, 360) + 360;
  zj_ = qj_ + std::min<Extended>(span, 360);
  CarrierShape s = Shape();
  // The cached end points qd_ and zd_ are recomputed from the new fields, so this must come after
  // qj_, zj_ and bj_ are set.
  qd_->SetXY(ToModelPoint(PointOnArc(s.arc, s.arc.StartAngle)));
  zd_->SetXY(ToModelPoint(PointOnArc(s.arc, s.arc.EndAngle)));
}

CarrierShape TTxFoundArc::Shape() const {
  CarrierShape s;
  s.kind = CarrierKind::Arc;
  // Degrees are stored but the shape uses radians.
  s.arc = {ToPoint(yx_->Point()), bj_, qj_ * kDegree, zj_ * kDegree};
  return s;
}

void TTxFoundArc::AssignTo(TPersistent& dest) const {
  auto* d = dynamic_cast<TTxFoundArc*>(&dest);
  if (!d) return TTxFoundBx::AssignTo(dest);
  // The copy goes through Set, so the destination normalises the span and recomputes its cached
  // end points.
  d->Set(yx_->Point(), bj_, qj_, zj_);
}

// ---- TTxFoundCir

const ClassInfo& TTxFoundCir::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxFoundCir, TTxFoundBx>(
      "TTxFoundCir", {Property::Object("yx", &TTxFoundCir::Yx), Property::Float("bj", &TTxFoundCir::Bj)});
  return info;
}

TTxFoundCir::TTxFoundCir(TRvPersistent* owner) : TTxFoundBx(owner), yx_(std::make_unique<TTxPoint>(this)) {}

TTxFoundCir::~TTxFoundCir() = default;

void TTxFoundCir::Set(ModelPoint centre, Extended radius) {
  // A non-finite radius is ignored and the circle stays as it was.
  if (!std::isfinite(radius)) return;
  LockScope quiet(*this);
  yx_->SetXY(centre);
  bj_ = std::fabs(radius);
}

CarrierShape TTxFoundCir::Shape() const {
  CarrierShape s;
  s.kind = CarrierKind::Circle;
  // A circle is a full-span arc from 0 to 2π, which sends DrawArc to its ellipse branch.
  s.arc = {ToPoint(yx_->Point()), bj_, 0, kTwoPi};
  return s;
}

void TTxFoundCir::AssignTo(TPersistent& dest) const {
  auto* d = dynamic_cast<TTxFoundCir*>(&dest);
  if (!d) return TTxFoundBx::AssignTo(dest);
  d->Set(yx_->Point(), bj_);
}

}  // namespace vornak
