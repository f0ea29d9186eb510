// Painting a table page through the canvas: header, frame, captions, cells
// and the page total, compared as the recording canvas writes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "drawing/doc_view.h"
#include "drawing/recording_canvas.h"
#include "test_table.h"

namespace vornak {
namespace {

using test::NumberedEntries;
using test::TestEntry;
using test::TestTableOptions;
using test::TTestTable;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void PrepareHeader(TTestTable& table) {
  table.SetProjectName("示例工程");
  table.SetClient("建设方");
  table.SetAuthor("张工");
  table.SetPrintDate("2024-05-06");
}

std::vector<std::string> LinesStartingWith(const RecordingCanvas& canvas, std::string_view start) {
  std::vector<std::string> lines;
  for (const std::string& line : canvas.Lines())
    if (line.starts_with(start)) lines.push_back(line);
  return lines;
}

bool Has(const RecordingCanvas& canvas, const std::string& line) {
  return std::find(canvas.Lines().begin(), canvas.Lines().end(), line) != canvas.Lines().end();
}

TEST(TablePainting, PageMatchesTheRecordedFixture) {
  TTestTable table(TestTableOptions{.pageTotals = true});
  PrepareHeader(table);
  std::vector<TestEntry> entries = {{"柱KZ1", "上部", 4, 12.5}, {"梁L1", "", 2, 3.25}};
  table.SetEntries(&entries);
  RecordingCanvas canvas;
  table.RenderPage(canvas);

  const std::filesystem::path fixture = std::filesystem::path(VORNAK_TEST_DATA) / "page_recording.txt";
  if (std::getenv("VORNAK_UPDATE_FIXTURES")) std::ofstream(fixture, std::ios::binary) << canvas.Text();
  EXPECT_EQ(canvas.Text(), ReadFile(fixture));

  // The numbers of the fixture that matter, by hand.
  EXPECT_TRUE(Has(canvas, "fill (0,0,1941,2775)"));
  EXPECT_TRUE(Has(canvas, "rectangle (88,232,1853,2560)"));
  EXPECT_TRUE(Has(canvas, "line (88,304)-(1853,304)"));   // under the captions
  EXPECT_TRUE(Has(canvas, "line (88,352)-(1853,352)"));   // the first row line
  EXPECT_TRUE(Has(canvas, "line (194,232)-(194,2560)"));  // the first column line
  EXPECT_EQ(LinesStartingWith(canvas, "line").size(), 46u + 1 + 4);
  EXPECT_TRUE(Has(canvas, "text (88,184) \"工程名称:示例工程\""));
  EXPECT_TRUE(Has(canvas, "text (1853,136) \"第 1 页共 1 页\""));
  EXPECT_TRUE(Has(canvas, "text (88,2566) \"编制人: 张工\""));
  EXPECT_TRUE(Has(canvas, "text (88,2614) \"打印日期: 2024-05-06\""));
  // Cells: font 36, ASCII 18 wide; centred, left and right in their paddings.
  EXPECT_TRUE(Has(canvas, "text (132,307) \"1\""));
  EXPECT_TRUE(Has(canvas, "text (197,307) \"柱KZ1\""));
  EXPECT_TRUE(Has(canvas, "text (1726,307) \"4\""));
  EXPECT_TRUE(Has(canvas, "text (1778,355) \"3.25\""));
  EXPECT_TRUE(Has(canvas, "text (1853,2566) \"本页小记(kg): 15.75\""));
}

TEST(TablePainting, PageWithoutRowsShowsFrameAndCaptionsOnly) {
  TTestTable table;
  RecordingCanvas canvas;
  table.RenderPage(canvas);
  EXPECT_TRUE(Has(canvas, "text (1853,136) \"第 0 页共 0 页\""));
  EXPECT_TRUE(Has(canvas, "rectangle (88,232,1853,2560)"));
  EXPECT_TRUE(Has(canvas, "text (141,247) \"序号\""));
  EXPECT_EQ(LinesStartingWith(canvas, "text").size(), 7u + 6);  // header, captions
}

// The notice stands left in the header, in red, on every page.
TEST(TablePainting, TheNoticeIsPaintedInTheHeader) {
  TTestTable table;
  table.SetNotice("部分构件未计算: 2 个构件");
  RecordingCanvas canvas;
  table.RenderPage(canvas);
  const std::vector<std::string>& lines = canvas.Lines();
  const auto text = std::find(lines.begin(), lines.end(), "text (88,136) \"部分构件未计算: 2 个构件\"");
  ASSERT_NE(text, lines.end());
  const auto font = std::find_if(std::make_reverse_iterator(text), lines.rend(),
                                 [](const std::string& line) { return line.starts_with("font "); });
  ASSERT_NE(font, lines.rend());
  EXPECT_NE(font->find("color=clRed"), std::string::npos) << *font;
  EXPECT_EQ(LinesStartingWith(canvas, "text").size(), 7u + 6 + 1);
}

TEST(TablePainting, ColumnsNarrowerThanTheirPaddingsShowNothing) {
  // Widths 0 and 6 leave no room inside paddings of 3.
  TTestTable table(TestTableOptions{.weights = {1, 34, 9965}});
  std::vector<TestEntry> entries = {{"名", "备", 1, 1}};
  table.SetEntries(&entries);
  ASSERT_EQ(table.Layout().ColX, (std::vector<int32_t>{0, 0, 6, 1765}));
  RecordingCanvas canvas;
  table.RenderPage(canvas);
  std::vector<std::string> cells;
  for (const std::string& line : LinesStartingWith(canvas, "text ("))
    if (line.find(",307)") != std::string::npos) cells.push_back(line);
  EXPECT_EQ(cells, std::vector<std::string>{"text (97,307) \"备\""});
}

TEST(TablePainting, TextWiderThanItsCellIsWrappedAndClipped) {
  TTestTable table;
  std::vector<TestEntry> entries = {{"件", "", 123456789012345, 1}};
  for (int i = 0; i < 30; ++i) entries[0].remark += "钢";
  table.SetEntries(&entries);
  RecordingCanvas canvas;
  table.RenderPage(canvas);
  // Remark column: 618 .. 1500, inner 621 .. 1497 x 307 .. 349; 24 characters a line.
  std::string first;
  for (int i = 0; i < 24; ++i) first += "钢";
  EXPECT_TRUE(Has(canvas, "clip (621,307,1497,349)"));
  EXPECT_TRUE(Has(canvas, "text (621,307) \"" + first + "\""));
  EXPECT_TRUE(Has(canvas, "text (621,343) \"钢钢钢钢钢钢\""));
  // A right-aligned number wider than its cell starts at the left padding.
  EXPECT_TRUE(Has(canvas, "clip (1503,307,1744,349)"));
  EXPECT_TRUE(Has(canvas, "text (1503,307) \"123456789012345\""));
  EXPECT_EQ(canvas.SavedDepth(), 0u);
}

TEST(TablePainting, DocumentPaintShowsTheCurrentPage) {
  TTestTable table;
  auto entries = NumberedEntries(100);
  table.SetEntries(&entries);
  table.SelectPage(2);
  TDocView view;
  RecordingCanvas canvas;
  table.Paint(canvas, view, {});
  EXPECT_TRUE(Has(canvas, "text (1853,136) \"第 2 页共 3 页\""));
  EXPECT_TRUE(Has(canvas, "text (123,307) \"48\""));
  EXPECT_TRUE(Has(canvas, "text (197,307) \"件48\""));
}

}  // namespace
}  // namespace vornak
