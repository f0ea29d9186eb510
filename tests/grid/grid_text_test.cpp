// Copy and export text of each selection kind, and export then import of
// awkward values for every separator kind.
#include "grid_fixture.h"

#include <random>

#include "grid/grid_plan.h"
#include "grid/grid_text.h"
#include "grid/plan_apply.h"
#include "persist/text/errors.h"

namespace vornak::test {
namespace {

// Three rows of three cells, each named by its column letter and row number.
MemoryAdapter Small() { return MemoryAdapter({"A", "B", "C"}, {{"a1", "b1", "c1"}, {"a2", "b2", "c2"}, {"a3", "b3", "c3"}}); }

// Copy is tab-separated with CRLF line ends, and rows follow the selection's order. A block's copy
// has no final CRLF, and Columns and All begin with a caption line. Export uses the visible
// columns C, A for None, Rows and All, but the selected columns for a block or a column selection.
// None exports every row.
TEST(GridText, CopyAndExportOfEachSelectionKind) {
  const MemoryAdapter grid = Small();
  const ExportFormat comma{SeparatorKind::Comma, ""};
  const struct {
    const char* what;
    GridSelection selection;
    std::string copy;
    std::string exported;  // visible columns C, A; comma separated
  } cases[] = {
      {"none", GridSelection::None(), "", "c1,a1\r\nc2,a2\r\nc3,a3\r\n"},
      {"rows", GridSelection::Rows({2, 0}), "a3\tb3\tc3\r\na1\tb1\tc1\r\n", "c3,a3\r\nc1,a1\r\n"},
      {"a 2 by 3 block", GridSelection::Block(0, 1, {0, 1, 2}), "a1\tb1\tc1\r\na2\tb2\tc2", "a1,b1,c1\r\na2,b2,c2"},
      {"columns", GridSelection::Columns({1}), "B\r\nb1\r\nb2\r\nb3\r\n", "B\r\nb1\r\nb2\r\nb3\r\n"},
      {"all", GridSelection::All(), "A\tB\tC\r\na1\tb1\tc1\r\na2\tb2\tc2\r\na3\tb3\tc3\r\n",
       "C,A\r\nc1,a1\r\nc2,a2\r\nc3,a3\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CopyText(grid, c.selection), c.copy);
    EXPECT_EQ(ExportText(grid, c.selection, {2, 0}, comma), c.exported);
  }
  // Quoted wraps every cell in double quotes.
  EXPECT_EQ(ExportText(grid, GridSelection::Rows({0}), {0, 1}, {SeparatorKind::Quoted, ""}), "\"a1\",\"b1\"\r\n");
}

TEST(GridText, AwkwardValuesSurviveExportAndImportForEveryKind) {
  const std::vector<std::vector<std::string>> values = {
      {"1,5", "say \"hi\"", "two\r\nlines"}, {"a;b", "tab\there", "sp ace"}, {"", "\"", "lone\nLF"}, {"x", "", ""}};
  for (SeparatorKind kind : {SeparatorKind::Comma, SeparatorKind::Semicolon, SeparatorKind::Blank, SeparatorKind::Tab,
                             SeparatorKind::Quoted}) {
    SCOPED_TRACE(static_cast<int>(kind));
    const MemoryAdapter source({"A", "B", "C"}, values);
    const ExportFormat format{kind, ""};
    // Exporting All writes a caption line first, which the import recognises and skips.
    const std::string text = ExportText(source, GridSelection::All(), {0, 1, 2}, format);
    MemoryAdapter target({"A", "B", "C"}, {});
    const GridPlan plan = PlanImport(target, GridSelection::None(), -1, {0, 1, 2}, text, format);
    EXPECT_TRUE(plan.titleSkipped);
    EXPECT_EQ(plan.badLines, std::vector<int>{});
    ApplyPlan(target, plan);
    EXPECT_EQ(target.rows, values);
  }
}

// Random lines of 1–3 cells, each holding 0–3 tokens of separators, quotes, line breaks or a GBK
// character, must split back exactly as they were joined. Seed 7 makes every run the same.
TEST(GridText, RandomCellsSurviveJoinAndSplitForEveryDelimitedKind) {
  const std::string alphabet[] = {"a", ",", ";", " ", "\t", "\"", "\r", "\n", "\r\n", "梁"};
  std::mt19937 random(7);
  for (SeparatorKind kind : {SeparatorKind::Comma, SeparatorKind::Semicolon, SeparatorKind::Blank, SeparatorKind::Tab,
                             SeparatorKind::Quoted}) {
    const ExportFormat format{kind, ""};
    for (int round = 0; round < 200; ++round) {
      std::vector<std::vector<std::string>> lines(1 + random() % 3);
      std::string text;
      for (auto& line : lines) {
        line.resize(1 + random() % 3);
        for (auto& cell : line) {
          for (unsigned n = random() % 4; n > 0; --n) cell += alphabet[random() % std::size(alphabet)];
        }
        // Every joined line ends with CRLF, the same as exported text.
        text += JoinCells(line, format) + "\r\n";
      }
      ASSERT_EQ(SplitCells(text, format), lines) << static_cast<int>(kind) << ": " << text;
    }
  }
}

TEST(GridText, SpecialSeparatorIsLiteralAndRefusesWhatItCannotHold) {
  // The special separator is written literally with no quoting. "a|b" and "#" survive because
  // neither holds the whole "|#|".
  const ExportFormat special{SeparatorKind::Special, "|#|"};
  MemoryAdapter grid({"A", "B"}, {{"1,5", "say \"hi\""}, {"a|b", "#"}});
  const std::string text = ExportText(grid, GridSelection::None(), {0, 1}, special);
  EXPECT_EQ(text, "1,5|#|say \"hi\"\r\na|b|#|#\r\n");
  EXPECT_EQ(SplitCells(text, special), (std::vector<std::vector<std::string>>{{"1,5", "say \"hi\""}, {"a|b", "#"}}));

  // A cell holding the separator cannot be told apart, so export throws. The message numbers the
  // row and column from 1.
  grid.rows[1][1] = "x|#|y";
  try {
    ExportText(grid, GridSelection::None(), {0, 1}, special);
    ADD_FAILURE() << "a value holding the separator was exported";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "第2行第2列的数据含有分隔符或换行，不能用特殊字符分隔转出");
  }
  // A line feed inside a cell is refused in the same way.
  grid.rows[1][1] = "two\nlines";
  EXPECT_THROW(ExportText(grid, GridSelection::None(), {0, 1}, special), Error);
  const MemoryAdapter empty({"A"}, {});
  // An empty special separator is refused even with no rows, and SplitCells refuses it too.
  EXPECT_THROW(ExportText(empty, GridSelection::None(), {0}, {SeparatorKind::Special, ""}), Error);
  EXPECT_THROW(SplitCells("a", {SeparatorKind::Special, ""}), Error);
}

// In the clipboard format, no text gives no lines and a final CRLF adds no line. An empty line is
// one empty cell, and a final tab adds an empty cell. An unmatched opening quote and quotes inside
// an unquoted cell are kept literally. A fully quoted cell drops its quotes and turns "" into ",
// and a lone LF also ends a line.
TEST(GridText, SplittingUnusualLines) {
  const struct {
    const char* text;
    std::vector<std::vector<std::string>> cells;
  } cases[] = {
      {"", {}},
      {"a\tb\r\n", {{"a", "b"}}},
      {"a\t\r\n\r\nb", {{"a", ""}, {""}, {"b"}}},
      {"a\t", {{"a", ""}}},
      {"\"open\tquote\r\nx", {{"\"open", "quote"}, {"x"}}},
      {"12\"\tx\"y\"", {{"12\"", "x\"y\""}}},
      {"\"q\"\"d\"\tz\n", {{"q\"d", "z"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SplitCells(c.text, kClipboardFormat), c.cells);
  }
}

}  // namespace
}  // namespace vornak::test
