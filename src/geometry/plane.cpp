// The basic plane operations of the geometry kernel.
#include "geometry/plane.h"

#include <algorithm>
#include <cmath>

namespace vornak {

Extended Distance(Point p, Point q) { return std::hypot(q.x - p.x, q.y - p.y); }

Extended VectorLength(Point v) { return std::hypot(v.x, v.y); }

Extended Direction(Point p, Point q) {
  const Extended dx = q.x - p.x;
  const Extended dy = q.y - p.y;
  // Near-axis directions snap to exact multiples of pi/2, rather than to atan2's nearly equal
  // values.
  if (std::fabs(dx) < kGeomEpsilon) return dy > 0 ? kPi / 2 : -kPi / 2;
  if (std::fabs(dy) < kGeomEpsilon) return dx > 0 ? 0 : kPi;
  return std::atan2(dy, dx);
}

Point PointAt(Point p, Extended angle, Extended distance) {
  return {p.x + distance * std::cos(angle), p.y + distance * std::sin(angle)};
}

Point RotateScale(Point p, Point centre, Extended angle, Extended sx, Extended sy) {
  const Point v = p - centre;
  const Extended c = std::cos(angle);
  const Extended s = std::sin(angle);
  // The offset is rotated first, then its x and y are scaled separately. With sx = sy = 1 this is
  // a pure rotation about centre.
  return {centre.x + (v.x * c - v.y * s) * sx, centre.y + (v.x * s + v.y * c) * sy};
}

Extended SignedDistance(Point p, const Line& line) {
  const Point u{std::cos(line.angle), std::sin(line.angle)};
  // The cross product of the unit direction with p's offset from the origin is the perpendicular
  // component, which is positive to the left.
  return Cross(u, p - line.origin);
}

Extended ProjectParameter(Point p, const Segment& s) {
  const Point d = s.end - s.start;
  const Extended len2 = Dot(d, d);
  // For a zero-length segment, its start is taken as the foot.
  if (len2 == 0) return 0;
  // The result is not clamped: it is below 0 before the start and above 1 past the end.
  return Dot(p - s.start, d) / len2;
}

Extended DistanceToSegment(Point p, const Segment& s) {
  // Clamping moves a foot that falls outside the segment to the nearer end.
  const Extended t = std::clamp(ProjectParameter(p, s), Extended(0), Extended(1));
  return Distance(p, s.At(t));
}

bool PointOnSegment(Point p, const Segment& s) {
  // Squared distances: this runs for every edge of every containment test.
  const Point d = s.end - s.start;
  const Extended len2 = Dot(d, d);
  const Extended t = len2 == 0 ? 0 : std::clamp(Dot(p - s.start, d) / len2, Extended(0), Extended(1));
  const Point off = p - (s.start + d * t);
  // This compares against the squared tolerance, so it holds exactly when the distance is at most
  // kGeomEpsilon.
  return Dot(off, off) <= kGeomEpsilon * kGeomEpsilon;
}

std::optional<std::pair<Extended, Extended>> IntersectLines(const Line& p, const Line& q) {
  const Point u{std::cos(p.angle), std::sin(p.angle)};
  const Point v{std::cos(q.angle), std::sin(q.angle)};
  const Extended denom = Cross(u, v);
  if (std::fabs(denom) < kGeomEpsilon) return std::nullopt;
  const Point w = q.origin - p.origin;
  // This solves p.origin + t u = q.origin + s v by crossing with v and with u. Because u and v
  // have unit length, t and s are distances.
  return std::make_pair(Cross(w, v) / denom, Cross(w, u) / denom);
}

std::optional<std::pair<Extended, Extended>> IntersectSegmentLines(const Segment& a,
                                                                   const Segment& b) {
  const Point u = a.end - a.start;
  const Point v = b.end - b.start;
  const Extended lengths = VectorLength(u) * VectorLength(v);
  const Extended denom = Cross(u, v);
  // The tolerance is scaled by the product of the lengths, so the test is on the sine of the angle
  // between the segments, independent of their size.
  if (lengths == 0 || std::fabs(denom) < kGeomEpsilon * lengths) return std::nullopt;
  const Point w = b.start - a.start;
  return std::make_pair(Cross(w, v) / denom, Cross(w, u) / denom);
}

namespace {

// This accepts parameters slightly below 0, and up to kParamMax just past the end.
bool WithinSegment(Extended t) { return t >= -kGeomEpsilon && t <= kParamMax; }

}  // namespace

bool SegmentsCross(const Segment& a, const Segment& b) {
  if (const auto tu = IntersectSegmentLines(a, b)) {
    // The crossing counts only when it falls within both segments.
    return WithinSegment(tu->first) && WithinSegment(tu->second);
  }
  // Parallel: they share a point only when an end of one lies on the other.
  return PointOnSegment(a.start, b) || PointOnSegment(a.end, b) ||
         PointOnSegment(b.start, a) || PointOnSegment(b.end, a);
}

Extended AngleBetween(Point u, Point v) {
  const Extended lengths = VectorLength(u) * VectorLength(v);
  if (lengths < kGeomEpsilon) return 0;
  const Extended c = Dot(u, v) / lengths;
  if (c <= -1 + kGeomEpsilon) return kPi;
  // Clamping near -1 and 1 keeps acos within its domain when rounding pushes the cosine just
  // outside it.
  if (c >= 1 - kGeomEpsilon) return 0;
  return std::acos(c);
}

Extended SignedAngleBetween(Point u, Point v) {
  if (VectorLength(u) < kGeomEpsilon || VectorLength(v) < kGeomEpsilon) return 0;
  // atan2 of the cross and dot products gives the signed angle directly, with counter-clockwise
  // taken as positive.
  return std::atan2(Cross(u, v), Dot(u, v));
}

Extended TriangleArea(Point a, Point b, Point c) {
  const Extended ab = Distance(a, b);
  const Extended bc = Distance(b, c);
  const Extended ca = Distance(c, a);
  // s is half the perimeter, as Heron's formula needs.
  const Extended s = (ab + bc + ca) / 2;
  if (s < 1) return 0;
  const Extended product = s * (s - ab) * (s - bc) * (s - ca);
  // Rounding can make the product slightly negative for nearly collinear points.
  if (product < 0) return 0;
  return std::sqrt(product);
}

std::optional<std::pair<Point, Point>> CentresOfChord(const Segment& chord, Extended radius) {
  const Extended length = Distance(chord.start, chord.end);
  const Extended half = length / 2;
  if (length < kGeomEpsilon || radius < half - kCentreTolerance) return std::nullopt;
  // The rise is clamped at 0, so a radius just below half the chord (within kCentreTolerance) puts
  // both centres at the midpoint.
  const Extended rise = std::sqrt(std::max(Extended(0), radius * radius - half * half));
  const Point mid = chord.At(0.5L);
  // This is the unit normal on the left of start -> end: the direction turned 90 degrees
  // counter-clockwise.
  const Point normal{-(chord.end.y - chord.start.y) / length,
                     (chord.end.x - chord.start.x) / length};
  return std::make_pair(mid + normal * rise, mid - normal * rise);
}

std::optional<Circle> CircleThroughPoints(Point a, Point b, Point c) {
  const Point ab = b - a;
  const Point ac = c - a;
  const Extended d = 2 * Cross(ab, ac);
  const Extended scale = VectorLength(ab) * VectorLength(ac);
  // The collinearity test is scaled by the side lengths, as in IntersectSegmentLines.
  if (scale == 0 || std::fabs(d) < kGeomEpsilon * scale) return std::nullopt;
  const Extended ab2 = Dot(ab, ab);
  const Extended ac2 = Dot(ac, ac);
  // This is the circumcentre relative to a. For a=(0,0), b=(2,0), c=(0,2): d=8, ab2=ac2=4, so the
  // offset is (1,1), giving centre (1,1) and radius sqrt 2.
  const Point offset{(ac.y * ab2 - ab.y * ac2) / d, (ab.x * ac2 - ac.x * ab2) / d};
  return Circle{a + offset, VectorLength(offset)};
}

std::vector<Extended> IntersectSegmentLineCircle(const Segment& s, const Circle& c) {
  const Point d = s.end - s.start;
  const Extended length = VectorLength(d);
  if (length < kGeomEpsilon) return {};
  const Extended foot = ProjectParameter(c.centre, s);
  // The foot is not clamped, so h is the centre's distance from the segment's whole line.
  const Extended h = Distance(c.centre, s.At(foot));
  if (h > c.radius + kCentreTolerance) return {};
  // A distance within kCentreTolerance of the radius counts as a tangent, and returns only the
  // foot.
  if (h >= c.radius - kCentreTolerance) return {foot};
  // along turns the half-chord into parameter units. For the segment (0,0)-(10,0) and centre (5,3)
  // with radius 5: foot is 0.5, h is 3, along is 0.4, giving {0.1, 0.9}.
  const Extended along = std::sqrt(c.radius * c.radius - h * h) / length;
  return {foot - along, foot + along};
}

std::vector<Point> IntersectCircles(const Circle& a, const Circle& b) {
  const Extended d = Distance(a.centre, b.centre);
  if (d < kGeomEpsilon) return {};
  const Extended sum = a.radius + b.radius;
  const Extended diff = std::fabs(a.radius - b.radius);
  if (d > sum + kCentreTolerance || d < diff - kCentreTolerance) return {};
  const Point u = (b.centre - a.centre) * (1 / d);
  // along is the distance from a's centre to the common chord, measured along u.
  const Extended along = (d * d + a.radius * a.radius - b.radius * b.radius) / (2 * d);
  const Point foot = a.centre + u * along;
  // External or internal tangency within tolerance gives just the foot.
  if (std::fabs(d - sum) <= kCentreTolerance || std::fabs(d - diff) <= kCentreTolerance) {
    return {foot};
  }
  // Clamped so that near-tangent radii never take the root of a negative value.
  const Extended rise = std::sqrt(std::max(Extended(0), a.radius * a.radius - along * along));
  const Point n{-u.y, u.x};
  return {foot + n * rise, foot - n * rise};
}

}  // namespace vornak
