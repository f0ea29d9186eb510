// The project tree: levels, leaves, floors of an empty database, and editing
// component numbers and descriptions through their nodes.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "drawing/node_doc_item.h"
#include "model_fixture.h"
#include "persist/object/node_item.h"
#include "persist/object/scripted_prompt.h"
#include "project/gjsjk_nodes.h"

namespace vornak {
namespace {

// One line per node, depth first: depth, class, caption, description, the
// flags and the record it stands for.
void Describe(const TCustomNodeList& nodes, int depth, std::vector<std::string>& lines) {
  // Leaf data pointers are printed as integers, so two descriptions match only if their leaves
  // point at the same records.
  for (int i = 0; i < nodes.Count(); ++i) {
    const TCustomNodeItem* node = nodes.Nodes(i);
    lines.push_back(std::to_string(depth) + " " + node->ClassName() + " " + node->Caption() +
                    " | " + node->GetDescription() + " | " +
                    std::to_string(node->DescriptionFromObject()) + " " +
                    std::to_string(node->ImageIndex()) + " " +
                    std::to_string(reinterpret_cast<uintptr_t>(node->Data())));
    // Children are listed right after their parent, one level deeper.
    if (node->Children()) Describe(*node->Children(), depth + 1, lines);
  }
}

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
  // Each call replaces the tree with one built from the database as it is now.
  void Build() { tree_ = project_.ZGjsjk().BuildTree(); }

  TGjProject project_;
  std::unique_ptr<TCustomNodeList> tree_;
};

// ShowCshLong is switched off in these tests; with it on, an empty database would list every
// floor.
TEST_F(TreeTest, RecordsDifferingOnlyInDescriptionShareTheNumberNode) {
  project_.SysData().SetShowCshLong(false);
  test::AddRecord(project_, {"1", "1", "KZ1,2,0,3", "上部", "0:A1"});
  test::AddRecord(project_, {"1", "1", "KZ1,2,0,3", "下部", "0:A1"});
  Build();
  TCustomNodeItem* root = tree_->Nodes(0);
  // The root is captioned with the collection's class name and described as "工程数据库".
  EXPECT_EQ(root->Caption(), "TGjsjCollect");
  EXPECT_EQ(root->GetDescription(), "工程数据库");
  ASSERT_EQ(root->Children()->Count(), 1);
  TCustomNodeItem* number = Node({"0000001", "0000001", "KZ1,2,0,3"});
  ASSERT_NE(number, nullptr);
  EXPECT_NE(dynamic_cast<TNodeGjsjkGjbh*>(number), nullptr);
  EXPECT_EQ(number->GetDescription(), "KZ1(个数=2,保护层=[25],接头=3)");
  ASSERT_EQ(number->Children()->Count(), 2);
  // The description is the record's leaf: no level for the kind below it.
  auto* leaf = dynamic_cast<TNodeGjsjkSrsm*>(Node({"0000001", "0000001", "KZ1,2,0,3", "上部"}));
  ASSERT_NE(leaf, nullptr);
  auto* record = dynamic_cast<TGjsjkItem*>(leaf->Data());
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->Srsm(), "上部");
  EXPECT_FALSE(leaf->HasChildren());
}

TEST_F(TreeTest, RecordsWithTheSameDescriptionGetALeafEach) {
  project_.SysData().SetShowCshLong(false);
  test::AddRecord(project_, {"1", "1", "KZ1", "上部", "0:A1"});
  test::AddRecord(project_, {"1", "1", "KZ1", "上部", "2:B1"});
  Build();
  // The number "KZ1" is stored in full in the key, "KZ1,1,0,0", which is why the path uses that
  // form.
  TCustomNodeItem* number = Node({"0000001", "0000001", "KZ1,1,0,0"});
  ASSERT_NE(number, nullptr);
  ASSERT_EQ(number->Children()->Count(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(number->Children()->Nodes(i)->Caption(), "上部");
    EXPECT_NE(number->Children()->Nodes(i)->Data(), nullptr);
  }
}

// The basement floor is added to the floor table so that its node takes "地下一层" as its description.
TEST_F(TreeTest, BasementRecordsSitUnderTheirFloor) {
  project_.SysData().SetShowCshLong(false);
  auto basement = std::make_unique<TCSBHEntry>();
  basement->SetCsh(-1);
  basement->SetChsm("地下一层");
  project_.SysData().Csbhk().Add(std::move(basement));
  TGjsjkItem& pile = test::AddRecord(project_, {"-1", "-1", "ZH1", "", "0:"});
  EXPECT_EQ(pile.Csh(), -1);
  EXPECT_EQ(pile.Fxgcdh(), -1);
  Build();
  ASSERT_EQ(tree_->Nodes(0)->Children()->Count(), 1);
  // Csh -1 and class -1 are both captioned "0/99999" in the tree.
  TCustomNodeItem* floor = Node({"0/99999"});
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->GetDescription(), "地下一层");
  TCustomNodeItem* pileClass = Node({"0/99999", "0/99999"});
  ASSERT_NE(pileClass, nullptr);
  EXPECT_EQ(pileClass->GetDescription(), "桩");
}

