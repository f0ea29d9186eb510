// The layout window's lists: tree nodes of layouts and spans, renaming
// through them, new layouts and spans from the list documents, the choices.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model_fixture.h"
#include "persist/object/node_item.h"
#include "persist/object/scripted_prompt.h"
#include "project/layout_list_docs.h"
#include "project/layout_nodes.h"
#include "project/library_choice.h"
#include "project/lia_pj_collect.h"

namespace vornak {
namespace {

using Answers = std::vector<ScriptedPrompt::Answer>;
using Lines = std::vector<std::string>;

// AddNew returns a base item; the reference cast throws std::bad_cast if the list made any other
// type.
TGjPjkItem& AddLayout(TGjPjCollect& list, const std::string& pjbh) {
  auto& layout = dynamic_cast<TGjPjkItem&>(*list.AddNew());
  layout.SetPjBh(pjbh);
  return layout;
}

// Spans are added one at a time, so the list's own ordering applies after each Add.
void AddSpans(TLiaPjCollect& list, const Lines& pjbhs) {
  for (const std::string& pjbh : pjbhs) {
    auto span = std::make_unique<TLiaPjkItem>();
    span->SetPjBh(pjbh);
    list.Add(std::move(span));
  }
}

// Used for both the layout list and span lists, reading captions in list order.
Lines Captions(const TDataList& list) {
  Lines captions;
  for (int i = 0; i < list.Count(); ++i) captions.push_back(list.ItemAs<TGjPjkItem>(i)->PjBh());
  return captions;
}

// The layout nodes below the tree's root, in tree order.
std::vector<TLayoutNode*> LeafNodes(const TCustomNodeList& tree) {
  // Only the first root's children are read. A root without children gives an empty vector, and a
  // child that is not a TLayoutNode is stored as nullptr.
  std::vector<TLayoutNode*> nodes;
  const TCustomNodeList* children = tree.Nodes(0)->Children();
  for (int i = 0; children && i < children->Count(); ++i) nodes.push_back(dynamic_cast<TLayoutNode*>(children->Nodes(i)));
  return nodes;
}

struct LayoutListsTest : ::testing::Test {
  TGjProject project;
  LayoutListsTest() { test::PrepareProject(project); }
};

// Each layout node is expected to mirror its layout: the caption equals the description, the image
// is 0, and it points at the layout at the same index.
TEST_F(LayoutListsTest, EveryLayoutAndSpanHasItsOwnEditableNode) {
  AddLayout(project.GjPjk(), "P1");
  AddLayout(project.GjPjk(), "P2");
  TGjPjListDoc layouts(project.GjPjk());
  std::unique_ptr<TCustomNodeList> tree = layouts.BuildTree();
  ASSERT_EQ(tree->Count(), 1);
  EXPECT_EQ(tree->Nodes(0)->GetDescription(), "箍筋配筋库");
  std::vector<TLayoutNode*> nodes = LeafNodes(*tree);
  ASSERT_EQ(nodes.size(), 2u);
  for (size_t i = 0; i < nodes.size(); ++i) {
    ASSERT_NE(dynamic_cast<TNodeGjPjkPjbh*>(nodes[i]), nullptr);
    EXPECT_EQ(nodes[i]->Caption(), i == 0 ? "P1" : "P2");
    EXPECT_EQ(nodes[i]->GetDescription(), nodes[i]->Caption());
    EXPECT_TRUE(nodes[i]->DescriptionFromObject());
    EXPECT_EQ(nodes[i]->ImageIndex(), 0);
    EXPECT_EQ(nodes[i]->Layout(), project.GjPjk().Items(static_cast<int>(i)));
  }

  // Waist bars of one span share its number: each still gets a node.
  TLiaPjCollect spans;
  // The two identical "1:腰筋" captions must not be merged into one node.
  AddSpans(spans, {"1:左边跨", "1:腰筋", "1:腰筋", "2:右边跨"});
  TLiaPjListDoc beam(spans);
  tree = beam.BuildTree();
  nodes = LeafNodes(*tree);
  ASSERT_EQ(nodes.size(), 4u);
  for (TLayoutNode* node : nodes) EXPECT_NE(dynamic_cast<TNodeLiaPjkPjbh*>(node), nullptr);
  EXPECT_EQ(tree->Nodes(0)->GetDescription(), "梁配筋");

  // Spans show in span order, also past span 9.
  TLiaPjCollect eleven;
  Lines numbers;
  // Captions 1 to 11 must come back in numeric order; text order would put "10:" and "11:" before
  // "2:".
  for (int n = 1; n <= 11; ++n) numbers.push_back(std::to_string(n) + ":中跨");
  AddSpans(eleven, numbers);
  TLiaPjListDoc longBeam(eleven);
  tree = longBeam.BuildTree();
  Lines shown;
  for (TLayoutNode* node : LeafNodes(*tree)) shown.push_back(node->Caption());
  EXPECT_EQ(shown, numbers);
}

TEST_F(LayoutListsTest, RenamingThroughANode) {
  AddLayout(project.GjPjk(), "P1");
  AddLayout(project.GjPjk(), "P2");
  TGjPjListDoc layouts(project.GjPjk());
  std::unique_ptr<TCustomNodeList> tree = layouts.BuildTree();
  // The cases below all edit this P2 node, in order: after the second case its caption is P3, and
  // the third renames it to P1.
  TLayoutNode& second = *LeafNodes(*tree)[1];
  const struct {
    const char* what;
    std::string text;
    Answers answers;
    bool applied;
    const char* caption;
    Lines shown;
  } cases[] = {
      {"a duplicate, Cancel to the question", "p1", {false}, false, "P2",
       {"编号:p1 重复,是否确定?", "编号重复,修改无效!!"}},
      {"a new number", "P3", {}, true, "P3", {}},
      {"a duplicate, OK to the question", "P1", {true}, true, "P1", {"编号:P1 重复,是否确定?"}},
  };
  for (const auto& c : cases) {
    // Each case gets its own prompt, so Shown() holds only that case's texts. "p1" counts as a
    // duplicate of "P1" despite the case difference.
    ScriptedPrompt prompt(c.answers);
    PromptScope scope(prompt);
    EXPECT_EQ(second.EditCaption(c.text), c.applied) << c.what;
    EXPECT_EQ(second.Caption(), c.caption) << c.what;
    EXPECT_EQ(second.Layout()->PjBh(), c.caption) << c.what;
    EXPECT_EQ(prompt.Shown(), c.shown) << c.what;
  }

  // A span's new number puts it in its place; the list renumbers.
  TLiaPjCollect spans;
  AddSpans(spans, {"1:左边跨", "2:中跨", "3:右边跨"});
  TLiaPjListDoc beam(spans);
  tree = beam.BuildTree();
  TLayoutNode& middle = *LeafNodes(*tree)[1];
  // An empty caption is refused. "4:中跨" in a three-span list sorts to the end and is renumbered to
  // 3, and the node's caption follows the item.
  EXPECT_FALSE(middle.EditCaption(""));
  EXPECT_TRUE(middle.EditCaption("4:中跨"));
  EXPECT_EQ(Captions(spans), (Lines{"1:左边跨", "2:右边跨", "3:中跨"}));
  EXPECT_EQ(middle.Caption(), "3:中跨");
}

TEST_F(LayoutListsTest, ANewLayoutIsNumberedThroughThePrompt) {
  AddLayout(project.GjPjk(), "P1");
  TGjPjListDoc layouts(project.GjPjk());
  // The answers: "P1" is a duplicate, false refuses it and asks again, and "P2" is accepted. The
  // final monostate is used up by the CreateItem call below, as a cancel.
  ScriptedPrompt prompt(Answers{std::string("P1"), false, std::string("P2"), std::monostate{}});
  PromptScope scope(prompt);
  std::unique_ptr<TCustomNodeList> tree = layouts.BuildTree();
  tree->Nodes(0)->AddNewListItem();  // "增加" on the root
  EXPECT_EQ(Captions(project.GjPjk()), (Lines{"P1", "P2"}));
  EXPECT_EQ(prompt.Shown(), (Lines{"请输入配筋编号:", "编号:P1 重复,是否确定?", "编号重复,请重新输入",
                                   "请输入配筋编号:"}));
  // The cancelled input adds nothing, so the list keeps 2 layouts.
  EXPECT_EQ(layouts.CreateItem({}), nullptr) << "cancelled";
  EXPECT_EQ(project.GjPjk().Count(), 2);
}

TEST_F(LayoutListsTest, ANewSpanTakesTheChosenTemplate) {
  TLiaPjCollect spans;
  AddSpans(spans, {"1:左边跨", "2:右边跨"});
  TLiaPjListDoc beam(spans);
  // Without a ChooseSpanTemplate, and with one that returns nullopt, no span is made.
  EXPECT_EQ(beam.CreateItem({"TLiaPjCollect"}), nullptr) << "no chooser";
  std::optional<std::string> chosen;
  beam.ChooseSpanTemplate = [&chosen] { return chosen; };
  EXPECT_EQ(beam.CreateItem({"TLiaPjCollect"}), nullptr) << "cancelled";
  chosen = "中跨";
  // Added on the node of span 2: it becomes span 2.
  auto* added = dynamic_cast<TLiaPjkItem*>(beam.CreateItem({"2:右边跨"}));
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->PjData().Mbbh(), "中跨");
  EXPECT_EQ(Captions(spans), (Lines{"1:左边跨", "2:中跨", "3:右边跨"}));
  // On the root: after the last span.
  beam.CreateItem({"TLiaPjCollect"});
  EXPECT_EQ(Captions(spans), (Lines{"1:左边跨", "2:中跨", "3:右边跨", "4:中跨"}));
}

TEST_F(LayoutListsTest, ChoosingALayoutWithoutTheWindow) {
  AddLayout(project.GjPjk(), "P1");
  AddLayout(project.GjPjk(), "P2");
  // Choice{1} picks the second layout, P2, whatever the current text. An empty Choice cancels, and
  // ChooseLayout returns nullopt.
  ScriptedPrompt prompt(Answers{ScriptedPrompt::Choice{1}, ScriptedPrompt::Choice{}});
  PromptScope scope(prompt);
  EXPECT_EQ(ChooseLayout(project, "p1"), "P2");
  EXPECT_EQ(ChooseLayout(project, ""), std::nullopt);
  EXPECT_EQ(prompt.Shown(), (Lines{"箍筋配筋管理", "箍筋配筋管理"}));
  // A chooser set here replaces the prompt. SetLayoutChooser takes no project, so the test clears
  // it before it ends.
  SetLayoutChooser([](TGjCustomProject&, const std::string& current) { return std::optional(current + "!"); });
  EXPECT_EQ(ChooseLayout(project, "P1"), "P1!");
  SetLayoutChooser(nullptr);
}

}  // namespace
}  // namespace vornak
