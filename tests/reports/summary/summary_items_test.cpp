// Summary items: merging children, the two tables' rows, deep copies,
// snapshots and the file form.
#include <gtest/gtest.h>

#include <tuple>

#include "persist/object/snapshot.h"
#include "persist/text/format.h"
#include "persist/object/tx_reader.h"
#include "persist/object/tx_writer.h"
#include "reports/summary/summary_merge.h"
#include "reports/summary/summary_tables.h"
#include "summary_fixture.h"

namespace vornak::test {
namespace {

using Lines = std::vector<std::string>;

class SummaryItems : public SummaryTest {
 protected:
  // A group of two project items: a (C25 100 kg, C10 50 kg), b (C25 30 kg).
  SummaryItems() {
    group_.SetDh("汇总");
    TCustomGsDataItemTj* a = group_.AddChild(ProjectItem("a", {{3, 25, 100}, {3, 10, 50}}));
    a->SetZLJ(0.15L);
    a->SetZLSh(0.153L);
    TCustomGsDataItemTj* b = group_.AddChild(ProjectItem("b", {{3, 25, 30}}));
    b->SetZLJ(0.03L);
    b->SetZLSh(0.0306L);
    ReaggregateGroup(group_);
  }
  TGsDataItemTj group_;
};

TEST_F(SummaryItems, AGroupSumsItsChildrenAndMergesTheirStatisticsByKey) {
  EXPECT_NEAR(static_cast<double>(group_.ZLJ()), 0.18, 1e-12);
  EXPECT_NEAR(static_cast<double>(group_.ZLSh()), 0.1836, 1e-12);
  const TGjtjbList& stats = group_.Gjtjb();
  ASSERT_EQ(stats.Count(), 2);  // C10 and C25, the two C25 entries added up
  for (const auto& [zj10, zl, cd] : {std::tuple{100, 50.0, 25.0}, {250, 130.0, 65.0}}) {
    const TGjtjbEntry* entry = stats.Entry(stats.IndexOfCaption(Format("%1d;%1d;%1d;%3d", {0, 0, 3, zj10})));
    ASSERT_NE(entry, nullptr) << zj10;
    EXPECT_NEAR(static_cast<double>(entry->ZL()), zl, 1e-9) << zj10;
    EXPECT_NEAR(static_cast<double>(entry->Cd()), cd, 1e-9) << zj10;
  }
  EXPECT_EQ(group_.Gjylb().Count(), 3);  // rows appended as they are
  EXPECT_EQ(group_.Djtjb().Count(), 2);
  ASSERT_EQ(group_.GjTdeb().Count(), 1);
  EXPECT_NEAR(static_cast<double>(group_.GjTdeb().Entry(0)->ZL()), 180.0, 1e-9);
}

TEST_F(SummaryItems, TheGroupsRowsAreCopiesThatOutliveTheChild) {
  const TGjylbEntry* first = group_.Gjylb().Row(0);
  EXPECT_NE(first, group_.Child(0)->Gjylb().Row(0));
  group_.List().Delete(0);
  EXPECT_NEAR(static_cast<double>(group_.Gjylb().Row(0)->ZL()), 100.0, 1e-9);
}

TEST_F(SummaryItems, TheTableBySizeHasAColumnPerGradeAndDiameter) {
  const TGj2DbList& table = group_.Gj2Db();
  EXPECT_EQ(table.Columns(), (Lines{"分项", "C10", "C25", "总计"}));
  ASSERT_EQ(table.Count(), 3);
  EXPECT_EQ(table.Row(0)->Data().Lines(),
            (Lines{"分项=a", "C10=50.000000", "C25=100.000000", "总计=150"}));
  EXPECT_EQ(table.Row(2)->Data().Lines(), (Lines{"分项=总计", "C10=50", "C25=130", "总计=180"}));
}

TEST(SummaryRows, TheRowBySubItemSumsGrandchildrenByNameAndSkipsThoseWithoutWeight) {
  RegisterSummaryClasses();
  const struct {
    const char* name;
    std::vector<std::pair<std::string, Extended>> grandchildren;
    Lines expected;
  } cases[] = {
      {"no grandchildren", {}, {"分项=p"}},
      {"all without weight", {{"x", 0}, {"y", 0}}, {"分项=p"}},
      {"cut at =, twice adds", {{"柱=1", 2}, {"梁", 3}, {"柱=2", 4}, {"板", 0}}, {"分项=p", "柱=6.000000", "梁=3.000000"}},
  };
  for (const auto& c : cases) {
    TGsDataItemTj child;
    child.SetDh("p");
    for (const auto& [dh, weight] : c.grandchildren) {
      auto grandchild = std::make_unique<TGsDataItemTj>();
      grandchild->SetDh(dh);
      grandchild->Gjtjb().Add(0, 0, 2, 12, 1, 1, weight, 1, weight);
      child.AddChild(std::move(grandchild));
    }
    EXPECT_EQ(SubItemRow(child), c.expected) << c.name;
  }
}

TEST_F(SummaryItems, AssignCopiesTheTreeDeeply) {
  TGsDataItemTj copy;
  group_.AssignTo(copy);
  EXPECT_EQ(TakeSnapshot(copy), TakeSnapshot(group_));
  ASSERT_EQ(copy.ChildCount(), 2);
  auto* child = dynamic_cast<TGsDataItemPrj*>(copy.Child(0));
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->Owner(), &copy.List());
  group_.Child(0)->Gjtjb().Clear();
  group_.SetDh("changed");
  EXPECT_EQ(copy.Dh(), "汇总");
  EXPECT_EQ(child->Gjtjb().Count(), 2);
  // The finished tables come across with their columns.
  EXPECT_EQ(FinishedColumns(copy.Gj2Db()), group_.Gj2Db().Columns());
}

TEST_F(SummaryItems, ASnapshotRestoresEveryFieldOfAProjectItem) {
  auto* item = dynamic_cast<TGsDataItemPrj*>(group_.Child(0));
  item->SetFileName("/p/a.GJW");
  const std::string snapshot = TakeSnapshot(*item);
  TGsDataItemPrj restored;
  RestoreSnapshot(snapshot, restored);
  EXPECT_EQ(restored.FileName(), "/p/a.GJW");
  EXPECT_EQ(restored.Dh(), "a");
  EXPECT_EQ(restored.Gjylb().Count(), 2);
  EXPECT_EQ(TakeSnapshot(restored), snapshot);
}

TEST(SummaryItemClasses, FilesHoldThePublishedPropertiesInTheirOrder) {
  RegisterSummaryClasses();
  auto names = [](const ClassInfo& cls) {
    Lines list;
    for (const PropertyInfo* prop : cls.Properties()) list.push_back(prop->Name());
    return list;
  };
  EXPECT_EQ(names(TGsDataItemTj::StaticClassInfo()), (Lines{"Dh", "ZLJ", "ZLSh", "List"}));
  EXPECT_EQ(names(TGsDataItemPrj::StaticClassInfo()), (Lines{"Dh", "ZLJ", "ZLSh", "List", "FileName", "Gjylb",
                                                             "Gjtjb", "Djtjb", "GjTdeb", "Gj2Db", "Gj3Db"}));
  TGsDataItemTj group;
  TGsDataItemPrj project;
  std::string text;
  group.GetPropertyText("FileName", text);
  EXPECT_EQ(text, "");
  project.GetPropertyText("FileName", text);
  EXPECT_EQ(text, "FileName");
  EXPECT_EQ(group.GetImageIndex(), 5);
  EXPECT_EQ(project.GetImageIndex(), 0);
}

TEST_F(SummaryItems, TheFileFormKeepsAProjectItemsListsAndRebuildsAGroupsFromItsChildren) {
  group_.Child(0)->SetDh("a.GJW");
  std::string bytes;
  TTxWriter(bytes).WriteObject(group_);
  std::unique_ptr<TPersistent> read = TTxReader(bytes).ReadRoot();
  auto* group = dynamic_cast<TGsDataItemTj*>(read.get());
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->Dh(), "汇总");
  EXPECT_EQ(group->Gjtjb().Count(), 0);  // not stored
  ASSERT_EQ(group->ChildCount(), 2);
  const TCustomGsDataItemTj* child = group->Child(0);
  EXPECT_EQ(child->Dh(), "a.GJW");
  EXPECT_EQ(child->Gjylb().Count(), 2);
  EXPECT_EQ(child->Gjtjb().Count(), 2);
  EXPECT_EQ(child->GjTdeb().Count(), 1);
  ReaggregateGroup(*group);
  EXPECT_NEAR(static_cast<double>(group->ZLJ()), 0.18, 1e-12);
  EXPECT_EQ(TakeSnapshot(group->Gjtjb()), TakeSnapshot(group_.Gjtjb()));
}

TEST(SummaryItemLists, SwappingResultsKeepsEveryListOwnedByItsItem) {
  RegisterSummaryClasses();
  std::unique_ptr<TGsDataItemPrj> full = ProjectItem("a", {{2, 12, 10}});
  full->SetZLJ(0.01L);
  TGsDataItemPrj empty;
  empty.SwapResults(*full);
  EXPECT_EQ(empty.Gjylb().Count(), 1);
  EXPECT_EQ(full->Gjylb().Count(), 0);
  EXPECT_NEAR(static_cast<double>(empty.ZLJ()), 0.01, 1e-15);
  EXPECT_EQ(empty.Gjylb().Owner(), &empty);
  EXPECT_EQ(empty.Gj3Db().Owner(), &empty);
  EXPECT_EQ(full->Gjtjb().Owner(), full.get());
}

}  // namespace
}  // namespace vornak::test
