// A node's results for its tables: the records needing calculation counted
// (the window before "计算") or calculated (report), and "计算" on just
// those records.
#include <gtest/gtest.h>

#include "calc/calc_classes.h"
#include "persist/containers/rv_filer.h"
#include "persist/object/node_item.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"
#include "project/record_results.h"
#include "project/system_library.h"
#include "reports/tables/node_results.h"

namespace vornak {
namespace {

// Gtest builds a new fixture for each test, so SetUp reloads the example project and rebuilds its
// record tree every time. A test that calculates records therefore leaves the next test an
// uncalculated project.
class NodeResultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterCalcClasses();
    LoadSystemLibrary();
    LoadTextFile(VORNAK_SOURCE_DIR "/examples/example.txt", file_);
    // The tree is built from the project's ZGjsjk records. Root() is its node 0, and Floor(i) is
    // the i-th child of that root.
    tree_ = Project().ZGjsjk().BuildTree();
  }
  TGjProject& Project() { return file_.GjProject(); }
  const TCustomNodeItem& Root() { return *tree_->Nodes(0); }
  const TCustomNodeItem& Floor(int i) { return *Root().Children()->Nodes(i); }
  // A null result becomes -1, so a failed load can be told apart from the weight of 0 that
  // ShowNone reports while records are still uncalculated.
  Extended Weight(MissingResults missing) {
    std::unique_ptr<NodeResults> results = LoadNodeResults(Project(), Root(), missing);
    return results ? results->node->TotalWeight() : -1;
  }

  TGjProjectFile file_;
  std::unique_ptr<TCustomNodeList> tree_;
};

// ShowNone only counts the example's 7 records as pending, so the weight stays 0. Calculate runs
// all 7. Raising Xtgs on one first-floor record afterwards makes that record pending again, and
// its weight drops out of the shown total.
TEST_F(NodeResultsTest, PendingRecordsAreCountedOrCalculated) {
  std::unique_ptr<NodeResults> shown = LoadNodeResults(Project(), Root(), MissingResults::ShowNone);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->records, 7);
  EXPECT_EQ(shown->pending, 7);
  EXPECT_EQ(shown->calculated, 0);
  EXPECT_EQ(shown->node->TotalWeight(), 0);

  std::unique_ptr<NodeResults> calculated = LoadNodeResults(Project(), Root(), MissingResults::Calculate);
  EXPECT_EQ(calculated->calculated, 7);
  EXPECT_EQ(calculated->pending, 0);
  const Extended whole = calculated->node->TotalWeight();
  EXPECT_GT(whole, 0);

  // A changed count: one record pending, the tables show the others only.
  std::vector<TPersistent*> records;
  // CollectData gathers the TGjsjkItem records under the first floor. The test changes the first
  // one it gathers.
  Floor(0).CollectData(records, TGjsjkItem::StaticClassInfo());
  auto& changed = dynamic_cast<TGjsjkItem&>(*records.front());
  changed.SetXtgs(changed.Xtgs() + 1);
  shown = LoadNodeResults(Project(), Root(), MissingResults::ShowNone);
  EXPECT_EQ(shown->pending, 1);
  EXPECT_EQ(PendingNotice(shown->pending), "部分构件未计算: 1 个构件");
  EXPECT_LT(shown->node->TotalWeight(), whole);
}

// Calculating floor 0 handles 5 of the 7 records, which leaves the 2 on the second floor.
// Calculating just those 2 must give the same total weight as one full calculation.
TEST_F(NodeResultsTest, CalculatingThePendingRecordsOfANode) {
  ASSERT_EQ(CalculateNodeRecords(Project(), Floor(0), {}).components, 5);
  const std::vector<TGjsjkItem*> pending = RecordsNeedingCalculation(Root());
  EXPECT_EQ(pending.size(), 2u) << "the second floor";
  EXPECT_TRUE(RecordsNeedingCalculation(Floor(0)).empty());
  // A non-empty list limits the run to the records in it. With an empty list every record under
  // the node is calculated, whether it is pending or not. That is why the call below counts 7 even
  // though nothing was left pending.
  const CalcRunResult run = CalculateNodeRecords(Project(), Root(), pending);
  EXPECT_EQ(run.components, 2);
  EXPECT_TRUE(RecordsNeedingCalculation(Root()).empty());
  const Extended pieces = Weight(MissingResults::ShowNone);
  ASSERT_EQ(CalculateNodeRecords(Project(), Root(), {}).components, 7);
  EXPECT_EQ(Weight(MissingResults::ShowNone), pieces) << "as one calculation of everything";
}

}  // namespace
}  // namespace vornak
