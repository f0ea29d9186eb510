// Coordinate systems: generated axes, offsets from named axes, nearest
// axes, arc systems past 180 degrees, names, and points that follow axes.
#include "drawing/figures/coord_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing/figures/found_space.h"
#include "figure_test_support.h"

namespace vornak {
namespace {

using testing::AxisSpec;

constexpr double kNear = 1e-6;

void ExpectPoint(ModelPoint p, double x, double y, const char* what = "", double tolerance = kNear) {
  EXPECT_NEAR(static_cast<double>(p.x), x, tolerance) << what;
  EXPECT_NEAR(static_cast<double>(p.y), y, tolerance) << what;
}

// The ends of an axis's segment, within the 1e-8 extension.
void ExpectAxis(const TTxFoundZx& axis, double x0, double y0, double x1, double y1) {
  ASSERT_NE(axis.Carrier(), nullptr) << axis.Caption();
  ModelPoint a = axis.Carrier()->StartPoint(), b = axis.Carrier()->EndPoint();
  EXPECT_NEAR(static_cast<double>(a.x), x0, 1e-3) << axis.Caption();
  EXPECT_NEAR(static_cast<double>(a.y), y0, 1e-3) << axis.Caption();
  EXPECT_NEAR(static_cast<double>(b.x), x1, 1e-3) << axis.Caption();
  EXPECT_NEAR(static_cast<double>(b.y), y1, 1e-3) << axis.Caption();
}

struct CoordSystemFixture : ::testing::Test {
  void SetUp() override { testing::RegisterFigureTestClasses(); }
};

TEST_F(CoordSystemFixture, TheGridFixtureHasItsAxesWhereTheGapsPutThem) {
  std::unique_ptr<TTxFoundZbx> system = testing::FixtureSystem();
  ASSERT_EQ(system->SecondAxes().Count(), 3);
  ASSERT_EQ(system->FirstAxes().Count(), 2);
  // Vertical axes run down from 5500 to -2000 at x = 0, 6000, 12000.
  ExpectAxis(system->SecondAxes().Axis(0), 0, 5500, 0, -2000);
  ExpectAxis(system->SecondAxes().Axis(1), 6000, 5500, 6000, -2000);
  ExpectAxis(system->SecondAxes().Axis(2), 12000, 5500, 12000, -2000);
  // Horizontal axes run from -2000 to 13000 at y = 0 and 4500.
  ExpectAxis(system->FirstAxes().Axis(0), -2000, 0, 13000, 0);
  ExpectAxis(system->FirstAxes().Axis(1), -2000, 4500, 13000, 4500);
  EXPECT_EQ(system->SecondAxes().Axis(1).Caption(), "2");
  EXPECT_EQ(system->FirstAxes().Axis(1).Caption(), "B");
  EXPECT_NEAR(static_cast<double>(system->Extent().left), -2000, 1e-3);
  EXPECT_NEAR(static_cast<double>(system->Extent().right), 13000, 1e-3);
  EXPECT_NEAR(static_cast<double>(system->Extent().bottom), -2000, 1e-3);
  EXPECT_NEAR(static_cast<double>(system->Extent().top), 5500, 1e-3);
}

TEST_F(CoordSystemFixture, OffsetsFromNamedAxesTable) {
  std::unique_ptr<TTxFoundZbx> system = testing::FixtureSystem();
  const struct {
    const char* h;
    const char* v;
    Extended vzpy, hzpy;
    bool found;
    double x, y;
  } cases[] = {
      {"B", "2", 500, -200, true, 6500, 4300},
      {"A", "1", 0, 0, true, 0, 0},
      {"b", "3", -100, 100, true, 11900, 4600},  // names ignore case
      {"C", "2", 0, 0, false, 0, 0},
      {"A", "9", 0, 0, false, 0, 0},
  };
  for (const auto& c : cases) {
    std::optional<AxisPoint> at = system->PointAtOffsets(c.h, c.v, c.vzpy, c.hzpy);
    ASSERT_EQ(at.has_value(), c.found) << c.h << "/" << c.v;
    if (at) ExpectPoint(at->point, c.x, c.y, c.h);
  }
}

TEST_F(CoordSystemFixture, NearestAxesGiveSignedPerpendicularOffsets) {
  std::unique_ptr<TTxFoundZbx> system = testing::FixtureSystem();
  const struct {
    ModelPoint p;
    const char* v;
    double vzpy;
    const char* h;
    double hzpy;
  } cases[] = {
      {{6100, 4400}, "2", 100, "B", -100},
      {{-300, -50}, "1", -300, "A", -50},
      {{3000, 2250}, "1", 3000, "A", 2250},  // ties keep the earlier axis
      {{20000, 9000}, "3", 8000, "B", 4500},
  };
  for (const auto& c : cases) {
    std::optional<AxisOffsets> axes = system->NearestAxes(c.p);
    ASSERT_TRUE(axes);
    EXPECT_EQ(axes->verticalAxis, c.v);
    EXPECT_NEAR(static_cast<double>(axes->verticalOffset), c.vzpy, kNear);
    EXPECT_EQ(axes->horizontalAxis, c.h);
    EXPECT_NEAR(static_cast<double>(axes->horizontalOffset), c.hzpy, kNear);
    // And back: the offsets give the point again.
    std::optional<AxisPoint> back =
        system->PointAtOffsets(axes->horizontalAxis, axes->verticalAxis, axes->verticalOffset, axes->horizontalOffset);
    ASSERT_TRUE(back);
    ExpectPoint(back->point, static_cast<double>(c.p.x), static_cast<double>(c.p.y));
  }
}

TEST_F(CoordSystemFixture, ARotatedAndShiftedSystemTurnsItsOffsets) {
  std::unique_ptr<TTxFoundZbx> system = testing::FixtureSystem();
  system->SetXzjd(90);
  system->Yd().SetXY({1000, 2000});
  system->BuildAxes();
  // Axis B lies at x = 1000 - 4500; axis 2 at y = 2000 + 6000.
  std::optional<AxisPoint> at = system->PointAtOffsets("B", "2", 500, -200);
  ASSERT_TRUE(at);
  ExpectPoint(at->point, 1000 - 4300, 2000 + 6500);
  EXPECT_NEAR(static_cast<double>(at->direction), 90, kNear);
  std::optional<AxisOffsets> axes = system->NearestAxes({1000 - 4300, 2000 + 6500});
  ASSERT_TRUE(axes);
  EXPECT_EQ(axes->verticalAxis, "2");
  EXPECT_NEAR(static_cast<double>(axes->verticalOffset), 500, kNear);
  EXPECT_EQ(axes->horizontalAxis, "B");
  EXPECT_NEAR(static_cast<double>(axes->horizontalOffset), -200, kNear);
}

TEST_F(CoordSystemFixture, OneNameInBothListsOfADirection) {
  // At the same place: one axis, bubbles at both ends, reaching 2000 beyond
  // the outermost vertical axis on both sides.
  std::unique_ptr<TTxFoundZbx> same = testing::RectangularSystem(
      "Z", {{"A", 0}, {"B", 4500}}, {{"A", 0}, {"B", 4500}}, {{"1", 0}, {"2", 6000}}, {});
  ASSERT_EQ(same->FirstAxes().Count(), 2);
  EXPECT_EQ(same->FirstAxes().Axis(0).McWz(), 3);
  ExpectAxis(same->FirstAxes().Axis(0), -2000, 0, 8000, 0);
  // At different places: two axes, nothing merged silently.
  std::unique_ptr<TTxFoundZbx> apart = testing::RectangularSystem(
      "Z", {{"A", 0}, {"B", 4500}}, {{"A", 1000}}, {{"1", 0}, {"2", 6000}}, {});
  EXPECT_EQ(apart->FirstAxes().Count(), 3);
}

TEST_F(CoordSystemFixture, DimensionChainsCarryTheGaps) {
  std::unique_ptr<TTxFoundZbx> system = testing::FixtureSystem();
  ASSERT_EQ(system->DimensionLines().Count(), 3);  // 1-2, 2-3 and A-B
  std::vector<std::string> texts;
  for (int i = 0; i < 3; ++i) texts.push_back(system->DimensionLines().Line(i).Text());
  EXPECT_EQ(texts, (std::vector<std::string>{"4500", "6000", "6000"}));
  // The bottom chain lies 1500 below the lowest horizontal axis.
  const TTxLabelLine& bottom = system->DimensionLines().Line(1);
  ExpectPoint(bottom.DDList().Vertex(0).Dwd().Point(), 0, -1500);
  ExpectPoint(bottom.DDList().Vertex(1).Dwd().Point(), 6000, -1500);
}

// Radial axes at 0, 120 and 240 degrees, arcs of radius 5000 and 8000.
std::unique_ptr<TTxFoundZbx> WheelSystem() {
  return testing::ArcSystem("W", {{"1", 0}, {"2", 120}, {"3", 120}}, {{"A", 5000}, {"B", 3000}});
}

TEST_F(CoordSystemFixture, ArcSystemOffsetsAreRadiiAndArcLengths) {
  std::unique_ptr<TTxFoundZbx> wheel = WheelSystem();
  ASSERT_EQ(wheel->FirstAxes().Count(), 2);
  ASSERT_EQ(wheel->SecondAxes().Count(), 3);
  // Radial axis 3 at 240 degrees; 500 outside arc A; an arc length of
  // 5500 * 0.1 along the arc.
  std::optional<AxisPoint> at = wheel->PointAtOffsets("A", "3", 550, 500);
  ASSERT_TRUE(at);
  Extended theta = 240 * kPi / 180 + 0.1L;
  ExpectPoint(at->point, static_cast<double>(5500 * std::cos(theta)), static_cast<double>(5500 * std::sin(theta)));
  EXPECT_FALSE(wheel->PointAtOffsets("A", "3", 0, -5000));  // radius 0
}

TEST_F(CoordSystemFixture, ArcSystemNearestAxesPast180Degrees) {
  std::unique_ptr<TTxFoundZbx> wheel = WheelSystem();
  // A point at 350 degrees is 10 degrees before radial axis 1 (at 0), not
  // 110 past axis 3 at 240: the angle difference is taken within +-180.
  Extended theta = 350 * kPi / 180;
  std::optional<AxisOffsets> axes = wheel->NearestAxes({8100 * std::cos(theta), 8100 * std::sin(theta)});
  ASSERT_TRUE(axes);
  EXPECT_EQ(axes->verticalAxis, "1");
  EXPECT_NEAR(static_cast<double>(axes->verticalOffset), static_cast<double>(-10 * kPi / 180 * 8100), 1e-6);
  EXPECT_EQ(axes->horizontalAxis, "B");
  EXPECT_NEAR(static_cast<double>(axes->horizontalOffset), 100, 1e-6);
  std::optional<AxisPoint> back =
      wheel->PointAtOffsets(axes->horizontalAxis, axes->verticalAxis, axes->verticalOffset, axes->horizontalOffset);
  ASSERT_TRUE(back);
  ExpectPoint(back->point, static_cast<double>(8100 * std::cos(theta)), static_cast<double>(8100 * std::sin(theta)));
}

TEST_F(CoordSystemFixture, ArcSystemRangesAreClamped) {
  // Radial axes from 0 to 240 degrees: arcs span that range.
  std::unique_ptr<TTxFoundZbx> wheel = WheelSystem();
  const TTxFoundBx& arc = *wheel->FirstAxes().Axis(0).Carrier();
  EXPECT_NEAR(static_cast<double>(arc.Shape().arc.Span() * 180 / kPi), 240, 1e-5);
  // Radial axes reach from 2000 inside the innermost arc to 2000 beyond the
  // outermost; the inner radius never goes below 0.
  ExpectPoint(wheel->SecondAxes().Axis(0).Carrier()->StartPoint(), 3000, 0);
  ExpectPoint(wheel->SecondAxes().Axis(0).Carrier()->EndPoint(), 10000, 0);
  std::unique_ptr<TTxFoundZbx> small = testing::ArcSystem("S", {{"1", 0}, {"2", 90}}, {{"A", 1000}});
  ExpectPoint(small->SecondAxes().Axis(0).Carrier()->StartPoint(), 0, 0);
  // Without radial axes, or with one, the arcs are whole circles.
  for (std::vector<AxisSpec> radials : {std::vector<AxisSpec>{}, std::vector<AxisSpec>{{"1", 30}}}) {
    std::unique_ptr<TTxFoundZbx> rings = testing::ArcSystem("R", radials, {{"A", 3000}});
    EXPECT_NEAR(static_cast<double>(rings->FirstAxes().Axis(0).Carrier()->Shape().arc.Span()), 2 * M_PI, 1e-6);
  }
  // The extent takes in the points of an arc at 90 and 180 degrees.
  std::unique_ptr<TTxFoundZbx> fan = testing::ArcSystem("F", {{"1", 0}, {"2", 200}}, {{"A", 8000}});
  EXPECT_NEAR(static_cast<double>(fan->Extent().top), 8000, 1e-3);
  EXPECT_NEAR(static_cast<double>(fan->Extent().left), static_cast<double>(10000 * std::cos(200 * kPi / 180)), 1e-3);
}

TEST_F(CoordSystemFixture, AuxCarriersOffsetFromAnAxis) {
  std::unique_ptr<TTxFoundZbx> system = testing::FixtureSystem();
  std::unique_ptr<TTxFoundBx> above = system->AuxCarrier("A", 300);  // left of +x is +y
  ASSERT_NE(above, nullptr);
  ExpectPoint(above->StartPoint(), -2000, 300, "", 1e-3);
  std::unique_ptr<TTxFoundBx> right = system->AuxCarrier("2", -250);  // right of -y is -x
  ASSERT_NE(right, nullptr);
  EXPECT_NEAR(static_cast<double>(right->StartPoint().x), 5750, 1e-3);
  EXPECT_EQ(system->AuxCarrier("Q", 1), nullptr);
  std::unique_ptr<TTxFoundZbx> wheel = WheelSystem();
  EXPECT_NEAR(static_cast<double>(wheel->AuxCarrier("A", 400)->Shape().arc.Radius), 5400, 1e-9);
  EXPECT_EQ(wheel->AuxCarrier("A", -5000), nullptr);
  ExpectPoint(wheel->AuxCarrier("1", 90)->EndPoint(), 0, 10000);
}

TEST_F(CoordSystemFixture, AddedSystemsGetUniqueNames) {
  TTxFoundSpace sheet;
  for (const char* name : {"Zb1", "Zb2", "zb1", "Main", "MAIN"}) sheet.AddFigure(testing::FixtureSystem(name));
  EXPECT_EQ(sheet.GetCoordSystemNames(), (std::vector<std::string>{"Zb4", "Main", "Zb3", "Zb2", "Zb1"}));
  sheet.Zbxs().System(0).SetCaption("main");  // renaming to a taken name
  EXPECT_EQ(sheet.Zbxs().System(0).Caption(), "Zb5");
}

}  // namespace
}  // namespace vornak
