// The PDF writer: the canvas on a PDF page (text that cairo would refuse,
// shapes with nothing to draw, arcs and their direction, text extents) and
// a table's printed pages as a file, read back with poppler's tools.
#include <gtest/gtest.h>

#include <fstream>

#include "drawing/canvas.h"
#include "persist/containers/container_errors.h"
#include "reports/pdf/pdf_document.h"
#include "reports/pdf/valid_utf8.h"
#include "reports/pdf_export.h"
#include "support/pdf_tools.h"
#include "support/scratch_dir.h"
#include "test_table.h"

namespace vornak {
namespace {

using test::NumberedEntries;
using test::ScratchDir;
using test::TTestTable;
using test::WithoutSpaces;

std::string Saved(const ScratchDir& dir, const std::string& name, const std::string& bytes) {
  const std::string path = (dir / name).string();
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

Font FontOf(int32_t height) {
  Font font;
  font.height = height;
  return font;
}

TEST(ValidUtf8, KeepsValidTextAndReplacesEveryBadByte) {
  const std::string bad = "\xEF\xBF\xBD";
  const std::pair<std::string_view, std::string> cases[] = {
      {"钢筋 KZ1 \xF0\x9F\x98\x80", "钢筋 KZ1 \xF0\x9F\x98\x80"},
      {"\xC0\xAF", bad + bad},                 // overlong "/"
      {"\xED\xA0\x80", bad + bad + bad},      // a surrogate
      {"\xF4\x90\x80\x80", bad + bad + bad + bad},  // beyond U+10FFFF
      {"a\xE9\x92", "a" + bad + bad},         // cut short at the end
      {"\xE9\x92" "a", bad + bad + "a"},      // cut short before a letter
      {std::string_view("a\0b", 3), "a" + bad + "b"},
  };
  for (const auto& [text, valid] : cases) EXPECT_EQ(ValidUtf8(text), valid) << text;
}

// One device pixel is 1/720 inch; the page is rendered at 72 dpi, so ten
// pixels make one picture pixel.
TEST(PdfDocument, BadTextAndEmptyShapesLeaveTheDocumentWhole) {
  ScratchDir dir;
  PdfDocument pdf({2100, 2970});
  Canvas& canvas = pdf.PageCanvas();
  canvas.SetFont(FontOf(-100));
  canvas.TextOut({200, 200}, "\xFF\xFE坏\xE4\xB8");  // cairo refuses invalid UTF-8 for good
  canvas.TextOut({200, 400}, std::string_view("前\0后", 7));
  canvas.Ellipse({500, 500, 500, 900});
  canvas.Arc({500, 500, 500, 500}, {0, 0}, {1, 1});
  canvas.RoundRect({500, 500, 900, 500}, 50, 50);
  canvas.Polygon({});
  canvas.SetBrush(Brush{kBlack, BrushStyle::DiagCross});
  canvas.SetPen(Pen{.style = PenStyle::DashDot});
  canvas.Rectangle({200, 2500, 800, 2900});
  canvas.InvertRect({200, 2500, 400, 2600});
  canvas.SetBrush(Brush{kWhite, BrushStyle::Clear});
  canvas.SetPen(Pen{.width = 20});
  // Equal radials: the whole ellipse; right to top, counter-clockwise on
  // the page: its upper right quarter only.
  canvas.Arc({1000, 1000, 2000, 2000}, {2000, 1500}, {2000, 1500});
  canvas.Arc({3000, 1000, 4000, 2000}, {4000, 1500}, {3500, 1000});
  canvas.TextOut({200, 600}, "完好");
  const std::string path = Saved(dir, "shapes.pdf", pdf.Finish());

  const std::string text = WithoutSpaces(test::PdfPageText(path, 1));
  EXPECT_NE(text.find("完好"), std::string::npos) << text;
  EXPECT_NE(text.find("坏"), std::string::npos) << text;
  EXPECT_NE(text.find("前"), std::string::npos) << text;

  const test::GreyPicture page = test::PdfPageGrey(path, 1, 72);
  ASSERT_GT(page.width, 400);
  // The whole ellipse: its left, right, top and bottom.
  EXPECT_GT(page.DarkPixels(98, 145, 103, 155), 0);
  EXPECT_GT(page.DarkPixels(197, 145, 202, 155), 0);
  EXPECT_GT(page.DarkPixels(145, 98, 155, 103), 0);
  EXPECT_GT(page.DarkPixels(145, 197, 155, 202), 0);
  // The quarter: up and right of its centre, nothing left or below.
  EXPECT_GT(page.DarkPixels(383, 112, 388, 118), 0);
  EXPECT_EQ(page.DarkPixels(297, 145, 303, 155), 0);
  EXPECT_EQ(page.DarkPixels(345, 197, 355, 203), 0);
}

TEST(PdfDocument, TextExtentsFollowTheFontAndItsCharacters) {
  PdfDocument pdf({2100, 2970});
  Canvas& canvas = pdf.PageCanvas();
  canvas.SetFont(FontOf(-100));  // a character height of 100 pixels
  const TextSize han = canvas.TextExtent("中");
  EXPECT_NEAR(han.cx, 100, 5);
  EXPECT_GT(han.cy, 100);  // ascent and descent exceed the character height
  EXPECT_LT(canvas.TextExtent("1").cx, han.cx);
  EXPECT_EQ(canvas.TextExtent("中中").cx, 2 * han.cx);
  canvas.SetFont(FontOf(100));  // a cell height of 100
  EXPECT_NEAR(canvas.TextExtent("中").cy, 100, 2);
}

TEST(PdfExport, EveryPrintedPageIsAPageOfTheFile) {
  ScratchDir dir;
  TTestTable table({.pageTotals = true});
  auto entries = NumberedEntries(130);
  table.SetEntries(&entries);
  const int pages = table.GetPageCount();
  ASSERT_GT(pages, 1);
  const std::string path = Saved(dir, "table.pdf", TablePdf(table));
  ASSERT_EQ(test::PdfPageCount(path), pages);
  for (int p = 1; p <= pages; ++p) {
    const ReportPage model = table.BuildPage(p);
    const std::string text = WithoutSpaces(test::PdfPageText(path, p));
    for (const std::string& expected :
         {std::string("测试表"), "第" + std::to_string(p) + "页共" + std::to_string(pages) + "页",
          model.rows.front().Cell(2).text, model.rows.back().Cell(2).text, WithoutSpaces(model.total->text)}) {
      EXPECT_NE(text.find(expected), std::string::npos) << "page " << p << ": " << expected;
    }
  }
}

TEST(PdfExport, ATableWithoutRowsGivesItsFrameOnOnePage) {
  ScratchDir dir;
  TTestTable table;
  const std::string path = Saved(dir, "empty.pdf", TablePdf(table));
  ASSERT_EQ(test::PdfPageCount(path), 1);
  const std::string text = WithoutSpaces(test::PdfPageText(path, 1));
  EXPECT_NE(text.find("测试表"), std::string::npos) << text;
  EXPECT_NE(text.find("序号"), std::string::npos) << text;
}

TEST(PdfExport, AFolderThatIsMissingIsAnError) {
  ScratchDir dir;
  TTestTable table;
  EXPECT_THROW(ExportTablePdf(table, dir / "missing" / "t.pdf"), EFileError);
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

}  // namespace
}  // namespace vornak
