// The spreadsheet export, read back with a small ZIP reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>

#include <unistd.h>

#include "persist/containers/container_errors.h"
#include "reports/xlsx_export.h"
#include "test_table.h"
#include "zip_reader.h"

namespace vornak {
namespace {

using test::NumberedEntries;
using test::ReadZip;
using test::TestTableOptions;
using test::TTestTable;

struct SheetCell {
  std::string text;     // a string cell's text
  std::string value;    // a number's or a formula's value
  std::string formula;  // without "="
};

std::vector<std::string> Matches(const std::string& xml, const std::string& pattern) {
  std::vector<std::string> found;
  std::regex re(pattern);
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), re); it != std::sregex_iterator(); ++it)
    found.push_back((*it)[1]);
  return found;
}

// The cells of a sheet by reference ("E5"), shared strings resolved.
std::map<std::string, SheetCell> Cells(const std::map<std::string, std::string>& zip, int sheet) {
  std::vector<std::string> strings = Matches(zip.at("xl/sharedStrings.xml"), "<si><t[^>]*>([^<]*)</t></si>");
  const std::string& xml = zip.at("xl/worksheets/sheet" + std::to_string(sheet) + ".xml");
  std::map<std::string, SheetCell> cells;
  std::regex cellPattern("<c r=\"([A-Z]+[0-9]+)\"([^>]*)>(.*?)</c>");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), cellPattern); it != std::sregex_iterator(); ++it) {
    SheetCell cell;
    std::string body = (*it)[3];
    std::vector<std::string> value = Matches(body, "<v>([^<]*)</v>");
    std::vector<std::string> formula = Matches(body, "<f>([^<]*)</f>");
    if (!formula.empty()) cell.formula = formula[0];
    if (!value.empty()) {
      if (std::string((*it)[2]).find("t=\"s\"") != std::string::npos) cell.text = strings.at(std::stoul(value[0]));
      else cell.value = value[0];
    }
    cells[(*it)[1]] = cell;
  }
  return cells;
}

TEST(XlsxExport, OneSheetPerTableWithNumbersCaptionsAndTotals) {
  TTestTable withTotalsRow(TestTableOptions{.totalsRow = true});
  TTestTable withPageTotals(TestTableOptions{.pageTotals = true});
  withPageTotals.SetDesignRowHeight(2040);  // two rows a page
  auto entries = NumberedEntries(3);
  withTotalsRow.SetEntries(&entries);
  withPageTotals.SetEntries(&entries);
  const TRVCustomTable* tables[] = {&withTotalsRow, &withPageTotals};
  auto zip = ReadZip(TablesXlsx(tables));

  EXPECT_EQ(Matches(zip.at("xl/workbook.xml"), "<sheet name=\"([^\"]*)\""),
            (std::vector<std::string>{"测试表", "测试表 (2)"}));
  // The title block, then the captions in row 4 and the rows from row 5.
  auto first = Cells(zip, 1);
  EXPECT_EQ(first["A1"].text, "测试表");
  EXPECT_EQ(first["A2"].text.rfind("工程名称:", 0), 0u) << first["A2"].text;
  EXPECT_EQ(first["A3"].text.rfind("计算项目:", 0), 0u) << first["A3"].text;
  EXPECT_EQ(first["A4"].text, "序号");
  EXPECT_EQ(first["E4"].text, "重量\n(kg)");
  EXPECT_EQ(first["A5"].value, "1");
  EXPECT_EQ(first["B5"].text, "件1");
  EXPECT_EQ(first["E6"].value, "3");
  EXPECT_EQ(first["E7"].value, "4.5");
  EXPECT_EQ(first["A8"].text, "  总计:");
  EXPECT_EQ(first["D8"].formula, "SUM(D5:D7)");
  EXPECT_EQ(first["D8"].value, "6");
  EXPECT_EQ(first["E8"].formula, "SUM(E5:E7)");
  EXPECT_EQ(first["E8"].value, "9");
  EXPECT_EQ(first.count("A9"), 0u);

  // Page totals become one sum under all pages.
  auto second = Cells(zip, 2);
  EXPECT_EQ(second["B7"].text, "件3");
  EXPECT_EQ(second["A8"].text, "总计");
  EXPECT_EQ(second["E8"].formula, "SUM(E5:E7)");
  EXPECT_EQ(second["E8"].value, "9");

  EXPECT_NE(zip.at("xl/styles.xml").find("formatCode=\"0.00\""), std::string::npos);
  std::vector<std::string> widths = Matches(zip.at("xl/worksheets/sheet1.xml"), "<col [^>]*width=\"([0-9.]+)\"");
  ASSERT_EQ(widths.size(), 5u);
  EXPECT_LT(std::stod(widths[0]), 8);   // 10.6 mm
  EXPECT_GT(std::stod(widths[2]), 40);  // 88.2 mm
}

