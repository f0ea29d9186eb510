// vornak-cli info and tree: what they print of a project, from each
// container a project is kept in.
#include <gtest/gtest.h>

#include "cli_run.h"
#include "support/scratch_dir.h"

namespace vornak::test {
namespace {

constexpr const char* kSmallProjectInfo =
    "Version: 7.2\n"
    "Password: none\n"
    "Project: 小工程\n"
    "Floors: 2\n"
    "  1 第一层\n"
    "  2 第二层\n"
    "Classes: 2\n"
    "  1 柱\n"
    "  2 梁\n"
    "Records: 3\n"
    "  1 第一层: 2\n"
    "  2 第二层: 1\n";

TEST(CliProject, InfoPrintsHeaderFloorsClassesAndRecordsPerFloor) {
  ProgramRun run = RunCli({"info", kSmallProject});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, kSmallProjectInfo);
  EXPECT_EQ(run.err, "");
}

// The levels above the record's own: project, floor, class, record.
TEST(CliProject, TreePrintsOneNodeALineIndentedByLevel) {
  ProgramRun run = RunCli({"tree", kSmallProject});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("TGjsjCollect 小工程\n"
                                  "  0000001 第一层\n"
                                  "    0000001 柱\n"
                                  "      KZ1,2,0,3 KZ1(个数=2,保护层=[25],接头=3)\n"))
      << run.out;
  EXPECT_NE(run.out.find("\n  0000002 第二层\n    0000002 梁\n      L1,1,0,0 L1("), std::string::npos) << run.out;
}

TEST(CliProject, CompoundAndCompressedFilesPrintLikeTheText) {
  ScratchDir dir;
  for (const char* command : {"info", "tree"}) {
    const std::string expected = RunCli({command, kSmallProject}).out;
    for (const char* name : {"p.GJW", "p.sys"}) {
      const std::string path = (dir / name).string();
      ASSERT_EQ(RunCli({"convert", kSmallProject, path}).exitCode, 0);
      ProgramRun run = RunCli({command, path});
      EXPECT_EQ(run.exitCode, 0) << run.err;
      EXPECT_EQ(run.out, expected) << command << " " << name;
    }
  }
}

}  // namespace
}  // namespace vornak::test
