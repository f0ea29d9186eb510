/*
 * Checks contour clipping: intersection, difference and union of two contours, and
 * AddSignedIntersections. That routine cuts a polygon with cutters by adding signed overlap
 * pieces, so overlapping cutters subtract their union and not their sum. Bad input is rejected
 * with EGeometryError messages, and a stacking limit caps how deep pieces may pile up.
 */
#include "geometry/contour_clip.h"

#include <gtest/gtest.h>

#include <limits>

#include "geometry/geometry_messages.h"
#include "geometry_test_util.h"

namespace vornak {
namespace {

using test::MakeContour;
using test::PolygonOf;
using test::Rect;

// Net area of the pieces, with pieces flagged Hole subtracted.
Extended TotalArea(const std::vector<Contour>& pieces) {
  Extended sum = 0;
  for (const Contour& c : pieces) sum += c.Hole ? -c.Area() : c.Area();
  return sum;
}

// A comb of two teeth pointing up and one of two teeth pointing down,
// overlapping only at the tips: the two concave shapes meet in two places.
Contour CombUp() {
  return MakeContour({{0, 0}, {3000, 0}, {3000, 2000}, {2000, 2000}, {2000, 1000}, {1000, 1000},
                      {1000, 2000}, {0, 2000}});
}
Contour CombDown() {
  return MakeContour({{0, 1500}, {1000, 1500}, {1000, 2500}, {2000, 2500}, {2000, 1500},
                      {3000, 1500}, {3000, 3000}, {0, 3000}});
}

TEST(IntersectContours, CasesByPiecesAndArea) {
  struct Case {
    const char* name;
    Contour p, q;
    size_t pieces;
    Extended area;
  } cases[] = {
      {"overlapping rectangles", Rect(0, 0, 4, 4), Rect(2, 2, 6, 6), 1, 4},
      {"disjoint", Rect(0, 0, 4, 4), Rect(5, 5, 6, 6), 0, 0},
      {"touching only", Rect(0, 0, 4, 4), Rect(4, 0, 8, 4), 0, 0},
      {"contained", Rect(0, 0, 4, 4), Rect(1, 1, 2, 2), 1, 1},
      {"two concave shapes meeting in two places", CombUp(), CombDown(), 2, 2 * 1000 * 500},
      {"L and a square over its missing quarter",
       MakeContour({{2000, 1000}, {1000, 1000}, {1000, 2000}, {0, 2000}, {0, 0}, {2000, 0}}),
       Rect(500, 500, 1500, 1500), 1, 750000},
      {"U and a bar across its arms", test::UShape(), Rect(-100, 1200, 3100, 1800), 2,
       2 * 1000 * 600},
      {"degenerate contour", MakeContour({{0, 0}, {1, 1}}), Rect(0, 0, 4, 4), 0, 0},
  };
  for (const auto& c : cases) {
    const auto pieces = IntersectContours(c.p, c.q);
    EXPECT_EQ(pieces.size(), c.pieces) << c.name;
    EXPECT_NEAR(TotalArea(pieces), c.area, 1e-6L) << c.name;
    // Each piece comes out counter-clockwise whatever the inputs' order.
    for (const Contour& piece : pieces) EXPECT_GT(piece.SignedArea(), 0) << c.name;
  }
}

TEST(IntersectContours, DifferenceAndUnion) {
  // The bar across y 500 to 800 splits the U into a strip below and the rest above, removing 3000
  // × 300.
  const auto diff = IntersectContours(test::UShape(), Rect(-100, 500, 3100, 800), ClipMode::Difference);
  EXPECT_EQ(diff.size(), 2u);
  EXPECT_NEAR(TotalArea(diff), 5000000 - 3000 * 300, 1e-6L);
  // A square with a square removed from its middle gives an outer contour plus a second one
  // flagged Hole, netting 100 - 36 = 64.
  const auto ring = IntersectContours(Rect(0, 0, 10, 10), Rect(2, 2, 8, 8), ClipMode::Difference);
  ASSERT_EQ(ring.size(), 2u);
  EXPECT_TRUE(ring[1].Hole);
  EXPECT_NEAR(TotalArea(ring), 64, 1e-9L);
  // The union of the overlapping squares is 16 + 16 - 4 = 28.
  EXPECT_NEAR(TotalArea(IntersectContours(Rect(0, 0, 4, 4), Rect(2, 2, 6, 6), ClipMode::Union)), 28,
              1e-9L);
}

// The bow tie's edges cross each other, so the call throws instead of returning pieces.
TEST(IntersectContours, SelfCrossingContourIsRefused) {
  const Contour bowTie = MakeContour({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
  try {
    IntersectContours(bowTie, Rect(0, 0, 5, 5));
    FAIL() << "no error";
  } catch (const EGeometryError& e) {
    EXPECT_STREQ(e.what(), kMsgSelfIntersectingContour);
  }
}

TEST(IntersectContours, CoordinateThatIsNotANumberIsRefused) {
  const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
  const Extended inf = std::numeric_limits<Extended>::infinity();
  for (Extended bad : {nan, inf}) {
    try {
      IntersectContours(MakeContour({{0, 0}, {10, bad}, {0, 10}}), Rect(0, 0, 5, 5));
      FAIL() << "no error";
    } catch (const EGeometryError& e) {
      EXPECT_STREQ(e.what(), kMsgInvalidCoordinate);
    }
  }
}

// The slab is 4000 × 2000 = 8,000,000. Each column inside removes 400 × 400 = 160000. Where
// columns overlap, the overlap is added back, so the net area subtracts the union of the cutters.
TEST(AddSignedIntersections, NetSlabAreaSubtractsTheUnionOfOverlaps) {
  struct Case {
    const char* name;
    std::vector<Contour> cutters;
    Extended net;
  } cases[] = {
      {"one column inside", {Rect(100, 100, 500, 500)}, 8000000 - 160000},
      {"two overlapping columns", {Rect(100, 100, 500, 500), Rect(300, 300, 700, 700)},
       8000000 - (2 * 160000 - 40000)},
      {"three columns over one spot",
       {Rect(100, 100, 500, 500), Rect(300, 300, 700, 700), Rect(400, 100, 800, 400)},
       8000000 - 350000},  // union: 440000 - 100000 + 10000
      {"column half outside the slab", {Rect(-200, 1000, 200, 1400)}, 8000000 - 80000},
      {"beam along the top edge, partly outside", {Rect(-100, 1800, 4100, 2100)}, 8000000 - 4000 * 200},
      {"column away from the slab", {Rect(5000, 5000, 5500, 5500)}, 8000000},
  };
  for (const auto& c : cases) {
    AreaPolygon slab = PolygonOf({Rect(0, 0, 4000, 2000)});
    for (const Contour& cutter : c.cutters) AddSignedIntersections(slab, PolygonOf({cutter}));
    EXPECT_NEAR(slab.Area(), c.net, 1e-6L) << c.name;
  }
}

TEST(AddSignedIntersections, ConcaveSlabKeepsEveryPiece) {
  // A bar across both arms of the U takes away two separate pieces.
  AreaPolygon slab = PolygonOf({test::UShape()});
  AddSignedIntersections(slab, PolygonOf({Rect(-100, 1200, 3100, 1800)}));
  // The U plus the two pieces the bar cuts out of its arms make 3 contours.
  EXPECT_EQ(slab.Contours.size(), 3u);
  EXPECT_NEAR(slab.Area(), 5000000 - 2 * 1000 * 600, 1e-6L);
  EXPECT_FALSE(slab.ContainsPoint({500, 1500}));
  EXPECT_TRUE(slab.ContainsPoint({500, 1000}));
}

// With the same column applied each time, the count doubles: 13 accepted calls give 2^13 = 8192
// contours. The 14th throws, and since the overlaps cancel, the area still subtracts one column.
TEST(AddSignedIntersections, StackedShapesStopWithAnErrorInsteadOfDoublingWithoutEnd) {
  // Each column stacked on the same spot doubles the contours there: the
  // 14th would meet 8192 of them.  The refused one leaves the polygon as it
  // was, one by one and in a batch.
  const AreaPolygon column = PolygonOf({Rect(100, 100, 500, 500)});
  AreaPolygon slab = PolygonOf({Rect(0, 0, 4000, 2000)});
  int accepted = 0;
  try {
    for (; accepted < 20; ++accepted) AddSignedIntersections(slab, column);
    FAIL() << "no error";
  } catch (const EGeometryError& e) {
    EXPECT_STREQ(e.what(), kMsgTooManyOverlaps);
  }
  EXPECT_EQ(accepted, 13);
  EXPECT_EQ(slab.Contours.size(), 8192u);
  EXPECT_NEAR(slab.Area(), 8000000 - 160000, 1e-6L);

  AreaPolygon batch = PolygonOf({Rect(0, 0, 4000, 2000)});
  const std::vector<AreaPolygon> stack(20, column);
  // The batch of 20 also throws, and leaves the polygon with its single original contour.
  EXPECT_THROW(AddSignedIntersections(batch, stack), EGeometryError);
  EXPECT_EQ(batch.Contours.size(), 1u);
}

// The total contour count exceeds kMaxStackedContours yet no error is thrown, so the limit is on
// how deep the shapes stack, not on how many contours there are.
TEST(AddSignedIntersections, AFloorOfColumnsAndBeamsIsNotTooManyOverlaps) {
  // 18 x 18 axes: 324 columns and 612 beams make 4473 contours, yet no
  // point lies inside more than four shapes.
  const test::FloorGrid floor = test::MakeFloorGrid(18);
  AreaPolygon oneByOne = floor.slab;
  for (const AreaPolygon& cutter : floor.cutters) AddSignedIntersections(oneByOne, cutter);
  EXPECT_GT(oneByOne.Contours.size(), kMaxStackedContours);
  EXPECT_NEAR(oneByOne.Area(), floor.netArea, 1e-3L);

  // The batch makes the same contours in the same order.
  AreaPolygon batch = floor.slab;
  AddSignedIntersections(batch, floor.cutters);
  ASSERT_EQ(batch.Contours.size(), oneByOne.Contours.size());
  for (size_t i = 0; i < batch.Contours.size(); ++i) {
    EXPECT_EQ(batch.Contours[i].Points, oneByOne.Contours[i].Points) << i;
    EXPECT_EQ(batch.Contours[i].Hole, oneByOne.Contours[i].Hole) << i;
  }
}

// A plain cutter over a hole adds a plain piece. A hole cutter then adds a piece flagged Hole.
TEST(AddSignedIntersections, HoleFlagsFollowTheSigns) {
  Contour hole = Rect(0, 0, 10, 10);
  hole.Hole = true;
  AreaPolygon a = PolygonOf({hole});
  AddSignedIntersections(a, PolygonOf({Rect(5, 5, 20, 20)}));
  ASSERT_EQ(a.Contours.size(), 2u);
  EXPECT_FALSE(a.Contours[1].Hole);  // a hole cut by a plain contour: added back
  Contour holeCutter = Rect(5, 5, 20, 20);
  holeCutter.Hole = true;
  AddSignedIntersections(a, PolygonOf({holeCutter}));
  EXPECT_TRUE(a.Contours[2].Hole);
}

// The circle kind (2) does not carry into the first cut piece, which gets kind 1. The overlap
// piece is added back as a plain contour, giving 8,000,000 - (2 × 160000 - 40000).
TEST(AddSignedIntersections, FullCircleKeepsTheSignRule) {
  // Two overlapping round columns (kind 2) in a slab: the overlap is added
  // back once, so the net area subtracts their union.
  Contour first = Rect(100, 100, 500, 500);
  Contour second = Rect(300, 300, 700, 700);
  first.Kind = second.Kind = 2;
  AreaPolygon slab = PolygonOf({Rect(0, 0, 4000, 2000)});
  AddSignedIntersections(slab, PolygonOf({first}));
  AddSignedIntersections(slab, PolygonOf({second}));
  ASSERT_EQ(slab.Contours.size(), 4u);
  EXPECT_EQ(slab.Contours[1].Kind, 1);
  EXPECT_FALSE(slab.Contours[3].Hole);
  EXPECT_NEAR(slab.Area(), 8000000 - (2 * 160000 - 40000), 1e-6L);
}

}  // namespace
}  // namespace vornak
