// Randomised comparisons of the kernel with exact answers (rectangles,
// circles) and with Boost.Geometry (concave star-shaped contours).
#include <gtest/gtest.h>

#include <random>

#include "geometry/boost_geometry.h"
#include "geometry/contour_clip.h"
#include "geometry/outline_chain.h"
#include "geometry/plane.h"
#include "geometry_test_util.h"

namespace vornak {
namespace {

using namespace bgeo;
using BgMulti = BgMultiPolygon;

// Rounds per test. Each test seeds its own generator, so every run draws the same shapes.
constexpr int kRounds = 300;

class RandomShapes {
 public:
  explicit RandomShapes(unsigned seed) : rng_(seed) {}

  Extended Uniform(Extended lo, Extended hi) {
    // Samples are drawn in double precision and then widened to Extended.
    return std::uniform_real_distribution<double>(double(lo), double(hi))(rng_);
  }
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  // A simple, usually concave contour: vertices at increasing angles about a
  // centre, each within its own sector of 360 / n degrees (so that every
  // edge subtends less than 180 degrees and the contour stays simple), with
  // random radii, in either orientation.
  Contour Star(Point centre, Extended minRadius, Extended maxRadius) {
    const int n = Int(5, 40);
    const Extended sector = kTwoPi / n;
    Contour c;
    for (int k = 0; k < n; ++k) {
      // Each vertex falls in the first 90 % of its own sector, so the angles rise strictly from
      // one vertex to the next.
      const Extended angle = k * sector + Uniform(0, double(0.9L * sector));
      c.Points.push_back(PointAt(centre, angle, Uniform(minRadius, maxRadius)));
    }
    // Reversing the points in half of the draws gives clockwise contours as well.
    if (Int(0, 1) == 1) std::reverse(c.Points.begin(), c.Points.end());
    return c;
  }

  Contour RotatedRect(Point centre, Extended w, Extended h) {
    const Extended angle = Uniform(0, double(kPi));
    Contour c;
    for (Point corner : {Point{-w / 2, -h / 2}, Point{w / 2, -h / 2}, Point{w / 2, h / 2},
                         Point{-w / 2, h / 2}}) {
      // The corners are listed counterclockwise and a rotation keeps that order, which
      // SutherlandHodgman needs from its clip contour.
      c.Points.push_back(RotateScale(centre + corner, centre, angle, 1, 1));
    }
    return c;
  }

  Point InBox(Extended lo, Extended hi) { return {Uniform(lo, hi), Uniform(lo, hi)}; }

