// The data lines of "sysdata.ini", read and written.
#include <gtest/gtest.h>

#include "project/cysz_line.h"
#include "project/sysdata_lines.h"

namespace vornak {
namespace {

TEST(FloorLine, Table) {
  struct Case {
    const char* line;
    bool read;
    int csh;
    Extended cg;
    const char* chsm;
    int xtcs;
  };
  // The fourth field must be present but may be empty, which reads as 0. Three fields, a
  // non-numeric floor or height, or an empty line give no row.
  const Case cases[] = {
      {"3;2800;第三层;", true, 3, 2800, "第三层", 0},
      {"10;3000;第十层;2", true, 10, 3000, "第十层", 2},
      {"2;2900;第二层", false, 0, 0, "", 0},
      {"x;2900;第二层;1", false, 0, 0, "", 0},
      {"4;abc;第四层;1", false, 0, 0, "", 0},
      {"", false, 0, 0, "", 0},
  };
  for (const Case& c : cases) {
    std::optional<FloorLine> row = ParseFloorLine(c.line);
    ASSERT_EQ(row.has_value(), c.read) << c.line;
    if (!row) continue;
    EXPECT_EQ(row->Csh, c.csh);
    EXPECT_EQ(row->Cg, c.cg);
    EXPECT_EQ(row->Chsm, c.chsm);
    EXPECT_EQ(row->Xtcs, c.xtcs);
  }
  // Formatting writes all four fields with no spaces.
  EXPECT_EQ(FormatFloorLine({10, 3000, "第十层", 2}), "10;3000;第十层;2");
}

TEST(WeightLine, Table) {
  // Spaces around the separator are allowed. A missing or non-numeric field gives no row.
  const std::pair<const char*, std::optional<WeightLine>> cases[] = {
      {"12 ; 0.888", WeightLine{12, 0.888L}},
      {"6.5;0.26", WeightLine{6.5L, 0.26L}},
      {"12", std::nullopt},
      {"12 ; ", std::nullopt},
      {"a ; 1", std::nullopt},
  };
  for (const auto& [line, expected] : cases) {
    std::optional<WeightLine> row = ParseWeightLine(line);
    ASSERT_EQ(row.has_value(), expected.has_value()) << line;
    if (!row) continue;
    EXPECT_EQ(row->Zj, expected->Zj);
    EXPECT_EQ(row->bz, expected->bz);
  }
  EXPECT_EQ(FormatWeightLine({12, 0.888L}), "12 ; 0.888");
  // Numbers are written in their shortest form, 6.5 and 0.1, with no trailing zeros.
  EXPECT_EQ(FormatWeightLine({6.5L, 0.1L}), "6.5 ; 0.1");
}

TEST(ClassLine, OptionalFieldsOnlyWhenTheLineGoesThatFar) {
  // Three fields are the fewest accepted; the absent later fields take 0 and 20.
  std::optional<ClassLine> short_ = ParseClassLine("0;基础;70");
  ASSERT_TRUE(short_);
  EXPECT_EQ(short_->Fxgcdh, 0);
  EXPECT_EQ(short_->Fxgcmc, "基础");
  EXPECT_EQ(short_->Bhchd, 70);
  EXPECT_EQ(short_->Djlx, 0);
  EXPECT_EQ(short_->DjZj, 20);

  std::optional<ClassLine> full = ParseClassLine("-1;桩;70;4-1;3;22");
  ASSERT_TRUE(full);
  EXPECT_EQ(full->Fxgcdh, -1);
  EXPECT_EQ(full->Dedh, "4-1");
  EXPECT_EQ(full->Djlx, 3);
  EXPECT_EQ(full->DjZj, 22);
  // Formatting writes all six fields back as they were read.
  EXPECT_EQ(FormatClassLine(*full), "-1;桩;70;4-1;3;22");

  EXPECT_FALSE(ParseClassLine("0;基础"));
  EXPECT_FALSE(ParseClassLine("a;基础;70"));
  EXPECT_FALSE(ParseClassLine("0;基础;x"));
}

TEST(FloorMultiplesLine, Table) {
  // Traced: after the floor number, ten values alternate between the two arrays, so 35,49 fill
  // La[0] and Le[0]. Everything after the tenth value is the grade, with its leading space trimmed
  // and its comma kept.
  std::optional<FloorMultiplesLine> full =
      ParseFloorMultiplesLine("-1=35,49,33,46,30,35,40,56,49,69, C35 抗渗,P6");
  ASSERT_TRUE(full);
  EXPECT_EQ(full->Csh, -1);
  EXPECT_EQ(full->La, (std::array<Extended, 5>{35, 33, 30, 40, 49}));
  EXPECT_EQ(full->Le, (std::array<Extended, 5>{49, 46, 35, 56, 69}));
  EXPECT_EQ(full->TBh, "C35 抗渗,P6");
  // A line with only the ten values is accepted, and its grade is empty.
  std::optional<FloorMultiplesLine> noGrade = ParseFloorMultiplesLine("2=1.5,2,3,4,5,6,7,8,9,10");
  ASSERT_TRUE(noGrade);
  EXPECT_EQ(noGrade->La[0], 1.5L);
  EXPECT_EQ(noGrade->Le[4], 10);
  EXPECT_EQ(noGrade->TBh, "");
  // Rejected lines: no '=', an empty or non-numeric floor, fewer than ten values, or a value that
  // is non-numeric or empty.
  for (const char* bad : {"", "2", "=1,2,3,4,5,6,7,8,9,10", "x=1,2,3,4,5,6,7,8,9,10",
                          "2=1,2,3,4,5,6,7,8,9", "2=1,2,3,4,x,6,7,8,9,10", "2=1,2,3,4,,6,7,8,9,10"}) {
    EXPECT_FALSE(ParseFloorMultiplesLine(bad)) << bad;
  }
  // The trimmed leading space is not written back, and an empty grade still leaves the trailing
  // comma.
  EXPECT_EQ(FormatFloorMultiplesLine(*full), "-1=35,49,33,46,30,35,40,56,49,69,C35 抗渗,P6");
  EXPECT_EQ(FormatFloorMultiplesLine(*noGrade), "2=1.5,2,3,4,5,6,7,8,9,10,");
}

// A reader that knows only the four-field floor line skips the multiples
// lines under whatever table it takes them for.
TEST(FloorMultiplesLine, OlderTableReadersSkipIt) {
  // Covers a plain line, one whose grade holds semicolons, and the section header itself.
  for (const char* line : {"3=35,49,33,46,30,35,40,56,49,69,C30", "3=35,49,33,46,30,35,40,56,49,69,C;30;1",
                           "[楼层锚固搭接表(层号=A锚固,A搭接,B锚固,B搭接,L锚固,L搭接,C锚固,C搭接,D锚固,D搭接,砼标号)]"}) {
    EXPECT_FALSE(ParseFloorLine(line)) << line;
    EXPECT_FALSE(ParseClassLine(line)) << line;
    EXPECT_FALSE(ParseSpliceLine(line)) << line;
    EXPECT_FALSE(ParseWeightLine(line)) << line;
  }
}

TEST(SpliceLine, Table) {
  // Three separators give four fields, and an empty third field is allowed.
  std::optional<SpliceLine> lap = ParseSpliceLine("1;绑扎;;35");
  ASSERT_TRUE(lap);
  EXPECT_EQ(lap->lx, 1);
  EXPECT_EQ(lap->Name, "绑扎");
  EXPECT_EQ(lap->Cd, 35);
  // An empty last field reads as 0.
  std::optional<SpliceLine> noLength = ParseSpliceLine("3;电渣压力焊;4-4-43;");
  ASSERT_TRUE(noLength);
  EXPECT_EQ(noLength->Dedh, "4-4-43");
  EXPECT_EQ(noLength->Cd, 0);
  // The last field may be missing altogether, but the third may not, and the number must not be
  // empty.
  ASSERT_TRUE(ParseSpliceLine("2;焊接;"));
  EXPECT_FALSE(ParseSpliceLine("2;焊接"));
  EXPECT_FALSE(ParseSpliceLine(";焊接;"));
  // Zero is written out as 0, not left empty.
  EXPECT_EQ(FormatSpliceLine({3, "电渣压力焊", "4-4-43", 0}), "3;电渣压力焊;4-4-43;0");
}

TEST(CyszLine, SplitTable) {
  struct Case {
    const char* line;
    const char* description;
    const char* name;
    const char* value;
  };
  // Traced: text in braces is the description, the word before '=' is the name, and the value runs
  // to ';' with spaces trimmed. Whatever follows ';' is dropped, and a line with no '=' has only a
  // description.
  const Case cases[] = {
      {"{尾数进位阀值}     WSJWXS=0.1;", "尾数进位阀值", "WSJWXS", "0.1"},
      {"GjQzms=10;", "", "GjQzms", "10"},
      {"{几何尺寸计算}", "几何尺寸计算", "", ""},
      {"", "", "", ""},
      {"  TCDJ = 9000 ; rest", "", "TCDJ", "9000"},
  };
  for (const Case& c : cases) {
    CyszLine parts = SplitCyszLine(c.line);
    EXPECT_EQ(parts.Description, c.description) << c.line;
    EXPECT_EQ(parts.Name, c.name) << c.line;
    EXPECT_EQ(parts.Value, c.value) << c.line;
  }
}

TEST(CyszLine, JoinTable) {
  // Joining pads a description with five spaces before the assignment. The assignment is written
  // only when both name and value are given, and the result is empty text when nothing remains.
  EXPECT_EQ(JoinCyszLine({"尾数进位阀值", "WSJWXS", "0.1"}), "{尾数进位阀值}     WSJWXS=0.1;");
  EXPECT_EQ(JoinCyszLine({"", "GjQzms", "10"}), "GjQzms=10;");
  EXPECT_EQ(JoinCyszLine({"几何尺寸计算", "", ""}), "{几何尺寸计算}     ");
  EXPECT_EQ(JoinCyszLine({"", "", ""}), "");
  EXPECT_EQ(JoinCyszLine({"", "GjQzms", ""}), "");
  for (const char* line : {"{尾数进位阀值}     WSJWXS=0.1;", "GjQzms=10;"}) {
    // Lines already in this form come back unchanged after a split and a join.
    EXPECT_EQ(JoinCyszLine(SplitCyszLine(line)), line);
  }
}

}  // namespace
}  // namespace vornak
