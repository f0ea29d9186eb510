// The project tree: levels, leaves, floors of an empty database, and editing
// component numbers and descriptions through their nodes.
#include <gtest/gtest.h>

#include "model_fixture.h"
#include "persist/node_item.h"
#include "persist/scripted_prompt.h"
#include "project/gjsjk_nodes.h"

namespace vornak {
namespace {

class TreeTest : public ::testing::Test {
 protected:
  void SetUp() override { test::PrepareProject(project_); }

  // The node below the root reached by the captions.
  TCustomNodeItem* Node(const std::vector<std::string>& path) {
    TCustomNodeItem* node = tree_->Nodes(0);
    for (const std::string& caption : path) {
      int at = node->GetChildren()->IndexOfCaption(caption);
      if (at < 0) return nullptr;
      node = node->GetChildren()->Nodes(at);
    }
    return node;
  }
  void Build() { tree_ = project_.ZGjsjk().BuildTree(); }

  TGjProject project_;
  std::unique_ptr<TCustomNodeList> tree_;
};

TEST_F(TreeTest, RecordsDifferingOnlyInDescriptionShareTheNumberNode) {
  project_.SysData().SetShowCshLong(false);
  test::AddRecord(project_, {"1", "1", "KZ1,2,0,3", "上部", "0:A1"});
  test::AddRecord(project_, {"1", "1", "KZ1,2,0,3", "下部", "0:A1"});
  Build();
  TCustomNodeItem* root = tree_->Nodes(0);
  EXPECT_EQ(root->Caption(), "TGjsjCollect");
  EXPECT_EQ(root->GetDescription(), "工程数据库");
  ASSERT_EQ(root->Children()->Count(), 1);
  TCustomNodeItem* number = Node({"0000001", "0000001", "KZ1,2,0,3"});
  ASSERT_NE(number, nullptr);
  EXPECT_NE(dynamic_cast<TNodeGjsjkGjbh*>(number), nullptr);
  EXPECT_EQ(number->GetDescription(), "KZ1(个数=2,保护层=[25],接头=3)");
  ASSERT_EQ(number->Children()->Count(), 2);
  TCustomNodeItem* leaf = Node({"0000001", "0000001", "KZ1,2,0,3", "上部", "0:A1"});
  ASSERT_NE(leaf, nullptr);
  EXPECT_NE(dynamic_cast<TGjsjkItem*>(leaf->Data()), nullptr);
}

TEST_F(TreeTest, EmptyDatabaseShowsEveryFloor) {
  project_.SysData().Gcsm().SetGcMc("住宅楼");
  Build();
  TCustomNodeItem* root = tree_->Nodes(0);
  EXPECT_EQ(root->GetDescription(), "住宅楼");
  ASSERT_GT(project_.SysData().Csbhk().Count(), 0);
  EXPECT_EQ(root->Children()->Count(), project_.SysData().Csbhk().Count());
  EXPECT_EQ(Node({"0000002"})->GetDescription(), "第二层");
  project_.SysData().SetShowCshLong(false);
  Build();
  EXPECT_EQ(tree_->Nodes(0)->Children(), nullptr);
}

TEST_F(TreeTest, MissingFloorStillShowsItsRecord) {
  project_.SysData().SetShowCshLong(false);
  test::AddRecord(project_, {"77", "1", "KZ1", "", "0:"});
  Build();
  EXPECT_EQ(Node({"0000077"})->GetDescription(), "楼层号77没找到");
}

TEST_F(TreeTest, RenamingANumberNodeChangesEveryRecordBelow) {
  TGjsjkItem& a = test::AddRecord(project_, {"1", "1", "KZ1,1,0,0", "上部", "0:A1"});
  TGjsjkItem& b = test::AddRecord(project_, {"1", "1", "KZ1,1,0,0", "下部", "0:A1"});
  Build();
  auto* number = dynamic_cast<TNodeGjsjkGjbh*>(Node({"0000001", "0000001", "KZ1,1,0,0"}));
  ASSERT_NE(number, nullptr);
  ASSERT_TRUE(number->EditCaption(" KZ2(个数=3,保护层=[25]) "));
  for (TGjsjkItem* record : {&a, &b}) {
    EXPECT_EQ(record->GjBh(), "KZ2");
    EXPECT_EQ(record->Xtgs(), 3);
    EXPECT_EQ(record->Bhchd(), 0);
  }
  EXPECT_EQ(number->Caption(), "KZ2,3,0,0");
  EXPECT_EQ(number->GetDescription().rfind("KZ2(个数=3,保护层=[25],接头=[", 0), 0u);
  ASSERT_TRUE(number->EditCaption("KZ2(抗震=2,搭接=51,接头=4)"));
  EXPECT_EQ(a.KzLx(), 2);
  EXPECT_EQ(a.Djcd(), 0);
  EXPECT_EQ(a.Djlx(), 4);
  EXPECT_EQ(number->Caption(), "KZ2,3,0,4");
}

TEST_F(TreeTest, RenamingToAnExistingNumberAsksFirst) {
  TGjsjkItem& a = test::AddRecord(project_, {"1", "1", "KZ1,1,0,0", "", "0:"});
  test::AddRecord(project_, {"2", "1", "kz9,1,0,0", "", "0:"});
  Build();
  auto* number = dynamic_cast<TNodeGjsjkGjbh*>(Node({"0000001", "0000001", "KZ1,1,0,0"}));
  ASSERT_NE(number, nullptr);
  ScriptedPrompt prompt({false, true});
  PromptScope scope(prompt);
  EXPECT_FALSE(number->EditCaption("KZ9(个数=5)"));
  EXPECT_EQ(a.GjBh(), "KZ1");
  EXPECT_EQ(a.Xtgs(), 1);
  EXPECT_EQ(number->Caption(), "KZ1,1,0,0");
  ASSERT_EQ(prompt.Shown().size(), 1u);
  EXPECT_EQ(prompt.Shown()[0], "构件编号KZ9已存在,是否继续?");
  EXPECT_TRUE(number->EditCaption("KZ9(个数=5)"));
  EXPECT_EQ(a.GjBh(), "KZ9");
  EXPECT_EQ(a.Xtgs(), 5);
}

TEST_F(TreeTest, EditingADescriptionNode) {
  TGjsjkItem& a = test::AddRecord(project_, {"1", "1", "KZ1,1,0,0", "上部", "0:"});
  Build();
  auto* srsm = dynamic_cast<TNodeGjsjkSrsm*>(Node({"0000001", "0000001", "KZ1,1,0,0", "上部"}));
  ASSERT_NE(srsm, nullptr);
  EXPECT_TRUE(srsm->EditCaption("顶部"));
  EXPECT_EQ(a.Srsm(), "顶部");
  EXPECT_EQ(srsm->Caption(), "顶部");
}

}  // namespace
}  // namespace vornak
