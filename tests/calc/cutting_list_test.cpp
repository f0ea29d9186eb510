// The cutting list as a document: its calculation row by row, its file
// (only "Data", backups, refusals), the filter and the row edits.
#include <gtest/gtest.h>

#include "calc/calc_classes.h"
#include "calc/cutting_list_calc.h"
#include "calc/cutting_list_edit.h"
#include "calc/cutting_list_file.h"
#include "library/library_state.h"
#include "library/tk_items.h"
#include "persist/containers/compound_file.h"
#include "project/csbh_entry.h"
#include "project/current_project.h"
#include "project/djlx_entry.h"
#include "project/file_layer.h"
#include "project/fxgck_entry.h"
#include "project/project_file_io.h"

namespace vornak::test {
namespace {

using Lines = std::vector<std::string>;

class CuttingList : public ::testing::Test {
 protected:
  CuttingList() {
    RegisterCalcClasses();
    list_.SysData().LoadFromIni(std::string(VORNAK_SOURCE_DIR) + "/data/sysdata.ini");
    list_.BuildGlobalsScript();
    // A straight bar whose length is its parameter, and one that fails.
    AddFigure("L1", {"构件参数", "_L=0;", "钢筋计算", "Dlcd=_L;", "结束;"});
    AddFigure("BAD", {"构件参数", "钢筋计算", "Dlcd=_L/0;", "结束;"});
    AddFigure("LOOP", {"构件参数", "钢筋计算", "while 1>0 do Dlcd:=1;", "结束;"});
  }

  void AddFigure(const std::string& key, const Lines& text) {
    auto* item = dynamic_cast<TCustomTxSpaceItem*>(list_.Gjtk().AddNew());
    item->SetNumber(key);
    item->TxSpace().SetText(text);
  }

  TGjylbEntry& AddRow(const std::string& figure, const Lines& txcs, int32_t gh, Extended zj, int32_t gs,
                      int32_t dlcd, const std::string& bz = {}) {
    auto row = std::make_unique<TGjylbEntry>(&list_.Gjylb());
    TGjylbEntry& added = *row;
    added.SetFigure(figure, txcs);
    added.SetGh(gh);
    added.SetTxZj(zj);
    added.SetGs(gs);
    added.SetDlcd(dlcd);
    added.SetCsh(1);
    added.SetBz(bz);
    list_.Gjylb().Add(std::move(row));
    NumberRows(list_.Gjylb());
    return added;
  }

  void SetCommonParameter(const std::string& line) {
    list_.SysData().Cysz().Add(line);
    list_.BuildGlobalsScript();
  }

  TCSBHEntry& Floor1() {
    TCSBHEntry* floor = list_.SysData().Csbhk().FindFloor(1);
    if (!floor) throw std::runtime_error("the shipped system data has no floor 1");
    return *floor;
  }

  LibraryReadyScope ready_{true};
  TXLdProject list_;
};

double D(Extended value) { return static_cast<double>(value); }

TEST_F(CuttingList, WeightIsCountTimesLengthTimesUnitWeight) {
  // No figure: the length stays, the weight is recomputed, an alarm says so.
  TGjylbEntry& row = AddRow("", {}, 2, 12, 2, 6000);
  const CuttingListCalcResult result = CalculateCuttingList(list_);
  EXPECT_EQ(row.Dlcd(), 6000);
  EXPECT_NEAR(D(row.ZL()), 10.656, 1e-9);
  ASSERT_EQ(result.alarms.size(), 1u);
  EXPECT_NE(result.alarms[0].find("断料长度未重新计算"), std::string::npos);
}

// Laps as a calculation saves a bar: one per stock length begun after the
// first, none for a bar of exactly one stock length.
TEST_F(CuttingList, LapsPerStockLengthBegun) {
  SetCommonParameter("TcDj=9000");
  Floor1().SetCDjCd(2, 35);  // grade 2 (B) laps 35 d
  struct Case {
    int32_t length;
    int32_t expected;
  } cases[] = {{20000, 21400}, {9000, 9000}, {9001, 9701}, {5000, 5000}};
  for (const Case& c : cases) {
    // In no class of the table: no joint type decides, the floor's lap does.
    AddRow("L1", {"_L=" + std::to_string(c.length)}, 2, 20, 1, 0).SetFxgcdh(99);
  }
  CalculateCuttingList(list_);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(list_.Gjylb().Row(static_cast<int>(i))->Dlcd(), cases[i].expected) << cases[i].length;
  }
}

// A class's joint type decides the laps of its bars from its smallest
// jointed diameter on, as in the project's calculation: welded (no type)
// adds nothing, a type adds its own splice length.
TEST_F(CuttingList, ClassJointTypeDecidesTheLaps) {
  Floor1().SetCDjCd(2, 35);
  TFXGCKEntry& cls = *list_.SysData().Fxgck().Entry(0);
  cls.SetDjZj(22);
  auto* type = dynamic_cast<TDjlxEntry*>(list_.SysData().Djlxk().AddNew());
  type->Setlx(7);
  type->SetCd(10);
  struct Case {
    int32_t djlx;
    Extended zj;
    int32_t expected;  // a bar of 10000 on stock of 8000
  } cases[] = {{0, 20, 10000 + 35 * 20}, {0, 25, 10000}, {7, 25, 10000 + 10 * 25}};
  for (const Case& c : cases) {
    TGjylbEntry& row = AddRow("L1", {"_L=10000"}, 2, c.zj, 1, 0);
    row.SetFxgcdh(cls.Fxgcdh());
    row.SetDjlx(c.djlx);
  }
  CalculateCuttingList(list_);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(list_.Gjylb().Row(static_cast<int>(i))->Dlcd(), cases[i].expected) << i;
  }
}

