// vornak-cli pile and piles: a code decoded and looked up, the user's pile
// table file, and the records of pile codes added to a project that then
// calculate.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_run.h"
#include "support/scratch_dir.h"

namespace vornak::test {
namespace {

class CliPile : public ::testing::Test {
 protected:
  // vornak-cli with the scratch folder as its settings folder.
  ProgramRun Run(const std::vector<std::string>& arguments) {
    return RunProgram(VORNAK_CLI, arguments, {.seconds = 60}, {"XDG_CONFIG_HOME=" + dir_.Path().string()});
  }
  void WriteTableFile(const std::string& text) {
    std::filesystem::create_directories(dir_.Path() / "vornak");
    WriteBytes((dir_.Path() / "vornak" / "PileBars.txt").string(), text);
  }
  std::string TableFile() const { return (dir_.Path() / "vornak" / "PileBars.txt").string(); }

  ScratchDir dir_;
};

TEST_F(CliPile, CodesDecodedAndLookedUp) {
  const struct {
    std::vector<std::string> arguments;
    int exitCode;
    std::string out;
    std::string err;
  } cases[] = {
      {{"pile", "ZH-35-11B"},
       0,
       "key\tZH-35\nsegments\t0\nsection\t35\nlengths\t0\t0\t11\nvariant\tB\nflag\t0\nb\t400\nn\t0\nm\t0\n"
       "record\t整根桩ZH-25~50-XXX(P16)\td=35,b=400,L=11,n=0,m=0,SfBz=1,N1=4B16,N2=4B14,N3=,N4=\n",
       ""},
      {{"pile", "JZHa-240-98A", "--crack"},
       0,
       "key\tJZHa-240\nsegments\t2\nsection\t40\nlengths\t9\t0\t8\nvariant\tA\nflag\t0\nb\t500\nn\t3\nm\t50\n"
       "record\t接桩(上段)JZHa-X40~X50-XXXX(P18)\td=40,b=500,L=9,n=3,m=50,SfBz=0,N1=4B16,N2=4B14,N3=4B25,N4=4B18\n"
       "record\t接桩(下段)JZHa-X40~X50-XXXX(P18)\td=40,b=500,L=8,n=3,m=50,SfBz=0,N1=4B16,N2=4B14,N3=4B25,N4=4B18\n",
       ""},
      {{"pile", "XX-1-1A"}, 1, "", "编号<XX-1-1A>可能有错，没有对应的图标！\n"},
      {{"pile", "ZH-35-11"}, 1, "", "编号<ZH-35-11>可能有错，没有对应的图标！\n"},
  };
  for (const auto& c : cases) {
    ProgramRun run = Run(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments[1];
    EXPECT_EQ(run.out, c.out) << c.arguments[1];
    EXPECT_EQ(run.err, c.err) << c.arguments[1];
  }
}

// A code without reinforcement row names the file where rows are added;
// once the row is there, the code looks up; a bad file is refused whole.
TEST_F(CliPile, TheUsersTableFile) {
  ProgramRun run = Run({"pile", "JZHa-340-1098A"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.out.starts_with("key\tJZHa-340\nsegments\t3\nsection\t40\nlengths\t10\t9\t8\n")) << run.out;
  EXPECT_EQ(run.err, "编号<JZHa-340-1098A>：桩配筋表中没有JZHa-340 A 长10m的配筋行，可在" + TableFile() + "中补充\n");

  WriteTableFile("[JZHa]\nJZHa-340, 0, 4B18, 4B16, 4B16, 4B14, 4B25, 4B18, 3, 50\n");
  run = Run({"pile", "JZHa-340-1098A"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("record\t接桩(中段)JZHa-X40~X50-XXXX(P18)\td=40,b=500,L=9,"), std::string::npos) << run.out;

  WriteTableFile("[JZHa]\nJZHa-340, 0, 4B18, 4B16, 4B16, 4B14, 4B25, 4B18, 3, 50\nJZHa-340, 0, 4B18\n");
  run = Run({"pile", "ZH-35-11B"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "桩配筋表文件" + TableFile() + "有错，请改正：\n第3行：应有10列，有3列\n");
}

TEST_F(CliPile, PilesAddRecordsThatCalculate) {
  const std::string out = (dir_.Path() / "piles.GJW").string();
  ProgramRun run = Run({"piles", kExampleProject, "--floor", "1", "--class", "1", "ZH-35-11B=2", "JZHa-240-98A=3",
                        "--out", out});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "records\t3\n");
  // Class 1 柱 has a cover of 25: 11000 - 50, with one lap of 46d.
  run = Run({"calc", out, "--node", "1/1/ZH-35-11B", "--rows"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out,
            "层号\t分项\t构件编号\t图号\t钢号直径\t根数\t个数\t断料长度\t重量\t接头数\t搭接\t备注\n"
            "1\t柱\tZH-35-11B\t001\tB16\t8\t2\t11686\t147.711\t8\t46\t主筋N1\n"
            "1\t柱\tZH-35-11B\t001\tB14\t8\t2\t11594\t112.230\t8\t46\t主筋N2\n");
  run = Run({"calc", out, "--node", "1/1/JZHa-240-98A"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("components\t2\nrows\t4\n")) << run.out;
  run = Run({"info", out});
  EXPECT_NE(run.out.find("1 第一层: 8"), std::string::npos) << run.out;
}

// Nothing is written while a code or count fails, or the floor or class
// is not the project's.
TEST_F(CliPile, PilesRefusedWithoutWriting) {
  const std::string out = (dir_.Path() / "piles.GJW").string();
  const struct {
    std::vector<std::string> arguments;
    std::string err;
  } cases[] = {
      {{"--floor", "1", "--class", "1", "ZH-35-11B=2", "XX-1-1A=1", "JZHa-340-1098A=1"},
       "以下桩编号没有生成数据：\n编号<XX-1-1A>可能有错，没有对应的图标！\n编号<JZHa-340-1098A>："},
      {{"--floor", "1", "--class", "1", "ZH-35-11B=0"}, "桩编号ZH-35-11B的个数0应为1~99999\n"},
      {{"--floor", "1", "--class", "1", "ZH-35-11B=100000"}, "桩编号ZH-35-11B的个数100000应为1~99999\n"},
      {{"--floor", "1", "--class", "1", "ZH-35-11B"}, "桩编号ZH-35-11B的个数应为1~99999\n"},
      {{"--floor", "9", "--class", "1", "ZH-35-11B=1"}, "楼层号9没找到\n"},
      {{"--floor", "1", "--class", "-1", "ZH-35-11B=1"}, "分项号-1没找到\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"piles", kExampleProject};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    arguments.insert(arguments.end(), {"--out", out});
    ProgramRun run = Run(arguments);
    EXPECT_EQ(run.exitCode, 1) << c.err;
    EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
    EXPECT_FALSE(std::filesystem::exists(out)) << c.err;
  }
}

}  // namespace
}  // namespace vornak::test
