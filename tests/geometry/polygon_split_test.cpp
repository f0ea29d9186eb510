/*
 * Checks SplitSegment and SplitArc, which cut a segment or an arc where it crosses a polygon's
 * outline. Each resulting piece has start and end parameters between 0 and 1 and a flag that says
 * whether it lies inside. ExpectPieces compares the pieces in order to 1e-12.
 */
#include "geometry/polygon_split.h"

#include <gtest/gtest.h>

#include "geometry_test_util.h"

namespace vornak {
namespace {

using test::PolygonOf;
using test::Rect;

struct Expected {
  Extended from, to;
  bool inside;
};

void ExpectPieces(const std::vector<SplitPiece>& pieces, const std::vector<Expected>& expected,
                  const char* name) {
  ASSERT_EQ(pieces.size(), expected.size()) << name;
  for (size_t k = 0; k < pieces.size(); ++k) {
    EXPECT_NEAR(pieces[k].StartParam, expected[k].from, 1e-12L) << name << " " << k;
    EXPECT_NEAR(pieces[k].EndParam, expected[k].to, 1e-12L) << name << " " << k;
    EXPECT_EQ(pieces[k].Inside, expected[k].inside) << name << " " << k;
  }
}

TEST(SplitSegment, PiecesInsideAndOutside) {
  struct Case {
    const char* name;
    AreaPolygon polygon;
    Segment segment;
    std::vector<Expected> pieces;
  } cases[] = {
      {"through a rectangle", PolygonOf({Rect(100, -50, 300, 50)}), {{0, 0}, {400, 0}},
       {{0, 0.25L, false}, {0.25L, 0.75L, true}, {0.75L, 1, false}}},
      {"starting inside", PolygonOf({Rect(-100, -50, 100, 50)}), {{0, 0}, {400, 0}},
       {{0, 0.25L, true}, {0.25L, 1, false}}},
      {"across both arms of a U", PolygonOf({test::UShape()}), {{-1000, 1500}, {4000, 1500}},
       {{0, 0.2L, false}, {0.2L, 0.4L, true}, {0.4L, 0.6L, false}, {0.6L, 0.8L, true},
        {0.8L, 1, false}}},
      {"missing", PolygonOf({Rect(100, 100, 200, 200)}), {{0, 0}, {400, 0}}, {{0, 1, false}}},
      {"along an edge", PolygonOf({Rect(100, 0, 300, 50)}), {{0, 0}, {400, 0}},
       {{0, 0.25L, false}, {0.25L, 0.75L, true}, {0.75L, 1, false}}},
      {"zero length inside", PolygonOf({Rect(-1, -1, 1, 1)}), {{0, 0}, {0, 0}}, {{0, 1, true}}},
  };
  // Worked case: the U is cut at y = 1500 by a segment from x = −1000 to 4000, which is 5000 long.
  // Its arms at x 0..1000 and 2000..3000 become the parameters 0.2..0.4 and 0.6..0.8. A segment
  // running along the rectangle's edge counts as inside there. A zero-length segment inside gives
  // one inside piece.
  for (const auto& c : cases) ExpectPieces(SplitSegment(c.segment, c.polygon), c.pieces, c.name);
}

TEST(SplitArc, PiecesAlongTheArc) {
  // A half circle of radius 1000 over the top, cut by a column at its crown.
  const ArcRecord arc{{0, 0}, 1000, 0, kPi};
  const auto pieces = SplitArc(arc, PolygonOf({Rect(-500, 0, 500, 2000)}));
  // The column's sides at x = ±500 cut the arc at 60 and 120 degrees.
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_FALSE(pieces[0].Inside);
  EXPECT_TRUE(pieces[1].Inside);
  EXPECT_NEAR(pieces[0].EndParam, 1.0L / 3, 1e-12L);  // at 60 degrees, x = 500
  EXPECT_NEAR(pieces[1].EndParam, 2.0L / 3, 1e-12L);
  EXPECT_FALSE(pieces[2].Inside);
}

}  // namespace
}  // namespace vornak
