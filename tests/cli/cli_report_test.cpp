// vornak-cli report: a rebar table of a node from the results stored with
// the project, on stdout or into a file of the format asked for.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_run.h"
#include "persist/text/text_codec.h"
#include "support/scratch_dir.h"

namespace vornak::test {
namespace {

// Two records of the first floor hold stored results, the one of the
// second floor none (its template is missing).
const std::string kStoredResults = VORNAK_SOURCE_DIR "/tests/cli/data/stored_results.txt";
const std::string kGolden = VORNAK_SOURCE_DIR "/tests/reports/tables/data/";

// The file's bytes as a terminal gets them: UTF-8 with LF.
std::string AsTerminalText(const std::string& gbk) {
  std::string text = GbkToUtf8(gbk);
  std::erase(text, '\r');
  return text;
}

TEST(CliReport, TablesOnStdoutAndInFilesMatchTheGoldenExports) {
  ScratchDir dir;
  ProgramRun run = RunCli({"report", kStoredResults, "--table", "bars"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, AsTerminalText(ReadBytes(kGolden + "bars.txt")));

  run = RunCli({"report", kStoredResults, "--table", "配筋表", "--node", "第一层", "--format", "csv"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, ReadBytes(kGolden + "bars.csv"));

  // An existing file is replaced; the extension names the format.
  for (const char* name : {"bars.txt", "bars.csv"}) {
    const std::string out = (dir.Path() / name).string();
    WriteBytes(out, "old");
    run = RunCli({"report", kStoredResults, "--table", "BARS", "--out", out});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadBytes(out), ReadBytes(kGolden + name)) << name;
  }
  const std::string sheet = (dir.Path() / "table.bin").string();
  run = RunCli({"report", kStoredResults, "--table", "joints", "--format", "xlsx", "--out", sheet});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(ReadBytes(sheet).starts_with("PK"));
}

// Records' results add up: the weights of both components of the floor.
TEST(CliReport, NodeResultsAddUpOverTheRecordsBelow) {
  ProgramRun run = RunCli({"report", kStoredResults, "--table", "joints", "--node", "第一层/柱"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out,
            "钢号直径\t类型\t个数\t总重量(净重)(kg)\t\n"
            "B20\t[竖筋]绑扎(35d)\t16\t22.40\t \n"
            "C25\t电渣压力焊(0d)\t8\t0.00\t \n"
            "  总计:\t\t24\t22.40\t \n");
}

// A node whose records hold no results is calculated for its table; the
// alarm lines of that calculation go to stderr.
TEST(CliReport, ANodeWithoutStoredResultsIsCalculated) {
  ProgramRun run = RunCli({"report", kStoredResults, "--table", "bars", "--node", "第二层"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("报警: L1L1 组件图L1没找到\n"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
}

TEST(CliReport, BadRequestsAreRefusedInOneLine) {
  ScratchDir dir;
  const std::string kept = (dir.Path() / "kept.txt").string();
  WriteBytes(kept, "old");
  struct Case {
    std::vector<std::string> args;
    std::string err;
    int exitCode = 1;
  };
  const Case cases[] = {
      {{"--table", "bars", "--node", "第三层", "--out", kept}, "工程树中没有节点第三层，请用vornak-cli tree查看节点\n"},
      {{"--table", "nope"}, "没有表格nope"},
      {{"--table", "bars", "--format", "docx"}, "没有格式docx（可用: text、csv、xlsx、pdf或bvbs）\n"},
      {{"--table", "bars", "--format", "xlsx"}, "xlsx格式要用--out FILE指定输出文件\n"},
      {{"--table", "bars", "--format", "pdf"}, "pdf格式要用--out FILE指定输出文件\n"},
      {{"--table", "bars", "--out", (dir.Path() / "missing" / "x.pdf").string()}, "文件或文件夹不存在"},
      {{"--node", "第一层"}, "Usage: vornak-cli report FILE --table NAME", 2},
      {{"--table", "bars", "--out", (dir.Path() / "missing" / "x.txt").string()}, "文件或文件夹不存在"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"report", kStoredResults};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ProgramRun run = RunCli(args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args[1];
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("Warning"), std::string::npos) << run.err;
  }
  EXPECT_EQ(ReadBytes(kept), "old");
}

}  // namespace
}  // namespace vornak::test
