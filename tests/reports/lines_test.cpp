// Finding and dragging a table's column boundaries and row lines, by hand
// and through the report tool.
#include <gtest/gtest.h>

#include "drawing/doc_view.h"
#include "reports/report_texts.h"
#include "reports/report_tool.h"
#include "test_table.h"

namespace vornak {
namespace {

using test::NumberedEntries;
using test::TTestTable;

// The portrait page without printer: block at x 88, boundaries at
// 88 + {0, 106, 530, 1412, 1659, 1765}; frame from y 232 to 2560, caption
// row to 304, rows of 48.
struct TableLines : ::testing::Test {
  void SetUp() override { table.SetEntries(&entries); }
  std::vector<int32_t> Widths() const {
    std::vector<int32_t> widths;
    for (const TReportColumn& column : table.Layout().Columns) widths.push_back(column.Width);
    return widths;
  }
  std::vector<test::TestEntry> entries = NumberedEntries(100);
  TTestTable table;
};

TEST_F(TableLines, LineAtPointCatchesWithinTwoUnits) {
  struct Case {
    LogicalPoint p;
    ReportLine line;
  };
  const Case cases[] = {
      {{194, 380}, ReportLine::Column}, {{192, 380}, ReportLine::Column}, {{196, 380}, ReportLine::Column},
      {{191, 380}, ReportLine::None},   {{197, 380}, ReportLine::None},
      {{194, 232}, ReportLine::None},  // on the frame's top edge: above the columns
      {{194, 233}, ReportLine::Column}, {{1853, 380}, ReportLine::Column},  // the outer right edge
      {{300, 352}, ReportLine::Row},    {{300, 350}, ReportLine::Row},    {{300, 354}, ReportLine::Row},
      {{300, 349}, ReportLine::None},   {{300, 355}, ReportLine::None},
      {{88, 352}, ReportLine::None},    {{89, 352}, ReportLine::Row},    {{1853, 400}, ReportLine::Column},
      {{300, 2560}, ReportLine::Row},   // the frame's bottom line
      {{300, 304}, ReportLine::None},   // the caption row's lower edge is no row line
  };
  for (const Case& c : cases)
    EXPECT_EQ(table.LineAtPoint(c.p), c.line) << "(" << c.p.x << "," << c.p.y << ")";
}

TEST_F(TableLines, LineSpansReachAcrossTheFrame) {
  EXPECT_EQ(table.ColumnLineSpan(196), (LineReach{232, 2560}));
  EXPECT_EQ(table.ColumnLineSpan(197), std::nullopt);
  EXPECT_EQ(table.RowLineSpan(354), (LineReach{88, 1853}));
  EXPECT_EQ(table.RowLineSpan(355), std::nullopt);
}

TEST_F(TableLines, DraggingABoundaryMovesWidthBetweenItsTwoColumns) {
  LogicalRect area = table.DragLine({194, 380}, {214, 390}, ReportLine::Column);
  EXPECT_EQ(Widths(), (std::vector<int32_t>{126, 404, 882, 247, 106}));
  EXPECT_EQ(table.Layout().ColX, (std::vector<int32_t>{0, 126, 530, 1412, 1659, 1765}));
  EXPECT_EQ(table.Layout().RowHeight, 48);  // only the column was grabbed
  EXPECT_EQ(area, (LogicalRect{88, 0, 1853, 2560}));
}

TEST_F(TableLines, ColumnsNeverBecomeFiveUnitsOrNarrower) {
  struct Case {
    LogicalPoint from, to;
    std::vector<int32_t> widths;
  };
  const Case cases[] = {
      {{194, 380}, {93, 380}, {106, 424, 882, 247, 106}},    // the first column would be 5
      {{194, 380}, {94, 380}, {6, 524, 882, 247, 106}},
      {{194, 380}, {613, 380}, {106, 424, 882, 247, 106}},   // the second would be 5
      {{1853, 380}, {1800, 380}, {106, 424, 882, 247, 106}},  // the outer edge stays
      {{194, 380}, {194, 380}, {106, 424, 882, 247, 106}},   // no move
  };
  for (const Case& c : cases) {
    TTestTable fresh;
    fresh.SetEntries(&entries);
    fresh.DragLine(c.from, c.to, ReportLine::Column);
    std::vector<int32_t> widths;
    for (const TReportColumn& column : fresh.Layout().Columns) widths.push_back(column.Width);
    EXPECT_EQ(widths, c.widths) << c.from.x << " -> " << c.to.x;
  }
}

TEST_F(TableLines, DraggingARowLineRepaginatesKeepingWidthsAndPaddings) {
  table.DragLine({194, 380}, {214, 380}, ReportLine::Column);
  table.SelectPage(2);
  table.DragLine({300, 352}, {300, 364}, ReportLine::Row);
  const TShowedTable& layout = table.Layout();
  EXPECT_EQ(layout.RowHeight, 60);
  EXPECT_EQ(table.DesignRowHeight(), 340);
  EXPECT_EQ(layout.HeadHeight, 90);
  EXPECT_EQ(layout.Top, 268);
  EXPECT_EQ(layout.FirstRowY, 358);
  EXPECT_EQ(layout.RowsPerBlock, 37);
  EXPECT_EQ(table.GetPageCount(), 3);
  EXPECT_EQ(table.GetCurrentPage(), 1);
  EXPECT_EQ(Widths(), (std::vector<int32_t>{126, 404, 882, 247, 106}));
  // A second drag paginates again; the paddings keep their page size.
  table.DragLine({300, 418}, {300, 408}, ReportLine::Row);
  EXPECT_EQ(table.Layout().RowHeight, 50);
  for (const TReportColumn& column : table.Layout().Columns) EXPECT_EQ(column.HPad, 3);
}

TEST_F(TableLines, RowsNeverBecomeFiveUnitsOrLower) {
  table.DragLine({300, 352}, {300, 309}, ReportLine::Row);
  EXPECT_EQ(table.Layout().RowHeight, 48);
  table.DragLine({300, 352}, {300, 310}, ReportLine::Row);
  EXPECT_EQ(table.Layout().RowHeight, 6);
}

TEST_F(TableLines, ADraggedRowHeightSurvivesARebuildOnEitherPage) {
  for (uint8_t orientation : {0, 1}) {
    TTestTable fresh;
    fresh.SetOrientation(orientation);
    fresh.SetEntries(&entries);
    const TShowedTable& layout = fresh.Layout();
    const int32_t line = layout.FirstRowY + layout.RowHeight;
    fresh.DragLine({300, line}, {300, line + 12}, ReportLine::Row);
    ASSERT_EQ(fresh.Layout().RowHeight, 60);
    fresh.SetEntries(&entries);
    EXPECT_EQ(fresh.Layout().RowHeight, 60) << "orientation " << int{orientation};
  }
}

// A view with the identity mapping that remembers what the tool asked of it.
class RecordingView : public TDocView {
 public:
  void InvalidateDeviceRect(const DeviceRect& rect) override { invalidated.push_back(rect); }
  void SetCursor(ToolCursor c) override { cursor = c; }
  std::vector<DeviceRect> invalidated;
  ToolCursor cursor = ToolCursor::Unchanged;
};

TEST_F(TableLines, ReportToolDragsTheGrabbedLine) {
  RecordingView view;
  view.SetDocument(&table);
  view.SetTool(report_texts::kTableToolName);
  ASSERT_NE(dynamic_cast<TReportTool*>(view.CurrentTool()), nullptr);

  view.MouseMove(0, {194, 380});
  EXPECT_EQ(view.cursor, ToolCursor::ColumnSplit);
  view.MouseMove(0, {300, 352});
  EXPECT_EQ(view.cursor, ToolCursor::RowSplit);
  view.MouseMove(0, {300, 380});
  EXPECT_EQ(view.cursor, ToolCursor::Arrow);
  EXPECT_TRUE(view.invalidated.empty());

  view.MouseDown(MouseButton::Left, shift::kLeft, {194, 380});
  EXPECT_EQ(view.CurrentTool()->DragState(), 3);
  view.MouseMove(shift::kLeft, {195, 381});  // one unit: not yet a move
  EXPECT_EQ(Widths()[0], 106);
  view.MouseMove(shift::kLeft, {204, 381});
  EXPECT_EQ(Widths()[0], 116);
  view.MouseMove(shift::kLeft, {206, 381});
  EXPECT_EQ(Widths()[0], 118);
  EXPECT_EQ(view.invalidated.size(), 4u);
  EXPECT_EQ(view.invalidated.back(), (DeviceRect{88, 0, 1853, 2560}));
  view.MouseUp(MouseButton::Left, 0, {206, 381});
  EXPECT_EQ(view.CurrentTool()->DragState(), 0);
  view.MouseMove(0, {250, 381});
  EXPECT_EQ(Widths()[0], 118);
}

TEST_F(TableLines, ReportToolOnAPlainDocumentDoesNothing) {
  TDocument plain;
  plain.RegisterTool(report_texts::kTableToolName, "", std::make_unique<TReportTool>());
  RecordingView view;
  view.SetDocument(&plain);
  view.SetTool(report_texts::kTableToolName);
  view.MouseDown(MouseButton::Left, 0, {194, 380});
  view.MouseMove(0, {250, 380});
  EXPECT_EQ(view.CurrentTool()->DragState(), 0);
  EXPECT_TRUE(view.invalidated.empty());
}

}  // namespace
}  // namespace vornak
