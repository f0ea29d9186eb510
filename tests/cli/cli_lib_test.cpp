// vornak-cli lib: the libraries of a ".GJK", a ".MBK" and a project, the
// libraries the program ships, a template's generated script, and the errors
// of a key or file without one.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "support/scratch_dir.h"

namespace vornak::test {
namespace {

const std::string kLibraryData = std::string(VORNAK_TEST_DATA) + "/library";

struct CliLib : ::testing::Test {
  ScratchDir dir;
  std::string figures = (dir / "figures.GJK").string();
  std::string templates = (dir / "templates.MBK").string();

  void SetUp() override {
    ASSERT_EQ(RunCli({"convert", kLibraryData + "/figures.txt", figures}).exitCode, 0);
    ASSERT_EQ(RunCli({"convert", kLibraryData + "/templates.txt", templates}).exitCode, 0);
  }
};

TEST_F(CliLib, ListsEachLibraryWithItsItemsAndDeclaredParameters) {
  const struct {
    std::string file, expected;
  } cases[] = {{figures, "figures.expected"}, {templates, "templates.expected"}};
  for (const auto& c : cases) {
    ProgramRun run = RunCli({"lib", c.file});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, ReadBytes(kLibraryData + "/" + c.expected)) << c.file;
  }
  ProgramRun project = RunCli({"lib", kSmallProject});
  EXPECT_EQ(project.exitCode, 0) << project.err;
  EXPECT_EQ(project.out, "钢筋图库\t0\n箍筋图库\t0\n组件图库\t0\n");
}

// Without a file: the built-in templates, the default system library's three
// libraries and the help templates, in that order.
TEST_F(CliLib, ListsTheShippedLibraries) {
  ProgramRun run = RunCli({"lib"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<std::string> titles;  // the block lines: title, tab, count
  std::istringstream out(run.out);
  for (std::string line; std::getline(out, line);) {
    if (!line.empty() && line[0] != '\t' && std::count(line.begin(), line.end(), '\t') == 1) {
      titles.push_back(line.substr(0, line.find('\t')));
    }
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"常用模板", "钢筋图库", "箍筋图库", "组件图库", "图库填法说明"}));
  for (const char* item : {"单根输入\t常用模板\t", "201\t", "2×2\t", "矩形柱\t柱\t", "00G101平法梁填法\t平法梁\t"}) {
    EXPECT_NE(run.out.find(std::string("\n") + item), std::string::npos) << item;
  }
  ProgramRun script = RunCli({"lib", "单根输入", "--script"});
  EXPECT_EQ(script.exitCode, 0) << script.err;
  EXPECT_NE(script.out.find("计算钢筋图(0);"), std::string::npos) << script.out;
}

// Templates holding drawings (bar lines, parameter, bar data, choice and
// memo boxes, both selectors, a nested figure) read as any other.
TEST_F(CliLib, ReadsLibrariesWhoseTemplatesHoldDrawings) {
  const struct {
    std::string text, file, expected;
  } cases[] = {{"figures_drawn.txt", "drawn.GJK", "figures_drawn.expected"},
               {"templates_drawn.txt", "drawn.MBK", "templates_drawn.expected"}};
  for (const auto& c : cases) {
    const std::string file = (dir / c.file).string();
    ASSERT_EQ(RunCli({"convert", kLibraryData + "/" + c.text, file}).exitCode, 0) << c.text;
    ProgramRun run = RunCli({"lib", file});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, ReadBytes(kLibraryData + "/" + c.expected)) << c.file;
  }
  ProgramRun script = RunCli({"lib", (dir / "drawn.GJK").string(), "201", "--script"});
  EXPECT_EQ(script.exitCode, 0) << script.err;
  EXPECT_EQ(script.out, "Var I,J,K:Integer;\n钢筋计算\nDlcd:=L+2*H;\n结束;\n");
}

TEST_F(CliLib, PrintsTheScriptATemplateGenerates) {
  ProgramRun run = RunCli({"lib", figures, "102", "--script"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, ReadBytes(kLibraryData + "/figure_102.script"));
}

TEST_F(CliLib, ErrorsExitWithTheirMessage) {
  WriteBytes((dir / "colors.txt").string(), "object: TGjColorConfig\nend\n");
  const struct {
    std::vector<std::string> arguments;
    int exitCode;
    std::string message;
  } cases[] = {{{"lib", templates, "X1", "--script"}, 1, "图形X1没找到"},
               {{"lib", (dir / "colors.txt").string()}, 1, "中没有图库"},
               {{"lib", figures, "102"}, 2, "Usage: vornak-cli lib [FILE] [KEY --script]"},
               {{"lib", "--script"}, 2, "Usage: vornak-cli lib"}};
  for (const auto& c : cases) {
    ProgramRun run = RunCli(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace vornak::test
