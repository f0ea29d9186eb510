// The tab-separated text and CSV exports, and the GBK cuts they rely on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "persist/containers/container_errors.h"
#include "persist/text/text_codec.h"
#include "reports/csv_export.h"
#include "reports/gbk_text.h"
#include "reports/text_export.h"
#include "test_table.h"

namespace vornak {
namespace {

namespace fs = std::filesystem;
using test::NumberedEntries;
using test::TestEntry;
using test::TestTableOptions;
using test::TTestTable;

std::string Repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(GbkCut, NeverSplitsACharacter) {
  struct Case {
    std::string text;
    size_t bytes;
    std::string cut;
  };
  const Case cases[] = {
      {"abc", 2, "ab"},
      {"abc", 5, "abc"},
      {"钢筋", 3, "钢"},
      {"a钢筋", 4, "a钢"},
      {"a钢筋", 5, "a钢筋"},
      {"a😀b", 4, "a"},  // four bytes in GB18030
      {"a😀b", 5, "a😀"},
      {"", 0, ""},
      {Repeat("钢", 150), 200, Repeat("钢", 100)},
      {"a" + Repeat("钢", 150), 200, "a" + Repeat("钢", 99)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CutToGbkBytes(c.text, c.bytes), c.cut) << c.text << " to " << c.bytes;
    EXPECT_LE(Utf8ToGbk(CutToGbkBytes(c.text, c.bytes)).size(), c.bytes);
  }
}

TEST(GbkCut, CaptionLinesHoldTwentyBytes) {
  TShowedTable layout;
  const TReportColumn& column =
      layout.AddColumn({"统计表名称很长的列名称甲乙", "x" + Repeat("钢", 10), "3", "4", "5"}, 1, ColumnAlign::Left);
  EXPECT_EQ(column.Captions,
            (std::vector<std::string>{"统计表名称很长的列名", "x" + Repeat("钢", 9), "3", "4"}));
}

// 2040 reference units make rows of 360: two rows a page.
constexpr int32_t kTwoRowsAPage = 2040;

TEST(TextExport, WritesEachPageAsCaptionLineRowsAndTotal) {
  TTestTable table(TestTableOptions{.pageTotals = true});
  table.SetDesignRowHeight(kTwoRowsAPage);
  auto entries = NumberedEntries(3);
  table.SetEntries(&entries);
  ASSERT_EQ(table.Layout().RowsPerPage, 2);
  const std::string captions = "序号\t名称\t备注\t个数\t重量(kg)\t";
  const std::string expected = captions + "\r\n" +
                               "1\t件1\t\t1\t1.50\t \r\n"
                               "2\t件2\t\t2\t3.00\t \r\n"
                               "\t\t\t\t\t本页小记(kg): 4.50 \r\n" +
                               captions + "\r\n" +
                               "3\t件3\t\t3\t4.50\t \r\n"
                               "\t\t\t\t\t本页小记(kg): 4.50 \r\n";
  EXPECT_EQ(TableText(table), Utf8ToGbk(expected));
  std::string lf = expected;
  std::erase(lf, '\r');
  EXPECT_EQ(TableText(table, TextExportForm::Utf8Lf), lf);
}

TEST(TextExport, TotalsRowIsALineOfItsOwn) {
  TTestTable table(TestTableOptions{.totalsRow = true});
  auto entries = NumberedEntries(2);
  table.SetEntries(&entries);
  EXPECT_EQ(TableText(table, TextExportForm::Utf8Lf),
            "序号\t名称\t备注\t个数\t重量(kg)\t\n"
            "1\t件1\t\t1\t1.50\t \n"
            "2\t件2\t\t2\t3.00\t \n"
            "  总计:\t\t\t3\t4.50\t \n");
}

TEST(TextExport, CellsKeepTheirColumnsAndTwoHundredBytes) {
  TTestTable table(TestTableOptions{.weights = {300, 1200, 2500}});
  std::vector<TestEntry> entries = {{"甲\t乙\r\n丙", "a" + Repeat("钢", 150), 1, 1}};
  table.SetEntries(&entries);
  EXPECT_EQ(TableText(table, TextExportForm::Utf8Lf),
            "序号\t名称\t备注\t\n"
            "1\t甲 乙  丙\ta" + Repeat("钢", 99) + "\t \n");
}

TEST(TextExport, EveryColumnIsWrittenBeyondFifty) {
  TTestTable table(TestTableOptions{.weights = std::vector<int32_t>(60, 100)});
  auto entries = NumberedEntries(1);
  table.SetEntries(&entries);
  const std::string text = TableText(table, TextExportForm::Utf8Lf);
  const std::string rowLine = text.substr(text.find('\n') + 1);
  EXPECT_EQ(std::count(rowLine.begin(), rowLine.end(), '\t'), 60);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), 120);
  const std::string csv = TableCsv(table);
  EXPECT_EQ(std::count(csv.begin(), csv.end(), ','), 2 * 59);
}

