// The coordinate-system dialog's values: what is refused, what is stored,
// when a system is complete, and the equal-spacing rows.
#include "drawing/figures/coord_system_form.h"

#include <gtest/gtest.h>

#include "figure_test_support.h"

namespace vornak {
namespace {

// Good builds a form that stores without error: a name, a rotation, and two axis lists of two rows
// each.
struct FormFixture : ::testing::Test {
  void SetUp() override { testing::RegisterFigureTestClasses(); }
  static CoordSystemForm Good() {
    CoordSystemForm form;
    form.name = "Z1";
    form.rotation = "15";
    form.lists[0] = {{"A", "0", 2}, {"B", "4500", 2}};
    form.lists[2] = {{"1", "0", 1}, {"2", "6000", 1}};
    return form;
  }
};

TEST_F(FormFixture, RefusedValuesTable) {
  const struct {
    const char* name;
    // Each case spoils one value of a good form.
    std::function<void(CoordSystemForm&)> spoil;
    const char* error;
  } cases[] = {
      {"the default name", [](CoordSystemForm& f) { f.name = "坐标系编号"; }, "坐标系必须确定唯一的名称！"},
      {"no name", [](CoordSystemForm& f) { f.name = "  "; }, "坐标系必须确定唯一的名称！"},
      {"a rotation that is no number", [](CoordSystemForm& f) { f.rotation = "15度"; }, "旋转角(度)必须是数值！"},
      {"a gap that is no number", [](CoordSystemForm& f) { f.lists[2][1].gap = "6m"; }, "轴线2的间距必须是数值！"},
      {"one name at two places", [](CoordSystemForm& f) { f.lists[1] = {{"b", "4000", 1}}; },
       "轴线b重复,且位置不同！"},
      {"too many axes",
       [](CoordSystemForm& f) { f.lists[3].assign(TTxFoundZbx::kMaxAxesPerList + 1, {"x", "1", 0}); },
       "轴线不能超过1000根！"},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh good form and a fresh system.
    CoordSystemForm form = Good();
    c.spoil(form);
    TTxFoundZbx system;
    std::optional<std::string> error = StoreCoordSystemForm(form, system);
    ASSERT_TRUE(error) << c.name;
    EXPECT_EQ(*error, c.error) << c.name;
    EXPECT_EQ(system.Caption(), "坐标系编号") << c.name;  // unchanged
    EXPECT_EQ(system.Rectangular()->SHZ().Count(), 0) << c.name;
  }
  CoordSystemForm same = Good();
  // Names matching list 0 at the same places are accepted, unlike b at 4000, since B and b are
  // taken as one name.
  same.lists[1] = {{"A", "0", 1}, {"b", "4500", 1}};  // at the same places: one axis each
  EXPECT_FALSE(CheckCoordSystemForm(same));
}

TEST_F(FormFixture, StoredValuesBuildTheSystem) {
  TTxFoundZbx system;
  // A stored form returns no error; the rotation text becomes Xzjd and a row's third field becomes
  // McWz.
  ASSERT_FALSE(StoreCoordSystemForm(Good(), system));
  EXPECT_EQ(system.Caption(), "Z1");
  EXPECT_EQ(system.Xzjd(), 15);
  EXPECT_EQ(system.Rectangular()->SHZ().Item(1).Gap(), 4500);
  EXPECT_EQ(system.Rectangular()->SHZ().Item(1).McWz(), 2);
  EXPECT_EQ(system.SecondAxes().Count(), 2);
  EXPECT_TRUE(IsCompleteCoordSystem(system));
  // Reading the system back gives the same texts.
  CoordSystemForm read = ReadCoordSystemForm(system);
  EXPECT_EQ(read.rotation, "15");
  EXPECT_EQ(read.lists[2][1].gap, "6000");
  CoordSystemForm arc = Good();
  // Kind 1 stores an arc system, and an empty rotation is stored as 0.
  arc.kind = 1;
  arc.rotation = "";
  arc.lists = {};
  arc.lists[0] = {{"1", "0", 1}, {"2", "30", 1}};
  arc.lists[1] = {{"A", "5000", 1}};
  ASSERT_FALSE(StoreCoordSystemForm(arc, system));
  EXPECT_TRUE(system.IsArcSystem());
  EXPECT_EQ(system.Xzjd(), 0);
  EXPECT_FALSE(IsCompleteCoordSystem(system));  // an arc system needs two arcs
}

TEST_F(FormFixture, EqualSpacingRowsContinueTheNames) {
  const struct {
    std::vector<AxisRow> rows;
    const char* gap;
    const char* count;
    std::vector<std::string> names;
    std::optional<std::string> error;
  } cases[] = {
      {{}, "10", "3", {"1", "2", "3"}, std::nullopt},
      {{{"4", "0", 1}}, "6000", "2", {"4", "5", "6"}, std::nullopt},
      {{{"A", "0", 2}}, "4500", "2", {"A", "B", "C"}, std::nullopt},
      {{{"1/A", "0", 2}}, "10", "1", {"1/A", "轴线编号"}, std::nullopt},
      {{}, "ten", "1", {}, "轴线的间距必须是数值！"},
      {{}, "10", "0", {}, "个数必须是不小于1的整数！"},
      {{}, "10", "1001", {}, "轴线不能超过1000根！"},
  };
  for (const auto& c : cases) {
    std::vector<AxisRow> rows = c.rows;
    // Appends count rows with the given gap, each named after the last row: numbers count up,
    // letters step on, an empty list starts at 1, and a name that cannot continue gets the
    // placeholder.
    std::optional<std::string> error = AppendEqualRows(rows, c.gap, c.count, 1);
    EXPECT_EQ(error, c.error) << c.gap << " x " << c.count;
    // On error the rows are not checked.
    if (error) continue;
    std::vector<std::string> names;
    for (const AxisRow& row : rows) names.push_back(row.name);
    EXPECT_EQ(names, c.names);
    // The last appended row carries the given gap.
    EXPECT_EQ(rows.back().gap, c.gap);
  }
}

}  // namespace
}  // namespace vornak
