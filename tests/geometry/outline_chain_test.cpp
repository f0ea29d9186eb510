/*
 * Checks how TShowDbxzx chains built from straight edges, arcs and circles measure, flatten, test
 * containment, close and transform. Shapes come from the shared test helpers or from ArcChain,
 * which pairs one arc of radius 1000 about the origin with the chord back to its start. Perimeters
 * are compared with exact arc lengths to 1e-9. Areas go through ToAreaPolygon and are compared
 * more loosely wherever circles must be flattened. Flattened point counts and point angles show
 * how an arc is split into segments.
 */
#include "geometry/outline_chain.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/plane.h"
#include "geometry_test_util.h"

namespace vornak {
namespace {

// Turns degrees into radians for ArcChain and for the angle checks below.
constexpr Extended kDeg = kPi / 180;

TShowDbxzx ArcChain(Extended fromDegrees, Extended toDegrees, bool counterClockwise) {
  const Point centre{0, 0};
  // Both endpoints lie on the circle of radius 1000, so the radius given to MakeArc agrees with
  // the arc's own ends.
  const Point a = PointAt(centre, fromDegrees * kDeg, 1000);
  const Point b = PointAt(centre, toDegrees * kDeg, 1000);
  // The arc from a to b and the chord back.
  return TShowDbxzx({OutlineEdge::MakeArc(a, b, centre, 1000, counterClockwise),
                     OutlineEdge::MakeStraight(b, a)});
}

TEST(OutlineChain, RectangleAndCircleMeasures) {
  const TShowDbxzx rect = test::ChainOf(test::Rect(0, 0, 2000, 1000));
  EXPECT_NEAR(rect.Perimeter(), 6000, 1e-9L);
  EXPECT_NEAR(rect.ToAreaPolygon().Area(), 2000000, 1e-6L);

  const TShowDbxzx circle({OutlineEdge::MakeCircle({300, -200}, 1000)});
  EXPECT_NEAR(circle.Perimeter(), 2000 * kPi, 1e-9L);
  ASSERT_EQ(circle.Contours().size(), 1u);
  // A whole circle is expected to flatten into a single contour of 36 points.
  EXPECT_EQ(circle.Contours()[0].size(), 36u);
  const Extended area = circle.ToAreaPolygon().Area();
  EXPECT_NEAR(area / (kPi * 1e6L), 1, 1e-4L);  // within 0.01 %
}

TEST(OutlineChain, ArcFlatteningSegmentCounts) {
  struct Case {
    Extended from, to;
    size_t points;  // flattened points of arc + chord: segments + 1
  } cases[] = {
      {0, 10, 3},    // 10 deg: 2 segments
      {0, 90, 10},   // 90 deg: 9 segments
      {350, 20, 4},  // 30 deg across 0: 3 segments
  };
  // The 350..20 case sweeps counterclockwise through 0, so its count follows the 30 degree sweep
  // and not the plain difference of the two angles.
  for (const auto& c : cases) {
    const TShowDbxzx chain = ArcChain(c.from, c.to, true);
    ASSERT_EQ(chain.Contours().size(), 1u);
    EXPECT_EQ(chain.Contours()[0].size(), c.points) << c.from << ".." << c.to;
  }
}

TEST(OutlineChain, ClockwiseArcFlattensFromItsEndAngleDownwards) {
  // From 90 deg clockwise to 0 deg: the quarter in the first quadrant.
  const TShowDbxzx chain = ArcChain(90, 0, false);
  const auto& points = chain.Contours()[0];
  ASSERT_EQ(points.size(), 10u);
  // Points k = 0..8 are expected at 90, 80, ..., 10 degrees, stepping down by 10 from 90. The
  // tenth point, at 0 degrees, is the arc's other end.
  for (size_t k = 0; k < 9; ++k) {
    const Extended angle = Direction({0, 0}, points[k]);
    EXPECT_NEAR(angle, (90 - 10.0L * k) * kDeg, 1e-12L) << k;
  }
  // The perimeter uses the true quarter arc, 1000·π/2, plus the chord from (1000, 0) to (0, 1000)
  // of length 1000·√2, not the length of the flattened points.
  EXPECT_NEAR(chain.Perimeter(), 1000 * kPi / 2 + 1000 * std::sqrt(2.0L), 1e-9L);
}

TEST(OutlineChain, ContainmentAndPointOnOutline) {
  const TShowDbxzx u = test::ChainOf(test::UShape());
  // (1500, 1500) lies in the notch (x 1000..2000, y 1000..2000), so it is outside. (500, 1500)
  // lies in the left arm, so it is inside.
  EXPECT_FALSE(u.ContainsPoint({1500, 1500}));
  EXPECT_TRUE(u.ContainsPoint({500, 1500}));
  // With tolerance 1, a point 0.5 above the notch floor at y = 1000 counts as on the outline. The
  // middle of the notch, 500 from any edge, does not.
  EXPECT_TRUE(u.PointOnOutline({1500, 1000.5L}, 1));
  EXPECT_FALSE(u.PointOnOutline({1500, 1500}, 1));
  const TShowDbxzx circle({OutlineEdge::MakeCircle({0, 0}, 100)});
  // For a circle the distance is measured to the curve itself. A point 0.5 outside radius 100 is
  // on it, while the centre is 100 away.
  EXPECT_TRUE(circle.PointOnOutline({0, 100.5L}, 1));
  EXPECT_FALSE(circle.PointOnOutline({0, 0}, 1));
  // Edges follow the contour's point order, so edge 4 runs from (2000, 1000) to (1000, 1000).
  // EdgeAtPoint gives no value where no edge is within the tolerance.
  EXPECT_EQ(u.EdgeAtPoint({1500, 1000.5L}, 1), 4u);  // the notch's floor
  EXPECT_EQ(u.Edges()[4].Length(), 1000);
  EXPECT_FALSE(u.EdgeAtPoint({1500, 1500}, 1));
}

TEST(OutlineChain, RingBecomesContourWithHole) {
  // The smaller circle is expected to become the hole contour, giving an area of π(1000² − 400²).
  const TShowDbxzx ring({OutlineEdge::MakeCircle({0, 0}, 1000), OutlineEdge::MakeCircle({0, 0}, 400)});
  const AreaPolygon polygon = ring.ToAreaPolygon();
  ASSERT_EQ(polygon.Contours.size(), 2u);
  EXPECT_FALSE(polygon.Contours[0].Hole);
  EXPECT_TRUE(polygon.Contours[1].Hole);
  EXPECT_NEAR(polygon.Area() / (kPi * (1e6L - 160000)), 1, 1e-4L);
  // The centre lies in the hole, so it counts as outside. x = 700 lies in the band between radii
  // 400 and 1000.
  EXPECT_FALSE(ring.ContainsPoint({0, 0}));
  EXPECT_TRUE(ring.ContainsPoint({700, 0}));
}

TEST(OutlineChain, BoundsIncludeArcQuadrantPoints) {
  // The arc sweeps counterclockwise from −45 to 45 degrees through 0, so its rightmost point
  // (1000, 0) is not an endpoint. The endpoints and the chord sit at x = 1000·√0.5 ≈ 707, which
  // becomes the left bound.
  const TShowDbxzx chain = ArcChain(-45, 45, true);
  const Box box = chain.Bounds();
  EXPECT_NEAR(box.right, 1000, 1e-9L);
  EXPECT_NEAR(box.left, 1000 * std::sqrt(0.5L), 1e-9L);
}

TEST(OutlineChain, CloseAddsTheMissingEdge) {
  TShowDbxzx chain;
  chain.AddEdge(OutlineEdge::MakeStraight({0, 0}, {10, 0}));
  chain.AddEdge(OutlineEdge::MakeStraight({10, 0}, {10, 10}));
  // Close joins the last end (10, 10) back to the first start (0, 0). Called again on a chain that
  // is already closed, it adds nothing.
  chain.Close();
  ASSERT_EQ(chain.Edges().size(), 3u);
  EXPECT_EQ(chain.Edges()[2].End, (Point{0, 0}));
  chain.Close();
  EXPECT_EQ(chain.Edges().size(), 3u);
}

}  // namespace
}  // namespace vornak

