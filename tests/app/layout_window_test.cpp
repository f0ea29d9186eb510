// The layout window "箍筋配筋管理": opened from the project window, a new
// layout numbered through the prompt, a rename to a duplicate refused, the
// choice mode answering the clicked layout, a beam's spans renumbered, the
// layouts edited as a table.
#include <QAction>
#include <QPushButton>
#include <QTableView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include "app/gjsj_tree_view.h"
#include "app/layout_window.h"
#include "app/main_form.h"
#include "app/project_window.h"
#include "calc/beam_element.h"
#include "calc/calc_classes.h"
#include "calc/gjsj_element.h"
#include "drawing/ui/graphic_view_widget.h"
#include "drawing/ui/tile_view.h"
#include "grid/element_adapter.h"
#include "grid/ui/grid_table_model.h"
#include "grid/ui/table_input_dialog.h"
#include "persist/object/snapshot.h"
#include "persist/object/node_item.h"
#include "persist/object/scripted_prompt.h"
#include "project/current_project.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"
#include "project/layout_list_docs.h"
#include "project/lia_pj_collect.h"
#include "project/system_library.h"
#include "library/mb_set_space.h"

namespace vornak {
namespace {

using Answers = std::vector<ScriptedPrompt::Answer>;

TGjPjkItem& AddLayout(TGjProject& project, const std::string& pjbh) {
  auto& layout = dynamic_cast<TGjPjkItem&>(*project.GjPjk().AddNew());
  layout.SetPjBh(pjbh);
  return layout;
}

QStringList NodeTexts(TfDef_GjPj& window) {
  QStringList texts;
  QTreeWidgetItem* root = window.Tree().TreeView()->topLevelItem(0);
  for (int i = 0; root && i < root->childCount(); ++i) texts << root->child(i)->text(0);
  return texts;
}

QTreeWidgetItem* NodeNamed(TfDef_GjPj& window, const QString& text) {
  QTreeWidgetItem* root = window.Tree().TreeView()->topLevelItem(0);
  for (int i = 0; root && i < root->childCount(); ++i) {
    if (root->child(i)->text(0) == text) return root->child(i);
  }
  return nullptr;
}

void RunMenu(TfDef_GjPj& window, const char* name) {
  QAction* item = window.Tree().TreeView()->MenuItem(name);
  QVERIFY(item);
  window.Tree().TreeView()->MenuClick(item);
}

}  // namespace

class LayoutWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void TheProjectWindowOpensTheProjectsLayouts();
  void ANewLayoutIsNumberedThroughThePrompt();
  void ARenameToADuplicateIsRefused();
  void TheParameterPageEditsTheCurrentLayout();
  void ChoiceModeAnswersTheClickedLayout();
  void ABeamsSpansAreRenumberedInTheTree();
  void TheProjectWindowOpensABeamsSpans();
  void ABeamTemplatesDoubleClickManagesItsSpans();
  void TheLayoutsAreEditedAsATable();

 private:
  QTemporaryDir dir_;
};

void LayoutWindowTest::initTestCase() {
  qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toUtf8());
  qputenv("XDG_STATE_HOME", dir_.filePath(QStringLiteral("state")).toUtf8());
  RegisterCalcClasses();
  LoadSystemLibrary();
}

void LayoutWindowTest::TheProjectWindowOpensTheProjectsLayouts() {
  TMainForm form{ProgramSettings{}};
  form.show();
  TfDef_Gjsj* project = form.NewDocument();
  AddLayout(project->Project(), "P1");
  QAction* command = project->Action(ProjectCommand::LayoutLibrary);
  QVERIFY(command);
  QCOMPARE(command->text(), QStringLiteral("箍筋配筋库"));
  QVERIFY(command->isEnabled());
  bool seen = false;
  QTimer::singleShot(0, [&seen] {
    auto* window = qobject_cast<TfDef_GjPj*>(QApplication::activeModalWidget());
    if (!window) return;
    seen = window->windowTitle() == QStringLiteral("箍筋配筋管理") && NodeTexts(*window) == QStringList{"P1"} &&
           window->Tiles().count() == 1 && window->Tiles().isVisible();
    window->reject();
  });
  command->trigger();
  QVERIFY(seen);
}

