/*
 * Checks arc geometry: building an arc from a centre and two points, testing whether an angle
 * falls in its span, its bounding box, how many segments draw it, and the distance from a point to
 * it. Spans run counter-clockwise, with the end angle at or after the start angle.
 */
#include "geometry/arc.h"

#include <gtest/gtest.h>

#include <limits>

#include "geometry/outline_chain.h"

namespace vornak {
namespace {

constexpr Extended kTol = 1e-12L;
constexpr Extended kDeg = kPi / 180;

TEST(ArcFromCentre, RunsCounterClockwiseWithEndAfterStart) {
  // From 90° counter-clockwise round to 0° is 270°. The end is therefore stored as 2π, and the
  // length is 10 · 3π/2.
  const ArcRecord arc = ArcFromCentre({0, 0}, {0, 10}, {10, 0});  // 90 deg to 0 deg
  EXPECT_NEAR(arc.Radius, 10, kTol);
  EXPECT_NEAR(arc.StartAngle, kPi / 2, kTol);
  EXPECT_NEAR(arc.EndAngle, kTwoPi, kTol);
  EXPECT_NEAR(arc.Length(), 10 * 3 * kPi / 2, 1e-9L);
}

// The arc spans 170° to 190°. Shifting by whole turns, -175° becomes 185° and falls inside, while
// -160° becomes 200° and falls outside.
TEST(AngleInArc, AcceptsWholeTurnsAway) {
  const ArcRecord arc{{0, 0}, 1, 170 * kDeg, 190 * kDeg};
  struct Case {
    Extended angle;
    bool inside;
  } cases[] = {{180 * kDeg, true}, {-175 * kDeg, true}, {175 * kDeg, true},
               {0, false},         {160 * kDeg, false}, {-160 * kDeg, false}};
  for (const auto& c : cases) EXPECT_EQ(AngleInArc(arc, c.angle), c.inside) << c.angle;
  // atan2 gives about -179.4° here. The result is moved up a full turn to about 180.6°, which lies
  // inside the arc's span.
  EXPECT_NEAR(AngleOfPointAboutCentre({-1, -0.01L}, arc), kTwoPi + std::atan2(-0.01L, -1), kTol);
}

TEST(ArcBounds, WidenedByQuadrantPoints) {
  const Box quarter = ArcBounds({{0, 0}, 2, 0, kPi / 2});
  EXPECT_NEAR(quarter.left, 0, kTol);
  EXPECT_NEAR(quarter.right, 2, kTol);
  EXPECT_NEAR(quarter.top, 2, kTol);
  EXPECT_NEAR(quarter.bottom, 0, kTol);
  const Box across = ArcBounds({{0, 0}, 2, -kPi / 4, kPi / 4});
  EXPECT_NEAR(across.right, 2, kTol);
  EXPECT_NEAR(across.top, std::sqrt(2.0L), kTol);
}

TEST(ArcSegmentCount, TenDegreeRuleThenFourDegreeRule) {
  struct Case {
    Extended degrees;
    int segments;
  } cases[] = {
      {10, 2},   // 1 by the 10 deg rule; round(2.5) = 2, half to even
      {90, 9},   {30, 3}, {20, 5}, {25, 6},  // 2.5 -> 2 by the 10 deg rule, then 6.25
      {1, 1},    // round(0.25) = 0, at least 1
      {18, 4},   // 1.8 -> 2, then 4.5 -> 4
      {360, 36},
  };
  for (const auto& c : cases) EXPECT_EQ(ArcSegmentCount(c.degrees * kDeg), c.segments) << c.degrees;
  // Any angle that is not a positive number, including NaN and negative values, yields one
  // segment.
  EXPECT_EQ(ArcSegmentCount(std::numeric_limits<Extended>::quiet_NaN()), 1);
  EXPECT_EQ(ArcSegmentCount(-1), 1);
}

TEST(DistanceToArc, RadialInsideTheSpanEndpointOutside) {
  const ArcRecord arc{{0, 0}, 10, 0, kPi / 2};
  // The point (0, 12) is at 90°, inside the span, so its distance is radial: 12 - 10 = 2. The
  // point (13, -4) lies outside the span, so its distance is to the end (10, 0): √(9 + 16) = 5.
  EXPECT_NEAR(DistanceToArc({0, 12}, arc), 2, kTol);
  EXPECT_NEAR(DistanceToArc({13, -4}, arc), 5, kTol);
}

}  // namespace
}  // namespace vornak
