// The project window's tables and calculation: the six rebar tables of the
// node the tree selects, from the results stored with its records (the
// summaries included); "计算"
// with its progress dialog, cancel and alarm list.
#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/gjsj_tree_view.h"
#include "app/main_form.h"
#include "app/project_window.h"
#include "app/row_explanation_panel.h"
#include "calc/calc_classes.h"
#include "drawing/ui/graphic_view_widget.h"
#include "library/tk_items.h"
#include "project/gjsjk_item.h"
#include "persist/containers/rv_filer.h"
#include "project/project_file_io.h"
#include "project/system_library.h"
#include "reports/tables/rebar_tables.h"
#include "reports/text_export.h"
#include "reports/ui/report_view_widget.h"
#include "reports/ui/report_window.h"
#include "slab/slab_classes.h"
#include "slab/slab_element.h"
#include "slab/ui/slab_editor_window.h"

namespace vornak {
namespace {

// Two records of the first floor hold stored results, the one of the
// second floor none.
std::string StoredResults() { return VORNAK_SOURCE_DIR "/tests/cli/data/stored_results.txt"; }

// The first `count` rows of the table's text export, without the caption
// line and the notice of records that still need calculation.
QStringList FirstRows(const TCustomGjTable& table, int count) {
  QStringList lines = QString::fromStdString(TableText(table, TextExportForm::Utf8Lf)).split('\n');
  if (!lines.isEmpty() && lines.first().startsWith(QStringLiteral("部分构件未计算"))) lines.removeFirst();
  return lines.mid(1, count);
}

QTreeWidgetItem* Root(TfDef_Gjsj& window) { return window.TreeView().TreeView()->topLevelItem(0); }

// A project whose first floor's column runs a script that never ends and
// whose second floor's column names a template that is not there.
void FillCalcProject(TGjProject& project) {
  project.SysData().LoadFromIni(VORNAK_SOURCE_DIR "/data/sysdata.ini");
  auto* loop = dynamic_cast<TCustomTxSpaceItem*>(project.Mbtk().AddNew());
  loop->SetNumber("LOOP");
  loop->TxSpace().SetText({"构件参数", "钢筋计算", "while 1=1 do I:=I+1;", "结束;"});
  project.ZGjsjk().CreateItem({"1", "1", "KZ1", "", "2:LOOP"});
  project.ZGjsjk().CreateItem({"2", "1", "KZ2", "", "2:NOPE"});
}

}  // namespace

class ProjectWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void TablesFollowTheSelectedNode();
  void TablePagesAreNamedAsTheTables();
  void CancelStopsAnEndlessScript();
  void AlarmListShowsAMissingTemplate();
  void GraphicSlabOpensTheSlabEditor();
  void ExplanationPanelExplainsTheCurrentRow();

 private:
  // A project file saved from a text project into the temporary folder.
  std::string SavedProject(const std::string& text, const QString& name);
  std::string SavedCalcProject(const QString& name);

  QTemporaryDir dir_;
};

void ProjectWindowTest::initTestCase() {
  qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toUtf8());
  qputenv("XDG_STATE_HOME", dir_.filePath(QStringLiteral("state")).toUtf8());
  RegisterCalcClasses();
}

std::string ProjectWindowTest::SavedProject(const std::string& text, const QString& name) {
  TGjProjectFile file;
  LoadTextFile(text, file);
  std::string gjw = dir_.filePath(name).toStdString();
  WriteNewDocument(gjw, file);
  WriteInfo(gjw, file.GjProject().SysHead());
  return gjw;
}

std::string ProjectWindowTest::SavedCalcProject(const QString& name) {
  TGjProjectFile file;
  FillCalcProject(file.GjProject());
  std::string gjw = dir_.filePath(name).toStdString();
  WriteNewDocument(gjw, file);
  WriteInfo(gjw, file.GjProject().SysHead());
  return gjw;
}

