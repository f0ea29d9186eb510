// Where an output goes (--out): a device or a pipe is written into and
// stays what it was, a socket or a read-only file is refused and kept, a
// private project keeps its backup private, a write beyond the file-size
// limit fails with its message and leaves nothing behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "cli_run.h"
#include "support/scratch_dir.h"

namespace vornak::test {
namespace {

namespace fs = std::filesystem;

const std::string kStoredResults = VORNAK_SOURCE_DIR "/tests/cli/data/stored_results.txt";
const std::string kCalcProject = VORNAK_SOURCE_DIR "/tests/cli/data/calc_project.txt";

mode_t FileType(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

mode_t Permissions(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// A socket bound to path; the descriptor stays open for the test.
int BindSocket(const fs::path& path) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
  return fd;
}

// The table the cases write: a node whose results are stored, so that
// nothing is calculated (and nothing said on stderr).
std::vector<std::string> Report(const fs::path& out) {
  return {"report", kStoredResults, "--table", "bars", "--node", "第一层", "--format", "csv", "--out", out.string()};
}

struct Target {
  const char* name;
  // Makes the target in the folder; returns the command to run, or nothing
  // when this machine cannot make it (a device node needs root).
  std::function<std::optional<std::vector<std::string>>(const ScratchDir&)> setUp;
  int exitCode;
  std::string err;  // a part of stderr ("" for none at all)
  std::function<void(const ScratchDir&)> check;
  long long fileBytes = -1;
};

TEST(CliOutputTargets, EachTargetIsWrittenIntoOrRefusedNeverReplaced) {
  int pipeReader = -1;
  int socketFd = -1;
  const Target targets[] = {
      {"device node",
       [](const ScratchDir& dir) -> std::optional<std::vector<std::string>> {
         if (::mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) return std::nullopt;
         return Report(dir / "null");
       },
       0, "", [](const ScratchDir& dir) { EXPECT_EQ(FileType(dir / "null"), S_IFCHR); }},
      {"calc into a device node",
       [](const ScratchDir& dir) -> std::optional<std::vector<std::string>> {
         if (::mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) return std::nullopt;
         return std::vector<std::string>{"calc", kCalcProject, "--out", (dir / "null").string()};
       },
       0, "", [](const ScratchDir& dir) { EXPECT_EQ(FileType(dir / "null"), S_IFCHR); }},
      {"FIFO",
       [&](const ScratchDir& dir) -> std::optional<std::vector<std::string>> {
         EXPECT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
         // Read and write: the open never waits, and the writer finds a reader.
         pipeReader = ::open((dir / "fifo").c_str(), O_RDWR | O_NONBLOCK);
         return Report(dir / "fifo");
       },
       0, "",
       [&](const ScratchDir& dir) {
         EXPECT_EQ(FileType(dir / "fifo"), S_IFIFO);
         std::string got(1 << 16, '\0');
         const ssize_t size = ::read(pipeReader, got.data(), got.size());
         got.resize(size > 0 ? static_cast<size_t>(size) : 0);
         std::vector<std::string> toStdout = Report(dir / "fifo");
         toStdout.resize(toStdout.size() - 2);
         EXPECT_EQ(got, RunCli(toStdout).out);
         ::close(pipeReader);
       }},
      {"FIFO nobody reads",
       [](const ScratchDir& dir) -> std::optional<std::vector<std::string>> {
         EXPECT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
         return Report(dir / "fifo");
       },
       1, "fifo: 没有程序在读这个管道", [](const ScratchDir& dir) { EXPECT_EQ(FileType(dir / "fifo"), S_IFIFO); }},
      {"socket",
       [&](const ScratchDir& dir) -> std::optional<std::vector<std::string>> {
         socketFd = BindSocket(dir / "socket");
         return Report(dir / "socket");
       },
       1, "不能写入", [&](const ScratchDir& dir) {
         EXPECT_EQ(FileType(dir / "socket"), S_IFSOCK);
         ::close(socketFd);
       }},
      {"read-only file",
       [](const ScratchDir& dir) -> std::optional<std::vector<std::string>> {
         WriteBytes((dir / "kept.csv").string(), "old");
         fs::permissions(dir / "kept.csv", fs::perms::owner_read | fs::perms::group_read);
         return Report(dir / "kept.csv");
       },
       1, "是只读的，不能覆盖", [](const ScratchDir& dir) {
         EXPECT_EQ(ReadBytes((dir / "kept.csv").string()), "old");
         EXPECT_EQ(Permissions(dir / "kept.csv"), 0440u);
         EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), {}), 1);
       }},
      {"read-only project",
       [](const ScratchDir& dir) -> std::optional<std::vector<std::string>> {
         EXPECT_EQ(RunCli({"convert", kCalcProject, (dir / "p.GJW").string()}).exitCode, 0);
         fs::permissions(dir / "p.GJW", fs::perms::owner_read);
         return std::vector<std::string>{"calc", (dir / "p.GJW").string(), "--out", (dir / "p.GJW").string()};
       },
       1, "是只读的，不能覆盖", [](const ScratchDir& dir) {
         EXPECT_EQ(Permissions(dir / "p.GJW"), 0400u);
         EXPECT_EQ(RunCli({"dump", (dir / "p.GJW").string()}).out.find("Dlcd ="), std::string::npos);
       }},
      {"0600 project and its backup",
       [](const ScratchDir& dir) -> std::optional<std::vector<std::string>> {
         EXPECT_EQ(RunCli({"convert", kCalcProject, (dir / "p.GJW").string()}).exitCode, 0);
         fs::permissions(dir / "p.GJW", fs::perms::owner_read | fs::perms::owner_write);
         WriteBytes((dir / "p.~JW").string(), "an older backup, readable by all");
         fs::permissions(dir / "p.~JW", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
         return std::vector<std::string>{"calc", (dir / "p.GJW").string(), "--out", (dir / "p.GJW").string()};
       },
       0, "", [](const ScratchDir& dir) {
         EXPECT_EQ(Permissions(dir / "p.GJW"), 0600u);
         EXPECT_EQ(Permissions(dir / "p.~JW"), 0600u);
       }},
      {"file-size limit",
       [](const ScratchDir& dir) -> std::optional<std::vector<std::string>> {
         WriteBytes((dir / "big.csv").string(), "old");
         return Report(dir / "big.csv");
       },
       1, "big.csv: 超过了文件大小的限制\n", [](const ScratchDir& dir) {
         EXPECT_EQ(ReadBytes((dir / "big.csv").string()), "old");
         EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), {}), 1);  // no temporary file left
       },
       100},
  };
  for (const Target& target : targets) {
    SCOPED_TRACE(target.name);
    ScratchDir dir;
    std::optional<std::vector<std::string>> command = target.setUp(dir);
    if (!command) {
      std::printf("skipped: %s (this machine cannot make it)\n", target.name);
      continue;
    }
    ProgramRun run = RunProgram(VORNAK_CLI, *command, {.seconds = 60, .fileBytes = target.fileBytes});
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitCode, target.exitCode) << run.err;
    if (target.err.empty()) {
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_NE(run.err.find(target.err), std::string::npos) << run.err;
    }
    target.check(dir);
  }
}

}  // namespace
}  // namespace vornak::test
