// Located points: the three definitions, keeping coordinates and definition
// consistent both ways, texts, picks and the snapshot.
#include "drawing/figures/offset_definitions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing/figures/found_space.h"
#include "drawing/figures/tx_point.h"
#include "figure_test_support.h"
#include "persist/text/errors.h"
#include "persist/object/snapshot.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

struct LocatedPointFixture : ::testing::Test {
  void SetUp() override {
    testing::RegisterFigureTestClasses();
    sheet.AddFigure(testing::FixtureSystem("Z1"));
    sheet.UpdateSet();
  }
  // A locating point on the sheet at p, its definition derived there.
  TTxDefineDwd& PointAt(ModelPoint p) {
    auto point = std::make_unique<TTxDefineDwd>();
    TTxDefineDwd& placed = *point;
    sheet.AddFigure(std::move(point));
    placed.PlaceAt(nullptr, p);
    return placed;
  }
  TTxFoundSpace sheet;
};

TEST_F(LocatedPointFixture, SwitchingToAnAngleOffsetDerivesItFromThePoint) {
  TTxPointOff point;
  point.SetXY({300, 400});
  point.Py().SetLx(1);
  auto& angle = dynamic_cast<TTxDefPyJdpy&>(point.Definition());
  EXPECT_NEAR(static_cast<double>(angle.Py()), 500, 1e-12);
  EXPECT_NEAR(static_cast<double>(angle.Jd()), 53.130102354, 1e-8);
  // Moving the point re-derives the definition.
  point.SetXY({0, -20});
  EXPECT_NEAR(static_cast<double>(angle.Py()), 20, 1e-12);
  EXPECT_NEAR(static_cast<double>(angle.Jd()), -90, 1e-12);
  point.Py().SetLx(7);  // no such kind
  EXPECT_EQ(point.Py().Lx(), 1);
}

TEST_F(LocatedPointFixture, DefinitionsComputeTheirPoints) {
  const struct {
    const char* name;
    OffsetKind kind;
    std::function<void(TTxFoundDefPy&)> define;
    double x, y;
  } cases[] = {
      {"vector offset with the default jd2", OffsetKind::VectorOffset,
       [](TTxFoundDefPy& d) {
         auto& v = static_cast<TTxDefPySlpy&>(d);
         v.SetPy1(100);
         v.SetPy2(50);
       },
       100, 50},
      {"vector offset from a reference point", OffsetKind::VectorOffset,
       [](TTxFoundDefPy& d) {
         auto& v = static_cast<TTxDefPySlpy&>(d);
         v.RefPoint().SetXY({10, 20});
         v.SetJd1(180);
         v.SetPy1(30);
         v.SetJd2(-90);
         v.SetPy2(5);
       },
       -20, 15},
      {"angle offset", OffsetKind::AngleOffset,
       [](TTxFoundDefPy& d) {
         auto& a = static_cast<TTxDefPyJdpy&>(d);
         a.RefPoint().SetXY({1, 1});
         a.SetJd(90);
         a.SetPy(9);
       },
       1, 10},
  };
  for (const auto& c : cases) {
    std::unique_ptr<TTxFoundDefPy> definition = TTxFoundPy::NewDefinition(c.kind, nullptr);
    c.define(*definition);
    std::optional<ModelPoint> p = definition->Compute();
    ASSERT_TRUE(p) << c.name;
    EXPECT_NEAR(static_cast<double>(p->x), c.x, 1e-12) << c.name;
    EXPECT_NEAR(static_cast<double>(p->y), c.y, 1e-12) << c.name;
  }
}

TEST_F(LocatedPointFixture, APointOnTheAxesFollowsThem) {
  TTxDefineDwd& point = PointAt({6500, 4300});
  auto& axes = dynamic_cast<TTxDefPyzxpy&>(point.Dwd().Definition());
  EXPECT_EQ(axes.Zbx(), "Z1");
  EXPECT_EQ(point.Dwd().GetText(), "2/500 ,B/-200");
  EXPECT_EQ(point.Dwd().GetXText(), "2/500");
  EXPECT_EQ(point.Dwd().GetYText(), "B/-200");
  // Axis 2 moves 1000 to the right: the point goes with it.
  dynamic_cast<TTxDefZjZbx&>(sheet.Zbxs().System(0).ZZDef()).ZVZ().Item(1).SetGap(7000);
  EXPECT_NEAR(static_cast<double>(point.Dwd().X()), 7500, 1e-9);
  EXPECT_NEAR(static_cast<double>(point.Dwd().Y()), 4300, 1e-9);
  EXPECT_EQ(axes.Vz(), "2");  // the definition stays the source
  // A point on a crossing shows the axis names alone.
  EXPECT_EQ(PointAt({0, 0}).Dwd().GetText(), "1,A");
}

