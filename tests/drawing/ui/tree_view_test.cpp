// The index view over the example project's component document: the
// tree it shows, selection from nodes, deleting, renaming, copy and paste.
#include <QtTest>

#include "calc/calc_classes.h"
#include "drawing/ui/tx_inherit_view.h"
#include "persist/object/node_item.h"
#include "persist/containers/rv_filer.h"
#include "persist/object/scripted_prompt.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"

namespace vornak {
namespace {

// The tree's texts, two blanks of indent a level.
QStringList TreeLines(QTreeWidget& tree) {
  QStringList lines;
  for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
    int depth = 0;
    for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent()) ++depth;
    lines << QString(depth * 2, ' ') + (*it)->text(0);
  }
  return lines;
}

QTreeWidgetItem* NodeWithText(QTreeWidget& tree, const QString& text) {
  for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
    if ((*it)->text(0) == text) return *it;
  }
  return nullptr;
}

// Added records insert themselves below the root, as in the project window.
class RootedView : public TTxInheritView {
 public:
  NodePath GetRootPath() const override { return {IndexTree()->Nodes(0)->Caption()}; }
};

}  // namespace

class TreeViewTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void ShowsTheExampleTree();
  void SelectingANodeSelectsItsRecords();
  void DeleteAsksOnceAndDeletesTheRecordsOnce();
  void DeleteWithoutSelectedRecordsDoesNothing();
  void RenameChangesTextAndTellsBothCaptions();
  void PasteAddsCopiesUnderTheSelectedNode();

 private:
  TGjsjkDoc& Doc() { return file_->GjProject().ZGjsjk(); }
  QTreeWidget& Tree() { return *view_->TreeView(); }

  std::unique_ptr<TGjProjectFile> file_;
  std::unique_ptr<TTxInheritView> view_;
};

void TreeViewTest::init() {
  RegisterCalcClasses();
  file_ = std::make_unique<TGjProjectFile>();
  LoadTextFile(VORNAK_SOURCE_DIR "/examples/example.txt", *file_);
  view_ = std::make_unique<RootedView>();
  view_->SetDocument(&Doc());
}

void TreeViewTest::cleanup() {
  view_.reset();
  file_.reset();
}

void TreeViewTest::ShowsTheExampleTree() {
  QStringList lines = TreeLines(Tree());
  const QStringList expectedStart = {
      QStringLiteral("综合楼"),
      QStringLiteral("  第一层"),
      QStringLiteral("    柱"),
      QStringLiteral("      KZ1(个数=4,保护层=[25],接头=[0])"),
      QStringLiteral("        上部"),
  };
  QCOMPARE(lines.mid(0, expectedStart.size()), expectedStart);
  QVERIFY(lines.contains(QStringLiteral("  第二层")));
  QVERIFY(lines.contains(QStringLiteral("      KL2(个数=2,保护层=[25],接头=[0])")));
  QCOMPARE(lines.size(), 21);  // root, 2 floors, 5 classes, 6 numbers, 7 records (one a description)
}

void TreeViewTest::SelectingANodeSelectsItsRecords() {
  Doc().Records().Record(0)->SetState(1);  // never selected from the tree
  Tree().setCurrentItem(NodeWithText(Tree(), QStringLiteral("第一层")));
  QCOMPARE(view_->Selection().size(), size_t{4});  // five records on the floor, one not selectable
  Tree().setCurrentItem(NodeWithText(Tree(), QStringLiteral("第二层")));
  QCOMPARE(view_->Selection().size(), size_t{2});
}

void TreeViewTest::DeleteAsksOnceAndDeletesTheRecordsOnce() {
  ScriptedPrompt prompt({true});
  PromptScope scope(prompt);
  int before = Doc().Records().Count();
  Tree().setCurrentItem(NodeWithText(Tree(), QStringLiteral("KZ1(个数=4,保护层=[25],接头=[0])")));
  QCOMPARE(view_->Selection().size(), size_t{2});
  view_->DeleteSelection();
  QCOMPARE(prompt.Shown(), (std::vector<std::string>{"真的要删除这2个图形?"}));
  QCOMPARE(Doc().Records().Count(), before - 2);
  QVERIFY(!TreeLines(Tree()).contains(QStringLiteral("        上部")));
  QVERIFY(view_->Selection().empty());
  // Undo brings them back and rebuilds the tree.
  view_->Undo();
  QCOMPARE(Doc().Records().Count(), before);
  QVERIFY(TreeLines(Tree()).contains(QStringLiteral("        上部")));
}

void TreeViewTest::DeleteWithoutSelectedRecordsDoesNothing() {
  ScriptedPrompt prompt;  // any question would fail the test
  PromptScope scope(prompt);
  int before = Doc().Records().Count();
  Tree().setCurrentItem(NodeWithText(Tree(), QStringLiteral("第一层")));
  view_->ClearSelection();
  view_->DeleteSelection();
  QCOMPARE(Doc().Records().Count(), before);
  QVERIFY(prompt.Shown().empty());
}

void TreeViewTest::RenameChangesTextAndTellsBothCaptions() {
  ScriptedPrompt prompt({std::string("底层")});
  PromptScope scope(prompt);
  std::vector<std::string> told;
  view_->OnRenameNode = [&](TCustomNodeItem&, TTxInheritView&, const std::string& before, const std::string& after) {
    told = {before, after};
  };
  QTreeWidgetItem* node = NodeWithText(Tree(), QStringLiteral("第一层"));
  TCustomNodeItem* item = TNodeListTreeView::NodeItemOf(node);
  std::string caption = item->Caption();
  Tree().setCurrentItem(node);
  view_->TreeView()->RenameSelected();
  QCOMPARE(node->text(0), QStringLiteral("底层"));
  QCOMPARE(item->GetDescription(), std::string("底层"));
  QCOMPARE(item->Caption(), caption);  // no value hook changed it
  QCOMPARE(told, (std::vector<std::string>{caption, caption}));
  // A floor's name comes from the floor table, which its node edits, so it
  // is edited in place too; the root's is not.
  QVERIFY(node->flags() & Qt::ItemIsEditable);
  Tree().setCurrentItem(Tree().topLevelItem(0));
  QVERIFY(!(Tree().topLevelItem(0)->flags() & Qt::ItemIsEditable));
}

void TreeViewTest::PasteAddsCopiesUnderTheSelectedNode() {
  int before = Doc().Records().Count();
  Tree().setCurrentItem(NodeWithText(Tree(), QStringLiteral("KZ2(个数=2,保护层=[25],接头=[0])")));
  view_->Copy();
  QTreeWidgetItem* target = NodeWithText(Tree(), QStringLiteral("第二层"));
  Tree().setCurrentItem(target);
  view_->Paste();
  QCOMPARE(Doc().Records().Count(), before + 1);
  TGjsjkItem* copy = Doc().Records().Record(before);
  QCOMPARE(copy->Csh(), 2);
  QCOMPARE(copy->GjBh(), std::string("KZ2"));
  // The tree shows it, and the pasted record's node is the current one.
  QVERIFY(Tree().currentItem());
  QCOMPARE(TNodeListTreeView::NodeItemOf(Tree().currentItem())->Data(), static_cast<TPersistent*>(copy));
}

}  // namespace vornak

QTEST_MAIN(vornak::TreeViewTest)
#include "tree_view_test.moc"
