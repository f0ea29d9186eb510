// Results that never lie: a record's stored results are those of the record
// as it is, or absent.  Every change of what they depend on clears them, the
// calculation run marks the record calculated, snapshots carry the mark,
// copies need calculation, and a run can calculate just the chosen records.
#include "calc_fixture.h"

#include <functional>

#include "calc/calc_run.h"
#include "calc/result_tree.h"
#include "persist/containers/rv_filer.h"
#include "project/gjsjk_doc.h"
#include "project/gjsjk_item.h"
#include "project/record_results.h"
#include "support/scratch_dir.h"

namespace vornak::test {
namespace {

class RecordResults : public CalcTest {
 protected:
  RecordResults() {
    TGjProjectFile library;
    LoadTextFile(std::string(VORNAK_TEST_DATA) + "/library.txt", library);
    project_.SetGjtk(&library.GjProject().Gjtk());
    project_.SetMbtk(&library.GjProject().Mbtk());
    project_.SetGgtk(&library.GjProject().Ggtk());
    AddTemplate("EMPTY", {"构件参数", "钢筋计算", "结束;"});
  }

  TGjsjkItem& Column(const std::string& gjbh = "KZ1") {
    TGjsjkItem& record = AddRecord({"1", "1", gjbh, "全部", "4:KZ-A"});
    ElementOf(record).InitInput();
    return record;
  }

  CalcRunResult Calculate(const RecordSet* chosen = nullptr) {
    root_ = BuildResultTree(project_);
    return RunCalculationOf(*root_, &project_, CalcMode::Calculate, chosen);
  }

  static int Rows(const TGjsjkItem& record) { return ElementOf(record).Gjylb().Count(); }

  TGjsjkItem& RecordAt(int i) { return *project_.ZGjsjk().Records().Record(i); }

