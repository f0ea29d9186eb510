// The example project's cutting list (配筋表) through vornak-cli report
// --format pdf, read back with poppler's tools: as many pages as the text
// export has, every row on its page with its cells in order, the page
// header and footer, a Chinese font embedded, and page 1 as a picture for
// a reviewer (report-bars-page1.png in the build folder).
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "cli_run.h"
#include "support/pdf_tools.h"
#include "support/scratch_dir.h"

namespace vornak::test {
namespace {

using Row = std::vector<std::string>;
using Page = std::vector<Row>;

std::vector<std::string> Split(const std::string& line, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(line);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

// The text export's pages: each starts with the captions' line; a line
// that starts with a TAB is the page total's.
std::vector<Page> TextPages(const std::string& text) {
  const std::vector<std::string> lines = Split(text, '\n');
  std::vector<Page> pages;
  for (const std::string& line : lines) {
    if (line == lines.front()) pages.emplace_back();
    else if (!line.empty() && line.front() != '\t' && !pages.empty()) pages.back().push_back(Split(line, '\t'));
  }
  return pages;
}

std::string Joined(const Row& row, size_t from, size_t to) {
  std::string joined;
  for (size_t c = from; c < to && c < row.size(); ++c) joined += WithoutSpaces(row[c]);
  return joined;
}

// The cells left of the shape (the grade printed as its symbol and the
// diameter) and those right of it, both on one printed line, in order.
bool RowPrinted(const Row& row, const std::vector<std::string>& printedLines) {
  Row shown = row;
  if (shown.size() > 5) shown[5].erase(0, shown[5].find_first_of("0123456789"));
  const std::string left = Joined(shown, 0, 7);
  const std::string right = Joined(shown, 8, shown.size());
  for (const std::string& line : printedLines) {
    const size_t at = line.find(left);
    if (at != std::string::npos && line.find(right, at + left.size()) != std::string::npos) return true;
  }
  return false;
}

TEST(CliPdfReport, TheCuttingListPrintsTheTextExportsPages) {
  ScratchDir dir;
  const std::string pdf = (dir / "bars.pdf").string();
  ProgramRun run = RunCli({"report", kExampleProject, "--table", "bars", "--format", "pdf", "--out", pdf});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(ReadBytes(pdf).substr(0, 5), "%PDF-");
  run = RunCli({"report", kExampleProject, "--table", "bars"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<Page> pages = TextPages(run.out);
  ASSERT_GT(pages.size(), 1u);

  ASSERT_EQ(PdfPageCount(pdf), static_cast<int>(pages.size()));
  const std::string count = std::to_string(pages.size());
  for (size_t p = 1; p <= pages.size(); ++p) {
    const std::string layout = PdfPageText(pdf, static_cast<int>(p), true);
    std::vector<std::string> printedLines;
    for (const std::string& line : Split(layout, '\n')) printedLines.push_back(WithoutSpaces(line));
    const std::string page = WithoutSpaces(layout);
    for (const std::string& expected : {std::string("钢筋配筋表"), "第" + std::to_string(p) + "页共" + count + "页",
                                        std::string("工程名称:综合楼"), std::string("序号"), std::string("总根数"),
                                        std::string("编制人:"), std::string("本页小记(kg):")}) {
      EXPECT_NE(page.find(expected), std::string::npos) << "page " << p << ": " << expected;
    }
    for (const Row& row : pages[p - 1]) EXPECT_TRUE(RowPrinted(row, printedLines)) << "page " << p << ": " << row[0];
  }
}

TEST(CliPdfReport, AChineseFontIsEmbeddedAndPageOneIsAPicture) {
  ScratchDir dir;
  const std::string pdf = (dir / "bars.pdf").string();
  ASSERT_EQ(RunCli({"report", kExampleProject, "--table", "配筋表", "--out", pdf}).exitCode, 0);
  // pdffonts: name, type, encoding, then "yes" under emb.
  bool embeddedCjk = false;
  for (const std::string& line : Split(PdfFonts(pdf), '\n'))
    embeddedCjk |= line.find("CJK") != std::string::npos && line.find(" yes ") != std::string::npos;
  EXPECT_TRUE(embeddedCjk) << PdfFonts(pdf);

  // Drawn, not blank: the frame's lines and the rows' texts darken the page.
  const GreyPicture grey = PdfPageGrey(pdf, 1, 50);
  ASSERT_GT(grey.width, 0);
  EXPECT_GT(grey.DarkPixels(0, 0, grey.width, grey.height), grey.width * grey.height / 50);
  const std::string png = VORNAK_BINARY_DIR "/report-bars-page1.png";
  ASSERT_TRUE(PdfPagePng(pdf, 1, 100, png));
  EXPECT_EQ(ReadBytes(png).substr(1, 3), "PNG");
  std::printf("page 1 of the cutting list: %s\n", png.c_str());
}

}  // namespace
}  // namespace vornak::test
