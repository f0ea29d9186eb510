// The pile tables: what a code looks up (figures, b, the rows of its
// segments, the records it makes), and the user's table file with the checks
// each of its rows passes.
#include <gtest/gtest.h>

#include <set>

#include "calc/pile_records.h"
#include "calc/pile_table_file.h"
#include "calc/pile_tables.h"
#include "persist/text/errors.h"

namespace vornak::test {
namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

const std::string kFile = "PileBars.txt";

std::string Joined(const PileRecordPlan& plan) {
  std::string text = plan.figure + ":";
  for (const auto& [name, value] : plan.values) text += " " + name + "=" + value;
  return text;
}

std::vector<std::string> Records(std::string_view code, const PileTables& tables, bool crack = false) {
  PileLookupResult found = LookUp(code, tables, kFile);
  if (!found.lookup) return {found.error};
  std::vector<std::string> texts;
  for (const PileRecordPlan& plan : PlanPileRecords(*found.lookup, crack)) texts.push_back(Joined(plan));
  return texts;
}

TEST(PileTables, CodesGiveTheirRecords) {
  const struct {
    const char* code;
    bool crack;
    std::vector<std::string> records;
  } cases[] = {
      {"ZH-35-11B", false,
       {"整根桩ZH-25~50-XXX(P16): d=35 b=400 L=11 n=0 m=0 SfBz=1 N1=4B16 N2=4B14 N3= N4="}},
      {"ZH-35-15B", false,
       {"整根桩ZH-25~50-XXX(P16): d=35 b=400 L=15 n=5 m=60 SfBz=1 N1=4B16 N2=4B16 N3= N4="}},
      {"ZH-35-15B", true,  // the crack-width alternatives
       {"整根桩ZH-25~50-XXX(P16): d=35 b=400 L=15 n=5 m=60 SfBz=1 N1=4B16 N2=4B14 N3= N4="}},
      {"ZH-35-12B", false,  // lo < L <= hi
       {"整根桩ZH-25~50-XXX(P16): d=35 b=400 L=12 n=0 m=0 SfBz=1 N1=4B16 N2=4B14 N3= N4="}},
      {"zh-50-30C", false,
       {"整根桩ZH-25~50-XXX(P16): d=50 b=600 L=30 n=8 m=56.3 SfBz=2 N1=4B25 N2=4B25 N3= N4="}},
      {"AZH-40-10A", false,
       {"整根桩AZH-30~50-XXX(P27): d=40 b=500 L=10 n=5 m=70 SfBz=0 N1=4B16 N2= N3=4B25 N4=4B18"}},
      {"JZHa-240-98A", true,
       {"接桩(上段)JZHa-X40~X50-XXXX(P18): d=40 b=500 L=9 n=3 m=50 SfBz=0 N1=4B16 N2=4B14 N3=4B25 N4=4B18",
        "接桩(下段)JZHa-X40~X50-XXXX(P18): d=40 b=500 L=8 n=3 m=50 SfBz=0 N1=4B16 N2=4B14 N3=4B25 N4=4B18"}},
      {"JAZHa-350-151616B", false,
       {"接桩(上段)JAZHa-X40~X50-XXXX(P29): d=50 b=600 L=15 n=7 m=64.3 SfBz=1 N1=4B20 N2=4B20 N3=4B28 N4=4B20",
        "接桩(中段)JAZHa-X40~X50-XXXX(P30): d=50 b=600 L=16 n=7 m=64.3 SfBz=1 N1=4B20 N2=4B20 N3=4B28 N4=4B20",
        "接桩(下段)JAZHa-X40~X50-XXXX(P31): d=50 b=600 L=16 n=7 m=64.3 SfBz=1 N1=4B20 N2=4B20 N3=4B28 N4=4B20"}},
      {"XX-1-1A", false, {"编号<XX-1-1A>可能有错，没有对应的图标！"}},
      {"ZH-35-11", false, {"编号<ZH-35-11>可能有错，没有对应的图标！"}},
      {"ZH-55-11B", false, {"编号<ZH-55-11B>可能有错，没有对应的图标！"}},  // no figure row
      {"JZHa-340-1098A", false,
       {"编号<JZHa-340-1098A>：桩配筋表中没有JZHa-340 A 长10m的配筋行，可在PileBars.txt中补充"}},
      {"AZH-40-11A", false,
       {"编号<AZH-40-11A>：桩配筋表中没有AZH-40 A 长11m的配筋行，可在PileBars.txt中补充"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Records(c.code, BuiltInPileTables(), c.crack), c.records) << c.code;
}

// The figure and section tables hold the same keys; every shipped row
// passes the checks a user's row must pass.
TEST(PileTables, BuiltInTablesAreConsistent) {
  const PileTables& tables = BuiltInPileTables();
  EXPECT_EQ(tables.figures.size(), 43u);
  EXPECT_EQ(tables.sections.size(), 43u);
  std::set<std::string> figureKeys, sectionKeys;
  for (const PileFigureRow& row : tables.figures) figureKeys.insert(row.key);
  for (const PileSectionRow& row : tables.sections) sectionKeys.insert(row.key);
  EXPECT_EQ(figureKeys, sectionKeys);
  EXPECT_EQ(figureKeys.size(), 43u);
  PileTables checked{tables.figures, tables.sections, {}};
  for (int t = 0; t < kPileBarTableCount; ++t) {
    for (const PileBarRow& row : tables.bars[static_cast<size_t>(t)]) {
      EXPECT_EQ(CheckPileBarRow(checked, static_cast<PileBarTable>(t), row), "") << row.key;
      checked.bars[static_cast<size_t>(t)].push_back(row);
    }
  }
}

// A whole table of added rows: a segment of 0 m needs no row and still gets
// its record.
TEST(PileTableFile, AddedRowsAreLookedUp) {
  PileTables tables = BuiltInPileTables();
  ReadPileTableText(
      "\xEF\xBB\xBF# 补充的行\r\n"
      "[JZHb]\r\n"
      "JZHb-335, 1, 4B16, 4B16, 4B14, 4B14, 3, 50\r\n"
      "\n"
      "[zh]\n"
      " ZH-30 ,0,0,10, 4C14 ,4C14,,,3,66.6\n",
      kFile, tables);
  EXPECT_EQ(Records("JZHb-335-1110B", tables),
            (std::vector<std::string>{
                "接桩(上段)JZHb-X35~X50-XXXX(P21): d=35 b=400 L=11 n=3 m=50 SfBz=1 N1=4B16 N2=4B14 N3= N4=",
                "接桩(中段)JZHb-X35~X50-XXXX(P21): d=35 b=400 L=1 n=3 m=50 SfBz=1 N1=4B16 N2=4B14 N3= N4=",
                "接桩(下段)JZHb-X35~X50-XXXX(P21): d=35 b=400 L=0 n=3 m=50 SfBz=1 N1= N2= N3= N4="}));
  EXPECT_EQ(Records("ZH-30-9A", tables),
            (std::vector<std::string>{
                "整根桩ZH-25~50-XXX(P16): d=30 b=350 L=9 n=3 m=66.6 SfBz=0 N1=4C14 N2= N3= N4="}));
}

TEST(PileTableFile, EachBadLineIsNamedAndNothingIsAdded) {
  const struct {
    const char* text;
    const char* fault;
  } cases[] = {
      {"ZH-30,0,0,10,4B14,4B14,,,3,66.6", "第1行：行前没有表名"},
      {"[ZH]\n[XY]", "第2行：表名XY不对"},
      {"[ZH]\nZH-30,0,0,10,4B14,4B14,,,3", "第2行：应有10列，有9列"},
      {"[ZH]\nZH-99,0,0,10,4B14,4B14,,,3,1", "第2行：桩号ZH-99不在桩图名表和截面表中"},
      {"[ZH]\nAZH-30,0,0,10,4B14,4B14,,,3,1", "第2行：桩号AZH-30不属于表ZH"},
      {"[ZH]\nZH-30,3,0,10,4B14,4B14,,,3,1", "第2行：方案3应为0、1或2"},
      {"[ZH]\nZH-30,0,0,11,4B14,4B14,,,3,1", "第2行：长度范围0~11不是表中的范围"},
      {"[ZH]\nZH-35,1,10,16,4B14,4B14,,,3,1", "第2行：与已有的ZH-35 B 0~12方案B行重叠"},
      {"[ZH]\nZH-30,0,0,10,4B14,4B14,,,3,1\nZH-30,0,0,12,4B14,4B14,,,3,1", "第3行：与已有的ZH-30 A 0~10方案A行重叠"},
      {"[JZHa]\nJZHa-240,0,4B18,4B16,4B16,4B14,4B25,4B18,3,50", "第2行：与已有的JZHa-240 A方案A行重叠"},
      {"[ZH]\nZH-30,0,0,10,4X14,4B14,,,3,1", "第2行：钢筋4X14不能识别"},
      {"[ZH]\nZH-30,0,0,10,B14@200,4B14,,,3,1", "第2行：钢筋B14@200不能识别"},
      {"[ZH]\nZH-30,0,0,10,,4B14,,,3,1", "第2行：N1和N1′不能为空"},
      {"[ZH]\nZH-30,0,0,10,4B14,4B14,,,-1,1", "第2行：n=-1应为不小于0的整数"},
      {"[ZH]\nZH-30,0,0,10,4B14,4B14,,,3,abc", "第2行：m=abc应为不小于0的数"},
      {"[ZH]\nZH-30,0,0,10,4B14,4B14,,,3,1\n\xB0\xA1", "不是UTF-8文本"},
  };
  for (const auto& c : cases) {
    PileTables tables = BuiltInPileTables();
    try {
      ReadPileTableText(c.text, kFile, tables);
      ADD_FAILURE() << c.text;
    } catch (const Error& error) {
      EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(kFile), std::string::npos) << error.what();
    }
    EXPECT_EQ(tables.bars[0].size(), BuiltInPileTables().bars[0].size()) << c.text;
  }
}

TEST(PileTableFile, AllBadLinesInOneMessage) {
  PileTables tables = BuiltInPileTables();
  try {
    ReadPileTableText("[ZH]\nZH-30,0,0,10,4B14,4B14,,,3,1\nbad\n[JZHb]\nJZHb-999,0,4B14,4B14,,,1,1\n", kFile, tables);
    ADD_FAILURE();
  } catch (const Error& error) {
    const std::string text = error.what();
    EXPECT_NE(text.find("第3行"), std::string::npos) << text;
    EXPECT_NE(text.find("第5行"), std::string::npos) << text;
    EXPECT_EQ(text.find("第2行"), std::string::npos) << text;
  }
  EXPECT_EQ(tables.bars[0].size(), BuiltInPileTables().bars[0].size());
}

}  // namespace
}  // namespace vornak::test