TEST_F(CuttingList, LossFactorByDiameter) {
  SetCommonParameter("ShxsL10=1.03");
  SetCommonParameter("ShxsG10=1.05");
  AddRow("L1", {"_L=1000"}, 1, 10, 1, 0);
  AddRow("L1", {"_L=1000"}, 1, 10.5, 1, 0);
  CalculateCuttingList(list_);
  ASSERT_EQ(list_.Gjtjb().Count(), 2);
  for (int i = 0; i < 2; ++i) {
    const TGjtjbEntry& e = *list_.Gjtjb().Entry(i);
    EXPECT_DOUBLE_EQ(D(e.ShXs()), e.Zj() == 100 ? 1.03 : 1.05) << e.Zj();
    EXPECT_NEAR(D(e.ShZL()), D(e.ZL() * e.ShXs()), 1e-12);
  }
}

// A figure that fails or runs out of its budget keeps the row's length;
// the rows after it are calculated as usual.
TEST_F(CuttingList, FailedFigureKeepsItsLength) {
  TGjylbEntry& failing = AddRow("BAD", {}, 2, 12, 1, 4321);
  TGjylbEntry& looping = AddRow("LOOP", {}, 2, 12, 1, 1234);
  TGjylbEntry& fine = AddRow("L1", {"_L=3000"}, 2, 12, 1, 0);
  const CuttingListCalcResult result = CalculateCuttingList(list_, 10'000);
  EXPECT_EQ(failing.Dlcd(), 4321);
  EXPECT_EQ(looping.Dlcd(), 1234);
  EXPECT_EQ(fine.Dlcd(), 3000);
  EXPECT_NEAR(D(failing.ZL()), 4.321 * 0.888, 1e-9);
  ASSERT_EQ(result.alarms.size(), 2u);
  EXPECT_NE(result.alarms[0].find("BAD"), std::string::npos);
  EXPECT_NE(result.alarms[1].find("LOOP"), std::string::npos);
}

TEST_F(CuttingList, StatisticsAreRebuiltFromTheRows) {
  list_.Gjtjb().Add(0, 0, 3, 25, 1, 1, 999, 1, 999);  // stale: must go
  TGjylbEntry& row = AddRow("L1", {"_L=2000"}, 2, 12, 3, 0);
  row.SetDjcd(35);
  row.SetDjGs(2);
  CalculateCuttingList(list_);
  ASSERT_EQ(list_.Gjtjb().Count(), 1);
  EXPECT_NEAR(D(list_.Gjtjb().Entry(0)->ZL()), 3 * 2 * 0.888, 1e-9);
  EXPECT_NEAR(D(row.DjZL()), 35 * 2 * 12 * 0.001 * 0.888, 1e-9);
  ASSERT_EQ(list_.Djtjb().Count(), 1);
  EXPECT_EQ(list_.Djtjb().Entry(0)->DjMc(), "绑扎");  // lapped: no quota row of its own
  EXPECT_EQ(list_.Djtjb().Entry(0)->Gs(), 2);
}

// ---- Files

class CuttingListFile : public CuttingList {
 protected:
  MemoryFiles files_;
};

TEST_F(CuttingListFile, RoundTripHoldsOnlyData) {
  AddRow("L1", {"_L=2000"}, 2, 12, 3, 2000, "上部");
  SaveCuttingList(files_, "a.GXW", list_, false);
  auto compound = CompoundFile::FromImage(files_.Files()["a.GXW"], "a.GXW");
  EXPECT_TRUE(compound->HasStream("Data"));
  EXPECT_FALSE(compound->HasStream("Info"));
  std::unique_ptr<TXLdProject> read = LoadCuttingList(files_, "a.GXW");
  ASSERT_EQ(read->Gjylb().Count(), 1);
  EXPECT_EQ(read->Gjylb().Row(0)->Bz(), "上部");
  EXPECT_EQ(read->Gjylb().Row(0)->TxCs(), Lines{"_L=2000"});
  EXPECT_EQ(read->Gjtk().Count(), list_.Gjtk().Count());
}

TEST_F(CuttingListFile, BackupKeepsThePreviousVersion) {
  SaveCuttingList(files_, "a.GXW", list_, true);
  const std::string first = files_.Files()["a.GXW"];
  EXPECT_FALSE(files_.IsFile("a.~XW"));  // nothing to keep yet
  AddRow("L1", {"_L=2000"}, 2, 12, 3, 2000);
  SaveCuttingList(files_, "a.GXW", list_, true);
  EXPECT_EQ(files_.Files()["a.~XW"], first);
  EXPECT_NE(files_.Files()["a.GXW"], first);
  SaveCuttingList(files_, "b.txt", list_, true);  // another extension: no backup
  EXPECT_FALSE(files_.IsFile("b.~XW"));
}

TEST_F(CuttingListFile, AnythingButACuttingListIsTheWrongType) {
  TGjProjectFile project;
  SaveProjectFile(files_, "p.GJW", project, false);
  files_.Files()["p.GXW"] = files_.Files()["p.GJW"];
  files_.Files()["junk.GXW"] = "not a compound file";
  std::string cut = CuttingListBytes(list_);
  cut.resize(cut.size() / 2);
  files_.Files()["cut.GXW"] = cut;
  for (const char* name : {"p.GXW", "junk.GXW", "cut.GXW"}) {
    EXPECT_THROW(LoadCuttingList(files_, name), EWrongFileType) << name;
  }
}

TEST_F(CuttingListFile, RowsTakeTheirClassFromItsName) {
  const TFXGCKEntry& cls = *list_.SysData().Fxgck().Entry(1);
  TGjylbEntry& row = AddRow("", {}, 2, 12, 1, 1000);
  row.SetFxSm(cls.Fxgcmc());
  SaveCuttingList(files_, "a.GXW", list_, false);
  std::unique_ptr<TXLdProject> read = LoadCuttingList(files_, "a.GXW");
  EXPECT_EQ(read->Gjylb().Row(0)->Fxgcdh(), cls.Fxgcdh());
  EXPECT_EQ(read->Gjylb().Row(0)->FxSm(), cls.Fxgcmc());
}

// ---- Edits

TEST_F(CuttingList, FilterKeepsRowsOfThatRemarkExactly) {
  AddRow("", {}, 2, 12, 1, 1000, "上部");
  AddRow("", {}, 2, 12, 1, 1000, "上部筋");
  AddRow("", {}, 2, 12, 1, 1000, "上部");
  EXPECT_EQ(FilterCuttingList(list_, "上部")->Gjylb().Count(), 2);
  EXPECT_EQ(FilterCuttingList(list_, "无")->Gjylb().Count(), 0);
  EXPECT_EQ(list_.Gjylb().Count(), 3);  // the source stays
  EXPECT_EQ(FilteredName("/d/a.GXW", "上部"), std::filesystem::path("/d/a(上部).GXW"));
}

TEST_F(CuttingList, BarDataWritesTheGivenParameters) {
  TGjylbEntry& row = AddRow("", {}, 2, 12, 1, 1000);
  ApplyBarData(row, {"L1", {"_L=2500"}, 16, 1, 3, 4});
  EXPECT_EQ(row.Gjtbh(), "L1");
  EXPECT_EQ(row.TxCs(), Lines{"_L=2500"});
  EXPECT_EQ(row.Zj10(), 160);
  EXPECT_EQ(row.Gh(), 3);
  EXPECT_EQ(row.Gs(), 4);
  CalculateCuttingList(list_);
  EXPECT_EQ(row.Dlcd(), 2500);
  TGjylbEntry& added = AppendEmptyRow(list_.Gjylb());
  EXPECT_EQ(added.Xh(), 20);
}

}  // namespace
}  // namespace vornak::test
