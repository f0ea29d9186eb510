// Shapes that the geometry tests share: rectangles, L and U slabs, circles.
#pragma once

#include <initializer_list>
#include <vector>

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

// A floor of n x n columns (400 x 400) on axes 6000 apart, with beams 250
// wide from column centre to column centre along every axis, all under one
// slab reaching 1000 beyond the outer axes.  No point lies inside more than
// the slab, a column and two crossing beams (beams end to end only touch).
struct FloorGrid {
  AreaPolygon slab;
  std::vector<AreaPolygon> cutters;  // the columns, then the beams
  Extended netArea = 0;              // the slab outside them all
};

inline FloorGrid MakeFloorGrid(int n) {
  constexpr Extended kSpan = 6000, kColumn = 400, kBeam = 250;
  const Extended far = (n - 1) * kSpan;
  FloorGrid floor;
  floor.slab = PolygonOf({Rect(-1000, -1000, far + 1000, far + 1000)});
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const Extended x = i * kSpan, y = j * kSpan;
      floor.cutters.push_back(
          PolygonOf({Rect(x - kColumn / 2, y - kColumn / 2, x + kColumn / 2, y + kColumn / 2)}));
    }
  }
  for (int i = 0; i + 1 < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const Extended along = i * kSpan, across = j * kSpan;
      floor.cutters.push_back(
          PolygonOf({Rect(along, across - kBeam / 2, along + kSpan, across + kBeam / 2)}));
      floor.cutters.push_back(
          PolygonOf({Rect(across - kBeam / 2, along, across + kBeam / 2, along + kSpan)}));
    }
  }
  const Extended beamOutsideColumns = (kSpan - kColumn) * kBeam;
  floor.netArea = (far + 2000) * (far + 2000) - Extended(n) * n * kColumn * kColumn -
                  2 * Extended(n) * (n - 1) * beamOutsideColumns;
  return floor;
}

inline TShowDbxzx ChainOf(const Contour& c) { return TShowDbxzx::FromContours({c.Points}); }

}  // namespace vornak::test
