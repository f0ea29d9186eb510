// The grid's rows in text, CSV and spreadsheet files, and read back.
#include "grid_fixture.h"

#include "grid/grid_files.h"
#include "grid/plan_apply.h"
#include "persist/text/errors.h"
#include "persist/text/text_codec.h"

namespace vornak::test {
namespace {

const std::vector<std::vector<std::string>> kAwkward = {
    {"1,5", "say \"hi\"", "two\r\nlines"}, {"梁", "", "x"}};

TEST(GridFiles, CsvAndTextRoundTripAwkwardValues) {
  const struct {
    GridFileKind kind;
    ExportFormat format;
  } cases[] = {{GridFileKind::Csv, {}}, {GridFileKind::Text, {SeparatorKind::Semicolon, ""}},
               {GridFileKind::Text, {SeparatorKind::Quoted, ""}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind) * 10 + static_cast<int>(c.format.kind));
    const MemoryAdapter source({"A", "B", "C"}, kAwkward);
    const std::string bytes = GridFileBytes(source, GridSelection::All(), {0, 1, 2}, c.kind, c.format);
    // CSV is UTF-8 with its mark; text files are GBK.
    if (c.kind == GridFileKind::Csv) EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF" "A,B,C\r\n"));
    else EXPECT_NE(bytes.find(Utf8ToGbk("梁")), std::string::npos);
    MemoryAdapter target({"A", "B", "C"}, {});
    const GridPlan plan = PlanGridFileBytes(target, GridSelection::None(), -1, {0, 1, 2}, bytes, c.kind, c.format);
    EXPECT_TRUE(plan.titleSkipped);
    ApplyPlan(target, plan);
    EXPECT_EQ(target.rows, kAwkward);
  }
}

// The header names the columns: a file whose columns come in another order
// (the parameter columns follow the rows) still fills the right ones; a
// header that names no column leaves the cells in order, and a line with
// too few cells is reported, not shifted.
TEST(GridFiles, CsvHeaderDecidesTheColumns) {
  MemoryAdapter target({"A", "B", "C"}, {{"a", "b", "c"}});
  ApplyPlan(target, PlanGridFileBytes(target, GridSelection::All(), -1, {0, 1, 2}, "C,A\r\n3,1\r\n",
                                      GridFileKind::Csv, {}));
  EXPECT_EQ(target.rows, (std::vector<std::vector<std::string>>{{"1", "b", "3"}}));

  const GridPlan plan =
      PlanGridFileBytes(target, GridSelection::All(), -1, {0, 1, 2}, "X,Y,Z\r\n7,8\r\n", GridFileKind::Csv, {});
  EXPECT_FALSE(plan.titleSkipped);
  EXPECT_EQ(plan.badLines, (std::vector<int>{2}));
  ASSERT_EQ(plan.writes.size(), 1u);
  EXPECT_EQ(plan.writes[0].cells.front().text, "X");
}

TEST(GridFiles, KindsAndRefusals) {
  EXPECT_EQ(GridFileKindOf("t.CSV"), GridFileKind::Csv);
  EXPECT_EQ(GridFileKindOf("t.xlsx"), GridFileKind::Xlsx);
  EXPECT_EQ(GridFileKindOf("t.Txt"), GridFileKind::Text);
  EXPECT_EQ(GridFileKindNamed("csv"), GridFileKind::Csv);
  EXPECT_THROW(GridFileKindNamed("ods"), Error);
  const MemoryAdapter grid({"A"}, {{"1"}});
  EXPECT_THROW(PlanGridFileBytes(grid, GridSelection::None(), -1, {0}, "x", GridFileKind::Xlsx, {}), Error);
  EXPECT_THROW(PlanGridFileBytes(grid, GridSelection::None(), -1, {0}, "A\r\n\xFF\xFE\r\n", GridFileKind::Csv, {}),
               Error);
  EXPECT_THROW(GridFileBytes(grid, GridSelection::All(), {0}, GridFileKind::Text, {SeparatorKind::Special, ""}), Error);
  // The spreadsheet is a zip archive.
  EXPECT_TRUE(GridFileBytes(grid, GridSelection::All(), {0}, GridFileKind::Xlsx, {}).starts_with("PK"));
}

// Record rows: a CSV naming a few columns in its own order writes only
// those, and the export holds every parameter of each template.
TEST_F(GridTest, RecordRowsTakeACsvByItsHeader) {
  std::vector<int> all;
  for (int i = 0; i < adapter_->ColumnCount(); ++i) all.push_back(i);
  const std::string exported = GridFileBytes(*adapter_, GridSelection::All(), all, GridFileKind::Csv, {});
  EXPECT_NE(exported.find("\r\n1,1,L3,"), std::string::npos);
  const std::string reordered = "B,构件编号\r\n501,K1\r\n502,K2\r\n503,K3\r\n504,K4\r\n";
  const ApplyResult result = ApplyPlan(
      *adapter_, PlanGridFileBytes(*adapter_, GridSelection::All(), -1, all, reordered, GridFileKind::Csv, {}));
  EXPECT_EQ(result.refusedCells, 0);
  EXPECT_EQ(result.rowsWritten, 4);
  EXPECT_EQ(Table({"GjBh", "Mbbh", "B"}),
            (std::vector<std::string>{"K1|TA|501", "K2|TA|502", "K3|TB|503", "K4|TA|504"}));
}

}  // namespace
}  // namespace vornak::test
