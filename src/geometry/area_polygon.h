// Area polygons: the contours with which the slab sheet measures original
// and net slab areas and the slab calculation clips its regions.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/geometry_types.h"

namespace vornak {

// A closed contour of straight edges: edge i runs from Points[i] to
// Points[i + 1], the last one back to Points[0].  Either orientation.
struct Contour {
  std::vector<Point> Points;
  uint8_t Kind = 0;   // 0 straight, 1 from arcs, 2 from a full circle
  bool Hole = false;  // counts negative in the polygon's area

  size_t EdgeCount() const { return Points.size() < 2 ? 0 : Points.size(); }
  Segment Edge(size_t i) const { return {Points[i], Points[(i + 1) % Points.size()]}; }
  Box Bounds() const;

  // Signed area (counter-clockwise positive) as a fan of triangles from the
  // first vertex; a triangle whose half perimeter is below 1 counts 0.
  Extended SignedArea() const;
  // The contour's area, whatever its orientation or hole flag.
  Extended Area() const;

  // True on a vertex or an edge (within 1e-7) and inside; false outside the
  // bounding box widened by 1e-4.  Inside means a non-zero winding number.
  bool ContainsPoint(Point p) const;
  // The winding number of the contour about p (p not on the contour).
  int WindingNumber(Point p) const;
};

// A list of contours: the region is where the contours cover a point more
// often than holes do.
class AreaPolygon {
 public:
  std::vector<Contour> Contours;

  // Sum of the contour areas, holes counted negative.
  Extended Area() const;
  // True where the plain contours containing p outnumber the holes.
  bool ContainsPoint(Point p) const;
  Box Bounds() const;
  bool IsEmpty() const { return Contours.empty(); }
  void Free() { Contours.clear(); }
};

// True when the contours share a point: their boxes meet and a vertex of one
// lies in the other or two edges cross.
bool ContoursOverlap(const Contour& p, const Contour& q);

}  // namespace vornak
