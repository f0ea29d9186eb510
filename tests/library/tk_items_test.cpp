// Library items and collections: defaults, fields by name, keys, snapshots,
// trees, renaming and the questions for a new item.
#include <gtest/gtest.h>

#include "library/tk_collections.h"
#include "library/tk_new_item.h"
#include "library/tk_nodes.h"
#include "library_fixture.h"
#include "persist/object/class_registry.h"
#include "persist/object/node_item.h"
#include "persist/object/scripted_prompt.h"
#include "persist/object/snapshot.h"

namespace vornak {
namespace {

using Lines = std::vector<std::string>;

// Checks a fresh figure and a fresh component: GjtZs holds a number whose display form adds a
// unit, the text fields start with placeholder values, and each item type gets its own space class
// whose owner is the item itself.
TEST(LibraryItems, NewItemsHoldTheirDefaults) {
  TGjTkItem figure;
  EXPECT_EQ(figure.GjtZs(), 1);
  // FieldValue returns two forms: value is the bare number, and display is the text shown to the
  // user, here "1 折钢筋".
  EXPECT_EQ(figure.FieldValue("GjtZs")->display, "1 折钢筋");
  EXPECT_EQ(figure.GjTYt(), "未定义");
  EXPECT_EQ(figure.GjTBh(), "钢筋编号");
  EXPECT_EQ(figure.GjTSm(), "");
  EXPECT_EQ(figure.TxSpace().ClassName(), "TGjSpace");
  EXPECT_EQ(figure.TxSpace().Owner(), &figure);
  TMbtkItem component;
  EXPECT_EQ(component.Mbtbh(), "组件编号");
  EXPECT_EQ(component.MbtLx(), "未定义");
  EXPECT_EQ(component.TxSpace().ClassName(), "TMbSpace");
  EXPECT_EQ(TGgtkItem().TxSpace().ClassName(), "TGgSpace");
}

// Each collection type is paired with its title, its index fields in tree order and the class of
// item it holds; every one must report itself sorted.
TEST(LibraryItems, CollectionsKnowTheirItemsAndTrees) {
  struct Case {
    std::unique_ptr<TCustomTkCollect> list;
    const char* title;
    Lines fields;
    const char* itemClass;
  };
  std::vector<Case> cases;
  cases.push_back({std::make_unique<TGjtCollect>(), "钢筋图库", {"GjtYt", "Gjtbh"}, "TGjTkItem"});
  cases.push_back({std::make_unique<TMbtCollect>(), "组件图库", {"MbtLx", "Mbtbh"}, "TMbtkItem"});
  // The hoop list has a single index field, so a new hoop item is asked only for its number (see
  // the last test).
  cases.push_back({std::make_unique<TGgtCollect>(), "箍筋图库", {"Mbtbh"}, "TGgtkItem"});
  for (const Case& c : cases) {
    EXPECT_EQ(c.list->Title(), c.title);
    EXPECT_EQ(c.list->IndexFields().Lines(), c.fields) << c.title;
    EXPECT_EQ(c.list->ItemClass().Name(), c.itemClass);
    EXPECT_TRUE(c.list->Sorted()) << c.title;
  }
}

// Names match without regard to case ("gjtzs", "GJTBH", "mbtbh"). Only the number fields come back
// with isKey set. GjTSm cannot be reached by name although it has a getter, and a field of another
// item type gives no value.
TEST(LibraryItems, FieldsByName) {
  TGjTkItem figure;
  figure.SetGjtZs(3);
  figure.SetGjTYt("常用钢筋");
  figure.SetGjTBh("101");
  TMbtkItem component;
  component.SetMbtLx("梁");
  component.SetMbtbh("L1");
  struct Case {
    const TCustomTxSpaceItem* item;
    const char* name;
    std::optional<TkFieldValue> field;
  };
  const std::vector<Case> cases = {
      {&figure, "gjtzs", TkFieldValue{"3", "3 折钢筋", false}},
      {&figure, "GjtYt", TkFieldValue{"常用钢筋", "常用钢筋", false}},
      {&figure, "GJTBH", TkFieldValue{"101", "101", true}},
      {&figure, "GjTSm", std::nullopt},
      {&component, "MbtLx", TkFieldValue{"梁", "梁", false}},
      {&component, "mbtbh", TkFieldValue{"L1", "L1", true}},
      {&component, "GjtYt", std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<TkFieldValue> got = c.item->FieldValue(c.name);
    // ASSERT ends the test here when presence differs, so c.field is dereferenced below only when
    // it holds a value.
    ASSERT_EQ(got.has_value(), c.field.has_value()) << c.name;
    if (!got) continue;
    EXPECT_EQ(got->value, c.field->value) << c.name;
    EXPECT_EQ(got->display, c.field->display) << c.name;
    EXPECT_EQ(got->isKey, c.field->isKey) << c.name;
  }
}

// GjtZs accepts a whole number with blanks around it. It refuses other characters, a decimal
// point, an empty string, a "$" prefix and a value too large for an int. The number field Gjtbh
// and GjTSm are both refused by name.
TEST(LibraryItems, SettingFieldsByName) {
  TGjTkItem figure;
  struct Case {
    const char* name;
    const char* text;
    bool accepted;
  };
  for (const Case& c : {Case{"GjtZs", "4", true}, Case{"GjtZs", " 5 ", true}, Case{"GjtZs", "x6", false},
                        Case{"GjtZs", "6.5", false}, Case{"GjtZs", "", false}, Case{"GjtZs", "$7", false},
                        Case{"GjtZs", "99999999999", false}, Case{"GjtYt", "箍筋", true},
                        Case{"Gjtbh", "999", false}, Case{"GjTSm", "x", false}}) {
    EXPECT_EQ(figure.SetFieldValue(c.name, c.text), c.accepted) << c.name << "=" << c.text;
  }
  // 5 is the last accepted value; the refused texts after it left it unchanged.
  EXPECT_EQ(figure.GjtZs(), 5);
  EXPECT_EQ(figure.GjTYt(), "箍筋");
  // Still the default, because setting Gjtbh by name was refused.
  EXPECT_EQ(figure.GjTBh(), "钢筋编号");
  TMbtkItem component;
  EXPECT_TRUE(component.SetFieldValue("mbtlx", "柱"));
  // The component's number field is refused by name as well, while its type field is set through a
  // lower-case name.
  EXPECT_FALSE(component.SetFieldValue("Mbtbh", "Z1"));
  EXPECT_EQ(component.MbtLx(), "柱");
  EXPECT_EQ(component.Mbtbh(), "组件编号");
}

// The list keeps its items ordered by number, so renumbering 102 to 100 moves that item to the
// front: 100, 101, 103.
TEST(LibraryItems, ANewNumberMovesTheItemToItsKey) {
  TGjtCollect list;
  test::AddItem(list, "101");
  TCustomTxSpaceItem& moving = test::AddItem(list, "102");
  test::AddItem(list, "103");
  moving.SetNumber("100");
  EXPECT_EQ(test::Numbers(list), (Lines{"100", "101", "103"}));
  TGjTkItem source;
  source.SetGjTBh("104");
  moving.Assign(source);  // assigning re-keys as well
  // After Assign the item carries 104 and goes to the end: 101, 103, 104.
  EXPECT_EQ(test::Numbers(list), (Lines{"101", "103", "104"}));
  // Find returns the same object, so the item is re-keyed rather than replaced; its old key 100 no
  // longer finds anything.
  EXPECT_EQ(list.Find("104"), &moving);
  EXPECT_EQ(list.Find("100"), nullptr);
}

TEST(LibraryItems, SnapshotsAndClonesAreDeep) {
  TGjtCollect list;
  // AddItem's further arguments give the group and the lines of the item's space text.
  auto& figure = dynamic_cast<TGjTkItem&>(test::AddItem(list, "101", "常用钢筋", {"构件参数", "L=1;", "钢筋计算", "结束;"}));
  figure.SetGjtZs(2);
  figure.SetGjTSm("直钢筋");
  std::unique_ptr<TDocItem> clone = figure.Clone();
  auto& copy = dynamic_cast<TGjTkItem&>(*clone);
  copy.TxSpace().SetText({"构件参数", "L=2;"});
  // Editing the clone's text left the original untouched. ParamList yields "L=1" from the "L=1;"
  // line under "构件参数", without the semicolon and without the "钢筋计算" section.
  EXPECT_EQ(figure.TxSpace().ParamList(), (Lines{"L=1"}));
  EXPECT_EQ(copy.GjTSm(), "直钢筋");

  TGjTkItem restored;
  // The snapshot carries the number, group, bend count, description and space text.
  RestoreSnapshot(TakeSnapshot(figure), restored);
  EXPECT_EQ(restored.GjtZs(), 2);
  EXPECT_EQ(restored.GjTYt(), "常用钢筋");
  EXPECT_EQ(restored.GjTBh(), "101");
  EXPECT_EQ(restored.GjTSm(), "直钢筋");
  EXPECT_EQ(restored.TxSpace().Text(), figure.TxSpace().Text());
  TGjtCollect listCopy;
  // AssignTo fills the other list with copies that keep their own space text.
  list.AssignTo(listCopy);
  EXPECT_EQ(test::Numbers(listCopy), (Lines{"101"}));
  EXPECT_EQ(listCopy.Item(0)->TxSpace().ParamList(), (Lines{"L=1"}));
}

// The tree of a list: one line per node, indented, "caption [class]".
std::string TreeText(const TCustomNodeItem& node, int depth = 0) {
  // Each depth level indents by two spaces. A trailing " *" marks a node that holds Data, which in
  // the expected trees below is only the number leaves.
  std::string text = std::string(depth * 2, ' ') + node.Caption() + " [" + node.ClassName() + "]" +
                     (node.Data() ? " *" : "") + "\n";
  // A leaf may have no children list at all, so the list is checked before counting.
  if (node.Children()) {
    for (int i = 0; i < node.Children()->Count(); ++i) text += TreeText(*node.Children()->Nodes(i), depth + 1);
  }
  return text;
}

// FillTreeNode adds a group node and then a number node under the root. An existing group node is
// reused, so both 101 items share one "常用钢筋" node, while equal numbers still get a leaf each.
TEST(LibraryTrees, ItemsFillTheirPath) {
  TGjtCollect figures;
  test::AddItem(figures, "101", "常用钢筋");
  test::AddItem(figures, "201", "箍筋");
  test::AddItem(figures, "101", "常用钢筋");
  TCustomNodeItem root;
  for (int i = 0; i < figures.Count(); ++i) figures.Item(i)->FillTreeNode(root);
  EXPECT_EQ(TreeText(root),
            "编号 [TCustomNodeItem]\n"
            "  常用钢筋 [TNodeGjtkGjYt]\n"
            "    101 [TNodeGjtkGjbh] *\n"
            "    101 [TNodeGjtkGjbh] *\n"
            "  箍筋 [TNodeGjtkGjYt]\n"
            "    201 [TNodeGjtkGjbh] *\n");
  TCustomNodeItem bends;  // a level the figure has none of is left out
  // FillTreePath takes the levels by field name instead of the list's own index fields.
  figures.Item(0)->FillTreePath(bends, {"GjtZs", "Gjtbh"});
  EXPECT_EQ(TreeText(bends), "编号 [TCustomNodeItem]\n  101 [TNodeGjtkGjbh] *\n");

  TMbtCollect templates;
  test::AddItem(templates, "L1", "梁");
  TCustomNodeItem typed;
  templates.Item(0)->FillTreeNode(typed);
  // Components group by type (MbtLx) and then by number.
  EXPECT_EQ(TreeText(typed), "编号 [TCustomNodeItem]\n  梁 [TNodeMbtkMbLx]\n    L1 [TNodeMbtkMbbh] *\n");
}

// Finds the node of a caption below node, depth first.
TTkNode* NodeOf(TCustomNodeItem& node, const std::string& caption) {
  // The dynamic_cast gives nullptr when the matching node is not a TTkNode, such as a plain root;
  // with equal captions, the first match in child order wins.
  if (node.Caption() == caption) return dynamic_cast<TTkNode*>(&node);
  if (!node.Children()) return nullptr;
  for (int i = 0; i < node.Children()->Count(); ++i) {
    if (TTkNode* found = NodeOf(*node.Children()->Nodes(i), caption)) return found;
  }
  return nullptr;
}

// Answers are used in order, and only by questions; plain messages take none. So false goes to the
// first duplicate question and true to the second, across the four shown texts.
TEST(LibraryTrees, RenamingNumbersAndGroups) {
  TGjtCollect figures;
  test::AddItem(figures, "101", "常用钢筋");
  test::AddItem(figures, "102", "常用钢筋");
  TCustomNodeItem root;
  for (int i = 0; i < figures.Count(); ++i) figures.Item(i)->FillTreeNode(root);

  ScriptedPrompt prompt({false, true});
  PromptScope scope(prompt);
  TTkNode* number = NodeOf(root, "102");
  // Cancel refuses the rename and is followed by the message "编号重复,修改无效!!".
  EXPECT_FALSE(number->EditCaption("101"));  // the duplicate question: Cancel
  // A blank caption is refused with "编号不能为空", and no question is asked.
  EXPECT_FALSE(number->EditCaption("  "));
  // After both refusals, the node still holds the item numbered 102.
  EXPECT_EQ(figures.Find("102"), number->Data());
  // The blanks are trimmed and 103 is unused, so no question is asked.
  EXPECT_TRUE(number->EditCaption(" 103 "));
  EXPECT_EQ(number->Caption(), "103");
  EXPECT_TRUE(number->EditCaption("101"));  // OK keeps both
  // Both items now carry 101, and the list keeps them both.
  EXPECT_EQ(test::Numbers(figures), (Lines{"101", "101"}));
  EXPECT_EQ(prompt.Shown(), (Lines{"编号:101 重复,是否确定?", "编号重复,修改无效!!", "编号不能为空",
                                   "编号:101 重复,是否确定?"}));

  // Renaming a group node writes the new group into every item under it; a blank name is refused
  // first.
  TTkNode* use = NodeOf(root, "常用钢筋");
  EXPECT_FALSE(use->EditCaption(" "));
  EXPECT_TRUE(use->EditCaption("直钢筋"));
  for (TCustomTxSpaceItem* item : use->Items()) EXPECT_EQ(dynamic_cast<TGjTkItem*>(item)->GjTYt(), "直钢筋");
  EXPECT_EQ(use->Items().size(), 2u);
}

// The answers trace as follows. "常用钢筋" is the group. "" is refused with a message, and the number
// is asked again. "101" exists, so the duplicate question is answered false, a message follows and
// the number is asked a third time. "102" is accepted.
TEST(NewLibraryItems, AskForTheGroupAndANumberTheListAccepts) {
  TGjtCollect figures;
  test::AddItem(figures, "101");
  TGjTkItem item;
  ScriptedPrompt prompt({std::string("常用钢筋"), std::string(""), std::string("101"), false, std::string("102")});
  {
    PromptScope scope(prompt);
    EXPECT_TRUE(AskNewItemFields(item, figures, 0));
  }
  EXPECT_EQ(item.GjTYt(), "常用钢筋");
  EXPECT_EQ(item.GjTBh(), "102");
  EXPECT_EQ(prompt.Shown(), (Lines{"请输入钢筋用途:", "请输入钢筋编号:", "编号不能为空", "请输入钢筋编号:",
                                   "编号:101 重复,是否确定?", "钢筋编号重复,请重新输入", "请输入钢筋编号:"}));

  // Questions start at the index field numbered depth. Depth 1 on a figure list asks only the
  // number, and the hoop list, with its single field, asks only the number at depth 0. A
  // std::monostate answer ends the asking with false after the first prompt.
  struct Case {
    std::unique_ptr<TCustomTkCollect> list;
    size_t depth;
    std::vector<ScriptedPrompt::Answer> answers;
    bool created;
    Lines shown;
  };
  std::vector<Case> cases;
  cases.push_back({std::make_unique<TGjtCollect>(), 1, {std::string("7")}, true, {"请输入钢筋编号:"}});
  cases.push_back({std::make_unique<TGjtCollect>(), 0, {std::monostate{}}, false, {"请输入钢筋用途:"}});
  cases.push_back({std::make_unique<TMbtCollect>(), 0, {std::string("梁"), std::string("L1")}, true,
                   {"请输入组件类型:", "请输入组件编号:"}});
  cases.push_back({std::make_unique<TMbtCollect>(), 1, {std::monostate{}}, false, {"请输入组件编号:"}});
  cases.push_back({std::make_unique<TGgtCollect>(), 0, {std::string("G1")}, true, {"请输入箍筋编号:"}});
  for (Case& c : cases) {
    // CreatePersistent builds an item of the list's item class with no owner; it is then used
    // through its TCustomTxSpaceItem base.
    std::unique_ptr<TRvPersistent> made = CreatePersistent(c.list->ItemClass(), nullptr);
    ScriptedPrompt ask(c.answers);
    PromptScope scope(ask);
    EXPECT_EQ(AskNewItemFields(dynamic_cast<TCustomTxSpaceItem&>(*made), *c.list, c.depth), c.created);
    EXPECT_EQ(ask.Shown(), c.shown);
  }
}

}  // namespace
}  // namespace vornak