TEST(TextExport, TablesWithoutRowsOrColumns) {
  TTestTable empty;
  EXPECT_EQ(TableText(empty), "");
  TTestTable noColumns(TestTableOptions{.weights = {}});
  auto entries = NumberedEntries(2);
  noColumns.SetEntries(&entries);
  EXPECT_EQ(TableText(noColumns), "\r\n \r\n \r\n");
}

TEST(CsvExport, QuotesWhatNeedsItAndWritesNumbersBare) {
  TTestTable table(TestTableOptions{.totalsRow = true, .pageTotals = true});
  std::vector<TestEntry> entries = {{"柱,KZ1", "说\"明\"", 4, 12.5}, {"梁\nL1", "", 2, 3.25}};
  table.SetEntries(&entries);
  EXPECT_EQ(TableCsv(table),
            "\xEF\xBB\xBF"
            "序号,名称,备注,个数,重量(kg)\r\n"
            "1,\"柱,KZ1\",\"说\"\"明\"\"\",4,12.50\r\n"
            "2,\"梁\nL1\",,2,3.25\r\n"
            "  总计:,,,6,15.75\r\n");
}

// A spreadsheet runs a cell starting with "=", "+", "-" or "@" as a
// formula: such texts are written after an apostrophe; numbers stay bare.
TEST(CsvExport, TextsThatReadAsFormulasAreGuarded) {
  TTestTable table;
  std::vector<TestEntry> entries = {{"=1+2", "+cmd", 1, -2.5}, {"-2+3", "@SUM(A1)", -3, 1},
                                    {"-1层", "-5", 0, 0},       {"\t=1", "a=b", 0, 0}};
  table.SetEntries(&entries);
  EXPECT_EQ(TableCsv(table),
            "\xEF\xBB\xBF"
            "序号,名称,备注,个数,重量(kg)\r\n"
            "1,'=1+2,'+cmd,1,-2.50\r\n"
            "2,'-2+3,'@SUM(A1),-3,1.00\r\n"
            "3,'-1层,-5,0,0.00\r\n"
            "4,'\t=1,a=b,0,0.00\r\n");
}

TEST(CsvExport, NumberShownWithSeparatorsIsWrittenAsItsValue) {
  TTestTable table(TestTableOptions{.weights = {300, 300, 300, 300, 300}, .weightFormat = "%n"});
  std::vector<TestEntry> entries = {{"甲", "", 1, 1234.5}};
  table.SetEntries(&entries);
  std::string csv = TableCsv(table);
  EXPECT_TRUE(csv.ends_with("\r\n1,甲,,1,1234.5\r\n")) << csv;
}

TEST(CsvExport, EveryPageInOrderUnderOneHeader) {
  TTestTable table;
  table.SetDesignRowHeight(kTwoRowsAPage);
  auto entries = NumberedEntries(5);
  table.SetEntries(&entries);
  ASSERT_EQ(table.GetPageCount(), 3);
  std::string csv = TableCsv(table);
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 6);
  EXPECT_TRUE(csv.ends_with("5,件5,,5,7.50\r\n"));
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct ExportFiles : ::testing::Test {
  void SetUp() override {
    dir = fs::temp_directory_path() / ("vornak-reports-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    table.SetEntries(&entries);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
  std::vector<TestEntry> entries = NumberedEntries(3);
  TTestTable table;
};

TEST_F(ExportFiles, ReplaceAnExistingFileWhole) {
  const fs::path text = dir / "bars.txt", csv = dir / "bars.csv";
  std::ofstream(text) << std::string(100000, 'x');
  ExportTableText(table, text);
  ExportTableCsv(table, csv);
  EXPECT_EQ(ReadFile(text), TableText(table));
  EXPECT_EQ(ReadFile(csv), TableCsv(table));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);  // no leftovers
}

TEST_F(ExportFiles, FailuresAreReportedAndLeaveNothingBehind) {
  const fs::path folder = dir / "folder";
  fs::create_directory(folder);
  const fs::path missing = dir / "missing" / "bars.txt";
  EXPECT_THROW(ExportTableText(table, missing), EFileError);
  EXPECT_THROW(ExportTableCsv(table, folder), EFileError);
  EXPECT_FALSE(fs::exists(missing.parent_path()));
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace vornak
