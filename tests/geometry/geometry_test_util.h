// Shapes that the geometry tests share: rectangles, L and U slabs, circles.
#pragma once

#include <initializer_list>

#include "geometry/area_polygon.h"
#include "geometry/outline_chain.h"

namespace vornak::test {

inline Contour MakeContour(std::initializer_list<Point> points) {
  Contour c;
  c.Points = points;
  return c;
}

inline Contour Rect(Extended x0, Extended y0, Extended x1, Extended y1) {
  return MakeContour({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// The L of the slab that measures 3: a 2 x 2 square without its top right
// quarter.
inline Contour LShape() {
  return MakeContour({{2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 0}, {2, 0}});
}

// A U opening upwards: 3000 x 2000 with a 1000 x 1000 notch in the top middle.
inline Contour UShape() {
  return MakeContour({{0, 0}, {3000, 0}, {3000, 2000}, {2000, 2000}, {2000, 1000},
                      {1000, 1000}, {1000, 2000}, {0, 2000}});
}

inline AreaPolygon PolygonOf(std::initializer_list<Contour> contours) {
  AreaPolygon p;
  p.Contours = contours;
  return p;
}

inline TShowDbxzx ChainOf(const Contour& c) { return TShowDbxzx::FromContours({c.Points}); }

}  // namespace vornak::test
