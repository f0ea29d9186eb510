// The bundled example project's six rebar tables through vornak-cli report,
// which calculates the project (it stores no results), compared byte for
// byte with the committed exports in data/example_report: text (GBK, CR
// LF), CSV, and the spreadsheet's sheet and shared strings read back.  The
// same project saved with its results gives the same tables from what it
// stores, the second floor's repeat count and the summaries included.
// After a deliberate change, regenerate them with
//   vornak-cli report examples/example.txt --table NAME --out data/example_report/NAME.txt (.csv)
// and the sheets from the .xlsx's xl/worksheets/sheet1.xml and xl/sharedStrings.xml.
#include <gtest/gtest.h>

#include "cli_run.h"
#include "persist/text/text_codec.h"
#include "support/scratch_dir.h"
#include "zip_reader.h"

namespace vornak::test {
namespace {

const std::string kGolden = VORNAK_SOURCE_DIR "/tests/cli/data/example_report/";
const char* const kTables[] = {"bars", "weights", "summary1", "summary2", "joints", "quota"};

// The file's bytes as a terminal gets them: UTF-8 with LF.
std::string TerminalText(const std::string& gbk) {
  std::string text = GbkToUtf8(gbk);
  std::erase(text, '\r');
  return text;
}

// Writes the table of project into dir as name.extension and returns its bytes.
std::string Report(const std::string& project, const std::string& table, const ScratchDir& dir,
                   const std::string& extension) {
  const std::string out = (dir.Path() / (table + "." + extension)).string();
  ProgramRun run = RunCli({"report", project, "--table", table, "--out", out});
  EXPECT_EQ(run.exitCode, 0) << table << ": " << run.err;
  return ReadBytes(out);
}

TEST(CliExampleReport, TextAndCsvMatchTheGoldenExports) {
  ScratchDir dir;
  for (const char* table : kTables) {
    for (const char* extension : {"txt", "csv"}) {
      EXPECT_EQ(Report(kExampleProject, table, dir, extension), ReadBytes(kGolden + table + "." + extension))
          << table << "." << extension;
    }
  }
}

TEST(CliExampleReport, SpreadsheetsHoldTheGoldenSheets) {
  ScratchDir dir;
  for (const char* table : kTables) {
    const std::map<std::string, std::string> zip = ReadZip(Report(kExampleProject, table, dir, "xlsx"));
    ASSERT_TRUE(zip.contains("xl/worksheets/sheet1.xml")) << table;
    EXPECT_FALSE(zip.contains("xl/worksheets/sheet2.xml")) << table;
    EXPECT_EQ(zip.at("xl/worksheets/sheet1.xml"), ReadBytes(kGolden + table + ".sheet.xml")) << table;
    EXPECT_EQ(zip.at("xl/sharedStrings.xml"), ReadBytes(kGolden + table + ".strings.xml")) << table;
  }
}

// The results calc stores are reloaded, not calculated again, and show as
// their calculation did.
TEST(CliExampleReport, StoredResultsShowAsTheirCalculation) {
  ScratchDir dir;
  const std::string saved = (dir.Path() / "saved.GJW").string();
  ASSERT_EQ(RunCli({"calc", kExampleProject, "--out", saved}).exitCode, 0);
  for (const char* table : kTables)
    EXPECT_EQ(Report(saved, table, dir, "txt"), ReadBytes(kGolden + table + ".txt")) << table;
}

// A file whose first floor was calculated and saved, the second not (as a
// window saves it after "计算" on one floor): report used to reload the
// first floor alone (1791.22 kg where calc gives 5752.54); it calculates
// the records without results first and says so, and agrees with calc.
TEST(CliExampleReport, RecordsWithoutResultsAreCalculatedFirst) {
  ScratchDir dir;
  const std::string partial = (dir.Path() / "partial.GJW").string();
  ASSERT_EQ(RunCli({"calc", kExampleProject, "--node", "1", "--out", partial}).exitCode, 0);
  ProgramRun run = RunCli({"report", partial, "--table", "weights"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("已计算2个没有结果的构件\n"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, TerminalText(ReadBytes(kGolden + "weights.txt")));
  EXPECT_EQ(RunCli({"calc", partial}).out, ReadBytes(VORNAK_SOURCE_DIR "/tests/cli/data/example_calc/summary.expected"));
  // Only in memory: the file's second floor still has no results, its first
  // floor needs no calculation.
  run = RunCli({"report", partial, "--table", "weights", "--node", "第一层"});
  EXPECT_EQ(run.err.find("Calculated"), std::string::npos) << run.err;
  run = RunCli({"report", partial, "--table", "weights"});
  EXPECT_NE(run.err.find("已计算2个没有结果的构件\n"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace vornak::test