  std::unique_ptr<TCustomGjNodeItem> root_;
};

TEST_F(RecordResults, ANewRecordNeedsCalculationUntilARunCalculatesIt) {
  TGjsjkItem& column = Column();
  TGjsjkItem& empty = AddRecord({"1", "1", "X1", "", "2:EMPTY"});
  EXPECT_TRUE(column.NeedsCalculation());
  EXPECT_TRUE(empty.NeedsCalculation());
  Calculate();
  EXPECT_FALSE(column.NeedsCalculation());
  EXPECT_GT(Rows(column), 0);
  // Calculated and without rows is not the same as not calculated.
  EXPECT_FALSE(empty.NeedsCalculation());
  EXPECT_EQ(Rows(empty), 0);
}

TEST_F(RecordResults, EveryChangeOfTheInputClearsTheResults) {
  TGjsjkItem& record = Column();
  const struct {
    const char* what;
    std::function<void(TGjsjkItem&)> change;
  } cases[] = {
      {"Csh", [](TGjsjkItem& r) { r.SetCsh(2); }},
      {"Fxgcdh", [](TGjsjkItem& r) { r.SetFxgcdh(2); }},
      {"GjBh", [](TGjsjkItem& r) { r.SetGjBh("KZ2"); }},
      {"Srsm", [](TGjsjkItem& r) { r.SetSrsm("上部"); }},
      {"Xtgs", [](TGjsjkItem& r) { r.SetXtgs(3); }},
      {"Bhchd", [](TGjsjkItem& r) { r.SetBhchd(30); }},
      {"Djcd", [](TGjsjkItem& r) { r.SetDjcd(10); }},
      {"Djlx", [](TGjsjkItem& r) { r.SetDjlx(2); }},
      {"KzLx", [](TGjsjkItem& r) { r.SetKzLx(1); }},
      {"tree text", [](TGjsjkItem& r) { r.SetFieldText("Gjbh", "KZ3,4,0,0"); }},
      {"input value", [](TGjsjkItem& r) { r.ZElement().SetInputValue("B", "700"); }},
      {"input text", [](TGjsjkItem& r) { r.ZElement().SetInputText("H=650"); }},
      {"renamed word", [](TGjsjkItem& r) { r.ZElement().RenameInInput("12C25", "14C25"); }},
      {"template", [](TGjsjkItem& r) { r.ZElement().SetMbbh("EMPTY"); }},
      {"kind", [](TGjsjkItem& r) { r.SetLx(2); }},
  };
  for (const auto& c : cases) {
    Calculate();
    ASSERT_FALSE(record.NeedsCalculation()) << c.what;
    c.change(record);
    EXPECT_TRUE(record.NeedsCalculation()) << c.what;
    EXPECT_FALSE(record.ZElement().HasResults()) << c.what;
  }
}

TEST_F(RecordResults, SettingTheSameValuesKeepsTheResults) {
  TGjsjkItem& record = Column();
  Calculate();
  const int rows = Rows(record);
  record.SetCsh(record.Csh());
  record.SetXtgs(record.Xtgs());
  record.SetDjcd(51);  // out of range: ignored
  record.ZElement().SetInputValue("B", "600");
  record.ZElement().SetInputValue("NOSUCH", "1");
  record.ZElement().SetMbbh("kz-a");
  EXPECT_FALSE(record.NeedsCalculation());
  EXPECT_EQ(Rows(record), rows);
}

TEST_F(RecordResults, UndoRestoresRowsAndTheCalculatedMark) {
  Column();
  AddRecord({"1", "1", "X1", "", "2:EMPTY"});
  Calculate();
  const int rows = Rows(RecordAt(0));
  TGjsjkDoc& doc = project_.ZGjsjk();
  doc.SaveUndo();
  RecordAt(0).SetXtgs(5);
  RecordAt(1).SetXtgs(5);
  ASSERT_TRUE(RecordAt(0).NeedsCalculation());
  ASSERT_TRUE(RecordAt(1).NeedsCalculation());
  doc.Undo(nullptr);
  EXPECT_FALSE(RecordAt(0).NeedsCalculation());
  EXPECT_EQ(Rows(RecordAt(0)), rows);
  EXPECT_FALSE(RecordAt(1).NeedsCalculation()) << "calculated without rows";
}

// Files keep no mark: a record read with rows counts as calculated, one
// without needs calculation.
TEST_F(RecordResults, ARecordReadFromAFileIsCalculatedWhenItHasRows) {
  Column();
  AddRecord({"1", "1", "X1", "", "2:EMPTY"});
  Calculate();
  ScratchDir dir;
  const auto file = dir.Path() / "p.txt";
  TGjProjectFile saved;
  saved.SetGjProject(&project_);
  SaveTextFile(file, saved);
  TGjProjectFile read;
  LoadTextFile(file, read);
  TGjsjCollect& records = read.GjProject().ZGjsjk().Records();
  ASSERT_EQ(records.Count(), 2);
  EXPECT_FALSE(records.Record(0)->NeedsCalculation());
  EXPECT_GT(Rows(*records.Record(0)), 0);
  EXPECT_TRUE(records.Record(1)->NeedsCalculation());
}

TEST_F(RecordResults, CopiesForPasteNeedCalculation) {
  TGjsjkItem& record = Column();
  Calculate();
  std::unique_ptr<TDocItem> clone = record.Clone();
  EXPECT_TRUE(dynamic_cast<TGjsjkItem&>(*clone).NeedsCalculation());
  auto* pasted = dynamic_cast<TGjsjkItem*>(project_.ZGjsjk().AddCopyOf({"1", "1", "KZ1", "全部", "4:KZ-A"}, record));
  ASSERT_NE(pasted, nullptr);
  EXPECT_TRUE(pasted->NeedsCalculation());
  EXPECT_EQ(Rows(*pasted), 0);
  EXPECT_FALSE(record.NeedsCalculation()) << "the source keeps its results";
}

TEST_F(RecordResults, ARunCalculatesTheChosenRecordsAndReloadsTheOthers) {
  TGjsjkItem& first = Column("KZ1");
  TGjsjkItem& second = Column("KZ2");
  Calculate();
  const Extended whole = root_->TotalWeight();
  second.SetXtgs(2);
  const std::vector<TGjsjkItem*> pending = RecordsNeedingCalculation(*project_.ZGjsjk().BuildTree()->Nodes(0));
  ASSERT_EQ(pending, std::vector<TGjsjkItem*>{&second});
  const RecordSet chosen(pending.begin(), pending.end());
  const CalcRunResult run = Calculate(&chosen);
  EXPECT_EQ(run.components, 1);
  EXPECT_FALSE(first.NeedsCalculation());
  EXPECT_FALSE(second.NeedsCalculation());
  // KZ1 reloaded, KZ2 now twice: the whole is one KZ1 more than before.
  EXPECT_NEAR(static_cast<double>(root_->TotalWeight()), static_cast<double>(whole * 3 / 2), 1e-6);
}

TEST_F(RecordResults, ChangedProjectDataOutdatesEveryRecord) {
  TGjsjkItem& first = Column("KZ1");
  TGjsjkItem& second = Column("KZ2");
  Calculate();
  TSysIniData same;
  project_.SysData().AssignTo(same);
  EXPECT_FALSE(ChangeProjectSysData(project_, same));
  EXPECT_FALSE(first.NeedsCalculation());
  TSysIniData taller;
  project_.SysData().AssignTo(taller);
  taller.Csbhk().Entry(0)->SetCg(4500);
  EXPECT_TRUE(ChangeProjectSysData(project_, taller));
  EXPECT_EQ(project_.SysData().Csbhk().Entry(0)->Cg(), 4500);
  EXPECT_TRUE(first.NeedsCalculation());
  EXPECT_TRUE(second.NeedsCalculation());
  EXPECT_EQ(Rows(first), 0);
}

}  // namespace
}  // namespace vornak::test
