// vornak-cli sheet: a stored drawing sheet as text, and the refusal of files
// that hold no drawing.
#include <gtest/gtest.h>

#include <string>

#include "cli_run.h"
#include "support/scratch_dir.h"

namespace vornak::test {
namespace {

const std::string kSheetData = std::string(VORNAK_TEST_DATA) + "/sheet";

TEST(CliSheet, PrintsTheSheetAndItsCoordinateSystemsAxes) {
  ProgramRun run = RunCli({"sheet", kSheetData + "/sheet.txt"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, ReadBytes(kSheetData + "/sheet.expected"));
}

TEST(CliSheet, RefusesFilesThatHoldNoDrawingNamingTheirClass) {
  ScratchDir dir;
  const std::string point = (dir / "point.txt").string();
  WriteBytes(point, "object: TTxPoint\r\n  x = 1\r\nend\r\n");
  const struct {
    std::string file, className;
  } cases[] = {{kExampleProject, "TGjProjectFile"}, {point, "TTxPoint"}};
  for (const auto& c : cases) {
    ProgramRun run = RunCli({"sheet", c.file});
    EXPECT_EQ(run.exitCode, 1) << c.file;
    EXPECT_NE(run.err.find(c.className), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace vornak::test