void ProjectWindowTest::TablesFollowTheSelectedNode() {
  TMainForm form{ProgramSettings{}};
  TfDef_Gjsj* window = form.OpenDocument(SavedProject(StoredResults(), QStringLiteral("stored.GJW")));
  QVERIFY(window);
  const TCustomGjTable& bars = window->Tables().Table(RebarTableKind::CuttingList);
  // The root is selected when the window opens: the whole project.
  QCOMPARE(bars.CalcItem(), std::string("整个工程"));
  QCOMPARE(FirstRows(bars, 2), QStringList({"1\t1层\t柱\tKZ1\t2\tB20\t360\t\t8\t28.80\t71.04\t角筋\t8*35\t ",
                                            "2\t\t\t\t\tA8\t123\t\t10\t12.34\t4.87\t\t\t "}));
  // The summaries come from the result node: one row per floor and the totals.
  QCOMPARE(FirstRows(window->Tables().Table(RebarTableKind::Summary1), 3),
           QStringList({"第一层\t142.08\t385\t9.74\t536.82\t ", "第二层\t\t\t\t\t ",
                        "总计\t142.08\t385\t9.74\t536.82\t "}));
  QCOMPARE(FirstRows(window->Tables().Table(RebarTableKind::Summary2), 1), QStringList({"第一层\t536.82\t536.82\t "}));

  // The second floor's record has no results: its tables are empty.
  QTreeWidgetItem* secondFloor = Root(*window)->child(1);
  window->TreeView().TreeView()->setCurrentItem(secondFloor);
  QCOMPARE(bars.CalcItem(), std::string("第二层"));
  QCOMPARE(FirstRows(bars, 2), QStringList());
  const TCustomGjTable& joints = window->Tables().Table(RebarTableKind::Joints);
  QCOMPARE(FirstRows(joints, 1), QStringList());

  // A class below the first floor: its levels joined by ";".
  window->TreeView().TreeView()->setCurrentItem(Root(*window)->child(0)->child(0));
  QCOMPARE(bars.CalcItem(), std::string("第一层;柱"));
  QCOMPARE(FirstRows(joints, 3), QStringList({"B20\t[竖筋]绑扎(35d)\t16\t22.40\t ", "C25\t电渣压力焊(0d)\t8\t0.00\t ",
                                              "  总计:\t\t24\t22.40\t "}));
}

void ProjectWindowTest::TablePagesAreNamedAsTheTables() {
  TMainForm form{ProgramSettings{}};
  TfDef_Gjsj* window = form.OpenDocument(SavedProject(StoredResults(), QStringLiteral("pages.GJW")));
  QVERIFY(window);
  QCOMPARE(window->Pages().count(), 9);
  QCOMPARE(window->Pages().tabText(0), QStringLiteral("图形界面"));
  QCOMPARE(window->Pages().tabText(1), QStringLiteral("参数表"));
  for (int i = 0; i < 6; ++i) {
    QCOMPARE(window->Pages().tabText(i + 2), QString::fromUtf8(kRebarTableNames[i].page));
    QCOMPARE(window->TablePage(i).Table(), &window->Tables().Table(kRebarTableNames[i].kind));
    QCOMPARE(window->Pages().widget(i + 2), &window->TablePage(i));
  }
  QCOMPARE(window->Pages().tabText(8), QStringLiteral("下料优化"));
  // The cutting list's page is painted: its view shows ink.
  window->resize(900, 700);
  window->Pages().setCurrentIndex(2);
  form.show();
  QImage image = window->TablePage(0).ViewWidget().grab().toImage();
  int ink = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) ink += qGray(image.pixel(x, y)) < 128;
  QVERIFY(ink > 100);
}

// The main window's "计算" on the root: the dialog's cancel button ends the
// endless script, before the step limit would have.
void ProjectWindowTest::CancelStopsAnEndlessScript() {
  TMainForm form{ProgramSettings{}};
  TfDef_Gjsj* window = form.OpenDocument(SavedCalcProject(QStringLiteral("loop.GJW")));
  QVERIFY(window);
  bool pressed = false;
  QTimer::singleShot(0, window, [&] {
    auto* dialog = window->findChild<QProgressDialog*>();
    QVERIFY(dialog && dialog->isVisible() && dialog->isModal());
    auto* cancel = dialog->findChild<QPushButton*>();
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("取消"));
    cancel->click();
    pressed = true;
  });
  QVERIFY(form.Command("pI_Calculate")->isEnabled());
  form.Command("pI_Calculate")->trigger();
  QVERIFY(pressed);
  // Cancelled while the first component ran: no alarm of a step limit, and
  // the second component was not reached.
  QCOMPARE(window->AlarmList().count(), 0);
  QVERIFY(window->AlarmList().isHidden());
  QVERIFY(!window->findChild<QProgressDialog*>());
}

// "计算" of the tree's menu on the second floor: the missing template's
// alarm line is listed; a double-click goes to its record.
void ProjectWindowTest::AlarmListShowsAMissingTemplate() {
  TMainForm form{ProgramSettings{}};
  TfDef_Gjsj* window = form.OpenDocument(SavedCalcProject(QStringLiteral("missing.GJW")));
  QVERIFY(window);
  TNodeListTreeView& tree = *window->TreeView().TreeView();
  QAction* calculate = window->Action(ProjectCommand::Calculate);
  QCOMPARE(calculate->text(), QStringLiteral("计算"));
  QCOMPARE(calculate->objectName(), QStringLiteral("pI_Calculate"));
  tree.setCurrentItem(Root(*window)->child(1));
  calculate->trigger();
  // The completed component weighs nothing, which is an alarm of its own.
  QCOMPARE(window->AlarmList().count(), 2);
  QCOMPARE(window->AlarmList().item(0)->text(), QStringLiteral("KZ2 组件图NOPE没找到"));
  QCOMPARE(window->AlarmList().item(1)->text(), QStringLiteral("KZ2 重量太小！"));
  QVERIFY(!window->AlarmList().isHidden());

  tree.setCurrentItem(Root(*window));
  emit window->AlarmList().itemDoubleClicked(window->AlarmList().item(0));
  QVERIFY(window->CurrentRecord());
  QCOMPARE(window->CurrentRecord()->GjBh(), std::string("KZ2"));
}

