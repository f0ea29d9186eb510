// vornak-cli given what is no document, or unable to write: every command
// ends with exit status 1 and a message in the system's words, never a
// crash or a hang, and a file it fails to write keeps its old content.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "cli_run.h"
#include "support/scratch_dir.h"

namespace vornak::test {
namespace {

// Inputs that hold no document, each with the message every command gives
// ("" where only some message is asked for).
struct BadInput {
  std::string name;
  std::string path;
  std::string message;
};

std::vector<BadInput> BadInputs(const ScratchDir& dir) {
  const std::string folder = (dir / "folder").string();
  const std::string empty = (dir / "empty").string();
  const std::string random = (dir / "random").string();
  const std::string missing = (dir / "missing").string();
  std::filesystem::create_directory(folder);
  WriteBytes(empty, "");
  std::mt19937 bytes(7);
  std::string noise(4096, '\0');
  for (char& c : noise) c = static_cast<char>(bytes());
  WriteBytes(random, noise);
  return {
      {"folder", folder, folder + "是文件夹，不是文件"},
      {"empty file", empty, "文件" + empty + "是空的"},
      {"random bytes", random, ""},
      {"/dev/zero", "/dev/zero", "/dev/zero不是普通文件"},
      {"missing file", missing, "不能打开文件" + missing + ": 文件或文件夹不存在"},
  };
}

TEST(CliBadInput, EveryCommandExitsOneWithAMessage) {
  ScratchDir dir;
  const std::string out = (dir / "out.GJW").string();
  for (const BadInput& input : BadInputs(dir)) {
    const std::vector<std::vector<std::string>> commands = {
        {"dump", input.path}, {"info", input.path},        {"tree", input.path},
        {"ls", input.path},   {"convert", input.path, out}, {"script", input.path},
    };
    for (const auto& command : commands) {
      SCOPED_TRACE(command[0] + " on " + input.name);
      ProgramRun run = RunCli(command);
      EXPECT_EQ(run.signal, 0);
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_EQ(run.out, "");
      std::string message = input.message;
      if (command[0] == "ls" && (input.name == "empty file" || input.name == "random bytes"))
        message = input.path + "不是复合文件，请选择本程序的工程或图形文件";
      if (message.empty()) {
        EXPECT_TRUE(run.err.size() > 1 && run.err.ends_with("\n")) << run.err;
      } else {
        EXPECT_EQ(run.err, message + "\n");
      }
      EXPECT_FALSE(std::filesystem::exists(out));
    }
  }
}

// A disk that fills up while the file is written: the old file stays as it
// was, in every container, and no partial file is left beside it.
TEST(CliBadInput, AFailedWriteKeepsTheOldFile) {
  ScratchDir dir;
  for (const char* name : {"raw.dat", "p.txt", "p.bin", "p.GJW"}) {
    SCOPED_TRACE(name);
    const std::string path = (dir / name).string();
    ASSERT_EQ(RunCli({"convert", kExampleProject, path}).exitCode, 0);
    const std::string before = ReadBytes(path);
    ProgramRun run = RunProgram(VORNAK_CLI, {"convert", kSmallProject, path}, {.fileBytes = 100});
    EXPECT_EQ(run.exitCode, 1);
    // A project file is first kept as its backup, the first write to fail.
    const std::string failing = path.ends_with(".GJW") ? (dir / "p.~JW").string() : path;
    EXPECT_EQ(run.err, "不能写入文件" + failing + ": 超过了文件大小的限制\n");
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
    std::filesystem::remove(path);
  }
}

TEST(CliBadInput, AFolderAsTheOutputIsRefused) {
  ScratchDir dir;
  for (const char* name : {"raw.dat", "p.txt", "p.bin", "p.GJW"}) {
    const std::string path = (dir / name).string();
    std::filesystem::create_directory(path);
    ProgramRun run = RunCli({"convert", kExampleProject, path});
    EXPECT_EQ(run.exitCode, 1) << name;
    EXPECT_FALSE(run.err.empty()) << name;
    EXPECT_TRUE(std::filesystem::is_directory(path)) << name;
  }
}

}  // namespace
}  // namespace vornak::test
