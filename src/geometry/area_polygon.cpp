// Area polygons: area, containment and overlap of contours.
#include "geometry/area_polygon.h"

#include <algorithm>
#include <cmath>

#include "geometry/plane.h"

namespace vornak {

namespace {

// Below this area a triangle may have a half perimeter below 1 (the
// equilateral triangle of half perimeter 1 has area 1 / (3 sqrt 3) = 0.19245).
constexpr Extended kSliverAreaBound = 0.2L;

Extended SignedTriangleArea(Point a, Point b, Point c) {
  // Half the cross product is the signed area, positive when a, b, c turn counter-clockwise.
  const Extended area = Cross(b - a, c - a) / 2;
  if (std::fabs(area) < kSliverAreaBound) {
    const Extended halfPerimeter = (Distance(a, b) + Distance(b, c) + Distance(c, a)) / 2;
    // Slivers count as zero: (0,0), (0.4,0), (0,0.4) has area 0.08 and a half perimeter of about
    // 0.683, so it adds nothing.
    if (halfPerimeter < 1) return 0;
  }
  return area;
}

// +1 when p is left of the line a -> b, -1 when right, 0 on it.
int SideOf(Point a, Point b, Point p) {
  const Extended c = Cross(b - a, p - a);
  return (c > 0) - (c < 0);
}

}  // namespace

Box Contour::Bounds() const {
  Box box;
  for (const Point& p : Points) box.Add(p);
  return box;
}

Extended Contour::SignedArea() const {
  Extended sum = 0;
  // Signed fan triangles cancel where the contour is concave, so the sum is its signed area; fewer
  // than three points sum to zero.
  for (size_t i = 1; i + 1 < Points.size(); ++i) {
    sum += SignedTriangleArea(Points[0], Points[i], Points[i + 1]);
  }
  return sum;
}

Extended Contour::Area() const { return std::fabs(SignedArea()); }

int Contour::WindingNumber(Point p) const {
  int winding = 0;
  for (size_t i = 0, n = EdgeCount(); i < n; ++i) {
    const Segment e{Points[i], Points[i + 1 < n ? i + 1 : 0]};
    // An upward edge passing p's row with p on its left adds one, and a downward edge with p on
    // its right subtracts one; the half-open test on y counts a vertex at p's height only once.
    if (e.start.y <= p.y) {
      if (e.end.y > p.y && SideOf(e.start, e.end, p) > 0) ++winding;
    } else if (e.end.y <= p.y && SideOf(e.start, e.end, p) < 0) {
      --winding;
    }
  }
  return winding;
}

bool Contour::ContainsPoint(Point p) const {
  if (Points.empty() || !Bounds().Contains(p)) return false;
  for (size_t i = 0, n = EdgeCount(); i < n; ++i) {
    const Segment e{Points[i], Points[i + 1 < n ? i + 1 : 0]};
    // Only edges whose box holds p can have it on them.
    if (p.x < std::min(e.start.x, e.end.x) - kGeomEpsilon ||
        p.x > std::max(e.start.x, e.end.x) + kGeomEpsilon ||
        p.y < std::min(e.start.y, e.end.y) - kGeomEpsilon ||
        p.y > std::max(e.start.y, e.end.y) + kGeomEpsilon) {
      continue;
    }
    if (PointOnSegment(p, e)) return true;
  }
  // A one-point contour has no edges, so only a point at that same place counts.
  if (Points.size() == 1) return SamePoint(p, Points[0]);
  return WindingNumber(p) != 0;
}

Extended AreaPolygon::Area() const {
  Extended sum = 0;
  for (const Contour& c : Contours) sum += c.Hole ? -c.Area() : c.Area();
  return sum;
}

bool AreaPolygon::ContainsPoint(Point p) const {
  int cover = 0;
  for (const Contour& c : Contours) {
    // Each containing contour adds one and each containing hole subtracts one: a point inside an
    // outer contour and one hole scores 0 and lies outside.
    if (c.ContainsPoint(p)) cover += c.Hole ? -1 : 1;
  }
  return cover > 0;
}

Box AreaPolygon::Bounds() const {
  Box box;
  for (const Contour& c : Contours) box.Add(c.Bounds());
  return box;
}

bool ContoursOverlap(const Contour& p, const Contour& q) {
  if (p.Points.empty() || q.Points.empty() || !p.Bounds().Intersects(q.Bounds())) return false;
  for (const Point& v : p.Points) {
    // The vertex tests catch one contour lying inside the other; the edge test below catches
    // overlaps with no vertex inside, such as two crossing bars.
    if (q.ContainsPoint(v)) return true;
  }
  for (const Point& v : q.Points) {
    if (p.ContainsPoint(v)) return true;
  }
  for (size_t i = 0; i < p.EdgeCount(); ++i) {
    for (size_t j = 0; j < q.EdgeCount(); ++j) {
      if (SegmentsCross(p.Edge(i), q.Edge(j))) return true;
    }
  }
  return false;
}

}  // namespace vornak
