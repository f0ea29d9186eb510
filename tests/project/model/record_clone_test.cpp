// 克隆 on the project tree: the question of each level, what the copies
// take, refusals that change nothing, one undo snapshot, copies needing
// calculation, and a source that outlives the records it was taken from.
#include <gtest/gtest.h>

#include "model_fixture.h"
#include "persist/object/node_item.h"
#include "persist/object/scripted_prompt.h"
#include "project/gjsjk_doc.h"
#include "project/record_clone.h"

namespace vornak {
namespace {

// Also records the texts and choices offered first.
class OfferingPrompt : public ScriptedPrompt {
 public:
  using ScriptedPrompt::ScriptedPrompt;
  // The prompt text and the value offered are recorded before the scripted answer is given.
  std::optional<std::string> InputText(const std::string& caption, const std::string& prompt,
                                       const std::string& value) override {
    offered.push_back(prompt + "=" + value);
    return ScriptedPrompt::InputText(caption, prompt, value);
  }
  // The caption and the preset choice are recorded; at() throws if the preset lies outside the
  // choices.
  std::optional<int> Choose(const std::string& caption, const std::vector<std::string>& choices, int preset) override {
    offered.push_back(caption + "=" + choices.at(static_cast<size_t>(preset)));
    return ScriptedPrompt::Choose(caption, choices, preset);
  }
  std::vector<std::string> offered;
};

// Three records on floor 1: two share the number KZ1 in class 1, and KL1 is in class 2. All are
// marked calculated, so copies that need calculation stand out. The tree is built from them.
class RecordClone : public ::testing::Test {
 protected:
  void SetUp() override {
    project_ = std::make_unique<TGjProject>();
    test::PrepareProject(*project_);
    test::AddRecord(*project_, {"1", "1", "KZ1,2,0,0", "上部", "0:"});
    test::AddRecord(*project_, {"1", "1", "KZ1,2,0,0", "下部", "0:"});
    test::AddRecord(*project_, {"1", "2", "KL1,1,0,0", "全部", "0:"});
    for (int i = 0; i < Records().Count(); ++i) Records().Record(i)->SetCalculated();
    tree_ = Doc().BuildTree();
  }
  // The tree is released before the next test builds a new project.
  void TearDown() override { tree_.reset(); }

  TGjsjkDoc& Doc() { return project_->ZGjsjk(); }
  TGjsjCollect& Records() { return Doc().Records(); }

  // The walk starts at the root and follows the captions one level at a time; it returns nullptr
  // as soon as a caption is not found.
  const TCustomNodeItem* Node(const std::vector<std::string>& path) {
    const TCustomNodeItem* node = tree_->Nodes(0);
    for (const std::string& caption : path) {
      const int at = node->Children()->IndexOfCaption(caption);
      if (at < 0) return nullptr;
      node = node->Children()->Nodes(at);
    }
    return node;
  }

  // The index of the floor in the chooser (the floor table's order).
  int FloorChoice(int32_t csh) {
    const TCsbhk& floors = project_->SysData().Csbhk();
    // Because the chooser lists floors in table order, Choice{FloorChoice(2)} picks Csh 2.
    for (int i = 0; i < floors.Count(); ++i)
      if (floors.Entry(i)->Csh() == csh) return i;
    return -1;
  }

  // "Csh Fxgcdh GjBh Xtgs Srsm" of the records from the fourth on.
  std::vector<std::string> Copies() {
    std::vector<std::string> copies;
    // Starting at 3 skips the fixture's three records, so only the appended copies are listed.
    for (int i = 3; i < Records().Count(); ++i) {
      const TGjsjkItem& r = *Records().Record(i);
      copies.push_back(std::to_string(r.Csh()) + " " + std::to_string(r.Fxgcdh()) + " " + r.GjBh() + " " +
                       std::to_string(r.Xtgs()) + " " + r.Srsm());
    }
    return copies;
  }