// The whole database is placed in bulk; placing the records one by one
// into sorted lists must give the same tree, also for numbers and
// descriptions that differ only in letter case (the first spelling names
// the node; among equal leaves the later record comes first).
TEST_F(TreeTest, WholeDatabaseGivesTheTreeOfAddingTheRecordsOneByOne) {
  // The fixed seed 25 gives the same 400 records on every run.
  std::mt19937 random(25);
  auto pick = [&](std::initializer_list<const char*> choices) {
    return std::string(choices.begin()[random() % choices.size()]);
  };
  for (int i = 0; i < 400; ++i) {
    // The choices include case variants ("KZ1"/"kz1", "a"/"A") and floors and classes that are not
    // in the tables, such as 10, 77 and -1.
    test::AddRecord(project_, {pick({"-1", "1", "2", "10", "77"}), pick({"1", "2", "-1"}),
                               pick({"KZ1", "kz1", "KZ10", "KZ2", "L1", "l1"}) + "," +
                                   pick({"1", "2"}) + ",0,0",
                               pick({"上部", "下部", "", "a", "A"}), pick({"0:A1", "2:B1"})});
  }
  const TGjsjCollect& records = project_.ZGjsjk().Records();
  // Both settings of ShowCshLong must give matching trees.
  for (bool showFloors : {false, true}) {
    project_.SysData().SetShowCshLong(showFloors);
    Build();
    TCustomNodeList oneByOne;
    oneByOne.Add(std::make_unique<TNodeDocItem>());
    TCustomNodeItem* root = oneByOne.Nodes(0);
    for (int i = 0; i < records.Count(); ++i) {
      // Each record places itself under the root using the collection's index fields.
      records.Record(i)->AddToTree(*root, records.IndexFields().Lines());
    }
    std::vector<std::string> bulk;
    std::vector<std::string> single;
    Describe(*tree_->Nodes(0)->Children(), 1, bulk);
    Describe(*root->Children(), 1, single);
    EXPECT_EQ(bulk, single) << "ShowCshLong " << showFloors;
    // There are more lines than records, because every floor, class and number level adds nodes
    // above the leaves.
    EXPECT_GT(bulk.size(), 400u);
  }
}

// The root's description comes from the GcMc set in Gcsm.
TEST_F(TreeTest, EmptyDatabaseShowsEveryFloor) {
  project_.SysData().Gcsm().SetGcMc("住宅楼");
  Build();
  TCustomNodeItem* root = tree_->Nodes(0);
  EXPECT_EQ(root->GetDescription(), "住宅楼");
  ASSERT_GT(project_.SysData().Csbhk().Count(), 0);
  // With ShowCshLong on and no records, each floor in Csbhk gets a node.
  EXPECT_EQ(root->Children()->Count(), project_.SysData().Csbhk().Count());
  EXPECT_EQ(Node({"0000002"})->GetDescription(), "第二层");
  project_.SysData().SetShowCshLong(false);
  Build();
  // With ShowCshLong off, an empty database gives the root no child list at all.
  EXPECT_EQ(tree_->Nodes(0)->Children(), nullptr);
}

TEST_F(TreeTest, MissingFloorStillShowsItsRecord) {
  project_.SysData().SetShowCshLong(false);
  test::AddRecord(project_, {"77", "1", "KZ1", "", "0:"});
  Build();
  // Floor 77 is not in the table, but its record still gets a floor node, described as missing.
  EXPECT_EQ(Node({"0000077"})->GetDescription(), "楼层号77没找到");
}