void LayoutWindowTest::ANewLayoutIsNumberedThroughThePrompt() {
  TGjProject project;
  CurrentProjectScope current(&project);
  AddLayout(project, "P1");
  TGjPjListDoc doc(project.GjPjk());
  TfDef_GjPj window(doc, LayoutWindowMode::Manage, "", &project);
  window.show();
  ScriptedPrompt prompt(Answers{std::string("P1"), false, std::string("P2")});
  PromptScope scope(prompt);
  RunMenu(window, "pI_Add");
  QCOMPARE(prompt.Shown(), (std::vector<std::string>{"请输入配筋编号:", "编号:P1 重复,是否确定?",
                                                     "编号重复,请重新输入", "请输入配筋编号:"}));
  QCOMPARE(NodeTexts(window), (QStringList{"P1", "P2"}));
  // The new layout is selected and shown with its template's values.
  QVERIFY(window.Manager().Current());
  QCOMPARE(window.Manager().Current()->PjBh(), std::string("P2"));
  QVERIFY(window.InputView().isVisible());
  QVERIFY(!window.ParamText().toPlainText().isEmpty());
}

void LayoutWindowTest::ARenameToADuplicateIsRefused() {
  TGjProject project;
  CurrentProjectScope current(&project);
  AddLayout(project, "P1");
  AddLayout(project, "P2");
  TGjPjListDoc doc(project.GjPjk());
  TfDef_GjPj window(doc, LayoutWindowMode::Manage, "P2", &project);
  window.show();
  QTreeWidgetItem* node = window.Tree().TreeView()->currentItem();
  QVERIFY(node);
  QCOMPARE(node->text(0), QStringLiteral("P2"));
  ScriptedPrompt prompt(Answers{false});
  PromptScope scope(prompt);
  node->setText(0, QStringLiteral("P1"));  // typed in place
  QCOMPARE(prompt.Shown().back(), std::string("编号重复,修改无效!!"));
  QCOMPARE(NodeTexts(window), (QStringList{"P1", "P2"}));
  QCOMPARE(project.GjPjk().ItemAs<TGjPjkItem>(1)->PjBh(), std::string("P2"));
  node->setText(0, QStringLiteral("P3"));
  QCOMPARE(project.GjPjk().ItemAs<TGjPjkItem>(1)->PjBh(), std::string("P3"));
  QCOMPARE(NodeTexts(window), (QStringList{"P1", "P3"}));
}

void LayoutWindowTest::TheParameterPageEditsTheCurrentLayout() {
  TGjProject project;
  CurrentProjectScope current(&project);
  TGjPjkItem& layout = AddLayout(project, "P1");
  auto& element = dynamic_cast<TCustomGjsjElement&>(layout.PjData());
  element.InitInput();
  TGjPjListDoc doc(project.GjPjk());
  TfDef_GjPj window(doc, LayoutWindowMode::Manage, "P1", &project);
  window.show();
  window.Pages().setCurrentIndex(1);
  QString text = window.ParamText().toPlainText();
  QVERIFY(text.contains(QStringLiteral("PjGj1=")));
  text.replace(QRegularExpression(QStringLiteral("PjGj1=[^\\n]*")), QStringLiteral("PjGj1=G7"));
  window.ParamText().setPlainText(text);
  window.Pages().setCurrentIndex(0);  // leaving the page applies the text
  QVERIFY(element.GetInputText().find("PjGj1=G7") != std::string::npos);
  window.accept();
  QVERIFY(window.Manager().Closed());
}

void LayoutWindowTest::ChoiceModeAnswersTheClickedLayout() {
  TGjProject project;
  AddLayout(project, "P1");
  AddLayout(project, "P2");
  std::optional<std::string> answer;
  bool tilesShown = false;
  QTimer::singleShot(0, [&tilesShown] {
    auto* window = qobject_cast<TfDef_GjPj*>(QApplication::activeModalWidget());
    if (!window) return;
    TileView& tiles = window->Tiles();
    tilesShown = tiles.isVisible() && tiles.count() == 2;
    QListWidgetItem* second = tiles.item(1);
    QTest::mouseClick(tiles.viewport(), Qt::LeftButton, {}, tiles.visualItemRect(second).center());
  });
  answer = TfDef_GjPj::Choose(project, "", nullptr);
  QVERIFY(tilesShown);
  QCOMPARE(answer, std::optional<std::string>("P2"));

  // Opened on a number: that layout is current; Cancel answers nothing.
  bool openedOnP1 = false;
  QTimer::singleShot(0, [&openedOnP1] {
    auto* window = qobject_cast<TfDef_GjPj*>(QApplication::activeModalWidget());
    if (!window) return;
    openedOnP1 = window->Manager().Current() && window->Manager().Current()->PjBh() == "P1";
    window->Tiles().setCurrentRow(1);
    window->reject();
  });
  QCOMPARE(TfDef_GjPj::Choose(project, "p1", nullptr), std::nullopt);
  QVERIFY(openedOnP1);
}

