// vornak-cli and a project with a password: "info" tells that it has one;
// opening it needs the password from VORNAK_PASSWORD (or typed on a
// terminal; standard input here is not one) and is refused without it or
// with a wrong one; converting into an existing ".GJW" keeps the old file
// as ".~JW".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli_run.h"
#include "support/scratch_dir.h"

namespace vornak::test {
namespace {

const std::string kProtectedProject = std::string(VORNAK_TEST_DATA) + "/protected_project.txt";

struct CliPassword : ::testing::Test {
  ScratchDir dir;
  std::string gjw = (dir / "p.GJW").string();
  std::string out = (dir / "out.txt").string();

  // password "" leaves VORNAK_PASSWORD unset.
  ProgramRun RunWith(const std::string& password, const std::vector<std::string>& arguments) {
    return RunProgram(VORNAK_CLI, arguments, {},
                      {"XDG_CONFIG_HOME=" + (dir / "config").string(),
                       password.empty() ? "VORNAK_PASSWORD" : "VORNAK_PASSWORD=" + password});
  }

  void SetUp() override {
    // A text file has no header to check: it converts as it is.
    ProgramRun run = RunWith("", {"convert", kProtectedProject, gjw});
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }
};

TEST_F(CliPassword, InfoTellsThatTheProjectHasOne) {
  ProgramRun run = RunCli({"info", gjw});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("Password: set\n"), std::string::npos) << run.out;
}

TEST_F(CliPassword, OpeningIsRefusedWithoutTheRightPassword) {
  ProgramRun none = RunWith("", {"convert", gjw, out});
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_NE(none.err.find("p.GJW有密码: 请在终端输入，或设置环境变量VORNAK_PASSWORD"),
            std::string::npos)
      << none.err;
  ProgramRun wrong = RunWith("wrong", {"convert", gjw, out});
  EXPECT_EQ(wrong.exitCode, 1);
  EXPECT_NE(wrong.err.find("口令不对！"), std::string::npos) << wrong.err;
  EXPECT_EQ(wrong.err.find("wrong"), std::string::npos) << "the password was printed: " << wrong.err;
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(CliPassword, WithThePasswordTheProjectOpensAndConvertsBack) {
  ProgramRun run = RunWith("secret", {"convert", gjw, out});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(RunCli({"dump", out}).out, RunCli({"dump", kProtectedProject}).out);
  EXPECT_NE(ReadBytes(out).find("Password = 'secret'"), std::string::npos);  // a dump blanks it, the file keeps it

  // Into an existing project file: the old one is kept as p.~JW.
  const std::string before = ReadBytes(gjw);
  run = RunWith("secret", {"convert", out, gjw});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ReadBytes((dir / "p.~JW").string()), before);
}

// A dump is passed around: the password never shows in it, from the text
// form, the project's data or its header.
TEST_F(CliPassword, DumpShowsNoPassword) {
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"dump", kProtectedProject}, {"dump", gjw}, {"dump", gjw, "--stream", "Info"}}) {
    ProgramRun run = RunCli(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find("secret"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Password = ''"), std::string::npos) << run.out;
  }
}

}  // namespace
}  // namespace vornak::test
