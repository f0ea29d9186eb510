// The cutting parameters read from the common parameters, and the table's
// texts of a plan.
#include <gtest/gtest.h>

#include "calc/gjylb_list.h"
#include "cutting/cut_groups.h"
#include "cutting/cut_plan_table.h"
#include "cutting/cut_settings.h"
#include "persist/text/errors.h"
#include "reports/text_export.h"

namespace vornak::cutting {
namespace {

TEST(CutSettings, MissingLinesKeepTheDefaults) {
  const CutOptions options = CutOptionsFromCysz({"{尾数进位阀值}     WSJWXS=0.1;"});
  ASSERT_EQ(options.stock.size(), 2u);
  EXPECT_EQ(options.stock[0].length, 9000);
  EXPECT_EQ(options.stock[1].length, 12000);
  EXPECT_EQ(options.kerf, 0);
  EXPECT_EQ(options.minOffcut, 500);
  EXPECT_FALSE(options.keepOffcuts);
}

TEST(CutSettings, LinesSetStockPricesLimitsKerfAndOffcuts) {
  const CutOptions options = CutOptionsFromCysz({
      "{下料定尺长度mm}     XLDCCD='9000:4200, 12000:4350#40';",
      "xljfkd=3;",
      "{下料最小可用余料长度mm}     XLZXYL=800;",
      "{余料留作备料(1是,0否)}     XLYLLY=1;",
  });
  ASSERT_EQ(options.stock.size(), 2u);
  EXPECT_EQ(options.stock[0].pricePerTonne, 4200);
  EXPECT_FALSE(options.stock[0].limit);
  EXPECT_EQ(options.stock[1].limit, 40);
  EXPECT_EQ(options.kerf, 3);
  EXPECT_EQ(options.minOffcut, 800);
  EXPECT_TRUE(options.keepOffcuts);
  EXPECT_EQ(StockListText(options.stock), "9000:4200,12000:4350#40");
}

TEST(CutSettings, BadValuesAreNamed) {
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"XLDCCD='9000,abc';", "定尺长度无效: abc"},
      {"XLDCCD='9000:-5';", "定尺长度无效: 9000:-5"},
      {"XLDCCD='0';", "定尺长度无效: 0"},
      {"XLDCCD='';", "未给出定尺长度"},
      {"XLDCCD='9000,40000';", "定尺长度无效: 40000"},
      {"XLJFKD=-2;", "锯缝宽度无效: -2"},
      {"XLJFKD=101;", "锯缝宽度无效: 101"},
      {"XLZXYL=2.5;", "最小可用余料长度无效: 2.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    try {
      CutOptionsFromCysz({c.line});
      ADD_FAILURE() << "accepted";
    } catch (const Error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(CutGroups, RowsGroupByGradeAndDiameterWithTheirTotalCounts) {
  TGjylbList rows;
  auto add = [&](int32_t gh, int32_t zj10, int32_t gs, int32_t dlcd) {
    GjylbRowValues values;
    values.Gh = gh;
    values.Zj = zj10 / 10.0L;
    values.Gs = gs;
    values.Dlcd = dlcd;
    values.Bz = std::to_string(rows.Count());  // rows of their own
    rows.AddRow(values);
  };
  add(2, 200, 4, 4500);
  add(1, 80, 10, 1200);
  add(2, 200, 2, 4500);
  add(2, 250, 3, 6000);
  add(2, 200, 0, 3000);
  std::vector<CutGroup> groups = GroupsOfRows(rows);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].gh, 1);
  EXPECT_EQ(groups[1].zj10, 200);
  ASSERT_EQ(groups[1].demand.size(), 1u);
  EXPECT_EQ(groups[1].demand[0].count, 6);
  PlanGroups(groups, DefaultCutOptions());
  // Six 4500s: two to a 9000 with nothing left, rather than 12000s.
  EXPECT_EQ(groups[1].plan.bars, 3);
  EXPECT_EQ(groups[1].plan.waste, 0);
}

TEST(CutGroups, KeptOffcutsAreStockOfTheNextPlan) {
  CutOptions options = DefaultCutOptions();
  options.stock = {{9000, std::nullopt, std::nullopt, false}};
  options.keepOffcuts = true;
  // The first floor's 7000s leave 2000s; the second floor's 1900s come
  // from them, and only from the same grade and diameter.
  std::vector<CutGroup> first = {{2, 200, {{7000, 3}}, {}}};
  PlanGroups(first, options);
  KeptOffcuts kept;
  UpdateKeptOffcuts(first, kept);
  const std::pair<int32_t, int32_t> b20{2, 200};
  ASSERT_EQ(kept[b20].size(), 1u);
  EXPECT_EQ(kept[b20][0].count, 3);

  std::vector<CutGroup> second = {{2, 200, {{1900, 2}}, {}}, {2, 250, {{1900, 1}}, {}}};
  PlanGroups(second, options, kept);
  ASSERT_EQ(second[0].plan.stock.size(), 1u);
  EXPECT_TRUE(second[0].plan.stock[0].fromOffcut);
  EXPECT_EQ(second[0].plan.stock[0].bars, 2);
  EXPECT_FALSE(second[1].plan.stock[0].fromOffcut);
  UpdateKeptOffcuts(second, kept);
  // One 2000 is left; the two used went, their 100s are scrap.
  ASSERT_EQ(kept[b20].size(), 1u);
  EXPECT_EQ(kept[b20][0].count, 1);
  EXPECT_EQ(TotalOf(second).bars, 3);
}

TEST(CutPlanTable, TextsOfAPlan) {
  EXPECT_EQ(PiecesText({6000, 3000, 3000}), "6000+3000×2");
  EXPECT_EQ(PiecesText({}), "");
  EXPECT_EQ(StockText({{12000, false, 1}, {9000, false, 3}, {2000, true, 2}}), "12000×1 9000×3 余料2000×2");
}

}  // namespace
}  // namespace vornak::cutting