void LayoutWindowTest::ABeamsSpansAreRenumberedInTheTree() {
  TGjProject project;
  CurrentProjectScope current(&project);
  TLiaPjCollect spans;
  for (const char* pjbh : {"1:左边跨", "2:右边跨"}) {
    auto span = std::make_unique<TLiaPjkItem>();
    span->SetPjBh(pjbh);
    spans.Add(std::move(span));
  }
  TLiaPjListDoc doc(spans);
  doc.ChooseSpanTemplate = [] { return std::optional<std::string>("中跨"); };
  TfDef_GjPj window(doc, LayoutWindowMode::Manage, "", &project);
  window.show();
  window.Tree().TreeView()->SelectNode(NodeNamed(window, QStringLiteral("2:右边跨")));
  RunMenu(window, "pI_Add");  // on span 2: the new span becomes span 2
  QCOMPARE(NodeTexts(window), (QStringList{"1:左边跨", "2:中跨", "3:右边跨"}));
  QVERIFY(window.Manager().Current());
  QCOMPARE(window.Manager().Current()->PjBh(), std::string("2:中跨"));

  QTreeWidgetItem* first = NodeNamed(window, QStringLiteral("1:左边跨"));
  QVERIFY(first);
  first->setText(0, QStringLiteral("9:左边跨"));
  QTRY_COMPARE(NodeTexts(window), (QStringList{"1:中跨", "2:右边跨", "3:左边跨"}));
  QCOMPARE(window.Manager().Current()->PjBh(), std::string("3:左边跨"));

  // Deleting the current span renumbers the others; 恢复 brings it back.
  ScriptedPrompt prompt(Answers{true});
  PromptScope scope(prompt);
  window.Tree().TreeView()->SelectNode(NodeNamed(window, QStringLiteral("1:中跨")));
  RunMenu(window, "pI_Del");
  QCOMPARE(NodeTexts(window), (QStringList{"1:右边跨", "2:左边跨"}));
  QVERIFY(!window.Manager().Current());
  RunMenu(window, "pI_Undo");
  QCOMPARE(NodeTexts(window), (QStringList{"1:中跨", "2:右边跨", "3:左边跨"}));
  QCOMPARE(spans.Count(), 3);
}

void LayoutWindowTest::TheProjectWindowOpensABeamsSpans() {
  TMainForm form{ProgramSettings{}};
  form.show();
  TfDef_Gjsj* window = form.NewDocument();
  auto* record = dynamic_cast<TGjsjkItem*>(window->Project().ZGjsjk().CreateItem({"1", "1", "KL1", "", "3"}));
  QVERIFY(record);
  auto* beam = dynamic_cast<TGjsjElement_LiaLr*>(&record->ZElement());
  QVERIFY(beam);
  beam->AddBeamSpan({"1:左边跨", "左边跨", {}, {}});
  beam->AddBeamSpan({"2:右边跨", "右边跨", {}, {}});
  QAction* command = window->Action(ProjectCommand::BeamSpans);
  window->TreeView().SelectRoot();
  QVERIFY(!command->isEnabled());
  window->TreeView().ShowItem(record);
  QCOMPARE(window->CurrentRecord(), record);
  QVERIFY(command->isEnabled());
  QStringList shown;
  QTimer::singleShot(0, [&shown] {
    auto* spans = qobject_cast<TfDef_GjPj*>(QApplication::activeModalWidget());
    if (!spans) return;
    shown = NodeTexts(*spans);
    NodeNamed(*spans, QStringLiteral("1:左边跨"))->setText(0, QStringLiteral("3:左边跨"));
    spans->accept();
  });
  command->trigger();
  QCOMPARE(shown, (QStringList{"1:左边跨", "2:右边跨"}));
  QCOMPARE(beam->PjCollect().ItemAs<TLiaPjkItem>(0)->PjBh(), std::string("1:右边跨"));
  QCOMPARE(beam->PjCollect().ItemAs<TLiaPjkItem>(1)->PjBh(), std::string("2:左边跨"));
  QCOMPARE(window->CurrentRecord(), record);
}

