// vornak-cli given what is no document: every command ends with exit status
// 1 and a message in the system's words, never a crash or a hang.
#include <gtest/gtest.h>

#include "cli_run.h"
#include "support/scratch_dir.h"

namespace vornak::test {
namespace {

TEST(CliBadInput, AMissingFileIsNamedInTheMessage) {
  ScratchDir dir;
  const std::string missing = (dir / "no-such.GJW").string();
  for (const char* command : {"dump", "info", "tree", "ls"}) {
    ProgramRun run = RunCli({command, missing});
    EXPECT_EQ(run.exitCode, 1) << command;
    EXPECT_EQ(run.err, "Cannot open file " + missing + "\n") << command;
    EXPECT_EQ(run.out, "") << command;
  }
}

}  // namespace
}  // namespace vornak::test
