// vornak-cli cutlist, and calc and report on cutting lists (.GXW): a list
// made from the example recalculates to the project's rows, the filter keeps
// the rows of one remark, and a project under a cutting list's name is
// refused.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_run.h"
#include "support/scratch_dir.h"

namespace vornak::test {
namespace {

const std::string kExampleRows = VORNAK_SOURCE_DIR "/tests/cli/data/example_calc/rows.expected";

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

class CliCutlist : public ::testing::Test {
 protected:
  CliCutlist() {
    ProgramRun made = RunCli({"cutlist", kExampleProject, "--out", list_});
    EXPECT_EQ(made.exitCode, 0) << made.err;
  }
  ScratchDir dir_;
  const std::string list_ = (dir_ / "example.GXW").string();
};

TEST_F(CliCutlist, RecalculatesToTheProjectsRows) {
  ProgramRun run = RunCli({"calc", list_, "--rows"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, ReadBytes(kExampleRows));
  // Saved recalculated, it reads back the same.
  const std::string again = (dir_ / "again.GXW").string();
  ASSERT_EQ(RunCli({"calc", list_, "--out", again}).exitCode, 0);
  EXPECT_EQ(RunCli({"calc", again, "--rows"}).out, ReadBytes(kExampleRows));
}

TEST_F(CliCutlist, FilterKeepsTheRowsOfOneRemark) {
  const struct {
    const char* remark;
    size_t rows;
  } cases[] = {{"角筋", 3}, {"两跨", 1}, {"角", 0}};
  for (const auto& c : cases) {
    const std::string out = (dir_ / "filtered.GXW").string();
    ProgramRun filtered = RunCli({"cutlist", list_, "--filter", c.remark, "--out", out});
    ASSERT_EQ(filtered.exitCode, 0) << c.remark << ": " << filtered.err;
    const std::vector<std::string> lines = LinesOf(RunCli({"calc", out, "--rows"}).out);
    ASSERT_EQ(lines.size(), c.rows + 1) << c.remark;  // the heading and the rows
    for (size_t i = 1; i < lines.size(); ++i) {
      EXPECT_TRUE(lines[i].ends_with(std::string("\t") + c.remark)) << lines[i];
    }
  }
}

TEST_F(CliCutlist, ReportShowsTheListsTables) {
  ProgramRun bars = RunCli({"report", list_, "--table", "bars", "--format", "csv"});
  EXPECT_EQ(bars.exitCode, 0) << bars.err;
  EXPECT_NE(bars.out.find("两跨"), std::string::npos);
  ProgramRun summary = RunCli({"report", list_, "--table", "summary1"});
  EXPECT_EQ(summary.exitCode, 1);
  EXPECT_NE(summary.err.find("统计表1"), std::string::npos);
}

// A project renamed to a cutting list's name, and the wrong files asked
// for, are refused without writing anything.
TEST_F(CliCutlist, RefusesWhatIsNoCuttingList) {
  const std::string project = (dir_ / "p.GJW").string();
  ASSERT_EQ(RunCli({"calc", kExampleProject, "--out", project}).exitCode, 0);
  const std::string renamed = (dir_ / "p.GXW").string();
  std::filesystem::copy_file(project, renamed);
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"calc", renamed}, {"report", renamed, "--table", "bars"},
           {"cutlist", renamed, "--filter", "x", "--out", (dir_ / "q.GXW").string()}}) {
    ProgramRun run = RunCli(args);
    EXPECT_EQ(run.exitCode, 1) << args[0];
    EXPECT_NE(run.err.find("文件类型不对！"), std::string::npos) << args[0] << ": " << run.err;
  }
  EXPECT_FALSE(std::filesystem::exists(dir_ / "q.GXW"));
  // The list is never written over a project, nor filtered without a list.
  EXPECT_EQ(RunCli({"cutlist", kExampleProject, "--out", project}).exitCode, 1);
  EXPECT_EQ(RunCli({"cutlist", kExampleProject, "--filter", "x", "--out", list_}).exitCode, 1);
  EXPECT_EQ(RunCli({"cutlist", list_, "--out", list_}).exitCode, 1);
  EXPECT_EQ(RunCli({"calc", project}).exitCode, 0);
}

}  // namespace
}  // namespace vornak::test
