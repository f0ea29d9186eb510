/*
 * Checks contour and polygon area, point containment and contour overlap, including on concave L
 * and U shapes. In a polygon, a contour flagged Hole subtracts its area and cancels containment
 * inside it.
 */
#include "geometry/area_polygon.h"

#include <gtest/gtest.h>

#include "geometry_test_util.h"

namespace vornak {
namespace {

using test::LShape;
using test::MakeContour;
using test::Rect;
using test::UShape;

TEST(ContourArea, SignedFanMeasuresConcaveShapes) {
  struct Case {
    const char* name;
    Contour contour;
    Extended area;
  } cases[] = {
      {"rectangle 2000 x 1000", Rect(0, 0, 2000, 1000), 2000000},
      {"L shape", LShape(), 3},
      {"U shape", UShape(), 5000000},
      {"clockwise rectangle", MakeContour({{0, 0}, {0, 1000}, {2000, 1000}, {2000, 0}}), 2000000},
      {"sliver triangle", MakeContour({{0, 0}, {0.5L, 0}, {0, 0.5L}}), 0},
      {"two points", MakeContour({{0, 0}, {5, 5}}), 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.contour.Area(), c.area, 1e-9L) << c.name;
  EXPECT_LT(MakeContour({{0, 0}, {0, 1}, {1, 1}}).SignedArea(), 0);
}

TEST(PolygonArea, HolesCountNegative) {
  Contour hole = Rect(100, 100, 300, 200);
  hole.Hole = true;
  // The hole measures 200 × 100 = 20000 and is subtracted from the 2000 × 1000 rectangle.
  EXPECT_NEAR(test::PolygonOf({Rect(0, 0, 2000, 1000), hole}).Area(), 2000000 - 20000, 1e-9L);
}

// Points on an edge or at a vertex count as inside. The notch of the U is outside even though it
// lies within the U's bounding box.
TEST(ContourContainsPoint, WindingNumberOnConcaveShapes) {
  struct Case {
    const char* name;
    Contour contour;
    Point p;
    bool inside;
  } cases[] = {
      {"U: in the notch", UShape(), {1500, 1500}, false},
      {"U: deep in the notch", UShape(), {1500, 1001}, false},
      {"U: left arm", UShape(), {500, 1500}, true},
      {"U: base under the notch", UShape(), {1500, 500}, true},
      {"U: on the notch's floor", UShape(), {1500, 1000}, true},
      {"U: at a vertex", UShape(), {2000, 1000}, true},
      {"L: in the missing quarter", LShape(), {1.5L, 1.5L}, false},
      {"L: in the corner square", LShape(), {0.5L, 0.5L}, true},
      {"rectangle: on an edge", Rect(0, 0, 2000, 1000), {2000, 400}, true},
      {"rectangle: just outside the widened box", Rect(0, 0, 2000, 1000), {2000.001L, 400}, false},
      {"rectangle: far away", Rect(0, 0, 2000, 1000), {5000, 5000}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.contour.ContainsPoint(c.p), c.inside) << c.name;
}

TEST(ContourContainsPoint, OrientationDoesNotMatter) {
  Contour u = UShape();
  std::reverse(u.Points.begin(), u.Points.end());
  EXPECT_TRUE(u.ContainsPoint({500, 1500}));
  EXPECT_FALSE(u.ContainsPoint({1500, 1500}));
}

// A point inside the hole is outside the polygon. A point in the outer contour but clear of the
// hole is inside.
TEST(PolygonContainsPoint, HoleCancelsItsContour) {
  Contour hole = Rect(100, 100, 300, 200);
  hole.Hole = true;
  const AreaPolygon p = test::PolygonOf({Rect(0, 0, 2000, 1000), hole});
  EXPECT_FALSE(p.ContainsPoint({200, 150}));
  EXPECT_TRUE(p.ContainsPoint({500, 150}));
}

// Touching along an edge counts as overlap. The cross has no vertex inside the other shape, so it
// needs an edge-crossing test. The U case has overlapping boxes but no shared area.
TEST(ContoursOverlap, BoxesVerticesAndCrossingEdges) {
  struct Case {
    const char* name;
    Contour p, q;
    bool overlap;
  } cases[] = {
      {"disjoint boxes", Rect(0, 0, 10, 10), Rect(20, 0, 30, 10), false},
      {"touching along an edge", Rect(0, 0, 10, 10), Rect(10, 0, 20, 10), true},
      {"one inside the other", Rect(0, 0, 10, 10), Rect(2, 2, 3, 3), true},
      {"a cross: no vertex inside", Rect(0, 4, 10, 6), Rect(4, 0, 6, 10), true},
      {"in the U's notch, boxes overlap", UShape(), Rect(1200, 1200, 1800, 1800), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ContoursOverlap(c.p, c.q), c.overlap) << c.name;
    // Also checked with the arguments swapped, so the result must not depend on their order.
    EXPECT_EQ(ContoursOverlap(c.q, c.p), c.overlap) << c.name;
  }
}

}  // namespace
}  // namespace vornak
