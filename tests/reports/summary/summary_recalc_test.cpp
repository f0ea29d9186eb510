// Recalculating a summary through a source: project items from their
// answers, groups from their children, failures collected with the items
// and the target left as they were.
#include <gtest/gtest.h>

#include <fstream>

#include "persist/object/snapshot.h"
#include "project/gjsjk_item.h"
#include "reports/summary/summary_recalc.h"
#include "summary_fixture.h"
#include "support/scratch_dir.h"

namespace vornak::test {
namespace {

class SummaryRecalc : public SummaryTest {
 protected:
  SummaryRecalc() {
    for (const char* name : {"a.GJW", "b.GJW"}) std::ofstream(dir_ / name) << "x";
    source_.answers[dir_ / "a.GJW"] = ProjectItem("a", {{3, 25, 100}, {3, 10, 50}});
    source_.answers[dir_ / "b.GJW"] = ProjectItem("b", {{3, 25, 30}});
    root_.SetDh("汇总");
    for (const char* name : {"a.GJW", "b.GJW"}) AddSource(name);
    source_.projects[dir_ / "a.GJW"] = &sourceProject_;
    sourceProject_.ZGjsjk().CreateItem({"1", "1", "KZ1", "", "2"});
    sourceProject_.ZGjsjk().CreateItem({"1", "1", "KZ2", "", "2"});
    target_.ZGjsjk().CreateItem({"9", "1", "OLD", "", "2"});
  }
  TGsDataItemPrj& AddSource(const std::string& name) {
    auto item = std::make_unique<TGsDataItemPrj>();
    item->SetDh(name);
    item->SetFileName((dir_ / name).string());
    return static_cast<TGsDataItemPrj&>(*root_.AddChild(std::move(item)));
  }
  std::vector<std::string> TargetNumbers() const {
    std::vector<std::string> numbers;
    const TGjsjCollect& records = target_.ZGjsjk().Records();
    for (int i = 0; i < records.Count(); ++i) numbers.push_back(records.Record(i)->GjBh());
    return numbers;
  }

  ScratchDir dir_;
  TableSource source_;
  TGsDataItemTj root_;
  TGjProject sourceProject_;
  TGjProject target_;
};

TEST_F(SummaryRecalc, AProjectItemTakesItsAnswerWithNumberedRowsAndTotalsInTonnes) {
  std::unique_ptr<TGsDataItemPrj> answer = ProjectItem("a", {{3, 25, 100}, {3, 10, 50}});
  TGsDataItemPrj item;
  item.SetDh("a.GJW");
  answer->SetDh(item.Dh());
  FillFromAnswer(item, *answer);
  ASSERT_EQ(item.Gjylb().Count(), 2);
  EXPECT_EQ(item.Gjylb().Row(0)->Xh(), 10);
  EXPECT_EQ(item.Gjylb().Row(1)->Xh(), 20);
  EXPECT_EQ(item.Gjylb().Row(1)->XhSm(), "2");
  EXPECT_NEAR(static_cast<double>(item.ZLJ()), 0.15, 1e-12);
  EXPECT_NEAR(static_cast<double>(item.ZLSh()), 0.153, 1e-12);
  // One row for the project itself, then the totals.
  ASSERT_EQ(item.Gj2Db().Count(), 2);
  EXPECT_EQ(item.Gj2Db().Row(0)->Data().Strings(0), "分项=a.GJW");
  EXPECT_EQ(item.Gj3Db().Row(0)->Data().Lines(), (std::vector<std::string>{"分项=a.GJW"}));
}

TEST_F(SummaryRecalc, EverySourceSucceedsTheSumIsBuiltAndTheTargetTakesTheRecords) {
  const std::vector<std::string> errors = RecalculateSummary(root_, source_, &target_);
  EXPECT_TRUE(errors.empty());
  EXPECT_NEAR(static_cast<double>(root_.ZLJ()), 0.18, 1e-12);
  EXPECT_EQ(root_.Gjylb().Count(), 3);
  EXPECT_EQ(root_.Gj2Db().Count(), 3);  // a, b, totals
  EXPECT_EQ(TargetNumbers(), (std::vector<std::string>{"KZ1", "KZ2"}));
  target_.ZGjsjk().Undo(nullptr);
  EXPECT_EQ(TargetNumbers(), (std::vector<std::string>{"OLD"}));
}

TEST_F(SummaryRecalc, AFailedSourceIsNamedItsItemKeepsItsListsAndTheTargetStays) {
  const struct {
    const char* name;
    const char* file;
    bool answered;  // the source has an answer for it
    const char* message;
  } cases[] = {
      {"missing file", "gone.GJW", true, "不存在"},
      {"source fails", "c.GJW", false, "不能打开"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(dir_ / "c.GJW") << "x";
    TGsDataItemPrj& failing = AddSource(c.file);
    if (c.answered) source_.answers[dir_ / c.file] = ProjectItem("g", {{2, 8, 5}});
    failing.Gjtjb().Add(0, 0, 2, 6, 1, 1, 7, 1, 7);  // results of an earlier run
    failing.SetZLJ(0.007L);
    const std::string before = TakeSnapshot(failing);

    const std::vector<std::string> errors = RecalculateSummary(root_, source_, &target_);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.file), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
    EXPECT_EQ(TakeSnapshot(failing), before);
    EXPECT_NEAR(static_cast<double>(root_.ZLJ()), 0.187, 1e-12);  // the others recalculated
    EXPECT_EQ(TargetNumbers(), (std::vector<std::string>{"OLD"}));
    root_.List().Delete(root_.ChildCount() - 1);
  }
}

TEST_F(SummaryRecalc, RecalculatingAnItemRebuildsItsAncestors) {
  RecalculateSummary(root_, source_, nullptr);
  source_.answers[dir_ / "b.GJW"] = ProjectItem("b", {{3, 25, 70}});
  const int calls = source_.calls;
  EXPECT_TRUE(RecalculateSummary(*root_.Child(1), source_, nullptr).empty());
  EXPECT_EQ(source_.calls, calls + 1);  // b only
  EXPECT_NEAR(static_cast<double>(root_.ZLJ()), 0.22, 1e-12);
}

TEST_F(SummaryRecalc, AGroupWhoseSumLeavesTheCountsIsNamedAndKeepsItsLists) {
  RecalculateSummary(root_, source_, nullptr);
  const std::string before = TakeSnapshot(root_.Djtjb());
  for (const char* name : {"a.GJW", "b.GJW"}) {
    const TDjtjbList& joints = source_.answers[dir_ / name]->Djtjb();
    for (int i = 0; i < joints.Count(); ++i) joints.Entry(i)->SetGs(1500000000);  // each fine, not their sum
  }
  const std::vector<std::string> errors = RecalculateSummary(root_, source_, &target_);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("汇总不能汇总", 0), 0u) << errors[0];
  EXPECT_EQ(TakeSnapshot(root_.Djtjb()), before);
  EXPECT_EQ(TargetNumbers(), (std::vector<std::string>{"OLD"}));
}

}  // namespace
}  // namespace vornak::test
