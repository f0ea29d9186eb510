// Golden exports of the six tables for the small result: tab-separated text
// (GBK, CR LF) and CSV byte for byte, and the spreadsheet's sheets read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "persist/text/text_codec.h"
#include "reports/csv_export.h"
#include "reports/tables/node_results.h"
#include "reports/tables/rebar_tables.h"
#include "reports/text_export.h"
#include "reports/xlsx_export.h"
#include "tables_fixture.h"
#include "zip_reader.h"

namespace vornak {
namespace {

using test::SwitchesScope;
using test::TablesFixture;

// The six tables of the fixture's result, in the project window's order.
struct SixTables {
  explicit SixTables(const TablesFixture& fixture) {
    tables.Show(&fixture.project, {.bars = &fixture.bars,
                                   .weights = &fixture.weights,
                                   .summary1 = &fixture.summary1,
                                   .summary2 = &fixture.summary2,
                                   .joints = &fixture.joints,
                                   .quota = &fixture.quota});
  }
  std::vector<TCustomGjTable*> All() {
    std::vector<TCustomGjTable*> all;
    for (const RebarTableName& name : kRebarTableNames) all.push_back(&tables.Table(name.kind));
    return all;
  }
  TCustomGjTable& bars() { return tables.Table(RebarTableKind::CuttingList); }
  TCustomGjTable& joints() { return tables.Table(RebarTableKind::Joints); }