TEST(XlsxExport, SheetNamesTheSpreadsheetAccepts) {
  TTestTable slashes, longName, empty;
  slashes.SetHeading("a/b:c[1]");
  longName.SetHeading(std::string(40, 'x'));
  empty.SetHeading("");
  const TRVCustomTable* tables[] = {&slashes, &longName, &empty};
  auto zip = ReadZip(TablesXlsx(tables));
  EXPECT_EQ(Matches(zip.at("xl/workbook.xml"), "<sheet name=\"([^\"]*)\""),
            (std::vector<std::string>{"a_b_c_1_", std::string(31, 'x'), "Sheet"}));
}

int TemporaryWorkbooks() {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
    count += entry.path().filename().string().starts_with("vornak-xlsx-") ? 1 : 0;
  return count;
}

TEST(XlsxExport, ReplacesTheFileWholeAndReportsFailures) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("vornak-reports-xlsx-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const int temporaries = TemporaryWorkbooks();
  TTestTable table;
  auto entries = NumberedEntries(2);
  table.SetEntries(&entries);
  const TRVCustomTable* tables[] = {&table};
  const fs::path target = dir / "tables.xlsx";
  std::ofstream(target) << "old";
  ExportTablesXlsx(tables, target);
  std::ifstream in(target, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(Cells(ReadZip(bytes), 1)["B6"].text, "件2");

  EXPECT_THROW(ExportTablesXlsx(tables, dir / "missing" / "tables.xlsx"), EFileError);
  EXPECT_THROW(ExportTablesXlsx(tables, dir), EFileError);  // a folder
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  EXPECT_EQ(TemporaryWorkbooks(), temporaries);
  fs::remove_all(dir);
}

// A plain sheet (the data grids' export): captions, then the rows; cells
// of numeric columns that read as numbers are numbers, others text.
TEST(XlsxExport, PlainSheetOfRows) {
  const std::string bytes = PlainSheetXlsx(
      "参数表格", {{"层号", 4, true}, {"构件编号", 16, false}, {"B", 8, false}},
      {{"1", "KZ1", "600"}, {"x2", "梁, \"一\"", ""}, {"-3.5", "", "700", "surplus"}});
  const std::map<std::string, SheetCell> cells = Cells(ReadZip(bytes), 1);
  EXPECT_EQ(cells.at("A1").text, "层号");
  EXPECT_EQ(cells.at("B1").text, "构件编号");
  EXPECT_EQ(cells.at("A2").value, "1");
  EXPECT_EQ(cells.at("C2").text, "600");  // a text column keeps its text
  EXPECT_EQ(cells.at("A3").text, "x2");
  EXPECT_EQ(cells.at("B3").text, "梁, \"一\"");
  EXPECT_EQ(cells.at("A4").value, "-3.5");
  EXPECT_EQ(cells.count("C3"), 0u);
  EXPECT_EQ(cells.count("D4"), 0u);
}

}  // namespace
}  // namespace vornak
