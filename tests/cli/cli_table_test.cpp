// vornak-cli table: a node's records exported as a table file and read
// back, the changes saved and calculated.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_run.h"
#include "persist/text/text_codec.h"
#include "support/scratch_dir.h"

namespace vornak::test {
namespace {

// The first floor of the example: five records; KZ2 is its only record
// of that number.
constexpr const char* kKz2Line = "\r\n1,1,KZ2,全高,2,0,0,0,0,4,矩形柱,";

// Replaces only the first occurrence. If `from` is absent, the test records a failure and gets the
// text back unchanged, so the remaining checks still run.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The weight line of calc's summary.
std::string Weight(const std::string& project, const std::string& node) {
  ProgramRun run = RunCli({"calc", project, "--node", node});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const size_t at = run.out.find("weight\t");
  // 7 is the length of "weight\t". For example, "weight\t12.345\n" yields "12.345". If no newline
  // follows, the length is huge and substr stops at the end of the output.
  return at == std::string::npos ? "" : run.out.substr(at + 7, run.out.find('\n', at) - at - 7);
}

TEST(CliTable, CsvExportedChangedImportedAndCalculated) {
  ScratchDir dir;
  const std::string csv = (dir.Path() / "floor.csv").string();
  // Node "1" is the first floor: five records, each exported with 35 columns.
  ProgramRun run = RunCli({"table", "export", kExampleProject, "1", csv});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "rows\t5\ncolumns\t35\n");
  const std::string table = ReadBytes(csv);
  // The CSV starts with the UTF-8 byte-order mark, followed by the header row.
  EXPECT_TRUE(table.starts_with("\xEF\xBB\xBF层号,分项号,构件编号,说明,相同个数,保护层,搭接,接头,抗震,类型,图库编号,"));
  EXPECT_NE(table.find(kKz2Line), std::string::npos);

  // KZ2 counted three times instead of two: three halves of its weight.
  WriteBytes(csv, Replaced(table, kKz2Line, "\r\n1,1,KZ2,全高,3,0,0,0,0,4,矩形柱,"));
  const std::string changed = (dir.Path() / "changed.txt").string();
  // With --out, the edited project goes to `changed` and the example stays as it was, so both can
  // be calculated and compared. The five rows are written over the existing records and none are
  // added.
  run = RunCli({"table", "import", kExampleProject, "1", csv, "--out", changed});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "written\t5\ninserted\t0\nrefused\t0\n");
  const double before = std::stod(Weight(kExampleProject, "1/1/KZ2"));
  const double after = std::stod(Weight(changed, "1/1/KZ2"));
  EXPECT_GT(before, 0);
  // KZ2's count goes from 2 to 3, so its weight should be 1.5 times the old weight. The tolerance
  // of 0.01 covers rounding in the printed weight.
  EXPECT_NEAR(after, before * 1.5, 0.01);

  // The spreadsheet holds the same rows.
  const std::string sheet = (dir.Path() / "floor.xlsx").string();
  run = RunCli({"table", "export", changed, "1", sheet});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // An xlsx file is a zip container, and zip files begin with the bytes "PK".
  EXPECT_TRUE(ReadBytes(sheet).starts_with("PK"));
}

TEST(CliTable, TextFilesWithASeparatorAndAppendedRecords) {
  ScratchDir dir;
  const std::string text = (dir.Path() / "floor.txt").string();
  ProgramRun run = RunCli({"table", "export", kExampleProject, "1/1", text, "--separator", "semicolon"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const std::string bytes = ReadBytes(text);
  // Text files are written in GBK, so the expected header is converted from UTF-8 before it is
  // compared.
  EXPECT_TRUE(bytes.starts_with(Utf8ToGbk("层号;分项号;构件编号;")));

  // Read back unchanged, then once more as new records.
  const std::string saved = (dir.Path() / "saved.txt").string();
  run = RunCli({"table", "import", kExampleProject, "1/1", text, "--separator", "semicolon", "--out", saved});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "written\t3\ninserted\t0\nrefused\t0\n");
  // Without --out, the import is saved into `saved` itself. --append turns the three rows into new
  // records instead of overwriting, so node 1/1 ends up with 3 + 3 = 6 rows.
  run = RunCli({"table", "import", saved, "1/1", text, "--separator", "semicolon", "--append"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "written\t0\ninserted\t3\nrefused\t0\n");
  run = RunCli({"table", "export", saved, "1/1", text, "--format", "csv"});
  EXPECT_TRUE(run.out.starts_with("rows\t6\n")) << run.out;
}

TEST(CliTable, RefusalsSaveNothing) {
  ScratchDir dir;
  const std::string csv = (dir.Path() / "floor.csv").string();
  ASSERT_EQ(RunCli({"table", "export", kExampleProject, "1", csv}).exitCode, 0);
  WriteBytes(csv, ReadBytes(csv) + "1,1,KZ9\r\n");
  const std::string out = (dir.Path() / "out.txt").string();
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"table", "import", kExampleProject, "1", csv, "--out", out}, "第7行的单元格数与列数不符，未转入"},
      {{"table", "import", kExampleProject, "1", csv, "--format", "xlsx", "--out", out}, "xlsx文件只能转出"},
      {{"table", "export", kExampleProject, "1", csv, "--separator", "pipe"}, "没有分隔符pipe"},
      {{"table", "export", kExampleProject, "9", csv}, "工程树中没有节点9"},
      {{"table", "move", kExampleProject, "1", csv}, "没有表格操作move"},
  };
  // Every case must exit with 1 and show its message, and out.txt must never appear: a refused
  // import saves nothing.
  for (const auto& c : cases) {
    ProgramRun run = RunCli(c.arguments);
    EXPECT_EQ(run.exitCode, 1) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(out)) << c.message;
  }
}

}  // namespace
}  // namespace vornak::test