 private:
  std::mt19937 rng_;
};

BgPolygon ToBoost(const Contour& c) {
  BgPolygon poly;
  for (Point p : c.Points) poly.outer().emplace_back(p.x, p.y);
  // bg::correct puts the ring into the orientation and closure Boost.Geometry expects, whichever
  // way the star was drawn.
  bg::correct(poly);
  return poly;
}

Extended DistanceToContour(Point p, const Contour& c) {
  Extended best = 1e30L;
  for (size_t i = 0; i < c.EdgeCount(); ++i) best = std::min(best, DistanceToSegment(p, c.Edge(i)));
  return best;
}

// Clipping by a convex contour, exact in area even for concave subjects.
std::vector<Point> SutherlandHodgman(std::vector<Point> subject, const Contour& convexCcw) {
  // Each edge of the convex contour cuts away everything to its right. The loop stops early once
  // nothing is left.
  for (size_t i = 0; i < convexCcw.EdgeCount() && !subject.empty(); ++i) {
    const Segment edge = convexCcw.Edge(i);
    // Cross ≥ 0 keeps points on or to the left of the edge, so the clip contour must run
    // counterclockwise.
    auto inside = [&](Point p) { return Cross(edge.end - edge.start, p - edge.start) >= 0; };
    std::vector<Point> out;
    for (size_t k = 0; k < subject.size(); ++k) {
      const Point a = subject[k];
      const Point b = subject[(k + 1) % subject.size()];
      if (inside(a)) out.push_back(a);
      if (inside(a) != inside(b)) {
        const auto tu = IntersectSegmentLines({a, b}, edge);
        // tu->first is the fraction along a–b, which gives the crossing point.
        if (tu) out.push_back(Segment{a, b}.At(tu->first));
      }
    }
    subject = std::move(out);
  }
  return subject;
}

Extended SumArea(const std::vector<Contour>& pieces) {
  Extended sum = 0;
  // Hole pieces subtract from the total.
  for (const Contour& c : pieces) sum += c.Hole ? -c.Area() : c.Area();
  return sum;
}

TEST(RandomCompare, StarAreaAndContainmentMatchBoost) {
  RandomShapes rnd(11);
  for (int round = 0; round < kRounds; ++round) {
    const Contour star = rnd.Star(rnd.InBox(-5000, 5000), 100, 3000);
    const BgPolygon poly = ToBoost(star);
    EXPECT_NEAR(star.Area(), std::fabs(bg::area(poly)), 1e-9L * (1 + star.Area())) << round;
    for (int k = 0; k < 20; ++k) {
      const Point p = rnd.InBox(-8000, 8000);
      // Points within 1e-3 of the outline are skipped, because the two libraries may decide them
      // differently.
      if (DistanceToContour(p, star) < 1e-3L) continue;
      EXPECT_EQ(star.ContainsPoint(p), bg::within(BgPoint(p.x, p.y), poly)) << round;
    }
  }
}

TEST(RandomCompare, OverlapMatchesBoost) {
  RandomShapes rnd(12);
  for (int round = 0; round < kRounds; ++round) {
    const Contour p = rnd.Star(rnd.InBox(-3000, 3000), 100, 2000);
    const Contour q = rnd.Star(rnd.InBox(-3000, 3000), 100, 2000);
    EXPECT_EQ(ContoursOverlap(p, q), bg::intersects(ToBoost(p), ToBoost(q))) << round;
  }
}

TEST(RandomCompare, ClippingByConvexMatchesSutherlandHodgman) {
  RandomShapes rnd(13);
  for (int round = 0; round < kRounds; ++round) {
    const Contour star = rnd.Star(rnd.InBox(-1000, 1000), 100, 3000);
    const Contour rect = rnd.RotatedRect(rnd.InBox(-2000, 2000), rnd.Uniform(100, 4000),
                                   rnd.Uniform(100, 4000));
    Contour clipped;
    clipped.Points = SutherlandHodgman(star.Points, rect);
    const Extended expected = clipped.Area();
    // IntersectContours may return several pieces, holes included. Together with the difference
    // mode it must rebuild the star: the intersection area plus the remainder equals the star's
    // area.
    const auto pieces = IntersectContours(star, rect);
    EXPECT_NEAR(SumArea(pieces), expected, 1e-6L * (1 + expected)) << round;
    const Extended rest = SumArea(IntersectContours(star, rect, ClipMode::Difference));
    EXPECT_NEAR(rest + SumArea(pieces), star.Area(), 1e-6L * star.Area()) << round;
  }
}

TEST(RandomCompare, AxisRectangleIntersectionIsExact) {
  RandomShapes rnd(14);
  for (int round = 0; round < kRounds; ++round) {
    const Point a = rnd.InBox(0, 1000), b = rnd.InBox(0, 1000);
    const Point c = rnd.InBox(0, 1000), d = rnd.InBox(0, 1000);
    const Contour p = test::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                 std::max(a.y, b.y));
    const Contour q = test::Rect(std::min(c.x, d.x), std::min(c.y, d.y), std::max(c.x, d.x),
                                 std::max(c.y, d.y));
    // Each Rect starts with its minimum corner at point 0 and has its maximum corner at point 2. A
    // width or height that is not positive means the rectangles do not overlap, so the area is 0.
    const Extended w = std::min(p.Points[2].x, q.Points[2].x) - std::max(p.Points[0].x, q.Points[0].x);
    const Extended h = std::min(p.Points[2].y, q.Points[2].y) - std::max(p.Points[0].y, q.Points[0].y);
    const Extended expected = (w > 0 && h > 0) ? w * h : 0;
    EXPECT_NEAR(SumArea(IntersectContours(p, q)), expected, 1e-7L) << round;
  }
}

TEST(RandomCompare, NetAreaByInclusionExclusionMatchesBoostDifference) {
  RandomShapes rnd(15);
  // A third as many rounds, since each round clips a slab by up to five cutters.
  for (int round = 0; round < kRounds / 3; ++round) {
    const Contour slab = rnd.Star({0, 0}, 2000, 6000);
    AreaPolygon net = test::PolygonOf({slab});
    BgMulti rest{ToBoost(slab)};
    const int cutters = rnd.Int(1, 5);
    for (int k = 0; k < cutters; ++k) {
      const Contour cutter = rnd.Int(0, 1) == 1
                                 ? rnd.RotatedRect(rnd.InBox(-5000, 5000), rnd.Uniform(200, 3000),
                                                   rnd.Uniform(200, 3000))
                                 : rnd.Star(rnd.InBox(-5000, 5000), 100, 1500);
      // The cutters may overlap one another. net gathers signed intersections one cutter at a
      // time, while Boost subtracts the same cutters in turn, and the two areas must agree.
      AddSignedIntersections(net, test::PolygonOf({cutter}));
      BgMulti next;
      bg::difference(rest, ToBoost(cutter), next);
      rest = std::move(next);
    }
    const Extended expected = bg::area(rest);
    EXPECT_NEAR(net.Area(), expected, 1e-6L * slab.Area()) << round;
  }
}

// Where the offset succeeds it must be the mitred buffer of the contour.
TEST(RandomCompare, OffsetMatchesBoostMitredBuffer) {
  RandomShapes rnd(17);
  int compared = 0;
  for (int round = 0; round < kRounds; ++round) {
    const Contour star = rnd.Star({0, 0}, 1000, 3000);
    // Offsets from −30 to 60 stay small against star radii of at least 1000.
    const Extended d = rnd.Uniform(-30, 60);
    const auto out = test::ChainOf(star).OffsetOutline(d);
    // Failed offsets are skipped, but the check after the loop requires that more than half of the
    // rounds are compared.
    if (!out) continue;
    ++compared;
    BgMulti buffered;
    // A miter limit of 1e6 keeps every corner as a sharp mitre, matching the square corners
    // OffsetOutline is expected to keep.
    bg::buffer(ToBoost(star), buffered, bg::strategy::buffer::distance_symmetric<double>(static_cast<double>(d)),
               bg::strategy::buffer::side_straight(), bg::strategy::buffer::join_miter(1e6),
               bg::strategy::buffer::end_flat(), bg::strategy::buffer::point_circle(8));
    EXPECT_NEAR(out->ToAreaPolygon().Area(), bg::area(buffered), 1e-6L * star.Area()) << round;
  }
  EXPECT_GT(compared, kRounds / 2);
}

TEST(RandomCompare, CirclesAndRectangleOffsetsAreExact) {
  RandomShapes rnd(16);
  for (int round = 0; round < kRounds; ++round) {
    const Extended r = rnd.Uniform(10, 5000);
    const TShowDbxzx circle({OutlineEdge::MakeCircle(rnd.InBox(-1e5L, 1e5L), r)});
    EXPECT_NEAR(circle.ToAreaPolygon().Area() / (kPi * r * r), 1, 1e-4L) << round;
    EXPECT_NEAR(circle.Perimeter(), kTwoPi * r, 1e-9L * r) << round;

    const Point corner = rnd.InBox(-1e4L, 1e4L);
    const Extended w = rnd.Uniform(100, 8000), h = rnd.Uniform(100, 8000);
    // d ≥ −40 and sides of at least 100 always leave at least 20 in each direction, so every
    // rectangle offset must succeed.
    const Extended d = rnd.Uniform(-40, 500);
    const auto out = test::ChainOf(test::Rect(corner.x, corner.y, corner.x + w, corner.y + h))
                         .OffsetOutline(d);
    ASSERT_TRUE(out) << round;
    // Each side moves by d, so the width and height each change by 2d: (w + 2d)(h + 2d).
    EXPECT_NEAR(out->ToAreaPolygon().Area(), (w + 2 * d) * (h + 2 * d), 1e-6L * w * h) << round;
  }
}

}  // namespace
}  // namespace vornak