  std::unique_ptr<TGjProject> project_;
  std::unique_ptr<TCustomNodeList> tree_;
};

TEST_F(RecordClone, EachLevelAsksItsQuestion) {
  // In each case the node at "path" is cloned with scripted "answers", and the test checks the
  // prompts offered, the messages shown and the copies made. A floor offers a chooser preset to
  // floor 1. A class copies nothing and says so. A number asks for a new number, preset to KZ1,
  // and a count, preset to the record's 2. " 3 " is read as 3, and "kl1" matches the existing KL1.
  // A description copies its record as it is, without asking.
  const struct {
    const char* what;
    std::vector<std::string> path;
    std::vector<ScriptedPrompt::Answer> answers;
    std::vector<std::string> offered;
    std::vector<std::string> shown;
    std::vector<std::string> copies;
  } cases[] = {
      {"a floor to another floor",
       {"0000001"},
       {ScriptedPrompt::Choice{FloorChoice(2)}},
       {"选择楼层=1 第一层"},
       {},
       {"2 1 KZ1 2 上部", "2 1 KZ1 2 下部", "2 2 KL1 1 全部"}},
      {"a floor, cancelled", {"0000001"}, {ScriptedPrompt::Choice{}}, {"选择楼层=1 第一层"}, {}, {}},
      {"a class", {"0000001", "0000001"}, {}, {}, {"项目不能克隆！"}, {}},
      {"a number to a new number and count",
       {"0000001", "0000001", "KZ1,2,0,0"},
       {std::string("KZ9"), std::string(" 3 ")},
       {"新构件编号=KZ1", "个数=2"},
       {},
       {"1 1 KZ9 3 上部", "1 1 KZ9 3 下部"}},
      {"a number that exists, answered Cancel",
       {"0000001", "0000001", "KZ1,2,0,0"},
       {std::string("kl1"), std::string("1"), false},
       {"新构件编号=KZ1", "个数=2"},
       {"构件编号kl1已存在,是否继续?"},
       {}},
      {"a number with a comma",
       {"0000001", "0000001", "KZ1,2,0,0"},
       {std::string("KL1,2")},
       {"新构件编号=KZ1"},
       {"构件编号\"KL1,2\"不能含逗号\",\""},
       {}},
      {"a count that is no number",
       {"0000001", "0000001", "KZ1,2,0,0"},
       {std::string("KZ9"), std::string("2a")},
       {"新构件编号=KZ1", "个数=2"},
       {"个数\"2a\"不对,应为正整数"},
       {}},
      {"a number, cancelled", {"0000001", "0000001", "KZ1,2,0,0"}, {std::monostate{}}, {"新构件编号=KZ1"}, {}, {}},
      {"a description keeps its value", {"0000001", "0000002", "KL1,1,0,0", "全部"}, {}, {}, {}, {"1 2 KL1 1 全部"}},
  };
  for (const auto& c : cases) {
    // SetUp is called again so that each case starts from a fresh project and tree, without the
    // previous case's copies.
    SetUp();
    const TCustomNodeItem* node = Node(c.path);
    ASSERT_NE(node, nullptr) << c.what;
    std::optional<CloneSource> source = TakeCloneSource(*node);
    ASSERT_TRUE(source) << c.what;
    OfferingPrompt prompt(c.answers);
    PromptScope scope(prompt);
    const std::vector<TGjsjkItem*> added = CloneRecords(Doc(), *source);
    EXPECT_EQ(prompt.offered, c.offered) << c.what;
    std::vector<std::string> messages;  // the questions' own texts left out
    for (const std::string& text : prompt.Shown())
      if (text != "选择楼层" && text != "新构件编号" && text != "个数") messages.push_back(text);
    EXPECT_EQ(messages, c.shown) << c.what;
    // Every scripted answer must be used: no case may ask fewer or more questions than scripted.
    EXPECT_EQ(prompt.AnswersLeft(), 0u) << c.what;
    EXPECT_EQ(Copies(), c.copies) << c.what;
    EXPECT_EQ(added.size(), c.copies.size()) << c.what;
    for (const TGjsjkItem* copy : added) EXPECT_TRUE(copy->NeedsCalculation()) << c.what;
    // A clone that made copies is one undo step, and a refused or cancelled one leaves the stack
    // empty.
    EXPECT_EQ(Doc().UndoStack().UndoCount(), c.copies.empty() ? 0u : 1u) << c.what;
    // Cloning must not mark the source records as needing calculation.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Records().Record(i)->NeedsCalculation()) << c.what;
  }
}

// The root node is not a floor, class, number or description, so no clone source can be taken from
// it.
TEST_F(RecordClone, TheRootHasNothingToClone) { EXPECT_FALSE(TakeCloneSource(*tree_->Nodes(0))); }

// The source is a copy: deleting the records it came from, or undoing,
// leaves it whole; one undo takes the copies away again.
TEST_F(RecordClone, TheSourceOutlivesItsRecordsAndOneUndoRemovesTheCopies) {
  // The source is taken from the description level of the KL1 record, and then the tree and that
  // record are both destroyed before cloning.
  std::optional<CloneSource> source = TakeCloneSource(*Node({"0000001", "0000002", "KL1,1,0,0", "全部"}));
  ASSERT_TRUE(source);
  tree_.reset();
  Doc().DeleteItem(Records().Record(2), nullptr);
  ASSERT_EQ(Records().Count(), 2);
  // A prompt with no answers is enough, because the description level asks nothing.
  ScriptedPrompt prompt;
  PromptScope scope(prompt);
  ASSERT_EQ(CloneRecords(Doc(), *source).size(), 1u);
  ASSERT_EQ(Records().Count(), 3);
  EXPECT_EQ(Records().Record(2)->GjBh(), "KL1");
  EXPECT_EQ(Records().Record(2)->Fxgcdh(), 2);
  // Undo takes back only the copy; the earlier deletion stays, so two records remain.
  Doc().Undo(nullptr);
  EXPECT_EQ(Records().Count(), 2);
}

}  // namespace
}  // namespace vornak
