// The cutting list: its columns by the switches, the row texts, grouping
// within a page, the page's weight, the shape cell and a painted page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "drawing/canvas.h"
#include "drawing/recording_canvas.h"
#include "reports/tables/bar_shape.h"
#include "reports/tables/gjyl_table.h"
#include "tables_fixture.h"

namespace vornak {
namespace {

using test::AddBarRows;
using test::RowTexts;
using test::SwitchesScope;
using test::TablesFixture;

std::vector<std::string> CaptionTexts(const TRVCustomTable& table) {
  std::vector<std::string> captions;
  for (const TReportColumn& column : table.Layout().Columns) captions.push_back(column.CaptionText());
  return captions;
}

TEST(CuttingList, SwitchesDecideTheColumns) {
  SwitchesScope scope;
  struct Case {
    bool on;
    std::vector<std::string> captions;
  };
  const Case cases[] = {
      {true,
       {"序号", "层号", "分项", "构件编号", "个数", "钢号直径", "断料尺寸(cm)", "型式", "总根数", "总长度(米)",
        "总重量(kg)", "备注", "搭接头(n*d)"}},
      {false, {"序号", "钢号直径", "断料尺寸(cm)", "型式", "总根数", "总重量(kg)"}},
  };
  for (const Case& c : cases) {
    FormatSwitches() = {c.on, c.on, c.on, c.on, c.on, c.on};
    TGjylTable table;
    EXPECT_EQ(CaptionTexts(table), c.captions) << "switches " << c.on;
  }
}

TEST(CuttingList, RowsShowCentimetresMetresJointsAndGrades) {
  SwitchesScope scope;
  TablesFixture fixture;
  TGjylTable table;
  table.SetProject(&fixture.project);
  table.SetList(&fixture.bars);
  ASSERT_EQ(table.GetPageCount(), 1);
  const ReportPage page = table.BuildPage(1);
  EXPECT_EQ(RowTexts(page), (std::vector<std::string>{
                                "1|1层|柱|KZ1|2|B20|360||8|28.80|71.04|角筋|8*35",
                                "2|||||A8|123||10|12.34|4.87||",
                                "3||梁|L1|1|C25|625||4|25.00|96.25||",
                                "4|2层|梁|L1|1|C25|625||4|25.00|96.25||",
                            }));
  // The row of 1234 mm shows 123 cm; the grade cell is painted with its symbol.
  EXPECT_EQ(page.rows[1].Cell(6).text, "A8");
  EXPECT_EQ(page.rows[1].Cell(6).kind, kGradeCellKind);
  EXPECT_EQ(page.rows[1].Cell(8).kind, kShapeCellKind);
  EXPECT_DOUBLE_EQ(*page.rows[1].Cell(10).number, 12.34);
  ASSERT_TRUE(page.total);
  EXPECT_EQ(page.total->text, "本页小记(kg): 268.41");
  EXPECT_EQ(page.total->column, 11);
}

// Grouping compares without letter case and starts anew on every page.
TEST(CuttingList, GroupingShowsRepeatedTextsOncePerPage) {
  SwitchesScope scope;
  TablesFixture fixture;
  TGjylbList rows;
  AddBarRows(rows, {{"1层", "柱", "KZ1"}, {"1层", "柱", "kz1"}, {"1层", "柱", "KZ2", 3}, {"1层", "梁", "KZ2", 3}});
  for (int i = 0; i < 20; ++i) AddBarRows(rows, {{"1层", "梁", "KZ2", 3}});
  TGjylTable table;
  table.SetProject(&fixture.project);
  table.SetList(&rows);
  const int32_t perPage = table.Layout().RowsPerPage;
  ASSERT_LT(perPage, rows.Count());
  auto groupCells = [](const ReportRow& row) {
    return row.Cell(2).text + "|" + row.Cell(3).text + "|" + row.Cell(4).text + "|" + row.Cell(5).text;
  };
  const ReportPage first = table.BuildPage(1);
  EXPECT_EQ(groupCells(first.rows[0]), "1层|柱|KZ1|1");
  EXPECT_EQ(groupCells(first.rows[1]), "|||");
  EXPECT_EQ(groupCells(first.rows[2]), "||KZ2|3");
  EXPECT_EQ(groupCells(first.rows[3]), "|梁|KZ2|3");  // a new class shows the component again
  EXPECT_EQ(groupCells(first.rows[4]), "|||");
  EXPECT_EQ(groupCells(table.BuildPage(2).rows[0]), "1层|梁|KZ2|3");
}

// Without switches the grouping columns are gone; the others keep their
// order.  Without a project a page has no rows; a project file's rows are
// numbered by their place in the list.
TEST(CuttingList, SwitchesOffAndMissingProject) {
  SwitchesScope scope;
  FormatSwitches() = {false, false, false, false, false, false};
  TablesFixture fixture;
  TGjylTable table;
  table.SetList(&fixture.bars);
  EXPECT_EQ(table.GetPageCount(), 1);
  EXPECT_TRUE(table.BuildPage(1).rows.empty());
  table.SetProject(&fixture.project);
  EXPECT_EQ(RowTexts(table.BuildPage(1))[1], "2|A8|123||10|4.87");
}

// After a recalculation the same list holds other rows: setting it again
// counts the pages anew.
TEST(CuttingList, SettingTheSameListAgainRecountsThePages) {
  TablesFixture fixture;
  TGjylTable table;
  table.SetProject(&fixture.project);
  table.SetList(&fixture.bars);
  ASSERT_EQ(table.GetPageCount(), 1);
  ASSERT_EQ(table.Layout().RowsPerPage, 19);
  for (int i = 0; i < 16; ++i) AddBarRows(fixture.bars, {{"3层", "板", "B1"}});
  table.SetList(&fixture.bars);
  EXPECT_EQ(table.RowCount(), 20);
  EXPECT_EQ(table.GetPageCount(), 2);
}

// Layout on the portrait page without a printer: design row 680 -> 120,
// caption row 400 -> 71, the frame two caption rows below the margin.
TEST(CuttingList, FrameSitsTwoCaptionRowsBelowTheMargin) {
  TGjylTable table;
  const TShowedTable& layout = table.Layout();
  EXPECT_EQ(layout.RowHeight, 120);
  EXPECT_EQ(layout.HeadHeight, 71);
  EXPECT_EQ(layout.Left, 88);
  EXPECT_EQ(layout.Top, 88 + 142);
  EXPECT_EQ(layout.FirstRowY, 230 + 71);
  EXPECT_EQ(layout.RowsPerBlock, (2775 - 176 - 301) / 120);
}

TEST(BarShapePlacement, FitsScalesAndAligns) {
  struct Case {
    ShapeBounds bounds;
    ColumnAlign align;
    Extended scale;
    LogicalPoint topLeft, bottomRight;  // of the bounds on the page
  };
  const LogicalRect inner{100, 200, 300, 250};  // 200 x 50
  const Case cases[] = {
      {{0, 0, 1000, 100}, ColumnAlign::Centre, 5, {100, 215}, {300, 235}},  // width decides
      {{0, 0, 100, 100}, ColumnAlign::Centre, 2, {175, 200}, {225, 250}},   // height decides
      {{0, 0, 100, 100}, ColumnAlign::Left, 2, {100, 200}, {150, 250}},
      {{0, 0, 100, 100}, ColumnAlign::Right, 2, {250, 200}, {300, 250}},
      {{-50, -20, 50, 80}, ColumnAlign::Left, 2, {100, 200}, {150, 250}},   // y up: top at the top
  };
  for (const Case& c : cases) {
    const std::optional<ShapePlacement> at = PlaceShape(c.bounds, inner, c.align);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->scale, c.scale);
    EXPECT_EQ(at->ToPage(c.bounds.left, c.bounds.top), c.topLeft);
    EXPECT_EQ(at->ToPage(c.bounds.right, c.bounds.bottom), c.bottomRight);
  }
  EXPECT_FALSE(PlaceShape({0, 0, 0, 0}, inner, ColumnAlign::Left));
  EXPECT_FALSE(PlaceShape({0, 0, 10, 10}, {0, 0, 0, 10}, ColumnAlign::Left));
}

// A figure of a bar: a line from its lower left to its upper right corner.
class DiagonalShape : public BarShape {
 public:
  ShapeBounds Bounds() const override { return {0, 0, 400, 100}; }
  void Paint(Canvas& canvas, const ShapePlacement& at) const override {
    canvas.Line(at.ToPage(0, 0), at.ToPage(400, 100));
  }
};

class DiagonalSource : public BarShapeSource {
 public:
  std::unique_ptr<BarShape> ShapeOf(const TGjCustomProject*, const TGjylbEntry& row) const override {
    if (row.Gh() == 1) return nullptr;  // not in the library
    return std::make_unique<DiagonalShape>();
  }
};

TEST(CuttingList, PaintedPageMatchesTheRecordedFixture) {
  SwitchesScope scope;
  TablesFixture fixture;
  DiagonalSource shapes;
  TGjylTable table;
  table.SetProject(&fixture.project);
  table.SetPrintDate("2024-05-06");
  table.SetShapeSource(&shapes);
  table.SetList(&fixture.bars);
  RecordingCanvas canvas;
  table.RenderPage(canvas);

  const std::filesystem::path fixtureFile = std::filesystem::path(VORNAK_TEST_DATA) / "cutting_list_page.txt";
  if (std::getenv("VORNAK_UPDATE_FIXTURES")) std::ofstream(fixtureFile, std::ios::binary) << canvas.Text();
  EXPECT_EQ(canvas.Text(), test::ReadFileBytes(fixtureFile.string()));

  auto has = [&](const std::string& line) {
    return std::find(canvas.Lines().begin(), canvas.Lines().end(), line) != canvas.Lines().end();
  };
  const TShowedTable& layout = table.Layout();
  const int32_t right = layout.Left + layout.BlockWidth();
  EXPECT_TRUE(has("rectangle (88,230," + std::to_string(right) + "," + std::to_string(layout.Bottom()) + ")"));
  EXPECT_TRUE(has("text (970,88) \"钢筋配筋表\""));
  EXPECT_TRUE(has("text (1853,183) \"计算项目:配筋表\""));
  EXPECT_TRUE(has("text (88,183) \"工程名称:示例大厦\""));
  // Three rows of the shape column get the diagonal; the grade A row none.
  const LogicalRect shape = TRVCustomTable::CellRect(layout, 8, 1, 0);
  int diagonals = 0;
  for (const std::string& line : canvas.Lines())
    if (line.starts_with("line (" + std::to_string(shape.left + layout.Column(8).HPad))) ++diagonals;
  EXPECT_EQ(diagonals, 3);
  EXPECT_TRUE(has("text (1853," + std::to_string(layout.Bottom() + 15) + ") \"本页小记(kg): 268.41\""));
}

}  // namespace
}  // namespace vornak
