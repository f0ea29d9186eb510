// The calculation run over the result tree of a project: the summaries of
// a floor, recalculating a child after its parent, a cancelled run and
// reloading the stored results.
#include "calc_fixture.h"

#include "calc/calc_run.h"
#include "calc/result_tree.h"
#include "persist/text/format.h"
#include "persist/text/format_float.h"
#include "persist/containers/rv_filer.h"
#include "project/gjsjk_item.h"

namespace vornak::test {
namespace {

class CalcRun : public CalcTest {
 protected:
  // Floor 1: KZ1 (class 柱, two alike) and KL1 (class 梁); floor 2: KZ1.
  CalcRun() {
    TGjProjectFile library;
    LoadTextFile(std::string(VORNAK_TEST_DATA) + "/library.txt", library);
    project_.SetGjtk(&library.GjProject().Gjtk());
    project_.SetMbtk(&library.GjProject().Mbtk());
    project_.SetGgtk(&library.GjProject().Ggtk());
    for (const Lines& fields : {Lines{"1", "1", "KZ1,2,0,0", "上部", "4:KZ-A"}, Lines{"1", "2", "KL1,1,0,0", "全部", "4:KZ-A"},
                                Lines{"2", "1", "KZ1,1,0,0", "全部", "4:KZ-A"}}) {
      ElementOf(AddRecord(fields)).InitInput();
    }
    root_ = BuildResultTree(project_);
  }

  TCustomGjNodeItem& Node(std::string_view path) {
    TCustomGjNodeItem* node = FindResultNode(*root_, path);
    EXPECT_NE(node, nullptr) << path;
    return *node;
  }

  CalcRunResult Run(TCustomGjNodeItem& node, CalcMode mode = CalcMode::Calculate, CalcProgress* progress = nullptr) {
    return RunCalculation(node, &project_, mode, progress);
  }

  std::unique_ptr<TCustomGjNodeItem> root_;
};

// The sum of the rows' weights and their count over the leaves below node.
struct Totals {
  Extended weight = 0;
  int rows = 0;
};
Totals LeafTotals(const TCustomGjNodeItem& node) {
  if (node.ChildCount() == 0) return {node.TotalWeight(), node.Gjylb().Count()};
  Totals sum;
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Totals child = LeafTotals(*node.GjChild(i));
    sum.weight += child.weight;
    sum.rows += child.rows;
  }
  return sum;
}

Extended RowWeight(const TGjylbList& rows) {
  Extended sum = 0;
  for (int i = 0; i < rows.Count(); ++i) sum += rows.Row(i)->ZL();
  return sum;
}

// Every inner node holds what its leaves hold.
void ExpectConsistent(const TCustomGjNodeItem& node) {
  const Totals leaves = LeafTotals(node);
  EXPECT_NEAR(static_cast<double>(node.TotalWeight()), static_cast<double>(leaves.weight), 1e-9) << node.Caption();
  EXPECT_EQ(node.Gjylb().Count(), leaves.rows) << node.Caption();
  EXPECT_NEAR(static_cast<double>(RowWeight(node.Gjylb())), static_cast<double>(leaves.weight), 1e-9)
      << node.Caption();
  for (int i = 0; i < node.ChildCount(); ++i) ExpectConsistent(*node.GjChild(i));
}

TEST_F(CalcRun, AFloorSummarisesItsClassesWithTotals) {
  const CalcRunResult result = Run(*root_);
  EXPECT_FALSE(result.cancelled);
  EXPECT_EQ(result.components, 3);
  ExpectConsistent(*root_);
  const TCustomGjNodeItem& floor = Node("1");
  const Extended columns = floor.GjChild(0)->TotalWeight();
  const Extended beams = floor.GjChild(1)->TotalWeight();
  const TGj2DbList& byBarSize = floor.BarSizeSummary();
  // Stirrups are counted apart (箍筋分开统计); Chinese sorts after letters.
  EXPECT_EQ(byBarSize.Columns(), (Lines{"分项", "C25", "箍筋A10", "总计"}));
  ASSERT_EQ(byBarSize.Count(), 3);
  EXPECT_EQ(byBarSize.Row(0)->Data().Strings(0), "分项=柱");
  EXPECT_EQ(byBarSize.Row(1)->Data().Strings(0), "分项=梁");
  EXPECT_EQ(byBarSize.Row(2)->Data().Lines().front(), "分项=总计");
  EXPECT_EQ(byBarSize.Row(2)->Data().Lines().back(), "总计=" + FormatFloat("0.####", columns + beams));
  const TGj2DbList& byNode = floor.SubNodeSummary();
  ASSERT_EQ(byNode.Count(), 3);
  EXPECT_EQ(byNode.Row(0)->Data().Lines(), (Lines{"分项=柱", "KZ1=" + Format("%1.6f", {columns}),
                                                  "总计=" + FormatFloat("0.####", columns)}));
  EXPECT_EQ(root_->BarSizeSummary().Row(0)->Data().Strings(0), "层号=第一层");
}

// The parent holds copies: recalculating a child in any order leaves it
// consistent (and nothing dangling).
TEST_F(CalcRun, RecalculatingAChildAfterItsParentKeepsTheParentRight) {
  Run(*root_);
  TCustomGjNodeItem& leaf = *Node("1/1/KZ1").GjChild(0);
  ElementOf(*leaf.Record()).SetInputValue("ZJGH", "8C25");
  Run(leaf);
  ExpectConsistent(*root_);
  Run(Node("1"));
  Run(leaf);
  Run(Node("2"));
  ExpectConsistent(*root_);
  EXPECT_EQ(root_->Gjylb().Row(0)->Gs(), 16);  // 8 bars of two alike
}

// Cancels when asked for the nth time.
class CancellingProgress : public CalcProgress {
 public:
  explicit CancellingProgress(int at) : at_(at) {}
  void Begin(int components) override { total = components; }
  void Step(const std::string& label) override { labels.push_back(label); }
  bool CancelRequested() override { return ++asked_ >= at_; }
  void End() override { ended = true; }
  int total = 0;
  Lines labels;
  bool ended = false;

