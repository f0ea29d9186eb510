// vornak-cli script: the printed environment, expressions and error exits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"

namespace vornak::test {
namespace {

struct Outcome {
  std::string out;  // stdout and stderr together
  int status;
};

Outcome RunScript(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "script");
  const ProgramRun run = RunCli(arguments);
  return {run.out + run.err, run.exitCode};
}

TEST(CliScript, RunsAGbkScriptInItsEnvironment) {
  const std::string data = VORNAK_TEST_DATA;
  const Outcome run = RunScript({data + "/calc_gbk.txt", "Ln=1500", "TmpB=2.5", "Gs=1", "Mc=abc", "Bz="});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, ReadBytes(data + "/calc_gbk.expected"));
}

struct ExprCase {
  const char* expression;
  const char* output;
  int status;
};

class CliExpression : public testing::TestWithParam<ExprCase> {};

TEST_P(CliExpression, PrintsTheValueOrTheError) {
  const Outcome run = RunScript({"--expr", GetParam().expression});
  EXPECT_EQ(run.out, GetParam().output);
  EXPECT_EQ(run.status, GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(Table, CliExpression,
                         testing::Values(ExprCase{"2*3", "6\n", 0}, ExprCase{"", "0\n", 0},
                                         ExprCase{"-X", "0\n", 0}, ExprCase{"'钢'+'筋'", "钢筋\n", 0},
                                         ExprCase{"1+", "在(行2)处语法出错: 请检查!.\n", 1},
                                         ExprCase{"1 div 0", "Division by zero\n", 1}));

}  // namespace
}  // namespace vornak::test
