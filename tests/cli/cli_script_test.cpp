// vornak-cli script: the printed environment, expressions and error exits.
#include <gtest/gtest.h>

#include <sstream>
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
                                         ExprCase{"1 div 0", "除数为0\n", 1}));

// The limits of a run: defaults that end an endless loop, options that
// change them, and wrong options.  DATA/ stands for the fixtures' folder.
struct LimitCase {
  const char* arguments;
  int status;
  const char* output;
};

class CliLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(CliLimits, EndTheRunInTheSystemsWords) {
  std::string arguments = GetParam().arguments;
  if (const size_t at = arguments.find("DATA/"); at != std::string::npos)
    arguments.replace(at, 5, std::string(VORNAK_TEST_DATA) + "/");
  std::vector<std::string> words;
  std::istringstream split(arguments);
  for (std::string word; split >> word;) words.push_back(word);
  const Outcome run = RunScript(words);
  EXPECT_EQ(run.out, GetParam().output);
  EXPECT_EQ(run.status, GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CliLimits,
    testing::Values(LimitCase{"DATA/endless_loop.txt", 1, "脚本运行步数超过限制(100000000步)\n"},
                    LimitCase{"--max-steps 1000 DATA/endless_loop.txt", 1, "脚本运行步数超过限制(1000步)\n"},
                    LimitCase{"--max-steps 0 --max-seconds 0.1 DATA/endless_loop.txt", 1,
                              "脚本运行时间超过限制(0.1秒)\n"},
                    LimitCase{"--max-memory 1 DATA/growing_array.txt", 1,
                              "脚本数据占用内存超过限制(1048576字节)\n"},
                    LimitCase{"--max-steps 5 --expr 2*3", 0, "6\n"},
                    LimitCase{"--max-steps x DATA/endless_loop.txt", 1, "--max-steps的值有误: x\n"},
                    LimitCase{"--max-seconds -1 DATA/endless_loop.txt", 1, "--max-seconds的值有误: -1\n"},
                    LimitCase{"--max-speed 1 DATA/endless_loop.txt", 2,
                              "不认识的参数: --max-speed\nUsage: vornak-cli script "
                              "[LIMITS] FILE [NAME=VALUE ...] | [LIMITS] --expr EXPRESSION [NAME=VALUE ...]\n"
                              "运行'vornak-cli script --help'查看说明。\n"}));

// Arrays print however deep they nest, and a value that shares one array
// many times (2^40 leaves here) prints up to a cap, then "...".
TEST(CliScript, PrintsNestedArraysOfAnyDepthAndSize) {
  const std::string data = VORNAK_TEST_DATA;
  const Outcome deep = RunScript({data + "/nested_array.txt"});
  EXPECT_EQ(deep.status, 0);
  std::string expected = "X=";
  for (int i = 0; i < 300000; ++i) expected += "[1, ";
  expected += "0" + std::string(300000, ']') + "\n";
  EXPECT_TRUE(deep.out == expected) << deep.out.substr(0, 200);

  const Outcome shared = RunScript({data + "/shared_array.txt"});
  EXPECT_EQ(shared.status, 0);
  EXPECT_TRUE(shared.out.starts_with("X=[2, [2, [2, ")) << shared.out.substr(0, 100);
  EXPECT_LT(shared.out.size(), size_t{16} << 20);
  EXPECT_NE(shared.out.find("..."), std::string::npos);
  EXPECT_TRUE(shared.out.ends_with("]\n"));
}

}  // namespace
}  // namespace vornak::test