// A double click on a graphic slab's picture opens "钢筋图形计算法" on its
// sheet; "保存" there writes into the record.
void ProjectWindowTest::GraphicSlabOpensTheSlabEditor() {
  RegisterSlabClasses();
  TGjProjectFile file;
  file.GjProject().SysData().LoadFromIni(VORNAK_SOURCE_DIR "/data/sysdata.ini");
  file.GjProject().ZGjsjk().CreateItem({"1", "4", "LB1", "", "12"});
  const std::string gjw = dir_.filePath(QStringLiteral("slab.GJW")).toStdString();
  WriteNewDocument(gjw, file);
  WriteInfo(gjw, file.GjProject().SysHead());
  TMainForm form{ProgramSettings{}};
  TfDef_Gjsj* window = form.OpenDocument(gjw);
  QVERIFY(window);
  QTreeWidgetItem* node = Root(*window);
  while (node->childCount() > 0) node = node->child(0);
  window->TreeView().TreeView()->setCurrentItem(node);
  QVERIFY(window->CurrentRecord());
  auto* slab = dynamic_cast<TGjsjElement_BanLr*>(&window->CurrentRecord()->ZElement());
  QVERIFY(slab);

  bool opened = false;
  QTimer::singleShot(0, window, [&] {
    auto* editor = qobject_cast<TfDef_ban*>(QApplication::activeModalWidget());
    if (!editor) return;
    opened = true;
    SlabSheetValues values = editor->Model().SheetDialogValues();
    values.width = "70000";
    editor->Model().ApplySheetDialog(values);
    editor->Run(SlabCommand::Save);
    editor->reject();  // saved: no question
  });
  auto* input = window->findChild<GraphicViewWidget*>(QStringLiteral("inputView"));
  QVERIFY(input);
  QTest::mouseDClick(input->viewport(), Qt::LeftButton);
  QVERIFY(opened);
  QCOMPARE(slab->GcSpace()->TXWidth(), Extended(70000));
}

// Beside the 配筋表 page only: the rows of the list shown, and the current
// one's explanation from its component calculated again; a row its
// components no longer make says so.
void ProjectWindowTest::ExplanationPanelExplainsTheCurrentRow() {
  LoadSystemLibrary();  // the example's templates are the shipped ones
  TMainForm form{ProgramSettings{}};
  TfDef_Gjsj* window =
      form.OpenDocument(SavedProject(VORNAK_SOURCE_DIR "/examples/example.txt", QStringLiteral("example.GJW")));
  QVERIFY(window);
  window->Action(ProjectCommand::Calculate)->trigger();
  QCOMPARE(window->AlarmList().count(), 0);
  RowExplanationPanel& panel = window->Explanation();
  QVERIFY(panel.isHidden());
  window->Pages().setCurrentIndex(2);
  QVERIFY(!panel.isHidden());
  QCOMPARE(panel.RowList().count(), 23);
  QCOMPARE(panel.RowList().item(0)->text(), QStringLiteral("1  KZ1  001  C25  3000  角筋"));
  panel.SetCurrentRow(22);
  const QString text = panel.Explanation();
  for (const char* line : {"钢筋\t201\t", "公式\t钢筋图 201 第 10 行\tDlcd:=MakeInt(_L+_H1+_H2-I*WZTZ90*Zj+2*WGCD*Zj);",
                           "合计\t13300", "断料长度\t13300", "保存\t组件图 单根输入 第 10 行\t计算钢筋图(0);"}) {
    QVERIFY2(text.contains(QString::fromUtf8(line)), qPrintable(text));
  }
  window->Pages().setCurrentIndex(3);
  QVERIFY(panel.isHidden());

  TfDef_Gjsj* stored = form.OpenDocument(SavedProject(StoredResults(), QStringLiteral("stored-rows.GJW")));
  QVERIFY(stored);
  stored->Explanation().SetCurrentRow(0);
  QVERIFY(stored->Explanation().Explanation().startsWith(QStringLiteral("这一行无法说明")));
}

}  // namespace vornak

QTEST_MAIN(vornak::ProjectWindowTest)
#include "project_window_test.moc"
