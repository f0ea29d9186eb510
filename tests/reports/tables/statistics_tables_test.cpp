// The weight, joint, quota and summary tables: rows, number formats, the
// totals row and its page, and the columns of a summary.
#include <gtest/gtest.h>

#include "reports/tables/djtj_table.h"
#include "reports/tables/gj2db_table.h"
#include "reports/tables/gj_tde_table.h"
#include "reports/tables/gjtj_table.h"
#include "tables_fixture.h"

namespace vornak {
namespace {

using test::RowTexts;
using test::SummaryLines;
using test::TablesFixture;

TEST(WeightTable, RowsAndTotalsByTheStirrupSetting) {
  TablesFixture fixture;
  TGjtjTable table;
  table.SetProject(&fixture.project);
  table.SetList(&fixture.weights);
  EXPECT_EQ(RowTexts(table.BuildPage(1)), (std::vector<std::string>{
                                               "钢筋统计(不含箍筋)|B20|28.80|2.466|71.04|1.02|72.46|",
                                               "钢筋统计(不含箍筋)|C25|50.00|3.85|192.50|1.02|196.35|",
                                               "箍筋统计|A8|12.34|0.395|4.87|1.03|5.02|",
                                               "  总计:||||268.41||273.83",
                                           }));
  // SetList is called again so the rows are rebuilt under the changed setting. After that the A8
  // row's caption is plain 钢筋统计.
  fixture.project.SysData().SetGjTjType(false);
  table.SetList(&fixture.weights);
  EXPECT_EQ(RowTexts(table.BuildPage(1))[2], "钢筋统计|A8|12.34|0.395|4.87|1.03|5.02|");
}

// One entry has no totals row and no page for it; with as many entries as
// rows on a page, the totals row is the first row of page 2.
TEST(WeightTable, TotalsRowNeedsTwoEntriesAndMayStartAPage) {
  TablesFixture fixture;
  TGjtjTable table;
  table.SetProject(&fixture.project);
  TGjtjbList one;
  // A single entry gives one row and no totals row.
  one.Add(0, 0, 2, 20, 1, 2.466, 2.466, 1, 2.466);
  table.SetList(&one);
  EXPECT_EQ(table.RowCount(), 1);
  EXPECT_EQ(RowTexts(table.BuildPage(1)).size(), 1u);

  TGjtjbList full;
  const int32_t perPage = table.Layout().RowsPerPage;
  // 47 entries fill page 1 exactly, so the totals row alone spills onto page 2. It shows 47 × 1 =
  // 47.00 net and 47 × 1.5 = 70.50 with losses.
  ASSERT_EQ(perPage, 47);
  for (int i = 0; i < perPage; ++i) full.Add(0, 0, 2, 10 + i, 1, 1, 1, 1, 1.5);
  table.SetList(&full);
  ASSERT_EQ(table.GetPageCount(), 2);
  EXPECT_EQ(table.BuildPage(1).rows.size(), 47u);
  EXPECT_EQ(RowTexts(table.BuildPage(2)), (std::vector<std::string>{"  总计:||||47.00||70.50"}));
  EXPECT_TRUE(table.BuildPage(2).rows[0].totals);
}

// Setting the list the table holds adds the totals up again.
TEST(WeightTable, SettingTheSameListAgainAddsUpAnew) {
  TablesFixture fixture;
  TGjtjTable table;
  table.SetProject(&fixture.project);
  table.SetList(&fixture.weights);
  // The fixture's 268.41 plus an entry of net weight 10 gives 278.41. With losses it is 273.8269 +
  // 10.2 = 284.0269.
  EXPECT_NEAR(static_cast<double>(table.TotalWeight()), 268.41, 1e-9);
  fixture.weights.Add(0, 0, 2, 20, 1, 2.466, 10, 1.02, 10.2);
  table.SetList(&fixture.weights);
  EXPECT_NEAR(static_cast<double>(table.TotalWeight()), 278.41, 1e-9);
  EXPECT_NEAR(static_cast<double>(table.TotalWeightWithLosses()), 284.0269, 1e-9);
}

// Only the first entry, the one with 1 as its second argument, shows the [竖筋] prefix. The totals
// row adds 8 + 4 = 12 joints and 11.20 kg. A single entry gets no totals row.
TEST(JointTable, TypeTextsCountsAndTotals) {
  TablesFixture fixture;
  TDjtjTable table;
  table.SetProject(&fixture.project);
  table.SetList(&fixture.joints);
  EXPECT_EQ(RowTexts(table.BuildPage(1)), (std::vector<std::string>{
                                               "B20|[竖筋]绑扎(35d)|8|11.20",
                                               "C25|电渣压力焊(0d)|4|0.00",
                                               "  总计:||12|11.20",
                                           }));
  TDjtjbList one;
  one.Add(2, 0, 20, 0, 35, "绑扎", 2, 1.5);
  table.SetList(&one);
  EXPECT_EQ(RowTexts(table.BuildPage(1)), (std::vector<std::string>{"B20|绑扎(35d)|2|1.50"}));
}

// The quantities 4000 and 273.8269 show as 4 and 0.27. The rows come out ordered by quota code,
// not in Add order, and are numbered from 1.
TEST(QuotaTable, QuantitiesInTonnesOrJoints) {
  TablesFixture fixture;
  TGjTdeTable table;
  table.SetProject(&fixture.project);
  table.SetList(&fixture.quota);
  EXPECT_EQ(RowTexts(table.BuildPage(1)), (std::vector<std::string>{
                                               "1|4-1-12|现浇构件钢筋|0.27|t",
                                               "2|4-4-43|电渣压力焊|4|只",
                                           }));
}

// The table has no columns and no pages until a list is set. 100.125 prints as 100.13 and 60
// prints without decimals. The text 未算 passes through unchanged. Column numbers here start at 1.
TEST(SummaryTable, ColumnsFromTheSummaryAndNumbersFormatted) {
  TablesFixture fixture;
  TGj2DbTable table;
  table.SetProject(&fixture.project);
  EXPECT_EQ(table.Layout().ColCount(), 0);
  EXPECT_EQ(table.GetPageCount(), 0);
  table.SetList(&fixture.summary2);
  ASSERT_EQ(table.Layout().ColCount(), 4);
  EXPECT_EQ(table.Layout().Column(1).Width, 2 * table.Layout().Column(2).Width);
  EXPECT_EQ(RowTexts(table.BuildPage(1)), (std::vector<std::string>{
                                               "1层|100.13|50.63|150.75",
                                               "2层|60|未算|60",
                                               "总计|160.13|50.63|210.75",
                                           }));
}

// Every column is kept, however many; captions are cut to 20 bytes without
// splitting a character.
TEST(SummaryTable, NoColumnIsDropped) {
  // The table ends up with 1 + 60 + 1 = 62 columns. The last caption keeps ten of its eleven
  // characters, which fits 20 bytes only at two bytes a character.
  TablesFixture fixture;
  std::vector<std::string> columns = {"构件编号"};
  std::vector<std::string> row = {"构件编号=KZ1"};
  for (int i = 0; i < 60; ++i) {
    columns.push_back("B" + std::to_string(i));
    row.push_back("B" + std::to_string(i) + "=1");
  }
  columns.push_back("一二三四五六七八九十甲");
  row.push_back("一二三四五六七八九十甲=61");
  SummaryLines summary(columns, {row});
  TGj2DbTable table;
  table.SetProject(&fixture.project);
  table.SetList(&summary);
  ASSERT_EQ(table.Layout().ColCount(), 62);
  EXPECT_EQ(table.Layout().Column(62).CaptionText(), "一二三四五六七八九十");
  // The cell is still found under the cut caption, because the value is looked up by the column's
  // full name.
  EXPECT_EQ(table.BuildPage(1).rows[0].Cell(62).text, "61");
}

}  // namespace
}  // namespace vornak
