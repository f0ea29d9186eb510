// The bundled example project calculated end to end through the shipped
// library: the summary, the cutting list and the statistics compared byte for
// byte with the committed results in data/example_calc. After a deliberate
// change to the library or the calculation, regenerate them with
//   vornak-cli calc examples/example.txt [--rows | --stats] > data/example_calc/NAME.expected
// and review the difference line by line.
#include <gtest/gtest.h>

#include "cli_run.h"
#include "support/scratch_dir.h"

namespace vornak::test {
namespace {

std::string Expected(const std::string& name) {
  return ReadBytes(VORNAK_SOURCE_DIR "/tests/cli/data/example_calc/" + name + ".expected");
}

TEST(CliExampleCalc, OutputsMatchTheCommittedResults) {
  const struct {
    const char* option;  // nullptr: the summary
    const char* expected;
  } cases[] = {{nullptr, "summary"}, {"--rows", "rows"}, {"--stats", "stats"}};
  for (const auto& c : cases) {
    std::vector<std::string> args = {"calc", kExampleProject};
    if (c.option) args.push_back(c.option);
    ProgramRun run = RunCli(args);
    EXPECT_EQ(run.exitCode, 0) << c.expected << ": " << run.err;
    EXPECT_EQ(run.err, "") << c.expected;
    const std::string expected = Expected(c.expected);
    ASSERT_FALSE(expected.empty()) << c.expected;
    EXPECT_EQ(run.out, expected) << c.expected;
  }
}

// Saving twice writes the same bytes, and the saved project, results and all,
// calculates to the same summary.
TEST(CliExampleCalc, SavedResultsRepeatAndRecalculateAlike) {
  ScratchDir dir;
  for (const char* extension : {".GJW", ".txt"}) {
    const std::string first = (dir / (std::string("a") + extension)).string();
    const std::string second = (dir / (std::string("b") + extension)).string();
    ASSERT_EQ(RunCli({"calc", kExampleProject, "--out", first}).exitCode, 0) << extension;
    ASSERT_EQ(RunCli({"calc", kExampleProject, "--out", second}).exitCode, 0) << extension;
    EXPECT_EQ(ReadBytes(first), ReadBytes(second)) << extension;
    EXPECT_EQ(RunCli({"calc", first}).out, Expected("summary")) << extension;
  }
}

}  // namespace
}  // namespace vornak::test
