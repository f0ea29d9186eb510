// The basic plane operations of the geometry kernel: distances, directions,
// lines and segments, triangles and circles through given points.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "geometry/geometry_types.h"

namespace vornak {

Extended Distance(Point p, Point q);
Extended VectorLength(Point v);

// Direction of p -> q in (-pi, pi].  Nearly vertical (|dx| < 1e-7) gives
// pi/2 for dy > 0 and -pi/2 otherwise (so a zero vector gives -pi/2); nearly
// horizontal (|dy| < 1e-7) gives 0 for dx > 0 and pi otherwise.
Extended Direction(Point p, Point q);

// p + distance * (cos angle, sin angle).
Point PointAt(Point p, Extended angle, Extended distance);

// Rotates p by angle about centre, then scales its offset from centre by
// (sx, sy).  The transform behind every figure's Transform.
Point RotateScale(Point p, Point centre, Extended angle, Extended sx, Extended sy);

// Distance of p from the line, positive on the left of its direction.
Extended SignedDistance(Point p, const Line& line);

// Distance of p from the segment (to the nearest point of it).
Extended DistanceToSegment(Point p, const Segment& s);

// Parameter of the foot of the perpendicular from p on the segment's line.
Extended ProjectParameter(Point p, const Segment& s);

// True when p lies on the segment within 1e-7.
bool PointOnSegment(Point p, const Segment& s);

// Parameters of the crossing of two lines: p.origin + t * (cos, sin) equals
// q.origin + u * (cos, sin) (t and u in model units along each line).
// None for parallel lines.
std::optional<std::pair<Extended, Extended>> IntersectLines(const Line& p, const Line& q);

// Parameters (t on a, u on b; 0 at start, 1 at end) of the crossing of the
// lines through two segments; none when they are parallel or degenerate.
std::optional<std::pair<Extended, Extended>> IntersectSegmentLines(const Segment& a,
                                                                   const Segment& b);

// True when the two segments share a point (parameters within 0..1.0000001,
// collinear overlaps included).
bool SegmentsCross(const Segment& a, const Segment& b);

// Unsigned angle between two vectors in [0, pi]: 0 when the product of their
// lengths is below 1e-7; cosines within 1e-7 of -1 or 1 give pi or 0.
Extended AngleBetween(Point u, Point v);

// Signed angle from u to v in (-pi, pi], counter-clockwise positive; 0 when
// either vector is shorter than 1e-7.
Extended SignedAngleBetween(Point u, Point v);

// Area of the triangle by Heron's formula; 0 when the half perimeter is below
// 1 or the product under the root is negative.
Extended TriangleArea(Point a, Point b, Point c);

// The two centres of circles of the given radius through both ends of the
// segment: first the one on the left of start -> end, then the right one.
// None when the radius is below half the chord (tolerance 1e-5) or the ends
// coincide.
std::optional<std::pair<Point, Point>> CentresOfChord(const Segment& chord, Extended radius);

struct Circle {
  Point centre;
  Extended radius = 0;
};

// The circle through three points; none when they are collinear.
std::optional<Circle> CircleThroughPoints(Point a, Point b, Point c);

// Crossings of the line through the segment with a circle, as parameters on
// the segment (ascending; one for a tangent within tolerance, none when the
// line misses the circle).
std::vector<Extended> IntersectSegmentLineCircle(const Segment& s, const Circle& c);

// Crossings of two circles (ascending count 0, 1 or 2); tangency within
// tolerance gives one point.  None for concentric circles.
std::vector<Point> IntersectCircles(const Circle& a, const Circle& b);

}  // namespace vornak