TEST_F(LocatedPointFixture, AMissingSystemOrAxisLeavesThePointWhereItIs) {
  TTxDefineDwd& point = PointAt({6500, 4300});
  sheet.Zbxs().System(0).SetCaption("Other");
  sheet.UpdateSet();
  EXPECT_NEAR(static_cast<double>(point.Dwd().X()), 6500, 1e-9);
  auto& axes = dynamic_cast<TTxDefPyzxpy&>(point.Dwd().Definition());
  axes.SetZbx("Other");
  axes.SetHz("Q");  // no such axis
  sheet.UpdateSet();
  EXPECT_NEAR(static_cast<double>(point.Dwd().Y()), 4300, 1e-9);
  axes.SetHz("  ");  // an empty name is not taken
  EXPECT_EQ(axes.Hz(), "Q");
}

TEST_F(LocatedPointFixture, ActiveOffKeepsThePointActiveOnFollowsAgain) {
  TTxDefineDwd& point = PointAt({6500, 4300});
  point.Dwd().Py().SetActive(false);
  TTxDefZjZbx& grid = dynamic_cast<TTxDefZjZbx&>(sheet.Zbxs().System(0).ZZDef());
  grid.ZVZ().Item(1).SetGap(7000);
  EXPECT_NEAR(static_cast<double>(point.Dwd().X()), 6500, 1e-9);
  // Turned on, the point goes where its definition (2/500, derived when it
  // was turned off) puts it now.
  point.Dwd().Py().SetActive(true);
  EXPECT_NEAR(static_cast<double>(point.Dwd().X()), 7500, 1e-9);
  grid.ZVZ().Item(1).SetGap(6000);
  EXPECT_NEAR(static_cast<double>(point.Dwd().X()), 6500, 1e-9);
}

TEST_F(LocatedPointFixture, AnOriginIsNotLocatedOnItsOwnSystem) {
  TTxFoundZbx& system = sheet.Zbxs().System(0);
  system.Yd().SetXY({100, 100});
  EXPECT_TRUE(dynamic_cast<TTxDefPyzxpy&>(system.Yd().Definition()).Zbx().empty());
}

TEST_F(LocatedPointFixture, APickCarriesACopyOfTheDefinition) {
  TTxDefineDwd& point = PointAt({6500, 4300});
  PickedPoint pick = point.Dwd().ToPicked();
  auto target = std::make_unique<TTxDefineDwd>();
  TTxDefineDwd& other = *target;
  sheet.AddFigure(std::move(target));
  other.SetPoints({pick});
  EXPECT_EQ(other.Dwd().GetText(), "2/500 ,B/-200");
  dynamic_cast<TTxDefZjZbx&>(sheet.Zbxs().System(0).ZZDef()).SHZ().Item(1).SetGap(5000);
  EXPECT_NEAR(static_cast<double>(other.Dwd().Y()), 4800, 1e-9);
}

TEST_F(LocatedPointFixture, PlainPointTexts) {
  TTxPoint point;
  point.SetXY({1.5L, -2});
  EXPECT_EQ(point.GetText(), "1.5, -2");
  EXPECT_EQ(point.GetXText(), "1.5");
  point.SetXY({1234.567L, 0.004L});
  EXPECT_EQ(point.GetXText(), "1234.57");
  EXPECT_EQ(point.GetYText(), "0");
  point.SetX(std::nan(""));  // not taken
  EXPECT_NEAR(static_cast<double>(point.X()), 1234.567, 1e-9);
}

TEST_F(LocatedPointFixture, SnapshotKeepsNestedDefinitions) {
  TTxPointOff point;
  point.SetXY({10, 0});
  point.Py().SetLx(2);
  auto& vector = dynamic_cast<TTxDefPySlpy&>(point.Definition());
  vector.RefPoint().Py().SetLx(1);
  vector.SetJd2(45);
  TTxPointOff copy;
  RestoreSnapshot(TakeSnapshot(point), copy);
  EXPECT_EQ(TakeSnapshot(copy), TakeSnapshot(point));
  auto& copied = dynamic_cast<TTxDefPySlpy&>(copy.Definition());
  EXPECT_EQ(copied.RefPoint().Py().Lx(), 1);
  EXPECT_EQ(copied.Jd2(), 45);
  EXPECT_EQ(copied.RefPoint().Owner(), &copied);
}

TEST_F(LocatedPointFixture, ASnapshotWithAnUnknownKindIsRefused) {
  std::string bytes;
  ValueWriter writer(bytes);
  writer.WriteExtended(1);
  writer.WriteExtended(2);
  writer.WriteInteger(5);  // Lx
  writer.WriteBoolean(true);
  TTxPointOff point;
  EXPECT_THROW(RestoreSnapshot(bytes, point), EReadError);
  EXPECT_EQ(point.Py().Lx(), 0);
}

}  // namespace
}  // namespace vornak
