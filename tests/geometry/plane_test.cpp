/*
 * Checks the plane helpers: directions, angles, areas, distances, and line and circle
 * intersections, to 1e-12 unless a case says otherwise. The cases show where each helper snaps
 * tiny values. A nearly vertical vector counts as vertical, a nearly straight angle counts as 0 or
 * π, and a sliver triangle has no area.
 */
#include "geometry/plane.h"

#include <gtest/gtest.h>

namespace vornak {
namespace {

constexpr Extended kTol = 1e-12L;

// A tiny dx counts as zero, so (5e-8, 5) and (5e-8, 5e-8) are both straight up, while the zero
// vector gives −π/2. A tiny negative dy to the left gives π, not a value near −π.
TEST(Direction, SpecialCasesForTinyDifferences) {
  struct Case {
    const char* name;
    Point to;
    Extended expected;
  } cases[] = {
      {"zero vector", {0, 0}, -kPi / 2},
      {"straight up", {0, 5}, kPi / 2},
      {"straight down", {0, -5}, -kPi / 2},
      {"tiny dx, up", {5e-8L, 5}, kPi / 2},
      {"tiny dx, tiny dy", {5e-8L, 5e-8L}, kPi / 2},
      {"right", {5, 0}, 0},
      {"left", {-5, 0}, kPi},
      {"left, tiny negative dy", {-5, -5e-8L}, kPi},
      {"diagonal", {1, 1}, kPi / 4},
      {"lower left", {-1, -1}, -3 * kPi / 4},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Direction({0, 0}, c.to), c.expected, kTol) << c.name;
  }
}

// The angle carries no sign: (1, 0) against (0, −1) gives π/2, the same as against (0, 1). Vectors
// 1e-9 off a line snap to 0 or π, and a zero vector or tiny vectors give 0.
TEST(AngleBetween, UnsignedWithSnapping) {
  struct Case {
    Point u, v;
    Extended expected;
  } cases[] = {
      {{1, 0}, {0, 1}, kPi / 2},
      {{1, 0}, {0, -1}, kPi / 2},
      {{1, 0}, {-1, 0}, kPi},
      {{1, 0}, {-1, 1e-9L}, kPi},
      {{1, 0}, {1, 1e-9L}, 0},
      {{0, 0}, {1, 0}, 0},
      {{1e-4L, 0}, {0, 1e-4L}, 0},  // product of lengths below 1e-7
  };
  for (const auto& c : cases) EXPECT_NEAR(AngleBetween(c.u, c.v), c.expected, kTol);
}

TEST(TriangleArea, HeronWithSliverRule) {
  EXPECT_NEAR(TriangleArea({0, 0}, {3, 0}, {0, 4}), 6, kTol);
  // Its sides 0.5, 0.5 and about 0.707 enclose a real area of 0.125, yet the result is 0.
  EXPECT_EQ(TriangleArea({0, 0}, {0.5L, 0}, {0, 0.5L}), 0);  // half perimeter 0.85
  EXPECT_EQ(TriangleArea({0, 0}, {1, 0}, {2, 0}), 0);
}

TEST(PointAt, AndRotateScale) {
  const Point p = PointAt({1, 1}, kPi / 2, 2);
  EXPECT_NEAR(p.x, 1, kTol);
  EXPECT_NEAR(p.y, 3, kTol);
  // RotateScale turns about the centre before it scales. (2, 0) relative to (1, 0) is (1, 0); a
  // quarter turn gives (0, 1); scales 3 and 2 give (0, 2); adding the centre gives (1, 2).
  const Point q = RotateScale({2, 0}, {1, 0}, kPi / 2, 3, 2);
  EXPECT_NEAR(q.x, 1, kTol);
  EXPECT_NEAR(q.y, 2, kTol);
}

TEST(SignedDistance, PositiveOnTheLeft) {
  // A Line is a point and a direction angle. Angle 0 runs along +x, so its left side is +y.
  const Line line{{0, 0}, 0};
  EXPECT_NEAR(SignedDistance({5, 2}, line), 2, kTol);
  EXPECT_NEAR(SignedDistance({5, -3}, line), -3, kTol);
}

TEST(PointOnSegment, WithinTolerance) {
  const Segment s{{0, 0}, {10, 0}};
  // A point 5e-8 off the segment lies on it, while one 1e-6 off does not. The endpoint counts, but
  // a point 0.001 beyond it does not.
  EXPECT_TRUE(PointOnSegment({5, 5e-8L}, s));
  EXPECT_TRUE(PointOnSegment({10, 0}, s));
  EXPECT_FALSE(PointOnSegment({5, 1e-6L}, s));
  EXPECT_FALSE(PointOnSegment({10.001L, 0}, s));
}

TEST(IntersectLines, ParametersOrNoneForParallels) {
  // The results are distances along each line. The lines meet at (3, 0), which is 3 from the
  // origin and 2 from (3, −2).
  const auto tu = IntersectLines({{0, 0}, 0}, {{3, -2}, kPi / 2});
  ASSERT_TRUE(tu);
  EXPECT_NEAR(tu->first, 3, kTol);
  EXPECT_NEAR(tu->second, 2, kTol);
  EXPECT_FALSE(IntersectLines({{0, 0}, 0}, {{0, 1}, kPi}));
  // For segments the results are fractions: (1, 0) is 0.25 along (0,0)–(4,0) and halfway along
  // (1,−1)–(1,1).
  const auto st = IntersectSegmentLines({{0, 0}, {4, 0}}, {{1, -1}, {1, 1}});
  ASSERT_TRUE(st);
  EXPECT_NEAR(st->first, 0.25L, kTol);
  EXPECT_NEAR(st->second, 0.5L, kTol);
}

TEST(CentresOfChord, TwoCentresOrNone) {
  // A half chord of 4 and a radius of 5 put the two centres 3 on each side of the midpoint.
  const auto both = CentresOfChord({{-4, 0}, {4, 0}}, 5);
  ASSERT_TRUE(both);
  EXPECT_NEAR(both->first.y, 3, kTol);  // left of the chord's direction
  EXPECT_NEAR(both->second.y, -3, kTol);
  // A radius short of the half chord by 5e-6 still gives the midpoint as a centre. Short by 1e-4,
  // it gives none.
  const auto half = CentresOfChord({{-4, 0}, {4, 0}}, 4 - 5e-6L);  // within 1e-5
  ASSERT_TRUE(half);
  EXPECT_NEAR(half->first.y, 0, kTol);
  EXPECT_FALSE(CentresOfChord({{-4, 0}, {4, 0}}, 3.9999L));
  // Radius 1000 through points 3000 apart: no circle.
  EXPECT_FALSE(CentresOfChord({{0, 0}, {3000, 0}}, 1000));
}

TEST(CircleThroughPoints, CentreAndRadiusOrNone) {
  const auto c = CircleThroughPoints({1, 0}, {0, 1}, {-1, 0});
  ASSERT_TRUE(c);
  EXPECT_NEAR(c->centre.x, 0, kTol);
  EXPECT_NEAR(c->centre.y, 0, kTol);
  EXPECT_NEAR(c->radius, 1, kTol);
  // The unit-circle case is moved to centre (100, 100) and scaled to radius 1000, and is checked
  // to the looser 1e-9.
  const auto far = CircleThroughPoints({1100, 100}, {100, 1100}, {-900, 100});
  ASSERT_TRUE(far);
  EXPECT_NEAR(far->centre.x, 100, 1e-9L);
  EXPECT_NEAR(far->centre.y, 100, 1e-9L);
  // Collinear points lie on no circle.
  EXPECT_FALSE(CircleThroughPoints({0, 0}, {1, 1}, {2, 2}));
}

TEST(Circles, LineAndCircleCrossings) {
  EXPECT_EQ(IntersectSegmentLineCircle({{-2, 0}, {2, 0}}, {{0, 0}, 1}).size(), 2u);
  // The line y = 1 touches the unit circle at one point.
  EXPECT_EQ(IntersectSegmentLineCircle({{-2, 1}, {2, 1}}, {{0, 0}, 1}).size(), 1u);
  EXPECT_TRUE(IntersectSegmentLineCircle({{-2, 2}, {2, 2}}, {{0, 0}, 1}).empty());
  const auto two = IntersectCircles({{0, 0}, 5}, {{8, 0}, 5});
  ASSERT_EQ(two.size(), 2u);
  EXPECT_NEAR(two[0].x, 4, kTol);
  EXPECT_NEAR(std::fabs(two[0].y), 3, kTol);
  // Circles of radius 5 whose centres are 10 apart touch once. Concentric circles give no points.
  EXPECT_EQ(IntersectCircles({{0, 0}, 5}, {{10, 0}, 5}).size(), 1u);
  EXPECT_TRUE(IntersectCircles({{0, 0}, 5}, {{0, 0}, 3}).empty());
}

}  // namespace
}  // namespace vornak
