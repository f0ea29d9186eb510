// The command line's conventions, for every command: --help on stdout with
// exit status 0, --version, an unknown option as a usage error (exit
// status 2, the message and the command's usage on stderr); the manual
// page and the bash completion know every command; one --node syntax.
#include <gtest/gtest.h>

#include "cli_run.h"

namespace vornak::test {
namespace {

const char* const kCommands[] = {"dump", "convert", "ls",   "info", "tree",  "sheet",  "lib",   "report",
                                 "calc", "slab",    "script", "table", "pile", "piles", "cutlist"};

TEST(CliCommandLine, EveryCommandHasHelpAndRefusesUnknownOptions) {
  for (const std::string command : kCommands) {
    SCOPED_TRACE(command);
    const std::string usage = "Usage: vornak-cli " + command;
    ProgramRun help = RunCli({command, "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find(usage), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("Options:"), std::string::npos) << help.out;
    EXPECT_EQ(help.err, "");

    ProgramRun unknown = RunCli({command, "--no-such-option"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_NE(unknown.err.find("--no-such-option"), std::string::npos) << unknown.err;
    EXPECT_NE(unknown.err.find(usage), std::string::npos) << unknown.err;
  }
}

TEST(CliCommandLine, TheProgramHasHelpVersionAndUsage) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string out;  // the start of stdout
    std::string err;  // a part of stderr
  };
  const Case cases[] = {
      {{"--version"}, 0, "vornak-cli " VORNAK_VERSION "\n", ""},
      {{"--help"}, 0, "vornak-cli: Vornak without windows", ""},
      {{}, 2, "", "Usage: vornak-cli COMMAND"},
      {{"nope"}, 2, "", "nope"},
      {{"--no-such-option"}, 2, "", "Usage: vornak-cli COMMAND"},
      // A value that looks like an option is a value.
      {{"script", "--expr", "-X"}, 0, "0\n", ""},
  };
  for (const Case& c : cases) {
    ProgramRun run = RunCli(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_TRUE(run.out.starts_with(c.out)) << run.out;
    if (c.err.empty()) {
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
  }
  const std::string help = RunCli({"--help"}).out;
  for (const std::string command : kCommands) EXPECT_NE(help.find("  " + command + " "), std::string::npos) << command;
}

TEST(CliCommandLine, TheManualPageAndTheCompletionKnowEveryCommand) {
  const std::string manual = ReadBytes(VORNAK_SOURCE_DIR "/data/cli/vornak-cli.1");
  const std::string completion = ReadBytes(VORNAK_SOURCE_DIR "/data/cli/vornak-cli.bash-completion");
  for (const std::string command : kCommands) {
    EXPECT_NE(manual.find(".B " + command), std::string::npos) << command;
    EXPECT_NE(completion.find(" " + command + " "), std::string::npos) << command;
  }
}

// A node's keys are numbers, captions or descriptions in every command.
TEST(CliCommandLine, OneNodeSyntaxForEveryCommand) {
  const std::string stored = VORNAK_SOURCE_DIR "/tests/cli/data/stored_results.txt";
  const std::string byName = RunCli({"report", stored, "--table", "joints", "--node", "第一层/柱"}).out;
  ASSERT_NE(byName, "");
  for (const char* node : {"1/1", "1/柱", "第一层/1"}) {
    ProgramRun run = RunCli({"report", stored, "--table", "joints", "--node", node});
    EXPECT_EQ(run.exitCode, 0) << node << ": " << run.err;
    EXPECT_EQ(run.out, byName) << node;
  }
  const std::string project = VORNAK_SOURCE_DIR "/tests/cli/data/calc_project.txt";
  const std::string byNumber = RunCli({"calc", project, "--node", "1", "--rows"}).out;
  ProgramRun byDescription = RunCli({"calc", project, "--node", "第一层", "--rows"});
  EXPECT_EQ(byDescription.exitCode, 0) << byDescription.err;
  EXPECT_EQ(byDescription.out, byNumber);
}

}  // namespace
}  // namespace vornak::test
