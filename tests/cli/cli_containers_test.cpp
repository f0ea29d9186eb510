// vornak-cli dump, convert and ls over every container: each converted file
// dumps back to the text of the example it was made from.
#include <gtest/gtest.h>

#include "cli_run.h"
#include "support/scratch_dir.h"

namespace vornak::test {
namespace {

std::string Dump(const std::vector<std::string>& arguments) {
  std::vector<std::string> all{"dump"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  ProgramRun run = RunCli(all);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run.out;
}

void Convert(const std::vector<std::string>& arguments) {
  std::vector<std::string> all{"convert"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  ProgramRun run = RunCli(all);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
}

TEST(CliContainers, DumpPrintsTheTextFormAsUtf8) {
  const std::string text = Dump({kExampleProject});
  EXPECT_TRUE(text.starts_with("object: TGjProjectFile\n  GjProject = object: TGjProject\n")) << text;
  EXPECT_NE(text.find("Chsm = '第一层'\n"), std::string::npos);
  EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST(CliContainers, EveryContainerDumpsBackToTheSameText) {
  ScratchDir dir;
  const std::string expected = Dump({kExampleProject});
  for (const char* name : {"p.GJW", "list.gxw", "p.bin", "SysData.Bin", "p.sys", "lib.GJK", "x.txt", "raw.dat"}) {
    Convert({kExampleProject, (dir / name).string()});
    EXPECT_EQ(Dump({(dir / name).string()}), expected) << name;
  }
  for (const char* name : {"p.bin", "p.sys", "lib.GJK"}) {
    EXPECT_TRUE(ReadBytes(dir / name).starts_with("\x78\x01")) << name << " does not start with 78 01";
  }
}

TEST(CliContainers, ConvertReplacesOneStreamOfACompoundFile) {
  ScratchDir dir;
  const std::string gjw = (dir / "p.GJW").string();
  Convert({kExampleProject, (dir / "p.bin").string()});
  Convert({kExampleProject, gjw, "--stream", "Info"});
  Convert({(dir / "p.bin").string(), gjw, "--stream", "Data"});
  ProgramRun ls = RunCli({"ls", gjw});
  EXPECT_EQ(ls.exitCode, 0) << ls.err;
  EXPECT_NE(ls.out.find("  Data\n"), std::string::npos) << ls.out;
  EXPECT_NE(ls.out.find("  Info\n"), std::string::npos) << ls.out;
  EXPECT_EQ(Dump({gjw, "--stream", "info"}), Dump({kExampleProject}));
}

}  // namespace
}  // namespace vornak::test
