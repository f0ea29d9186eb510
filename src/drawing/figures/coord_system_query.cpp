// A coordinate system's answers: the point at offsets from two named axes,
// the nearest axes to a point, and carriers offset from an axis.
//
// Rectangular: the offsets are measured along the horizontal axis (the
// vertical offset) and across it (the horizontal offset) from the crossing
// of the two axis lines; a signed distance from an axis is positive on the
// left of its direction (horizontal axes run +x, vertical ones -y).
// Arc: the horizontal offset is added to the arc's radius, the vertical one
// is an arc length at the resulting radius from the radial axis; angle
// differences are taken between -180 and 180 degrees.
#include <cmath>

#include "drawing/figures/coord_system.h"
#include "drawing/figures/model_points.h"

namespace vornak {
namespace {


// An angle brought into (-pi, pi].
Extended Normalised(Extended radians) {
  Extended a = std::remainder(radians, kTwoPi);
  return a <= -kPi ? a + kTwoPi : a;
}

Line LineOf(const TTxFoundBx& carrier) {
  return {carrier.Shape().segment.start, carrier.StartDirection() * kDegree};
}

bool IsStraight(const TTxFoundBx* carrier) {
  return carrier && (carrier->Kind() == CarrierKind::Segment || carrier->Kind() == CarrierKind::Line);
}

}  // namespace

const TTxFoundBx* TTxFoundZbx::AxisCarrier(const std::string& name, bool first) const {
  TTxFoundZx* axis = (first ? firstAxes_ : secondAxes_)->Find(name);
  return axis ? axis->Carrier() : nullptr;
}

std::optional<AxisPoint> TTxFoundZbx::PointAtOffsets(const std::string& horizontal, const std::string& vertical,
                                                     Extended verticalOffset, Extended horizontalOffset) const {
  const TTxFoundBx* h = AxisCarrier(horizontal, true);
  const TTxFoundBx* v = AxisCarrier(vertical, false);
  if (!h || !v) return std::nullopt;
  if (IsArcSystem()) {
    if (h->Kind() != CarrierKind::Arc && h->Kind() != CarrierKind::Circle) return std::nullopt;
    ArcRecord arc = h->Shape().arc;
    Extended radius = arc.Radius + horizontalOffset;
    if (!(radius > 0)) return std::nullopt;
    Extended radial = v->StartDirection() * kDegree;
    Point p = PointAt(arc.Centre, radial + verticalOffset / radius, radius);
    return AxisPoint{ToModelPoint(p), radial / kDegree};
  }
  if (!IsStraight(h) || !IsStraight(v)) return std::nullopt;
  Line hl = LineOf(*h), vl = LineOf(*v);
  auto crossing = IntersectLines(hl, vl);
  if (!crossing) return std::nullopt;
  Point c = PointAt(hl.origin, hl.angle, crossing->first);
  Point offset = RotateScale({verticalOffset, horizontalOffset}, {0, 0}, hl.angle, 1, 1);
  return AxisPoint{ToModelPoint(c + offset), hl.angle / kDegree};
}

namespace {

struct NearestAxis {
  const TTxFoundZx* axis = nullptr;
  Extended offset = 0;
};

// The axis of the list with the smallest |offset| (the earlier of equal
// ones); offsetOf gives an axis carrier's signed offset, or nothing.
template <class OffsetOf>
NearestAxis NearestOf(const TTxCollectZz& list, OffsetOf offsetOf) {
  NearestAxis best;
  for (int i = 0; i < list.Count(); ++i) {
    const TTxFoundBx* carrier = list.Axis(i).Carrier();
    std::optional<Extended> offset = carrier ? offsetOf(*carrier) : std::nullopt;
    if (offset && (!best.axis || std::fabs(*offset) < std::fabs(best.offset))) best = {&list.Axis(i), *offset};
  }
  return best;
}

}  // namespace

std::optional<AxisOffsets> TTxFoundZbx::NearestAxes(ModelPoint p) const {
  if (firstAxes_->Count() == 0 || secondAxes_->Count() == 0) return std::nullopt;
  Point q = ToPoint(p);
  NearestAxis h, v;
  Extended direction = 0;
  if (IsArcSystem()) {
    const TTxFoundBx* first = firstAxes_->Axis(0).Carrier();
    if (!first) return std::nullopt;
    Point centre = first->Shape().arc.Centre;
    Extended r = Distance(q, centre), theta = std::atan2(q.y - centre.y, q.x - centre.x);
    h = NearestOf(*firstAxes_, [&](const TTxFoundBx& arc) -> std::optional<Extended> {
      return r - arc.Shape().arc.Radius;
    });
    v = NearestOf(*secondAxes_, [&](const TTxFoundBx& radial) -> std::optional<Extended> {
      return Normalised(theta - radial.StartDirection() * kDegree) * r;
    });
    if (v.axis) direction = v.axis->Carrier()->StartDirection();
  } else {
    auto across = [&](const TTxFoundBx& axis) -> std::optional<Extended> {
      if (!IsStraight(&axis)) return std::nullopt;
      return SignedDistance(q, LineOf(axis));
    };
    h = NearestOf(*firstAxes_, across);
    v = NearestOf(*secondAxes_, across);
    if (h.axis) direction = h.axis->Carrier()->StartDirection();
  }
  if (!h.axis || !v.axis || h.axis->Caption().empty() || v.axis->Caption().empty()) return std::nullopt;
  return AxisOffsets{v.axis->Caption(), v.offset, h.axis->Caption(), h.offset, direction};
}

// The named axis of either list, FirstAxes first.
const TTxFoundBx* TTxFoundZbx::AnyAxisCarrier(const std::string& name) const {
  const TTxFoundBx* axis = AxisCarrier(name, true);
  return axis ? axis : AxisCarrier(name, false);
}

std::optional<Extended> TTxFoundZbx::AuxOffset(const std::string& name, Extended distance, ModelPoint at) const {
  const TTxFoundBx* axis = AnyAxisCarrier(name);
  if (!axis || !std::isfinite(distance)) return std::nullopt;
  if (!IsArcSystem() || !IsStraight(axis)) return distance;
  Extended radius = Distance(ToPoint(at), ToPoint(Centre()));
  if (!(radius > kGeomEpsilon)) return std::nullopt;
  return distance / radius / kDegree;
}

std::unique_ptr<TTxFoundBx> TTxFoundZbx::AuxCarrier(const std::string& name, Extended d) const {
  const TTxFoundBx* axis = AnyAxisCarrier(name);
  if (!axis || !std::isfinite(d)) return nullptr;
  CarrierShape shape = axis->Shape();
  switch (shape.kind) {
    case CarrierKind::Arc:
    case CarrierKind::Circle: {
      Extended radius = shape.arc.Radius + d;
      if (!(radius > 0)) return nullptr;
      shape.arc.Radius = radius;
      return MakeCarrier(shape);
    }
    case CarrierKind::Segment:
    case CarrierKind::Line:
      if (IsArcSystem()) {
        Point centre = ToPoint(Centre());
        Extended turn = d * kDegree;
        shape.segment = {RotateScale(shape.segment.start, centre, turn, 1, 1),
                         RotateScale(shape.segment.end, centre, turn, 1, 1)};
        return MakeCarrier(shape);
      }
      Point across = PointAt({0, 0}, (axis->StartDirection() + (d > 0 ? 90 : -90)) * kDegree, std::fabs(d));
      shape.segment = {shape.segment.start + across, shape.segment.end + across};
      return MakeCarrier(shape);
  }
  return nullptr;
}

}  // namespace vornak
