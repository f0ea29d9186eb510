// vornak-cli calc: the summary, the rows and statistics of a node, a saved
// project with its results, and the errors, on a small project of columns
// whose template and figures it carries.
#include <gtest/gtest.h>

#include "cli_run.h"
#include "support/scratch_dir.h"

namespace vornak::test {
namespace {

// Floor 1 (3300 high) holds KZ1 (two alike), KZ2 and Z1 of class 芯柱; floor 2
// (3000 high, three alike floors) holds KZ1 again.
const std::string kCalcProject = VORNAK_SOURCE_DIR "/tests/cli/data/calc_project.txt";

TEST(CliCalc, PrintsComponentsRowsAndWeightsByGradeAndDiameter) {
  ProgramRun run = RunCli({"calc", kCalcProject});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out,
            "components\t4\n"
            "rows\t8\n"
            "weight\t4456.133\n"
            "A10\t250.008\n"
            "C25\t4206.125\n");
  EXPECT_EQ(run.err, "");
}

// A node by its path; floor 2 counts three times (个数 2 x 3).
TEST(CliCalc, RowsOfANodeOneALineAfterTheHeader) {
  ProgramRun run = RunCli({"calc", kCalcProject, "--node", "2/1/kz1", "--rows"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out,
            "层号\t分项\t构件编号\t图号\t钢号直径\t根数\t个数\t断料长度\t重量\t接头数\t搭接\t备注\n"
            "2\t柱\tKZ1\t201\tC25\t72\t6\t9800\t2720.794\t72\t0\t纵筋\n"
            "2\t柱\tKZ1\t700\tA10\t96\t6\t2400\t142.157\t0\t0\t箍筋\n");
}

// Quota quantities in the units their rows name: t and 只 (joints).
TEST(CliCalc, StatisticsJointsAndQuotaOfTheProject) {
  ProgramRun run = RunCli({"calc", kCalcProject, "--stats"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out,
            "钢筋统计\n"
            "类型\t用途\t钢号直径\t长度\t比重\t重量\t损耗系数\t损耗重量\n"
            "0\t-1\tA10\t405.200\t0.617\t250.008\t1.010\t252.508\n"
            "0\t0\tC25\t1090.800\t3.856\t4206.125\t1.010\t4248.186\n"
            "搭接统计\n"
            "钢号直径\t搭接方式\t接头类型\t搭接\t接头名称\t个数\t重量\n"
            "C25\t0\t0\t0\t电渣压力焊\t108\t0.000\n"
            "套定额\n"
            "定额编号\t定额名称\t单位\t数量\n"
            "4-4-43\t电渣压力焊\t只\t108\n"
            "5-1-1\t柱\tt\t4.317\n"
            "5-1-2\t芯柱\tt\t0.184\n");
}

// The results are stored with the project; a second run writes the same bytes.
TEST(CliCalc, SavedProjectsHoldTheResultsAndRepeatByteForByte) {
  ScratchDir dir;
  for (const char* extension : {".GJW", ".txt"}) {
    const std::string first = (dir / (std::string("a") + extension)).string();
    const std::string second = (dir / (std::string("b") + extension)).string();
    ASSERT_EQ(RunCli({"calc", kCalcProject, "--out", first}).exitCode, 0);
    ASSERT_EQ(RunCli({"calc", kCalcProject, "--out", second}).exitCode, 0);
    EXPECT_EQ(ReadBytes(first), ReadBytes(second)) << extension;
    ProgramRun dump = RunCli({"dump", first});
    EXPECT_NE(dump.out.find("Dlcd = 10700"), std::string::npos) << extension;
  }
}

// A node that is not there is the command's error (1); an option it does
// not understand is a usage error (2) with the command's usage.
TEST(CliCalc, BadNodesAndOptionsAreErrors) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string message;  // the start of stderr
  };
  const std::vector<Case> cases = {
      {{"--node", "1/9"}, 1, "工程树中没有节点1/9，请用vornak-cli tree查看节点\n"},
      {{"--node"}, 2, "选项--node缺少值，或值的个数不对\nUsage: vornak-cli calc FILE"},
      {{"--fast"}, 2, "不认识的参数: --fast\nUsage: vornak-cli calc FILE"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"calc", kCalcProject};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ProgramRun run = RunCli(args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.message;
    EXPECT_TRUE(run.err.starts_with(c.message)) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace vornak::test