  RebarTables tables;
};

// The XML of a sheet's cell ("<c r=\"E2\" ...>...</c>"), empty when absent.
std::string CellXml(const std::string& sheet, const std::string& ref) {
  const size_t start = sheet.find("<c r=\"" + ref + "\"");
  if (start == std::string::npos) return {};
  const size_t end = sheet.find("</c>", start);
  return sheet.substr(start, end == std::string::npos ? std::string::npos : end + 4 - start);
}

size_t CountOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

void ExpectGolden(const std::string& name, const std::string& bytes) {
  const std::filesystem::path file = std::filesystem::path(VORNAK_TEST_DATA) / name;
  if (std::getenv("VORNAK_UPDATE_FIXTURES")) std::ofstream(file, std::ios::binary) << bytes;
  EXPECT_EQ(bytes, test::ReadFileBytes(file.string())) << name;
}

TEST(TablesExport, TextAndCsvMatchTheGoldenFiles) {
  SwitchesScope scope;
  TablesFixture fixture;
  SixTables tables(fixture);
  for (const RebarTableName& name : kRebarTableNames) {
    const TCustomGjTable& table = tables.tables.Table(name.kind);
    ExpectGolden(std::string(name.alias) + ".txt", TableText(table));
    ExpectGolden(std::string(name.alias) + ".csv", TableCsv(table));
  }
}

// What the golden files hold, by hand: the cutting list's caption line,
// a row with its empty shape column, the page total; GBK with CR LF.
TEST(TablesExport, CuttingListTextByHand) {
  SwitchesScope scope;
  TablesFixture fixture;
  SixTables tables(fixture);
  const std::string text = GbkToUtf8(TableText(tables.bars()));
  EXPECT_TRUE(text.starts_with("序号\t层号\t分项\t构件编号\t个数\t钢号直径\t断料尺寸(cm)\t型式\t总根数\t总长度(米)\t"
                               "总重量(kg)\t备注\t搭接头(n*d)\t\r\n"
                               "1\t1层\t柱\tKZ1\t2\tB20\t360\t\t8\t28.80\t71.04\t角筋\t8*35\t \r\n"));
  EXPECT_TRUE(text.ends_with("\t\t\t\t\t\t\t\t\t\t\t\t\t本页小记(kg): 268.41 \r\n"));
  EXPECT_EQ(TableText(tables.joints(), TextExportForm::Utf8Lf),
            "钢号直径\t类型\t个数\t总重量(净重)(kg)\t\n"
            "B20\t[竖筋]绑扎(35d)\t8\t11.20\t \n"
            "C25\t电渣压力焊(0d)\t4\t0.00\t \n"
            "  总计:\t\t12\t11.20\t \n");
}

TEST(TablesExport, TablesAreNamedInChineseOrAscii) {
  EXPECT_EQ(RebarTableNamed("配筋表"), RebarTableKind::CuttingList);
  EXPECT_EQ(RebarTableNamed("Summary2"), RebarTableKind::Summary2);
  EXPECT_EQ(RebarTableNamed("套定额表"), RebarTableKind::Quota);
  EXPECT_EQ(RebarTableNamed("统计表"), std::nullopt);
}

// One sheet per table with numbers as numbers and the totals row's sums as
// formulas.
TEST(TablesExport, SpreadsheetHoldsSixSheetsWithNumbersAndFormulas) {
  SwitchesScope scope;
  TablesFixture fixture;
  SixTables tables(fixture);
  const std::vector<TCustomGjTable*> six = tables.All();
  const std::vector<const TRVCustomTable*> all(six.begin(), six.end());
  const std::map<std::string, std::string> zip = test::ReadZip(TablesXlsx(all));
  EXPECT_EQ(CountOf(zip.at("xl/workbook.xml"), "<sheet name="), 6u);

  // The rows start under the title block and the captions (row 5).
  // The weight table: B20's net weight is a number, the totals row sums it.
  const std::string& weightSheet = zip.at("xl/worksheets/sheet2.xml");
  EXPECT_NE(CellXml(weightSheet, "E5").find("><v>71.04"), std::string::npos) << weightSheet;
  EXPECT_NE(CellXml(weightSheet, "E8").find("<f>SUM(E5:E7)</f>"), std::string::npos);
  // The cutting list: the cut length 123 cm is a number, the weight adds up,
  // and the floor and component the page shows once are on every row.
  const std::string& cuttingSheet = zip.at("xl/worksheets/sheet1.xml");
  EXPECT_NE(CellXml(cuttingSheet, "G6").find("><v>123</v>"), std::string::npos) << cuttingSheet;
  EXPECT_NE(CellXml(cuttingSheet, "K9").find("<f>SUM(K5:K8)</f>"), std::string::npos) << cuttingSheet;
  ASSERT_NE(CellXml(cuttingSheet, "B5"), "");
  ASSERT_NE(CellXml(cuttingSheet, "D5"), "");
  EXPECT_EQ(CellXml(cuttingSheet, "B6"), CellXml(cuttingSheet, "B5").replace(7, 1, "6")) << cuttingSheet;
  EXPECT_EQ(CellXml(cuttingSheet, "D6"), CellXml(cuttingSheet, "D5").replace(7, 1, "6")) << cuttingSheet;
}

// While records lack results every export starts with the notice, and the
// spreadsheet's sums still cover exactly the entry rows below the captions.
TEST(TablesExport, ThePendingNoticeLeadsEveryExport) {
  SwitchesScope scope;
  TablesFixture fixture;
  SixTables tables(fixture);
  EXPECT_EQ(PendingNotice(0), "");
  const std::string notice = PendingNotice(3);
  EXPECT_EQ(notice, "部分构件未计算: 3 个构件");
  const std::string plainText = TableText(tables.joints(), TextExportForm::Utf8Lf);
  tables.tables.Show(&fixture.project,
                     {.bars = &fixture.bars, .weights = &fixture.weights, .joints = &fixture.joints},
                     std::nullopt, notice);
  for (TCustomGjTable* table : tables.All()) EXPECT_EQ(table->Notice(), notice) << table->Heading();
  EXPECT_EQ(TableText(tables.joints(), TextExportForm::Utf8Lf), notice + "\n" + plainText);
  EXPECT_TRUE(GbkToUtf8(TableText(tables.bars())).starts_with(notice + "\r\n序号\t"));
  EXPECT_TRUE(TableCsv(tables.bars()).starts_with("\xEF\xBB\xBF" + notice + "\r\n序号,"));

  const TRVCustomTable* weights = &tables.tables.Table(RebarTableKind::Weights);
  const std::map<std::string, std::string> zip = test::ReadZip(TablesXlsx({&weights, 1}));
  const std::string& sheet = zip.at("xl/worksheets/sheet1.xml");
  EXPECT_NE(CellXml(sheet, "A4"), "");  // under the title block
  EXPECT_NE(CellXml(sheet, "E6").find("><v>71.04"), std::string::npos) << sheet;
  EXPECT_NE(CellXml(sheet, "E9").find("<f>SUM(E6:E8)</f>"), std::string::npos) << sheet;
  EXPECT_NE(zip.at("xl/sharedStrings.xml").find(notice), std::string::npos);

  tables.tables.Show(&fixture.project, {.joints = &fixture.joints});
  EXPECT_EQ(TableText(tables.joints(), TextExportForm::Utf8Lf), plainText) << "the notice goes with its count";
}

}  // namespace
}  // namespace vornak