namespace vornak {
namespace {

// Each case transforms a fresh copy about (500, 500). The area scales by |sx·sy|, while rotation
// and mirroring keep it, so stretching x by 3 gives 6000000. A zero scale factor is expected to
// leave the rectangle as it was rather than flatten it. Every case keeps 4 edges.
TEST(OutlineChainTransform, RotateScaleMirrorAndZeroScale) {
  const TShowDbxzx rect = test::ChainOf(test::Rect(0, 0, 2000, 1000));
  struct Case {
    const char* name;
    Extended angle, sx, sy;
    Extended area;
  } cases[] = {
      {"rotated a quarter turn", kPi / 2, 1, 1, 2000000},
      {"scaled twice", 0, 2, 2, 8000000},
      {"stretched in x", kPi / 6, 3, 1, 6000000},
      {"mirrored", 0, -1, 1, 2000000},
      {"zero scale leaves it", 0, 0, 1, 2000000},
  };
  for (const auto& c : cases) {
    TShowDbxzx chain = rect;
    chain.Transform({500, 500}, c.angle, c.sx, c.sy);
    EXPECT_NEAR(chain.ToAreaPolygon().Area(), c.area, 1e-6L) << c.name;
    EXPECT_EQ(chain.Edges().size(), 4u) << c.name;
  }
}

TEST(OutlineChainTransform, MirroredArcKeepsItsBulge) {
  // A half disc over the x axis: arc from (1000, 0) to (-1000, 0) about 0,
  // then the diameter back.
  TShowDbxzx bow({OutlineEdge::MakeArc({1000, 0}, {-1000, 0}, {0, 0}, 1000, true),
                  OutlineEdge::MakeStraight({-1000, 0}, {1000, 0})});
  // Mirroring in the x axis moves the half disc below the axis with its bulge following it. So (0,
  // −500) is inside and (0, 500) is not.
  bow.Transform({0, 0}, 0, 1, -1);  // mirror in the x axis
  EXPECT_TRUE(bow.ContainsPoint({0, -500}));
  EXPECT_FALSE(bow.ContainsPoint({0, 500}));
  // The perimeter is the half circle π·1000 plus the diameter 2000.
  EXPECT_NEAR(bow.Perimeter(), 1000 * kPi + 2000, 1e-9L);
}

TEST(OutlineChainTransform, EqualScalesScaleTheRadii) {
  // Equal scales keep a shape similar: every length grows by |s| and the
  // area by s squared, arcs and circles included.
  const TShowDbxzx halfDisc = ArcChain(0, 180, true);
  const TShowDbxzx circle({OutlineEdge::MakeCircle({300, -200}, 1000)});
  // The slot is 2000 long and 1000 high between its straights, closed by half circles of radius
  // 500 about (2000, 500) and (0, 500).
  const TShowDbxzx slot({OutlineEdge::MakeStraight({0, 0}, {2000, 0}),
                         OutlineEdge::MakeArc({2000, 0}, {2000, 1000}, {2000, 500}, 500, true),
                         OutlineEdge::MakeStraight({2000, 1000}, {0, 1000}),
                         OutlineEdge::MakeArc({0, 1000}, {0, 0}, {0, 500}, 500, true)});
  struct Case {
    const char* name;
    const TShowDbxzx& shape;
    Extended angle, sx, sy;
  } cases[] = {
      {"half disc doubled", halfDisc, 0, 2, 2},
      {"half disc halved and turned", halfDisc, kPi / 3, 0.5L, 0.5L},
      {"half disc turned round and tripled", halfDisc, 0, -3, -3},
      {"circle doubled", circle, 0, 2, 2},
      {"slot mirrored and doubled", slot, kPi / 7, -2, 2},
  };
  for (const auto& c : cases) {
    TShowDbxzx scaled = c.shape;
    scaled.Transform({100, 50}, c.angle, c.sx, c.sy);
    // Every case has |sx| = |sy|, so |sx| is the single length factor. For "turned round and
    // tripled", s = 3, and the area must grow ninefold.
    const Extended s = std::fabs(c.sx);
    ASSERT_EQ(scaled.Edges().size(), c.shape.Edges().size()) << c.name;
    for (size_t i = 0; i < scaled.Edges().size(); ++i) {
      EXPECT_EQ(scaled.Edges()[i].Kind, c.shape.Edges()[i].Kind) << c.name << " edge " << i;
      EXPECT_NEAR(scaled.Edges()[i].Radius, c.shape.Edges()[i].Radius * s, 1e-9L) << c.name;
    }
    EXPECT_NEAR(scaled.Perimeter(), c.shape.Perimeter() * s, 1e-6L) << c.name;
    // The looser 1e-3 allows for flattened arcs on both sides of the area comparison.
    EXPECT_NEAR(scaled.ToAreaPolygon().Area(), c.shape.ToAreaPolygon().Area() * s * s, 1e-3L)
        << c.name;
  }
}

TEST(OutlineChainTransform, ArcWithoutCentreBecomesStraight) {
  TShowDbxzx bow({OutlineEdge::MakeArc({1000, 0}, {-1000, 0}, {0, 0}, 1000, true),
                  OutlineEdge::MakeStraight({-1000, 0}, {1000, 0})});
  bow.Transform({0, 0}, 0, 2, 1);  // the chord grows to 4000, the radius stays 1000
  // No circle of radius 1000 passes through points 4000 apart, so the arc is expected to become a
  // straight edge between its new ends.
  EXPECT_EQ(bow.Edges()[0].Kind, EdgeKind::Straight);
}

}  // namespace
}  // namespace vornak
