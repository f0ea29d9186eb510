// Crossings of segments, lines, arcs and circles.
#include "drawing/figures/carrier_geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vornak {
namespace {

// The kGeomEpsilon slack on both sides keeps a crossing that lands exactly on a segment end from
// being lost to rounding.
bool Within(Extended t) { return t >= -kGeomEpsilon && t <= 1 + kGeomEpsilon; }

bool IsStraight(const CarrierShape& c) {
  return c.kind == CarrierKind::Segment || c.kind == CarrierKind::Line;
}

// Whether a parameter on the straight carrier counts under the rule (first:
// the carrier is the first of the pair).
bool Accepts(const CarrierShape& c, Extended t, CrossingRule rule, bool first) {
  // Only a Segment limits its parameter; a Line accepts any t. Under FirstWithin the second
  // carrier is never limited, and under BothWithin both are.
  if (c.kind != CarrierKind::Segment || rule == CrossingRule::Always) return true;
  if (rule == CrossingRule::FirstWithin && !first) return true;
  return Within(t);
}

bool OnRound(const CarrierShape& c, Point p) {
  // A point counts on an arc only if its direction from the centre falls inside the arc's span. A
  // circle accepts every point.
  return c.kind == CarrierKind::Circle || AngleInArc(c.arc, Direction(c.arc.Centre, p));
}

std::vector<Point> StraightWithStraight(const CarrierShape& a, const CarrierShape& b,
                                        CrossingRule rule) {
  auto params = IntersectSegmentLines(a.segment, b.segment);
  // A missing result means the lines are parallel or coincident, so there is no crossing.
  if (!params) return {};
  if (!Accepts(a, params->first, rule, true) || !Accepts(b, params->second, rule, false)) return {};
  return {a.segment.At(params->first)};
}

std::vector<Point> StraightWithRound(const CarrierShape& straight, const CarrierShape& round,
                                     CrossingRule rule, bool straightFirst) {
  std::vector<Point> points;
  // A line meets a circle at most twice. Each parameter must pass the rule on the straight carrier
  // and lie on the round one.
  for (Extended t : IntersectSegmentLineCircle(straight.segment, round.AsCircle())) {
    Point p = straight.segment.At(t);
    if (Accepts(straight, t, rule, straightFirst) && OnRound(round, p)) points.push_back(p);
  }
  return points;
}

std::vector<Point> RoundWithRound(const CarrierShape& a, const CarrierShape& b) {
  std::vector<Point> points;
  for (Point p : IntersectCircles(a.AsCircle(), b.AsCircle())) {
    if (OnRound(a, p) && OnRound(b, p)) points.push_back(p);
  }
  return points;
}

}  // namespace

std::optional<Segment> ClipLineToBox(Point p, Point d, const Box& box) {
  // The interval low..high of parameters along d is narrowed by each slab between two box edges.
  // With p=(0,0), d=(1,0) and box x from -5 to 10, it becomes -5..10. On an axis where d is zero,
  // p must already lie inside the slab.
  Extended low = -1e30L, high = 1e30L;
  auto clip = [&](Extended origin, Extended dir, Extended min, Extended max) {
    if (std::fabs(dir) < 1e-18L) return origin >= min && origin <= max;
    Extended a = (min - origin) / dir, b = (max - origin) / dir;
    low = std::max(low, std::min(a, b));
    high = std::min(high, std::max(a, b));
    return low <= high;
  };
  if (!clip(p.x, d.x, box.left, box.right) || !clip(p.y, d.y, box.bottom, box.top)) return std::nullopt;
  return Segment{p + d * low, p + d * high};
}

std::vector<Point> IntersectCarriers(const CarrierShape& a, const CarrierShape& b,
                                     CrossingRule rule) {
  if (IsStraight(a) && IsStraight(b)) return StraightWithStraight(a, b, rule);
  if (IsStraight(a)) return StraightWithRound(a, b, rule, true);
  // The straight carrier is passed first, and straightFirst=false keeps FirstWithin applied to the
  // carrier that really is first.
  if (IsStraight(b)) return StraightWithRound(b, a, rule, false);
  return RoundWithRound(a, b);
}

}  // namespace vornak
