// Layout and pagination of a table on the printable page.
#include <gtest/gtest.h>

#include "drawing/drawing_services.h"
#include "test_printer.h"
#include "test_table.h"

namespace vornak {
namespace {

using test::NumberedEntries;
using test::TenthMmPrinter;
using test::TestTableOptions;
using test::TTestTable;

TEST(TableLayout, PortraitPageWithoutPrinter) {
  TTestTable table;
  auto entries = NumberedEntries(1);
  table.SetEntries(&entries);
  const TShowedTable& layout = table.Layout();
  EXPECT_EQ(table.PageExtent(), (PageExtentSize{1941, 2775}));
  EXPECT_EQ(table.Scale(), 1941.0L / 11000);
  EXPECT_EQ(layout.BlockWidth(), 1765);
  EXPECT_EQ(layout.Left, 88);
  EXPECT_EQ(layout.BlockGap, 124);
  EXPECT_EQ(layout.BlockX, std::vector<int32_t>{88});
  EXPECT_EQ(layout.RowHeight, 48);
  EXPECT_EQ(layout.HeadHeight, 72);
  EXPECT_EQ(layout.Top, 232);
  EXPECT_EQ(layout.FirstRowY, 304);
  EXPECT_EQ(layout.RowsPerBlock, 47);
  EXPECT_EQ(layout.RowsPerPage, 47);
  for (const TReportColumn& column : layout.Columns) {
    EXPECT_EQ(column.HPad, 3);  // 15 reference units
    EXPECT_EQ(column.VPad, 3);
  }

  table.SetDesignRowHeight(680);
  EXPECT_EQ(table.Layout().RowHeight, 120);
}

TEST(TableLayout, ColumnWeightsShareTheBlockWidthExactly) {
  TTestTable table;
  const TShowedTable& layout = table.Layout();
  std::vector<int32_t> widths;
  for (const TReportColumn& column : layout.Columns) widths.push_back(column.Width);
  // 882.5 rounds to the even 882; the last column takes the rest.
  EXPECT_EQ(widths, (std::vector<int32_t>{106, 424, 882, 247, 106}));
  EXPECT_EQ(layout.ColX, (std::vector<int32_t>{0, 106, 530, 1412, 1659, 1765}));
}

TEST(TableLayout, WeightsThatAddUpToNothingShareTheWidthEqually) {
  TTestTable table(TestTableOptions{.weights = {0, 0, 0}});
  EXPECT_EQ(table.Layout().ColX, (std::vector<int32_t>{0, 588, 1176, 1765}));
}

TEST(TableLayout, TableWithoutColumnsHasAnEmptyBlock) {
  TTestTable table(TestTableOptions{.weights = {}});
  auto entries = NumberedEntries(3);
  table.SetEntries(&entries);
  EXPECT_EQ(table.Layout().ColCount(), 0);
  EXPECT_EQ(table.Layout().ColX, std::vector<int32_t>{0});
  EXPECT_EQ(table.GetPageCount(), 1);
}

// 499 reference units make rows of 88, 24 to a page.
struct PageCountCase {
  int64_t entries;
  bool totalsRow;
  int pages;
  int currentPage;
};

TEST(TablePagination, PagesHoldRowsPerPageRows) {
  const PageCountCase cases[] = {
      {25, false, 2, 1}, {24, false, 1, 1}, {0, false, 0, 0}, {48, false, 2, 1}, {49, false, 3, 1},
      // The totals row counts only where it is drawn: from two entries on.
      {23, true, 1, 1}, {24, true, 2, 1}, {1, true, 1, 1}, {0, true, 0, 0},
  };
  for (const PageCountCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.entries << " entries, totals row " << c.totalsRow);
    TTestTable table(TestTableOptions{.totalsRow = c.totalsRow});
    table.SetDesignRowHeight(499);
    auto entries = NumberedEntries(c.entries);
    table.SetEntries(&entries);
    ASSERT_EQ(table.Layout().RowsPerPage, 24);
    EXPECT_EQ(table.GetPageCount(), c.pages);
    EXPECT_EQ(table.GetCurrentPage(), c.currentPage);
  }
}

TEST(TablePagination, TotalsRowAfterAFullPageOpensThePageAfter) {
  TTestTable table(TestTableOptions{.totalsRow = true});
  auto entries = NumberedEntries(47);
  table.SetEntries(&entries);
  ASSERT_EQ(table.GetPageCount(), 2);
  ReportPage second = table.BuildPage(2);
  ASSERT_EQ(second.rows.size(), 1u);
  EXPECT_TRUE(second.rows[0].totals);
  EXPECT_EQ(second.rows[0].index, 47);
  EXPECT_EQ(second.rows[0].Cell(1).text, "  总计:");
}

TEST(TablePagination, SettingTheSameListAgainCountsItsRowsAnew) {
  TTestTable table;
  auto entries = NumberedEntries(10);
  table.SetEntries(&entries);
  EXPECT_EQ(table.GetPageCount(), 1);
  entries = NumberedEntries(100);
  table.SetEntries(&entries);
  EXPECT_EQ(table.RowCount(), 100);
  EXPECT_EQ(table.GetPageCount(), 3);
}

TEST(TablePagination, RowsGoneFromTheListAreNotRead) {
  TTestTable table;
  auto entries = NumberedEntries(10);
  table.SetEntries(&entries);
  entries.resize(4);  // the list shrank without the table being told
  EXPECT_EQ(table.BuildPage(1).rows.size(), 4u);
}

TEST(TablePagination, SelectPageKeepsWithinThePages) {
  TTestTable table;
  auto entries = NumberedEntries(100);
  table.SetEntries(&entries);
  for (int page : {0, 4, -1}) {
    table.SelectPage(page);
    EXPECT_EQ(table.GetCurrentPage(), 1) << page;
  }
  table.SelectPage(3);
  EXPECT_EQ(table.GetCurrentPage(), 3);
  EXPECT_EQ(table.BuildPage(3).firstRow, 94);
  EXPECT_EQ(table.BuildPage(3).rows.size(), 6u);
  table.SetEntries(&entries);
  EXPECT_EQ(table.GetCurrentPage(), 1);  // every rebuild shows page 1
}

TEST(TablePageExtent, LandscapeWithoutPrinterKeepsTheRowHeight) {
  TTestTable table;
  table.SetOrientation(1);
  EXPECT_EQ(table.PageExtent(), (PageExtentSize{2825, 1891}));
  EXPECT_EQ(table.Scale(), 2825.0L / 11000);
  EXPECT_EQ(table.Layout().RowHeight, 48);
  EXPECT_EQ(table.Layout().BlockWidth(), 2568);
}

struct PrinterCase {
  const char* what;
  TenthMmPrinter printer;
  PageOrientation orientation;
  PageExtentSize extent;
};

TEST(TablePageExtent, FollowsThePrinter) {
  const PrinterCase cases[] = {
      {"A4 with offsets", TenthMmPrinter(2100, 2970, 50, 40), PageOrientation::Portrait, {2000, 2840}},
      {"turned to the document", TenthMmPrinter(2100, 2970, 50, 40), PageOrientation::Landscape, {2890, 1950}},
      {"offsets leave nothing", TenthMmPrinter(2100, 2970, 1100, 0), PageOrientation::Portrait, {1941, 2775}},
      {"height leaves nothing", TenthMmPrinter(40, 50), PageOrientation::Portrait, {1941, 2775}},
  };
  for (const PrinterCase& c : cases) {
    SCOPED_TRACE(c.what);
    TenthMmPrinter printer = c.printer;
    PrinterScope scope(printer);
    TTestTable table;
    table.SetOrientation(static_cast<uint8_t>(c.orientation));
    EXPECT_EQ(table.PageExtent(), c.extent);
  }
}

TEST(TablePageExtent, APageTooSmallForOneRowStillShowsOneRowAPage) {
  TenthMmPrinter printer(250, 300);
  PrinterScope scope(printer);
  TTestTable table;
  auto entries = NumberedEntries(5);
  table.SetEntries(&entries);
  EXPECT_EQ(table.Layout().RowsPerBlock, 1);
  EXPECT_EQ(table.GetPageCount(), 5);
  EXPECT_EQ(table.BuildPage(5).rows.size(), 1u);
}

TEST(TablePageExtent, PaintHookTakesANewPrinter) {
  TTestTable table;
  TenthMmPrinter printer(2100, 2970);
  PrinterScope scope(printer);
  EXPECT_EQ(table.PageExtent().width, 1941);
  table.PaintHook();
  EXPECT_EQ(table.PageExtent(), (PageExtentSize{2100, 2920}));
  EXPECT_EQ(table.Scale(), 2100.0L / 11000);
}

TEST(TableSettings, CalcItemSurvivesARebuild) {
  TTestTable table;
  EXPECT_EQ(table.CalcItem(), "测试项目");
  table.SetCalcItem("1层");
  table.SetOrientation(1);
  EXPECT_EQ(table.CalcItem(), "1层");
}

TEST(TableSettings, BadDesignSizesAreIgnored) {
  TTestTable table;
  table.SetDesignRowHeight(0);
  table.SetMargin(-1);
  EXPECT_EQ(table.DesignRowHeight(), 270);
  EXPECT_EQ(table.Margin(), 500);
  table.SetMargin(0);
  EXPECT_EQ(table.Layout().Left, 0);
  EXPECT_EQ(table.Scale(), 1941.0L / 10000);
}

}  // namespace
}  // namespace vornak