TEST_F(TreeTest, RenamingANumberNodeChangesEveryRecordBelow) {
  TGjsjkItem& a = test::AddRecord(project_, {"1", "1", "KZ1,1,0,0", "上部", "0:A1"});
  TGjsjkItem& b = test::AddRecord(project_, {"1", "1", "KZ1,1,0,0", "下部", "0:A1"});
  Build();
  auto* number = dynamic_cast<TNodeGjsjkGjbh*>(Node({"0000001", "0000001", "KZ1,1,0,0"}));
  ASSERT_NE(number, nullptr);
  // Spaces around the text are trimmed. A bracketed cover such as [25] is read as the class
  // default, so Bhchd stays 0, and the new count 3 reaches both records.
  ASSERT_TRUE(number->EditCaption(" KZ2(个数=3,保护层=[25]) "));
  for (TGjsjkItem* record : {&a, &b}) {
    EXPECT_EQ(record->GjBh(), "KZ2");
    EXPECT_EQ(record->Xtgs(), 3);
    EXPECT_EQ(record->Bhchd(), 0);
  }
  EXPECT_EQ(number->Caption(), "KZ2,3,0,0");
  EXPECT_EQ(number->GetDescription().rfind("KZ2(个数=3,保护层=[25],接头=[", 0), 0u);
  // This edit sets KzLx 2 and Djlx 4 while Djcd stays 0, and the caption's last part becomes the
  // new Djlx.
  ASSERT_TRUE(number->EditCaption("KZ2(抗震=2,搭接=51,接头=4)"));
  EXPECT_EQ(a.KzLx(), 2);
  EXPECT_EQ(a.Djcd(), 0);
  EXPECT_EQ(a.Djlx(), 4);
  EXPECT_EQ(number->Caption(), "KZ2,3,0,4");
}

TEST_F(TreeTest, RenamingToAnExistingNumberAsksFirst) {
  TGjsjkItem& a = test::AddRecord(project_, {"1", "1", "KZ1,1,0,0", "", "0:"});
  // The other record's "kz9" makes "KZ9" count as an existing number, although it is on another
  // floor and differs in letter case.
  test::AddRecord(project_, {"2", "1", "kz9,1,0,0", "", "0:"});
  Build();
  auto* number = dynamic_cast<TNodeGjsjkGjbh*>(Node({"0000001", "0000001", "KZ1,1,0,0"}));
  ASSERT_NE(number, nullptr);
  // The first edit is answered false and refused, leaving the record as it was; the second is
  // answered true and renames it.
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

// "KL1,2" would come back from the tree key as KL1 with the count 2.
TEST_F(TreeTest, RenamingRefusesACommaInTheNumber) {
  TGjsjkItem& a = test::AddRecord(project_, {"1", "1", "KZ1,1,0,0", "", "0:"});
  Build();
  auto* number = dynamic_cast<TNodeGjsjkGjbh*>(Node({"0000001", "0000001", "KZ1,1,0,0"}));
  ASSERT_NE(number, nullptr);
  ScriptedPrompt prompt;
  PromptScope scope(prompt);
  // The refusal changes nothing and shows the comma message as the only text.
  EXPECT_FALSE(number->EditCaption("KL1,2"));
  EXPECT_EQ(a.GjBh(), "KZ1");
  EXPECT_EQ(a.Xtgs(), 1);
  EXPECT_EQ(prompt.Shown(), std::vector<std::string>{"构件编号\"KL1,2\"不能含逗号\",\""});
}

TEST_F(TreeTest, EditingADescriptionNode) {
  TGjsjkItem& a = test::AddRecord(project_, {"1", "1", "KZ1,1,0,0", "上部", "0:"});
  Build();
  auto* srsm = dynamic_cast<TNodeGjsjkSrsm*>(Node({"0000001", "0000001", "KZ1,1,0,0", "上部"}));
  ASSERT_NE(srsm, nullptr);
  // The new description goes into the record's Srsm and also becomes the node's caption.
  EXPECT_TRUE(srsm->EditCaption("顶部"));
  EXPECT_EQ(a.Srsm(), "顶部");
  EXPECT_EQ(srsm->Caption(), "顶部");
}

}  // namespace
}  // namespace vornak