 private:
  int at_;
  int asked_ = 0;
};

TEST_F(CalcRun, ACancelledRunLeavesEveryNodeConsistent) {
  Run(*root_);
  const Extended before = root_->TotalWeight();
  ElementOf(*Node("1/1/KZ1").GjChild(0)->Record()).SetInputValue("ZJGH", "8C25");
  for (int at : {1, 2, 3, 5}) {
    CancellingProgress progress(at);
    const CalcRunResult result = Run(*root_, CalcMode::Calculate, &progress);
    EXPECT_TRUE(result.cancelled) << at;
    EXPECT_TRUE(progress.ended) << at;
    EXPECT_EQ(progress.total, 3);
    ExpectConsistent(*root_);
    if (at == 1) {
      EXPECT_DOUBLE_EQ(static_cast<double>(root_->TotalWeight()), static_cast<double>(before));
    }
  }
  CancellingProgress never(1000);
  EXPECT_FALSE(Run(*root_, CalcMode::Calculate, &never).cancelled);
  EXPECT_EQ(never.labels, (Lines{"构件: 1:KZ1:上部", "构件: 1:KL1:全部", "构件: 2:KZ1:全部"}));
  EXPECT_LT(root_->TotalWeight(), before);
}

// A component saving bars without end stops at the bound, in moments, with
// an alarm line and no half results; the other components calculate.
TEST_F(CalcRun, AComponentSavingWithoutEndStopsWithAnAlarm) {
  AddTemplate("LOOP", {"构件参数", "钢筋计算", "Gjtbh:='201';", "GSGHZJJJFBC:='C20';", "Gs:=1;",
                       "while True do begin Dlcd:=Dlcd+1; 保存钢筋; end;", "结束;"});
  ElementOf(AddRecord({"1", "1", "KZ9", "", "2:LOOP"})).InitInput();
  root_ = BuildResultTree(project_);
  const CalcRunResult run = Run(*root_);
  std::vector<std::string> alarms;
  for (const AlarmLine& line : run.alarms) alarms.push_back(line.text);
  EXPECT_EQ(alarms, Lines{"KZ9 构件保存的钢筋超过200000次,计算中止"});
  EXPECT_EQ(Node("1/1/KZ9").Gjylb().Count(), 0);
  EXPECT_GT(Node("1/1/KZ1").Gjylb().Count(), 0);
}

TEST_F(CalcRun, ReloadingGivesTheCalculatedLists) {
  Run(*root_);
  const Extended weight = root_->TotalWeight();
  const int rows = root_->Gjylb().Count();
  std::unique_ptr<TCustomGjNodeItem> reloaded = BuildResultTree(project_);
  const CalcRunResult result = Run(*reloaded, CalcMode::Reload);
  EXPECT_EQ(result.components, 3);
  EXPECT_DOUBLE_EQ(static_cast<double>(reloaded->TotalWeight()), static_cast<double>(weight));
  EXPECT_EQ(reloaded->Gjylb().Count(), rows);
  EXPECT_EQ(reloaded->BarSizeSummary().Count(), root_->BarSizeSummary().Count());
  ExpectConsistent(*reloaded);
  // Aggregate-only sums the weights again and changes no list.
  Run(*reloaded, CalcMode::AggregateOnly);
  EXPECT_DOUBLE_EQ(static_cast<double>(reloaded->TotalWeight()), static_cast<double>(weight));
  EXPECT_EQ(reloaded->Gjylb().Count(), rows);
}

}  // namespace
}  // namespace vornak::test
