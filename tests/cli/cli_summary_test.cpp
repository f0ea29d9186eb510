// vornak-cli summary: projects calculated and summed, their records copied
// into a target, a failed source named with nothing printed or saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "cli_run.h"
#include "support/scratch_dir.h"

namespace vornak::test {
namespace {

namespace fs = std::filesystem;

// The "name<TAB>kg" lines of an output that are weights: the total and
// the grades.
std::map<std::string, double> Weights(const std::string& out) {
  // Keeps only lines with exactly one tab. A line such as "project\ta.txt\t..." has a second tab
  // and is skipped, so each kept line splits into a name and a single number.
  std::map<std::string, double> weights;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    const size_t tab = line.find('\t');
    if (tab == std::string::npos || line.find('\t', tab + 1) != std::string::npos) continue;
    const std::string name = line.substr(0, tab);
    // Keeps "weight" and names made of a letter from A to L followed by a digit, such as "C10".
    // "records\t14" fails this test because 'r' lies outside A to L, so record counts never enter
    // the map.
    if (name == "weight" || (name.size() > 1 && name[0] >= 'A' && name[0] <= 'L' && std::isdigit(name[1])))
      weights[name] = std::stod(line.substr(tab + 1));
  }
  return weights;
}

// Each test gets a fresh scratch directory holding two byte-identical copies of the example
// project, a.txt and b.txt, to use as summary sources.
class CliSummary : public ::testing::Test {
 protected:
  // Members are built before this body runs, so a_ and b_ already name paths inside dir_ when the
  // copies are made.
  CliSummary() {
    fs::copy_file(kExampleProject, a_);
    fs::copy_file(kExampleProject, b_);
  }
  // dir_ must stay declared above a_ and b_: members are initialised in declaration order, and
  // both paths are built from it.
  ScratchDir dir_;
  const std::string a_ = (dir_ / "a.txt").string();
  const std::string b_ = (dir_ / "b.txt").string();
};

TEST_F(CliSummary, TwoCopiesOfTheExampleWeighTwiceTheExample) {
  const ProgramRun single = RunCli({"calc", kExampleProject});
  ASSERT_EQ(single.exitCode, 0) << single.err;
  const std::string target = (dir_ / "sum.GJW").string();
  const ProgramRun sum = RunCli({"summary", a_, b_, "--into", target});
  ASSERT_EQ(sum.exitCode, 0) << sum.err;
  const std::map<std::string, double> once = Weights(single.out);
  const std::map<std::string, double> twice = Weights(sum.out);
  // More than two entries means the total and at least two grades were found, so the loop below
  // really compares something.
  ASSERT_GT(once.size(), 2u);
  ASSERT_EQ(twice.size(), once.size()) << sum.out;
  // Each printed weight is rounded to three decimals, so twice a rounded value can differ from the
  // rounded sum by up to 0.001. The tolerance of 0.0015 allows for that.
  for (const auto& [name, kg] : once) EXPECT_NEAR(twice.at(name), 2 * kg, 0.0015) << name;
  EXPECT_NE(sum.out.find("project\ta.txt\t"), std::string::npos) << sum.out;
  // One copy holds 7 records (see the last test), so the two copies give 14.
  EXPECT_NE(sum.out.find("records\t14\n"), std::string::npos) << sum.out;
  // The target holds both copies' records with their results.
  const ProgramRun info = RunCli({"info", target});
  EXPECT_NE(info.out.find("Records: 14"), std::string::npos) << info.out;
  const ProgramRun weights = RunCli({"report", target, "--table", "weights", "--format", "csv"});
  EXPECT_EQ(weights.err, "");  // nothing needed calculation
}

TEST_F(CliSummary, TheTablesOfTheSumHaveARowPerProject) {
  const ProgramRun table = RunCli({"summary", a_, b_, "--table", "summary1", "--format", "csv"});
  ASSERT_EQ(table.exitCode, 0) << table.err;
  EXPECT_NE(table.out.find("a.txt"), std::string::npos) << table.out;
  EXPECT_NE(table.out.find("b.txt"), std::string::npos) << table.out;
  EXPECT_NE(table.out.find("总计"), std::string::npos) << table.out;
}

TEST_F(CliSummary, AFailedSourceIsNamedAndNothingIsPrintedOrSaved) {
  const std::string target = (dir_ / "sum.GJW").string();
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string named;  // in the error
  } cases[] = {
      {"missing source", {"summary", a_, "missing.GJW", "--into", target}, "missing.GJW"},
      {"not a project", {"summary", a_, VORNAK_SOURCE_DIR "/README.md", "--into", target}, "README.md"},
      {"target among the sources", {"summary", a_, b_, "--into", b_}, b_},
  };
  // Taken once, before any case runs. In the third case the target is b_ itself, so an unchanged
  // b_ shows that a refused summary overwrote nothing.
  const std::string before = ReadBytes(b_);
  for (const auto& c : cases) {
    const ProgramRun run = RunCli(c.args);
    EXPECT_EQ(run.exitCode, 1) << c.name;
    EXPECT_EQ(run.out, "") << c.name;
    EXPECT_NE(run.err.find(c.named), std::string::npos) << c.name << ": " << run.err;
    EXPECT_FALSE(fs::exists(target)) << c.name;
    EXPECT_EQ(ReadBytes(b_), before) << c.name;
  }
}

// The target starts as a copy of the small project. Afterwards it holds only a_'s 7 records, so
// its old records were replaced, not kept alongside the new ones.
TEST_F(CliSummary, AnExistingTargetHasItsRecordsReplaced) {
  const std::string target = (dir_ / "old.txt").string();
  fs::copy_file(kSmallProject, target);
  const ProgramRun sum = RunCli({"summary", a_, "--into", target});
  ASSERT_EQ(sum.exitCode, 0) << sum.err;
  EXPECT_NE(sum.out.find("records\t7\n"), std::string::npos) << sum.out;
  EXPECT_NE(RunCli({"info", target}).out.find("Records: 7"), std::string::npos);
}

}  // namespace
}  // namespace vornak::test
