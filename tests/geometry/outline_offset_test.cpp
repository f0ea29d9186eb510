/*
 * Checks OffsetOutline, which moves a chain's outline a distance d outwards (d > 0) or inwards (d
 * < 0). It returns an empty optional where the result would collapse or cannot be built. The tests
 * expect circles and arcs to keep their centres while their radii change by d. Straight edges stay
 * parallel, and square corners stay square. Results are judged by corner points from CornersOf, by
 * radii, by perimeter and by area through ToAreaPolygon.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/outline_chain.h"
#include "geometry/plane.h"
#include "geometry_test_util.h"

namespace vornak {
namespace {

using test::ChainOf;
using test::MakeContour;
using test::Rect;

constexpr Extended kTol = 1e-9L;

TEST(OffsetOutline, CircleGrowsAndShrinksAboutItsCentre) {
  const TShowDbxzx circle({OutlineEdge::MakeCircle({700, -300}, 500)});
  struct Case {
    Extended d;
    bool ok;
    Extended radius;
  } cases[] = {{-200, true, 300}, {-500, false, 0}, {-600, false, 0}, {100, true, 600}};
  for (const auto& c : cases) {
    const auto result = circle.OffsetOutline(c.d);
    ASSERT_EQ(result.has_value(), c.ok) << c.d;
    if (!c.ok) continue;
    ASSERT_EQ(result->Edges().size(), 1u);
    const OutlineEdge& e = result->Edges()[0];
    EXPECT_EQ(e.Kind, EdgeKind::Circle);
    EXPECT_NEAR(e.Radius, c.radius, kTol);
    EXPECT_NEAR(e.Centre.x, 700, kTol);
    EXPECT_NEAR(e.Centre.y, -300, kTol);
  }
}

std::vector<Point> CornersOf(const TShowDbxzx& chain) {
  std::vector<Point> corners;
  // Each edge's start is one corner, taken in edge order, so a comparison also depends on where
  // the chain begins.
  for (const OutlineEdge& e : chain.Edges()) corners.push_back(e.Start);
  return corners;
}

void ExpectCorners(const TShowDbxzx& chain, const std::vector<Point>& expected) {
  const std::vector<Point> corners = CornersOf(chain);
  // A failed ASSERT returns only from this helper; the calling test carries on.
  ASSERT_EQ(corners.size(), expected.size());
  for (size_t k = 0; k < corners.size(); ++k) {
    EXPECT_NEAR(corners[k].x, expected[k].x, kTol) << k;
    EXPECT_NEAR(corners[k].y, expected[k].y, kTol) << k;
  }
}

TEST(OffsetOutline, RectangleKeepsSquareCorners) {
  const auto out = ChainOf(Rect(0, 0, 2000, 1000)).OffsetOutline(100);
  ASSERT_TRUE(out);
  // Each corner moves 100 out along both axes, so 2000 × 1000 becomes 2200 × 1200 with perimeter
  // 2·(2200 + 1200).
  ExpectCorners(*out, {{-100, -100}, {2100, -100}, {2100, 1100}, {-100, 1100}});
  EXPECT_NEAR(out->Perimeter(), 2 * (2200 + 1200), kTol);

  Contour clockwise = Rect(0, 0, 2000, 1000);
  // Reversing the points makes the chain clockwise. The area check shows that a positive d still
  // grows the shape.
  std::reverse(clockwise.Points.begin(), clockwise.Points.end());
  const auto cw = ChainOf(clockwise).OffsetOutline(100);
  ASSERT_TRUE(cw);
  EXPECT_NEAR(cw->ToAreaPolygon().Area(), 2200 * 1200, 1e-6L);

  const auto in = ChainOf(Rect(0, 0, 2000, 1000)).OffsetOutline(-100);
  ASSERT_TRUE(in);
  ExpectCorners(*in, {{100, 100}, {1900, 100}, {1900, 900}, {100, 900}});
}

TEST(OffsetOutline, OverrunningInwardOffsetFails) {
  // Shrinking a 1000 high rectangle by 600 would turn it inside out.
  EXPECT_FALSE(ChainOf(Rect(0, 0, 2000, 1000)).OffsetOutline(-600));
  // At −500 both long sides meet at y = 500 and the height drops to 0, so the offset fails. At
  // −499 a strip 2 high remains.
  EXPECT_FALSE(ChainOf(Rect(0, 0, 2000, 1000)).OffsetOutline(-500));
  EXPECT_TRUE(ChainOf(Rect(0, 0, 2000, 1000)).OffsetOutline(-499));
}

TEST(OffsetOutline, ConcaveShapesByArea) {
  // The same L as test::LShape, scaled by 1000.
  const Contour l = MakeContour(
      {{2000, 1000}, {1000, 1000}, {1000, 2000}, {0, 2000}, {0, 0}, {2000, 0}});
  // A slot 100 wide and 1000 deep in the top of a 4000 x 2000 rectangle.
  const Contour slot = MakeContour({{0, 0}, {4000, 0}, {4000, 2000}, {2100, 2000}, {2100, 1000},
                                    {2000, 1000}, {2000, 2000}, {0, 2000}});
  struct Case {
    const char* name;
    Contour contour;
    Extended d;
    Extended area;
    size_t corners;
  } cases[] = {
      {"L outwards", l, 100, 2200.0L * 2200 - 1000.0L * 1000, 6},
      {"L inwards", l, -100, 1800.0L * 1800 - 1000.0L * 1000, 6},
      {"slot wider than the offset stays", slot, 40, 4080.0L * 2080 - 20.0L * 1000, 8},
      {"slot narrower than twice the offset closes", slot, 100, 4200.0L * 2200, 5},
      {"U notch narrower than twice the offset closes", test::UShape(), 600, 4200.0L * 3200, 5},
      {"U notch wider stays", test::UShape(), 400, 3800.0L * 2800 - 200.0L * 1000, 8},
      {"U inwards", test::UShape(), -400, 2200.0L * 200 + 2 * 200.0L * 1000, 8},
  };
  // Worked areas: the L moved outwards fills 2200 × 2200, less a notch that stays 1000 × 1000
  // because its corner moves from (1000, 1000) to (1100, 1100). The 100-wide slot offset by 40
  // narrows to 20. Offset by 100 it closes, leaving the outer box, which is expected as 5 edges.
  // The U moved in by 400 leaves a base 2200 × 200 and two arms 200 × 1000.
  for (const auto& c : cases) {
    const auto out = ChainOf(c.contour).OffsetOutline(c.d);
    ASSERT_TRUE(out) << c.name;
    EXPECT_NEAR(out->ToAreaPolygon().Area(), c.area, 1e-6L) << c.name;
    EXPECT_EQ(out->Edges().size(), c.corners) << c.name;
  }
}

// A ring sector between radii 900 and 1100 over the first quadrant, as an
// arc beam's band is built.
TShowDbxzx RingSector() {
  // The outer arc runs counterclockwise and the inner one clockwise, so the chain goes round the
  // band counterclockwise, with its straight ends on the two axes.
  return TShowDbxzx({OutlineEdge::MakeArc({1100, 0}, {0, 1100}, {0, 0}, 1100, true),
                     OutlineEdge::MakeStraight({0, 1100}, {0, 900}),
                     OutlineEdge::MakeArc({0, 900}, {900, 0}, {0, 0}, 900, false),
                     OutlineEdge::MakeStraight({900, 0}, {1100, 0})});
}

TEST(OffsetOutline, ArcsTakeNewRadiiAboutTheirCentres) {
  const auto out = RingSector().OffsetOutline(50);
  ASSERT_TRUE(out);
  const auto& e = out->Edges();
  ASSERT_EQ(e.size(), 4u);
  // The outer arc grows to 1150 and the concave inner arc shrinks to 850, both still about (0, 0).
  EXPECT_NEAR(e[0].Radius, 1150, kTol);
  EXPECT_FALSE(e[0].Concave);
  EXPECT_NEAR(e[2].Radius, 850, kTol);
  EXPECT_TRUE(e[2].Concave);
  // The outer arc meets the straight end shifted down to y = -50.
  EXPECT_NEAR(e[0].Start.y, -50, kTol);
  // The outer arc now starts where radius 1150 meets y = −50, at x = √(1150² − 50²) ≈ 1148.9.
  EXPECT_NEAR(e[0].Start.x, std::sqrt(1150.0L * 1150 - 50 * 50), kTol);
  EXPECT_NEAR(e[2].End.x, std::sqrt(850.0L * 850 - 50 * 50), kTol);
  // The left end, which lay on x = 0, moves out to x = −50.
  EXPECT_NEAR(e[1].Start.x, -50, kTol);

  const auto in = RingSector().OffsetOutline(-50);
  ASSERT_TRUE(in);
  EXPECT_NEAR(in->Edges()[0].Radius, 1050, kTol);
  EXPECT_NEAR(in->Edges()[2].Radius, 950, kTol);
  // Moving both sides in by 100 would bring both radii to 1000, so the band would vanish.
  EXPECT_FALSE(RingSector().OffsetOutline(-100));  // the band is only 200 wide
}

TEST(OffsetOutline, InwardOffsetWiderThanTheArmsFails) {
  // Each arm of the U is 1000 wide, so moving both of its sides in by 600 overruns it.
  EXPECT_FALSE(ChainOf(test::UShape()).OffsetOutline(-600));
}

// Two half circles of radius 500 about (0, 0) and (2000, 0) joined by
// tangent straight edges.
TShowDbxzx Stadium() {
  // Both straights touch the half circles at y = ±500, so the outline is tangent where each arc
  // meets a straight.
  return TShowDbxzx({OutlineEdge::MakeStraight({0, -500}, {2000, -500}),
                     OutlineEdge::MakeArc({2000, -500}, {2000, 500}, {2000, 0}, 500, true),
                     OutlineEdge::MakeStraight({2000, 500}, {0, 500}),
                     OutlineEdge::MakeArc({0, 500}, {0, -500}, {0, 0}, 500, true)});
}

TEST(OffsetOutline, TangentArcsAndStraightsStayTangent) {
  struct Case {
    Extended d;
    bool ok;
    Extended radius;
  } cases[] = {{100, true, 600}, {-100, true, 400}, {-499, true, 1}, {-500, false, 0}};
  // For d = −499 the end radius becomes 1. At −500 it would be 0, and the offset fails.
  for (const auto& c : cases) {
    const auto out = Stadium().OffsetOutline(c.d);
    ASSERT_EQ(out.has_value(), c.ok) << c.d;
    if (!c.ok) continue;
    EXPECT_NEAR(out->Edges()[1].Radius, c.radius, kTol) << c.d;
    // The straights keep their length of 2000 each, so only the arc part 2π·r changes.
    EXPECT_NEAR(out->Perimeter(), 4000 + 2 * kPi * c.radius, 1e-6L) << c.d;
    // The bottom straight stays tangent to the arcs, at y = −r.
    EXPECT_NEAR(out->Edges()[0].Start.y, -c.radius, 1e-6L) << c.d;
  }
}

TEST(OffsetOutline, RingGrowsOutwardsAndIntoItsHole) {
  const TShowDbxzx ring({OutlineEdge::MakeCircle({0, 0}, 1000), OutlineEdge::MakeCircle({0, 0}, 400)});
  const auto out = ring.OffsetOutline(100);
  ASSERT_TRUE(out);
  ASSERT_EQ(out->Edges().size(), 2u);
  // Growing the ring enlarges the outer circle and shrinks the hole circle by the same 100.
  EXPECT_NEAR(out->Edges()[0].Radius, 1100, kTol);
  EXPECT_NEAR(out->Edges()[1].Radius, 300, kTol);
  EXPECT_FALSE(ring.OffsetOutline(400));   // the hole would close
  EXPECT_FALSE(ring.OffsetOutline(-350));  // the ring, 600 wide, would turn inside out
  // Moving inwards pushes the hole's edge outwards, from 400 to 500.
  const auto in = ring.OffsetOutline(-100);
  ASSERT_TRUE(in);
  EXPECT_NEAR(in->Edges()[1].Radius, 500, kTol);
}

TEST(OffsetOutline, ZeroOffsetGivesTheFlattenedChain) {
  // An offset of 5e-8 is expected to be handled as none. The chain comes back flattened, every arc
  // replaced by straights, with one edge per flattened point.
  const auto out = RingSector().OffsetOutline(5e-8L);
  ASSERT_TRUE(out);
  for (const OutlineEdge& e : out->Edges()) EXPECT_EQ(e.Kind, EdgeKind::Straight);
  EXPECT_EQ(out->Edges().size(), RingSector().Contours()[0].size());
}

TEST(OffsetOutline, DamagedCoordinatesFailQuietly) {
  // A single NaN coordinate must make the offset give no value, whether it sits at a straight
  // corner or at an arc endpoint.
  const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
  Contour damaged = Rect(0, 0, 2000, 1000);
  damaged.Points[2].x = nan;
  EXPECT_FALSE(ChainOf(damaged).OffsetOutline(100));
  const TShowDbxzx arc({OutlineEdge::MakeArc({nan, 0}, {0, 1000}, {0, 0}, 1000, true),
                        OutlineEdge::MakeStraight({0, 1000}, {nan, 0})});
  EXPECT_FALSE(arc.OffsetOutline(100));
}

TEST(OffsetOutline, EmptyOrSingleStraightEdgeFails) {
  // Neither an empty chain nor a single straight edge encloses an area, so both are expected to
  // fail.
  EXPECT_FALSE(TShowDbxzx().OffsetOutline(10));
  EXPECT_FALSE(TShowDbxzx({OutlineEdge::MakeStraight({0, 0}, {10, 0})}).OffsetOutline(10));
}

}  // namespace
}  // namespace vornak
