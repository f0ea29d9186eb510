// Splitting bar paths by outline chains with exact intersections.
#include "geometry/outline_split.h"

#include <algorithm>
#include <cmath>

namespace vornak {
namespace {

// Tolerance in path-parameter units (0 start, 1 end). It lets a point fall just past a straight
// edge's ends, and it drops crossings that lie at the path's own ends.
constexpr Extended kParamEpsilon = 1e-9L;

// Parameters t along the line a + t (b - a) where it meets the circle.
std::vector<Extended> LineCircle(Point a, Point b, Point c, Extended r) {
  const Point d = b - a;
  const Point f = a - c;
  // The code solves |a + t d - c|^2 = r^2 as A t^2 + B t + C = 0. The roots are not limited to
  // 0..1, so callers filter them by range. A tangent gives two equal roots.
  const Extended A = Dot(d, d);
  // A line of zero length has no direction, so it gives no parameters.
  if (A <= 0) return {};
  const Extended B = 2 * Dot(f, d);
  const Extended C = Dot(f, f) - r * r;
  const Extended disc = B * B - 4 * A * C;
  if (disc < 0) return {};
  const Extended s = std::sqrt(disc);
  return {(-B - s) / (2 * A), (-B + s) / (2 * A)};
}

// The points where two circles meet.
std::vector<Point> CircleCircle(Point c1, Extended r1, Point c2, Extended r2) {
  const Point d = c2 - c1;
  const Extended dist = std::hypot(d.x, d.y);
  // Circles that share a centre, lie too far apart, or where one lies wholly inside the other give
  // no points.
  if (dist <= kGeomEpsilon || dist > r1 + r2 || dist < std::fabs(r1 - r2)) return {};
  // a is the distance from c1 to m, the foot of the common chord along d. h is half the chord,
  // clamped at 0 so that a tangency gives two equal points rather than the root of a negative
  // number.
  const Extended a = (r1 * r1 - r2 * r2 + dist * dist) / (2 * dist);
  const Extended h = std::sqrt(std::max<Extended>(0, r1 * r1 - a * a));
  const Point m = c1 + d * (a / dist);
  const Point n{-d.y / dist, d.x / dist};
  return {m + n * h, m - n * h};
}

bool OnEdge(const OutlineEdge& e, Point p) {
  // Every point of a full circle's own circle lies on the edge.
  if (e.Kind == EdgeKind::Circle) return true;
  if (e.Kind == EdgeKind::Straight) {
    const Point d = e.End - e.Start;
    const Extended len2 = Dot(d, d);
    if (len2 <= 0) return false;
    // Points reaching here were built on the edge's own line, so only the projection range is
    // checked, not the distance from the line.
    const Extended t = Dot(p - e.Start, d) / len2;
    return t >= -kParamEpsilon && t <= 1 + kParamEpsilon;
  }
  return AngleInArc(e.Arc(), std::atan2(p.y - e.Centre.y, p.x - e.Centre.x));
}

// The path's parameter of a point known to lie on it, or none off its range.
bool ParamOf(const BarPath& path, Point p, Extended& t) {
  if (path.IsArc) {
    const Extended span = path.Arc.Span();
    if (span <= 0) return false;
    // The angle is measured about the arc's centre, and t is its fraction of the span from the
    // start angle.
    t = (AngleOfPointAboutCentre(p, path.Arc) - path.Arc.StartAngle) / span;
  } else {
    const Point d = path.Seg.end - path.Seg.start;
    const Extended len2 = Dot(d, d);
    if (len2 <= 0) return false;
    t = Dot(p - path.Seg.start, d) / len2;
  }
  // The range is open because crossings at or within kParamEpsilon of either end are dropped:
  // SplitByOutline already starts with 0 and 1.
  return t > kParamEpsilon && t < 1 - kParamEpsilon;
}

void AddCrossings(const BarPath& path, const OutlineEdge& e, std::vector<Extended>& params) {
  std::vector<Point> points;
  if (!path.IsArc) {
    const Point a = path.Seg.start, b = path.Seg.end;
    if (e.Kind == EdgeKind::Straight) {
      const Point r = b - a, s = e.End - e.Start;
      const Extended den = Cross(r, s);
      if (std::fabs(den) <= 1e-18L) return;  // parallel: the ends of a run along it come from its neighbours
      // This is where the path's line meets the edge's line. Whether the point lies within the
      // edge and the path is checked below.
      points.push_back(a + r * (Cross(e.Start - a, s) / den));
    } else {
      for (Extended t : LineCircle(a, b, e.Centre, e.Radius)) points.push_back(a + (b - a) * t);
    }
  } else if (e.Kind == EdgeKind::Straight) {
    for (Extended t : LineCircle(e.Start, e.End, path.Arc.Centre, path.Arc.Radius)) {
      points.push_back(e.Start + (e.End - e.Start) * t);
    }
  } else {
    // Tangent circles give two equal points, and SplitByOutline merges the duplicate parameters.
    points = CircleCircle(path.Arc.Centre, path.Arc.Radius, e.Centre, e.Radius);
  }
  for (Point p : points) {
    Extended t = 0;
    // Both filters are needed: the point must lie within the edge's extent and strictly inside the
    // path's range.
    if (OnEdge(e, p) && ParamOf(path, p, t)) params.push_back(t);
  }
}

// Crossings of the ray from p in +x with one edge (half-open rules so that
// a vertex is counted once).
int RayCrossings(const OutlineEdge& e, Point p) {
  if (e.Kind == EdgeKind::Straight) {
    const Point a = e.Start, b = e.End;
    // An edge counts only when its ends lie on opposite sides of the horizontal through p, with an
    // end exactly at p.y counting as below. Edges from y=0 to y=2 with p.y=0 count, but an edge
    // from y=-2 to y=0 does not, so a vertex on the ray is met once. Straddling also keeps b.y -
    // a.y nonzero for the division.
    if ((a.y > p.y) == (b.y > p.y)) return 0;
    const Extended x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
    return x > p.x ? 1 : 0;
  }
  const Extended dy = p.y - e.Centre.y;
  // A line that misses the circle, or only touches it (|dy| equal to the radius), gives no
  // crossing.
  if (std::fabs(dy) >= e.Radius) return 0;
  const Extended dx = std::sqrt(e.Radius * e.Radius - dy * dy);
  int n = 0;
  // These are the two points where the horizontal through p meets the circle, and only those right
  // of p count. A full circle gives 2 when p lies left of it and 1 when p lies inside it.
  for (Extended x : {e.Centre.x - dx, e.Centre.x + dx}) {
    if (x <= p.x) continue;
    if (e.Kind == EdgeKind::Circle) {
      ++n;
      continue;
    }
    const ArcRecord arc = e.Arc();
    const Extended angle = std::atan2(dy, x - e.Centre.x);
    // Half-open at the ends: an end exactly on the ray's line counts on the
    // side above it, as a straight edge's would.
    const Point s = PointOnArc(arc, arc.StartAngle), f = PointOnArc(arc, arc.EndAngle);
    const bool inside = AngleInArc(arc, angle);
    // An arc end lying at this crossing point (within 1e-12 in y and 1e-9 in x) is not counted
    // here.
    const bool atStart = std::fabs(s.y - p.y) <= 1e-12L && std::fabs(s.x - x) <= 1e-9L;
    const bool atEnd = std::fabs(f.y - p.y) <= 1e-12L && std::fabs(f.x - x) <= 1e-9L;
    if (inside && !atStart && !atEnd) ++n;
  }
  return n;
}

}  // namespace

Extended BarPath::Length() const {
  return IsArc ? Arc.Length() : std::hypot(Seg.end.x - Seg.start.x, Seg.end.y - Seg.start.y);
}

Point BarPath::At(Extended t) const {
  // For an arc, t maps linearly onto the angle from StartAngle across the span.
  return IsArc ? PointOnArc(Arc, Arc.StartAngle + t * Arc.Span()) : Seg.At(t);
}

BarPath BarPath::Sub(Extended t0, Extended t1) const {
  if (!IsArc) return Straight(Seg.At(t0), Seg.At(t1));
  ArcRecord a = Arc;
  // Both new angles are measured from the original start, so t0 and t1 are fractions of this path,
  // not of each other.
  a.StartAngle = Arc.StartAngle + t0 * Arc.Span();
  a.EndAngle = Arc.StartAngle + t1 * Arc.Span();
  return OfArc(a);
}

bool ContainsExact(const TShowDbxzx& outline, Point p, Extended tolerance) {
  // A point within tolerance of any edge counts as inside before the parity test runs.
  if (outline.PointOnOutline(p, tolerance)) return true;
  int crossings = 0;
  for (const OutlineEdge& e : outline.Edges()) crossings += RayCrossings(e, p);
  return crossings % 2 == 1;
}

std::vector<SplitPiece> SplitByOutline(const BarPath& path, const TShowDbxzx& outline) {
  std::vector<Extended> params{0, 1};
  // A zero-length path skips the crossing search, so the cuts stay 0 and 1 and it yields one
  // piece.
  if (path.Length() > 0) {
    for (const OutlineEdge& e : outline.Edges()) AddCrossings(path, e, params);
  }
  std::sort(params.begin(), params.end());
  std::vector<Extended> cuts{0};
  for (Extended t : params) {
    // For example, params {0, 0.5, 0.5+1e-12, 1} give cuts {0, 0.5, 1}. The leading 0 of params is
    // skipped because it equals the first cut.
    if (t - cuts.back() > kParamEpsilon) cuts.push_back(t);
  }
  // This makes the last stop exactly 1, so the final piece ends at the path's end.
  cuts.back() = 1;
  if (cuts.size() < 2) cuts.push_back(1);
  std::vector<SplitPiece> pieces;
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    // Between neighbouring cuts the path does not cross the outline, so the midpoint decides the
    // state of the whole interval.
    const bool inside = ContainsExact(outline, path.At((cuts[i] + cuts[i + 1]) / 2));
    // Neighbours in the same state are joined, so adjacent pieces always differ in Inside.
    if (!pieces.empty() && pieces.back().Inside == inside) {
      pieces.back().EndParam = cuts[i + 1];
    } else {
      pieces.push_back({cuts[i], cuts[i + 1], inside});
    }
  }
  return pieces;
}

}  // namespace vornak
