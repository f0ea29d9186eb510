// A project the reader reads only in part (a newer version's property):
// every command that reads it says so, a save that would lose the data is
// refused unless forced, and the backup of the original survives later
// saves.  The shipped example and data files read without a warning.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_run.h"
#include "support/scratch_dir.h"

namespace vornak::test {
namespace {

namespace fs = std::filesystem;

const std::string kCalcProject = VORNAK_SOURCE_DIR "/tests/cli/data/calc_project.txt";
const std::string kSkipped = "警告: Error reading TGjProject.NewerProperty: Property does not exist\n";

// calc_project.txt with a property this program does not know.
std::string WriteNewerProject(const ScratchDir& dir) {
  std::string text = ReadBytes(kCalcProject);
  text.insert(text.find("    Version = 1"), "    NewerProperty = 1\n");
  const std::string path = (dir / "newer.txt").string();
  WriteBytes(path, text);
  return path;
}

TEST(CliSkippedData, EveryCommandThatReadsTheProjectWarns) {
  ScratchDir dir;
  const std::string project = WriteNewerProject(dir);
  const std::vector<std::vector<std::string>> commands = {
      {"info", project},
      {"tree", project},
      {"lib", project},
      {"calc", project},
      {"report", project, "--table", "weights"},
      {"convert", project, (dir / "copy.GJW").string()},
  };
  for (const auto& command : commands) {
    ProgramRun run = RunCli(command);
    EXPECT_EQ(run.exitCode, 0) << command[0] << ": " << run.err;
    EXPECT_NE(run.err.find(kSkipped), std::string::npos) << command[0] << ": " << run.err;
  }
  // A conversion copies the object stream as it is: nothing is lost.
  EXPECT_NE(RunCli({"dump", (dir / "copy.GJW").string()}).out.find("NewerProperty = 1"), std::string::npos);
}

TEST(CliSkippedData, ASaveThatLosesDataNeedsForceAndKeepsTheOriginalsBackup) {
  ScratchDir dir;
  const std::string saved = (dir / "a.GJW").string();
  const std::string backup = (dir / "a.~JW").string();
  ASSERT_EQ(RunCli({"convert", WriteNewerProject(dir), saved}).exitCode, 0);
  const std::string original = ReadBytes(saved);

  ProgramRun refused = RunCli({"calc", saved, "--out", saved});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, kSkipped + "读" + saved + "时跳过了一些数据（见上面的警告）: 保存会丢失这些数据。一定要保存，请加--force\n");
  EXPECT_EQ(ReadBytes(saved), original);
  EXPECT_FALSE(fs::exists(backup));

  ASSERT_EQ(RunCli({"calc", saved, "--out", saved, "--force"}).exitCode, 0);
  EXPECT_EQ(ReadBytes(backup), original);
  // The saved project reads whole now; saving it again keeps the backup,
  // the only copy of the original.
  ProgramRun again = RunCli({"calc", saved, "--out", saved});
  EXPECT_EQ(again.exitCode, 0) << again.err;
  EXPECT_EQ(again.err,
            "警告: " + backup + "中有本程序跳过的数据: 保留它，不做新的备份\n");
  EXPECT_EQ(ReadBytes(backup), original);
}

// Every example and data file the program ships reads without a warning.
TEST(CliSkippedData, ShippedFilesReadWithoutAWarning) {
  std::vector<std::vector<std::string>> commands = {{"info", kExampleProject}, {"calc", kExampleProject}};
  for (const auto& entry : fs::directory_iterator(VORNAK_SOURCE_DIR "/data/resources")) {
    if (entry.path().extension() != ".txt") continue;
    // The dictionary is no library: it is read as a document.
    const bool library = entry.path().filename().string().rfind("dictionary", 0) != 0;
    commands.push_back({library ? "lib" : "dump", entry.path().string()});
  }
  for (const auto& entry : fs::directory_iterator(VORNAK_SOURCE_DIR "/examples")) {
    if (entry.path().extension() == ".txt") commands.push_back({"tree", entry.path().string()});
  }
  for (const auto& command : commands) {
    ProgramRun run = RunCli(command);
    EXPECT_EQ(run.exitCode, 0) << command[0] << " " << command[1];
    EXPECT_EQ(run.err, "") << command[0] << " " << command[1];
  }
}

}  // namespace
}  // namespace vornak::test
