// vornak-cli slab: the areas of a slab drawing's slabs, from the text form
// and from a ".PJK" file converted from it; damaged and foreign files.
#include <gtest/gtest.h>

#include <string>

#include "cli_run.h"
#include "support/scratch_dir.h"

namespace vornak::test {
namespace {

const std::string kSlabText = std::string(VORNAK_TEST_DATA) + "/slab/slab.txt";

// B1: 6000 x 4000 = 24 m², minus a 400 x 400 column (0.16) and a 200 wide
// beam over the 6000 (1.2): 22.64.  B2: the same minus a 1000 x 1000 hole;
// the wall over it is not subtracted: 23.00.  Both 2 × (6 + 4) = 20 m round.
const std::string kAreas =
    "B1\t原面积=24.00(m^2), 净面积=22.64(m^2), 周长=20.00(m)\n"
    "B2\t原面积=24.00(m^2), 净面积=23.00(m^2), 周长=20.00(m)\n";

TEST(CliSlab, PrintsEachSlabsAreasFromTextAndFromAPjkFile) {
  ProgramRun run = RunCli({"slab", kSlabText, "--areas"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, kAreas);
  ScratchDir dir;
  const std::string pjk = (dir / "slab.PJK").string();
  ASSERT_EQ(RunCli({"convert", kSlabText, pjk}).exitCode, 0);
  const std::string streams = RunCli({"ls", pjk}).out;  // "Data" only
  EXPECT_TRUE(streams.ends_with("  Data\n") && streams.find('\n') == streams.size() - 1) << streams;
  run = RunCli({"slab", pjk, "--areas"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, kAreas);
  EXPECT_EQ(RunCli({"dump", pjk}).out, RunCli({"dump", kSlabText}).out);
}

TEST(CliSlab, RefusesDamagedAndForeignFiles) {
  ScratchDir dir;
  const std::string pjk = (dir / "slab.PJK").string();
  ASSERT_EQ(RunCli({"convert", kSlabText, pjk}).exitCode, 0);
  std::string bytes = ReadBytes(pjk);
  const std::string damaged = (dir / "damaged.PJK").string();
  WriteBytes(damaged, bytes.substr(0, bytes.size() - 200));
  const struct {
    std::string file, part;
  } cases[] = {{damaged, ""}, {kExampleProject, "TGjProjectFile"}};
  for (const auto& c : cases) {
    ProgramRun run = RunCli({"slab", c.file, "--areas"});
    EXPECT_EQ(run.exitCode, 1) << c.file;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.part), std::string::npos) << run.err;
  }
  EXPECT_EQ(RunCli({"slab", pjk}).exitCode, 2);  // --areas is needed
}

}  // namespace
}  // namespace vornak::test
