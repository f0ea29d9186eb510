// TSysIniData and "sysdata.ini": the shipped file, round trips, sections
// kept, splice names resolved, no questions while reading.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "persist/containers/ini_file.h"
#include "persist/object/scripted_prompt.h"
#include "persist/stream/value_stream.h"
#include "project/default_sys_data.h"
#include "project/project_texts.h"
#include "project/sys_bak_data.h"
#include "project/sys_ini_data.h"

namespace vornak {
namespace {

namespace fs = std::filesystem;

// The shipped file in the source tree. Tests that save write to a copy or to an in-memory IniFile,
// never to this file.
const std::string kShipped = std::string(VORNAK_SOURCE_DIR) + "/data/sysdata.ini";

// The file is read in binary so the byte comparison sees line endings and encoding exactly as
// stored.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

fs::path TempFile(const std::string& name) {
  // One folder per process id; it is created if missing and no test removes it.
  fs::path dir = fs::temp_directory_path() / ("vornak_sysdata_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  return dir / name;
}

// The snapshot bytes: equal snapshots mean equal data.
std::string Snapshot(const TSysIniData& data) {
  std::string bytes;
  ValueWriter writer(bytes);
  data.WriteData(writer);
  return bytes;
}

TEST(SysDataIni, ShippedFileHasTheDefaults) {
  TSysIniData data;
  data.LoadFromIni(kShipped);
  ASSERT_EQ(data.Csbhk().Count(), 10);
  const TCSBHEntry* first = data.Csbhk().FindFloor(1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Chsm(), "第一层");
  EXPECT_EQ(first->Cg(), 3300);
  for (int g = 1; g <= kGradeGroupCount; ++g) {
    // Each shipped floor carries the default multiples of every grade group; kDefaultMultiples is
    // indexed from 0, so group g is entry g - 1.
    EXPECT_EQ(first->CMgCd(g), kDefaultMultiples[g - 1].La) << g;
    EXPECT_EQ(first->CDjCd(g), kDefaultMultiples[g - 1].Le) << g;
  }
  EXPECT_EQ(first->TBh(), "C30");
  ASSERT_TRUE(data.Fxgck().FindClass(-1));
  EXPECT_EQ(data.Fxgck().FindClass(-1)->Fxgcmc(), "桩");
  EXPECT_EQ(data.Fxgck().FindClass(0)->Bhchd(), 70);
  EXPECT_EQ(data.Gjbzbk().WeightOf(4), 0.1L);
  EXPECT_EQ(data.Gjbzbk().WeightOf(12), 0.888L);
  EXPECT_EQ(data.Gjbzbk().WeightOf(40), 9.872L);
  EXPECT_EQ(data.Gjbzbk().WeightOf(50), 15.425L);
  EXPECT_EQ(data.NGjbzbk().WeightOf(6.5L), 0.234L);
  EXPECT_EQ(data.Djlxk().NameOf(3), "电渣压力焊");
  ASSERT_GE(data.Cysz().Count(), 2);
  EXPECT_EQ(data.Cysz().Strings(0), "{尾数进位阀值}     WSJWXS=0.1;");
  EXPECT_EQ(data.Cysz().Strings(1), "{通长筋计算搭接长度(定尺)mm}     TCDJ=9000;");
  EXPECT_TRUE(data.SaveJsjg());
  // Loading also fills the global SysBakData, which is shared by every test in the process.
  EXPECT_EQ(SysBakData().FxgcBak().Count(), 13);
}

TEST(SysDataIni, EveryCommonParameterIsShipped) {
  TSysIniData data;
  data.LoadFromIni(kShipped);
  std::string text = data.Cysz().Text();
  for (const char* name :
       {"WSJWXS=", "TCDJ=", "JLjDjcd=", "QSxjWZCd=", "QSxjZBJj=", "BanDjMgcd=", "BanjLBJj=",
        "GjQzms=10;", "SHXSL10=1.01;", "SHXSG10=1.01;", "ZLSBWZCD=", "ZLXBWZCD=15;", "ZLMINMGXS=",
        "JHWGCD=6.25;", "JHGPWGCD=5;", "JHGKWGCD=10;", "JHGNWGCD=17.5;", "DLWGCD=6.25;",
        "DLGPWGCD=5.5;", "DLGKWGCD=11.5;", "DLGNWGCD=17.5;", "DLWZTZ145=0.55;", "DLWZTZ245=",
        "DLWZTZ345=", "DLWZTZ190=1.75;", "DLWZTZ290=2.08;", "DLWZTZ390=2.29;",
        "DLWZTZ1135=0.38;", "DLWZTZ2135=0.11;", "DLWZTZ3135=-0.07;", "DLGPWGCD1=5;",
        "DLGPWGCD2=6;", "DLGKWGCD1=16;", "DLGKWGCD2=18;", "DLGNWGCD1=35;", "DLGNWGCD2=35;",
        "GjMinBhchd=", "GjLjH1=", "GjLjH2="}) {
    // Each name must be preceded by a space, as the padding after the braced description gives.
    // Entries that end in a value also pin that value.
    EXPECT_NE(text.find(std::string(" ") + name), std::string::npos) << name;
  }
}

TEST(SysDataIni, RoundTripGivesTheSameDataAndTheSameBytes) {
  TSysIniData first;
  first.LoadFromIni(kShipped);
  fs::path copy = TempFile("roundtrip.ini");
  // copy_file fails when the target exists, so a copy left from an earlier run is removed first.
  fs::remove(copy);
  fs::copy_file(kShipped, copy);
  // Saving over a copy of the shipped file must reproduce it byte for byte. Reading the result
  // must then give the same snapshot.
  first.SaveToIni(copy.string());
  EXPECT_EQ(ReadBytes(copy), ReadBytes(kShipped));

  TSysIniData second;
  second.LoadFromIni(copy.string());
  EXPECT_EQ(Snapshot(second), Snapshot(first));
}

TEST(SysDataIni, SavingIntoANewFileReadsBackTheSameData) {
  TSysIniData first;
  first.LoadFromIni(kShipped);
  first.MbInit().Add("KZ1.B=500");
  first.SetCalcType(1);
  first.SetSaveJsjg(false);
  IniFile ini;
  // An empty IniFile receives every section the data writes.
  first.SaveToIni(ini);
  TSysIniData second;
  second.LoadFromIni(ini);
  EXPECT_EQ(Snapshot(second), Snapshot(first));
  EXPECT_EQ(second.MbInit().Lines(), std::vector<std::string>{"KZ1.B=500"});
  EXPECT_EQ(ini.ReadString("系统参数", "计算方式", ""), "1");
  // Flags are written as 1 and 0.
  EXPECT_EQ(ini.ReadString("系统参数", "保存计算结果", ""), "0");
}

TEST(SysDataIni, SavingKeepsWhatItDoesNotOwn) {
  IniFile ini = IniFile::FromText(
      "[报警参数]\n最大直径=32\n\n[系统参数]\n自动备份间隔=5\n计算方式=0\n\n"
      "[最近的文件]\n文件1=/tmp/a.GJW\n\n[颜色方案]\n已填参数颜色=255\n");
  TSysIniData data;
  data.SetCalcType(1);
  // Saving rewrites only the keys the data owns. Unknown keys in an owned section and whole
  // unowned sections stay as they were, and an owned section that is missing is added.
  data.SaveToIni(ini);
  EXPECT_EQ(ini.ReadString("报警参数", "最大直径", ""), "32");
  EXPECT_EQ(ini.ReadString("系统参数", "自动备份间隔", ""), "5");
  EXPECT_EQ(ini.ReadString("系统参数", "计算方式", ""), "1");
  EXPECT_EQ(ini.ReadString("最近的文件", "文件1", ""), "/tmp/a.GJW");
  EXPECT_EQ(ini.ReadString("颜色方案", "已填参数颜色", ""), "255");
  EXPECT_TRUE(ini.SectionLines("[组件缺省值]").has_value());
}

TEST(SysDataIni, AnUnfilledCatalogueDoesNotEraseTheFilesCatalogue) {
  // SysBakData is global. Clearing it makes the catalogue count as unfilled.
  SysBakData().Clear();
  IniFile ini = IniFile::FromText("[构件分类总表]\n1;柱;25;;0;20\n[构件分类表(自定义)]\n9;过梁;25;;0;20\n");
  TSysIniData data;
  // With no catalogue loaded, both class sections already in the file are left untouched.
  data.SaveToIni(ini);
  EXPECT_EQ(ini.SectionLines("[构件分类总表]"), std::vector<std::string>{"1;柱;25;;0;20"});
  EXPECT_EQ(ini.SectionLines("[构件分类表(自定义)]"), std::vector<std::string>{"9;过梁;25;;0;20"});
  // Once filled, the catalogue is written as it is.
  data.LoadFromIni(ini);
  SysBakData().FxZdyk().Clear();
  data.SaveToIni(ini);
  EXPECT_EQ(ini.SectionLines("[构件分类表(自定义)]"), std::vector<std::string>{});
  EXPECT_EQ(ini.SectionLines("[构件分类总表]"), std::vector<std::string>{"1;柱;25;;0;20"});
}

TEST(SysDataIni, SpliceNamesOfClassesSurviveARoundTrip) {
  IniFile ini = IniFile::FromText(
      "[构件分类表(分类代号;分类名称)]\n1;柱;25;;3;22\n\n"
      "[接头类型表(类型;名称)]\n3;电渣压力焊;4-4-43;0\n");
  TSysIniData first;
  first.LoadFromIni(ini);
  ASSERT_TRUE(first.Fxgck().FindClass(1));
  EXPECT_EQ(first.Fxgck().FindClass(1)->DjMc(), "电渣压力焊");
  IniFile saved;
  first.SaveToIni(saved);
  TSysIniData second;
  second.LoadFromIni(saved);
  EXPECT_EQ(second.Fxgck().FindClass(1)->DjMc(), "电渣压力焊");
  // The sixth field survives beside the resolved name.
  EXPECT_EQ(second.Fxgck().FindClass(1)->DjZj(), 22);
}

TEST(SysDataIni, ReadingNeverAsksAndAppendsOnlyNewRows) {
  ScriptedPrompt prompt;  // no answers: any question fails
  // The scripted prompt is in force for this scope, so any question asked while reading is
  // recorded in Shown().
  PromptScope scope(prompt);
  IniFile ini = IniFile::FromText(
      "[楼层定义表(层号;层高;楼层说明;相同层数)]\n3;2800;第三层;\n3;2900;重复;\n"
      "10;3000;第十层;2\n2;2900;第二层\n"
      "[钢筋比重表(直径;比重)]\n12 ; 0.888\n12 ; 0.9\n");
  TSysIniData data;
  data.LoadFromIni(ini);
  // A second load of the same text must add nothing.
  data.LoadFromIni(ini);
  EXPECT_TRUE(prompt.Shown().empty());
  // Traced: the first floor-3 line is taken and its duplicate skipped, and floor 10 is read. The
  // floor-2 line has only three fields, which the line parser rejects, so two floors remain.
  ASSERT_EQ(data.Csbhk().Count(), 2);
  const TCSBHEntry* third = data.Csbhk().FindFloor(3);
  ASSERT_TRUE(third);
  EXPECT_EQ(third->Cg(), 2800);
  EXPECT_EQ(third->Chsm(), "第三层");
  // The empty fourth field reads as 0, which the Xtcs setter refuses, leaving the default 1.
  EXPECT_EQ(third->Xtcs(), 1);
  // A file without multiples gives the defaults.
  EXPECT_EQ(third->CMgCd(1), 35);
  EXPECT_EQ(third->CDjCd(1), 49);
  EXPECT_EQ(third->CMgCd(4), 40);
  EXPECT_EQ(third->CDjCd(5), 69);
  EXPECT_EQ(third->TBh(), "C30");
  EXPECT_EQ(data.Csbhk().FindFloor(10)->Xtcs(), 2);
  EXPECT_FALSE(data.Csbhk().FindFloor(2));
  EXPECT_EQ(data.Gjbzbk().Count(), 1);
  // The first weight line for 12 is kept and the duplicate is skipped.
  EXPECT_EQ(data.Gjbzbk().WeightOf(12), 0.888L);
}

// Each floor's multiples and concrete grade survive a save and a load,
// while the floor lines keep the four fields that older versions read.
TEST(SysDataIni, FloorMultiplesAndConcreteGradeSurviveARoundTrip) {
  TSysIniData first;
  first.LoadFromIni(kShipped);
  // The floors are changed in place, through pointers into the loaded table.
  TCSBHEntry* second = first.Csbhk().FindFloor(2);
  for (int g = 1; g <= kGradeGroupCount; ++g) {
    second->SetCMgCd(g, 30 + g);
    // Values with a fraction, such as 41.5 for group 1, show that multiples are not rounded.
    second->SetCDjCd(g, 40 + g + 0.5L);
  }
  second->SetTBh("C40");
  first.Csbhk().FindFloor(3)->SetTBh("");
  IniFile ini;
  first.SaveToIni(ini);
  // Index 2 is floor 2 because the ten shipped floors stand in text order 1, 10, 2, and so on. The
  // floor line keeps its four fields.
  EXPECT_EQ(ini.SectionLines("[楼层定义表(层号;层高;楼层说明;相同层数)]")->at(2), "2;3300;第二层;1");
  // The multiples line gives the two values of each group in turn, 31,41.5 for group 1 up to
  // 35,45.5 for group 5, then the grade.
  EXPECT_EQ(ini.SectionLines(std::string(project_texts::kHeaderFloorMultiples))->at(2),
            "2=31,41.5,32,42.5,33,43.5,34,44.5,35,45.5,C40");

  TSysIniData read;
  read.LoadFromIni(ini);
  // Floor 3's empty grade is written and read back as empty, not replaced by the default.
  EXPECT_EQ(Snapshot(read), Snapshot(first));
  EXPECT_EQ(read.Csbhk().FindFloor(2)->CDjCd(5), 45.5L);
  EXPECT_EQ(read.Csbhk().FindFloor(2)->TBh(), "C40");
  EXPECT_EQ(read.Csbhk().FindFloor(3)->TBh(), "");
}

// The multiples section may come before or after the floors; a floor it
// does not name, or names with a broken line, takes the defaults, and a
// negative multiple keeps the default of its grade group.
TEST(SysDataIni, FloorMultiplesFindTheirFloorWhereverTheyStand) {
  // Here the multiples section comes first and names floors 1, 2 and -1, while floor 3 appears
  // only in the floor section.
  IniFile ini = IniFile::FromText(
      std::string(project_texts::kHeaderFloorMultiples) +
      "\n1=10,11,12,13,14,15,16,17,18,19,C25\n2=10,11,x,13,14,15,16,17,18,19,C25\n"
      "-1=-5,11,12,13,14,15,16,17,18,19,C35\n"
      "[楼层定义表(层号;层高;楼层说明;相同层数)]\n1;3300;第一层;1\n2;3300;第二层;1\n"
      "-1;4200;地下一层;1\n3;3300;第三层;1\n");
  TSysIniData data;
  data.LoadFromIni(ini);
  const TCSBHEntry* first = data.Csbhk().FindFloor(1);
  EXPECT_EQ(first->CMgCd(1), 10);
  EXPECT_EQ(first->CDjCd(5), 19);
  EXPECT_EQ(first->TBh(), "C25");
  for (int csh : {2, 3}) {
    const TCSBHEntry* floor = data.Csbhk().FindFloor(csh);
    EXPECT_EQ(floor->CMgCd(4), 40) << csh;
    EXPECT_EQ(floor->TBh(), "C30") << csh;
  }
  const TCSBHEntry* basement = data.Csbhk().FindFloor(-1);
  // 35 is the group-1 default, because the -5 is dropped. Yet 11, the second value on the same
  // line, is still taken.
  EXPECT_EQ(basement->CMgCd(1), 35);
  EXPECT_EQ(basement->CDjCd(1), 11);
  EXPECT_EQ(basement->TBh(), "C35");
}

TEST(SysDataIni, WeightLinesInTextOrderAndZeroWeightsNotWritten) {
  IniFile ini = IniFile::FromText("[钢筋比重表(直径;比重)]\n8 ; 0.395\n10 ; 0.617\n6.5 ; 0.261\n5 ; 0\n");
  TSysIniData data;
  data.LoadFromIni(ini);
  ASSERT_EQ(data.Gjbzbk().Count(), 4);
  IniFile saved;
  data.SaveToIni(saved);
  // The zero-weight line for 5 is loaded but not written. The other three are written in caption
  // text order, 10, 6.5, 8, not in file order.
  EXPECT_EQ(saved.SectionLines("[钢筋比重表(直径;比重)]"),
            (std::vector<std::string>{"10 ; 0.617", "6.5 ; 0.261", "8 ; 0.395"}));
}

TEST(SysDataIni, UnknownSectionsDoNotLeakIntoLists) {
  IniFile ini = IniFile::FromText("[常用缺省值]\nGjQzms=10;\n[其他]\nx=1\n[常用缺省值]\nTCDJ=9000;\n");
  TSysIniData data;
  data.LoadFromIni(ini);
  // Both sections with this header feed one list in file order, and the lines of the section
  // between them are left out.
  EXPECT_EQ(data.Cysz().Lines(), (std::vector<std::string>{"GjQzms=10;", "TCDJ=9000;"}));
}

TEST(SysDataIni, HeadersMatchWholeLinesIgnoringCase) {
  // The first line stands before any header and belongs to no list.
  IniFile ini = IniFile::FromText("GjQzms=1;\n[常用钢号直径间距]\nA8@200\n[常用钢号直径间距] x\nB12\n");
  TSysIniData data;
  data.LoadFromIni(ini);
  // The second header is not a header: its line and the next belong to the
  // section before.
  EXPECT_EQ(data.CyGhZj().Lines(),
            (std::vector<std::string>{"A8@200", "[常用钢号直径间距] x", "B12"}));
  // So the line before the first header adds no common parameter.
  EXPECT_EQ(data.Cysz().Count(), 0);
}

TEST(SysDataIni, MissingFileChangesNothing) {
  TSysIniData data;
  data.SetCalcType(1);
  data.Cysz().Add("GjQzms=10;");
  // A missing file is not an error, and loading from it leaves earlier values as they were set.
  data.LoadFromIni(TempFile("missing.ini").string());
  EXPECT_EQ(data.CalcType(), 1);
  EXPECT_EQ(data.Cysz().Count(), 1);
}

TEST(SysDataIni, OptionKeysAndTheirDefaults) {
  IniFile ini = IniFile::FromText("[系统参数]\n保存计算结果=0\n小数取整方式=1\n板筋深入梁内=1\n");
  TSysIniData data;
  data.SetPFLIniType(2);
  // Unlike a missing file, a file that lacks a key resets that value: PFLIniType was 2 and returns
  // to 0.
  data.LoadFromIni(ini);
  EXPECT_FALSE(data.SaveJsjg());
  // Keys absent from the file take their defaults, so GjTjType is true.
  EXPECT_TRUE(data.GjTjType());
  EXPECT_EQ(data.MakeIntType(), 1);
  EXPECT_EQ(data.BanJmgJsType(), 1);
  EXPECT_EQ(data.PFLIniType(), 0);
}

}  // namespace
}  // namespace vornak