// The beam's own template shows its spans in cells; its double click opens
// "梁配筋管理" on them, in list order, and the sheet follows the spans.
void LayoutWindowTest::ABeamTemplatesDoubleClickManagesItsSpans() {
  TGjProject project;
  CurrentProjectScope current(&project);
  auto* record = dynamic_cast<TGjsjkItem*>(project.ZGjsjk().CreateItem({"1", "1", "KL1", "", "3"}));
  QVERIFY(record);
  auto* beam = dynamic_cast<TGjsjElement_LiaLr*>(&record->ZElement());
  QVERIFY(beam);
  beam->AddBeamSpan({"1:左边跨", "左边跨", {}, {}});
  beam->AddBeamSpan({"2:右边跨", "右边跨", {}, {}});
  beam->NotifyChanged();  // the template is looked up
  auto* space = dynamic_cast<TCustomMbSetSpace*>(beam->Template());
  QVERIFY(space);
  QCOMPARE(space->Collection(), static_cast<TDataList*>(&beam->PjCollect()));
  SetSetManagerOpener([](TDataList& spans) { QVERIFY(TfDef_GjPj::ManageSpans(spans, nullptr)); });
  QString title;
  QStringList shown;
  QTimer::singleShot(0, [&] {
    auto* window = qobject_cast<TfDef_GjPj*>(QApplication::activeModalWidget());
    if (!window) return;
    title = window->windowTitle();
    shown = NodeTexts(*window);
    window->reject();
  });
  space->Activated(nullptr, {});
  SetSetManagerOpener({});
  QCOMPARE(title, QStringLiteral("梁配筋管理"));
  QCOMPARE(shown, (QStringList{"1:左边跨", "2:右边跨"}));
  QCOMPARE(space->TXWidth(), Extended{1000});
  TDataList other;
  QVERIFY(!TfDef_GjPj::ManageSpans(other, nullptr));  // not a beam's spans
}

// "参数表格": a block pasted over three layouts reaches them, a duplicate
// number is refused with the list's messages, one undo takes all back.
void LayoutWindowTest::TheLayoutsAreEditedAsATable() {
  TGjProject project;
  CurrentProjectScope current(&project);
  for (const char* number : {"P1", "P2", "P3"}) AddLayout(project, number).PjData().InitInput();
  const std::string before = TakeSnapshot(project.GjPjk());
  TGjPjListDoc doc(project.GjPjk());
  TfDef_GjPj window(doc, LayoutWindowMode::Manage, "P2", &project);
  window.show();
  ScriptedPrompt prompt(Answers{false});
  PromptScope scope(prompt);
  std::vector<std::string> names;
  QString status;
  QTimer::singleShot(0, [&names, &status] {
    auto* table = qobject_cast<TableInputDialog*>(QApplication::activeModalWidget());
    if (!table || table->Adapter().ColumnCount() < 4) return;
    GridTableModel& model = table->Model();
    names = {table->Adapter().Columns()[2].field, table->Adapter().Columns()[3].field};
    table->View().selectionModel()->select(QItemSelection(model.index(0, 2), model.index(2, 3)),
                                           QItemSelectionModel::ClearAndSelect);
    table->Paste(QStringLiteral("a1\tb1\r\na2\tb2\r\na3\tb3"));
    model.setData(model.index(2, 0), QStringLiteral("P1"), Qt::EditRole);
    status = table->Status();
    table->accept();
  });
  window.findChild<QPushButton*>(QStringLiteral("tableInput"))->click();
  QCOMPARE(names.size(), size_t{2});
  QCOMPARE(prompt.Shown(), (std::vector<std::string>{"编号:P1 重复,是否确定?", "编号重复,修改无效!!"}));
  QCOMPARE(status, QStringLiteral("1 个单元格未写入"));
  for (int i = 0; i < 3; ++i) {
    const std::string text = project.GjPjk().ItemAs<TGjPjkItem>(i)->PjData().GetInputText();
    const std::string n = std::to_string(i + 1);
    QVERIFY2(text.find(names[0] + "=a" + n) != std::string::npos && text.find(names[1] + "=b" + n) != std::string::npos,
             text.c_str());
  }
  QCOMPARE(NodeTexts(window), (QStringList{"P1", "P2", "P3"}));
  // The window shows the current layout's new values.
  QCOMPARE(window.Manager().Current()->PjBh(), std::string("P2"));
  QVERIFY(window.Manager().ParamText().find(names[0] + "=a2") != std::string::npos);
  doc.Undo(nullptr);
  QCOMPARE(TakeSnapshot(project.GjPjk()), before);
}

}  // namespace vornak

QTEST_MAIN(vornak::LayoutWindowTest)
#include "layout_window_test.moc"
