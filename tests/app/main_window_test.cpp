// The main window's menus, hints and parameter dialogs: the menu bar with
// the active project window's commands, the hint of a command in the
// status bar, and "工程参数" changing a floor, undone again, with the
// tables after "计算" following the change.
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "app/dialogs/sys_data_dialog.h"
#include "app/main_form.h"
#include "app/message_box_prompt.h"
#include "app/project_window.h"
#include "app/qt_translation.h"
#include "calc/calc_state.h"
#include "calc/calc_classes.h"
#include "persist/containers/rv_filer.h"
#include "project/csbh_entry.h"
#include "project/sys_ini_data.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"
#include "project/system_library.h"
#include "project/project_file_io.h"
#include "reports/tables/rebar_tables.h"
#include "reports/text_export.h"
#include "reports/ui/report_window.h"
#include "shell/main_commands.h"
#include "app/dialogs/help_window.h"
#include "app/gjsj_tree_view.h"
#include "drawing/graphic_view.h"
#include "drawing/ui/graphic_view_widget.h"
#include "reports/report_view.h"
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>

namespace vornak {
namespace {

// Two floors of columns; the second floor's table counts three floors.
std::string CalcProjectText() { return VORNAK_SOURCE_DIR "/tests/cli/data/calc_project.txt"; }

// Collects each action's objectName in menu order, skipping separators, so the comparisons below
// ignore how the commands are grouped.
QStringList ObjectNames(const QMenu& menu) {
  QStringList names;
  for (QAction* action : menu.actions()) {
    if (!action->isSeparator()) names << action->objectName();
  }
  return names;
}

// Matches the menu bar's visible text exactly, "&" accelerator mark included, and returns nullptr
// when no top-level title matches.
QMenu* MenuTitled(TMainForm& form, const QString& title) {
  for (QAction* action : form.menuBar()->actions()) {
    if (action->text() == title) return action->menu();
  }
  return nullptr;
}

// The total weight of a floor in "统计表1" ("第一层\t...\ttotal\t ").
double FloorTotal(TfDef_Gjsj& window, const QString& floor) {
  // Exports the Summary1 table as UTF-8 text with LF line ends, then reads it line by line and
  // field by field on tabs.
  const QStringList lines =
      QString::fromStdString(TableText(window.Tables().Table(RebarTableKind::Summary1), TextExportForm::Utf8Lf))
          .split('\n');
  for (const QString& line : lines) {
    QStringList fields = line.split('\t');
    // Split always yields at least one field, so first() is valid on an empty line. The total is
    // the second-to-last field because each row ends in a trailing "\t " field: "第一层\t…\t123.45\t
    // " gives "123.45". With no matching row the result is -1, which a check such as before > 0
    // catches.
    if (fields.first() == floor && fields.size() >= 3) return fields[fields.size() - 2].toDouble();
  }
  return -1;
}

// Runs edit on the parameter dialog once it is shown, then presses OK.
void WhenDialogShows(std::function<void(SysDataDialog&)> edit) {
  // The zero-delay timer runs the lambda once the event loop next spins, which happens inside the
  // modal dialog's exec. So this must be called before the call that opens the dialog. edit is
  // captured by value, so it outlives the caller's argument.
  QTimer::singleShot(0, [edit] {
    auto* dialog = qobject_cast<SysDataDialog*>(QApplication::activeModalWidget());
    // On failure QVERIFY returns only from the lambda, so the failure is recorded and the dialog
    // is not accepted.
    QVERIFY(dialog);
    edit(*dialog);
    // Accepting ends the dialog's exec with Accepted, so the call that opened it can return.
    dialog->accept();
  });
}

// Runs edit on the modal dialog once it is shown.
void WhenModalShows(std::function<void(QWidget&)> edit) {
  // Unlike WhenDialogShows this neither accepts nor rejects, so edit itself must close the dialog
  // or its exec never returns.
  QTimer::singleShot(0, [edit] {
    QWidget* dialog = QApplication::activeModalWidget();
    QVERIFY(dialog);
    edit(*dialog);
  });
}

// The column of the floor grid whose header reads caption.
int ColumnTitled(const QAbstractItemModel& model, const QString& caption) {
  // The whole display text is compared, including embedded line breaks such as in "锚固La(d)\nB".
  // The result is -1 when no header matches.
  for (int c = 0; c < model.columnCount(); ++c) {
    if (model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == caption) return c;
  }
  return -1;
}

// The first record's leaf of the tree made current.
void SelectFirstRecord(TfDef_Gjsj& window) {
  // Walks down through each node's first child until it reaches a node without children. On an
  // empty tree node stays null and nothing becomes current.
  QTreeWidget& tree = *window.TreeView().TreeView();
  QTreeWidgetItem* node = tree.topLevelItem(0);
  while (node && node->childCount() > 0) node = node->child(0);
  tree.setCurrentItem(node);
}

}  // namespace

// Each private slot is one Qt Test case, run in declaration order after initTestCase.
class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void MenusFollowTheActiveWindow();
  void HintsShowInTheStatusBar();
  void ProjectParametersChangeUndoAndRecalculate();
  void TwoFloorsWithOneNumberKeepTheDialogOpen();
  void SettingsSurviveARestart();
  void AlarmLimitsReachTheCalculation();
  void QtSpeaksChineseButNamedButtonsKeepTheirNames();
  void ViewCommandsActOnTheActivePage();
  void FloorsShowInNumberOrder();
  void ReportPageBoxTurnsTheTablesPages();
  void InputHelpShowsTheHelpTemplates();

 private:
  // Writes the calc fixture again on each call, replacing calc.GJW in the temporary directory.
  std::string SavedCalcProject() { return SavedProject(CalcProjectText(), "calc.GJW"); }
  std::string SavedProject(const std::string& text, const char* name);
  // Holds the redirected config and state directories and every saved project for the whole run.
  QTemporaryDir dir_;
};

void MainWindowTest::initTestCase() {
  // Points the XDG config and state locations into the temporary directory, so settings saved by
  // the cases start empty and stay out of the user's own.
  qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toUtf8());
  qputenv("XDG_STATE_HOME", dir_.filePath(QStringLiteral("state")).toUtf8());
  RegisterCalcClasses();
}

// Parses the text fixture into a project file, writes it as a new document under dir_, adds the
// info block from the project's system head, and returns the path for OpenDocument.
std::string MainWindowTest::SavedProject(const std::string& text, const char* name) {
  TGjProjectFile file;
  LoadTextFile(text, file);
  std::string gjw = dir_.filePath(QString::fromLatin1(name)).toStdString();
  WriteNewDocument(gjw, file);
  WriteInfo(gjw, file.GjProject().SysHead());
  return gjw;
}

void MainWindowTest::MenusFollowTheActiveWindow() {
  TMainForm form{ProgramSettings{}};
  QStringList titles;
  for (QAction* action : form.menuBar()->actions()) titles << action->text();
  // Titles are compared with their "&" accelerators and in menu bar order.
  QCOMPARE(titles, QStringList({"文件(&F)", "编辑(&E)", "查看(&V)", "工程(&P)", "选项(&O)", "窗口(&W)", "帮助(&H)"}));
  QMenu* edit = MenuTitled(form, QStringLiteral("编辑(&E)"));
  QMenu* project = MenuTitled(form, QStringLiteral("工程(&P)"));
  // Emitting aboutToShow rebuilds the menu as opening it would. With no project open the edit menu
  // holds only pI_PostEdit.
  emit edit->aboutToShow();
  QCOMPARE(ObjectNames(*edit), QStringList({"pI_PostEdit"}));
  // Without a project only the system parameters can be edited, not the project parameters.
  QVERIFY(!form.Action(MainCommand::ProjectParams)->isEnabled());
  QVERIFY(form.Action(MainCommand::SystemParams)->isEnabled());

  // Once a project window is active, its edit commands join the edit menu.
  TfDef_Gjsj* window = form.OpenDocument(SavedCalcProject());
  QVERIFY(window);
  emit edit->aboutToShow();
  QCOMPARE(ObjectNames(*edit), QStringList({"pI_PostEdit", "pI_Add", "pI_EditRecord", "pI_Modify", "pI_Del",
                                            "pI_Cut", "pI_Copy", "pI_Paste", "pI_Undo", "pI_Redo"}));
  emit project->aboutToShow();
  QVERIFY(ObjectNames(*project).contains(QStringLiteral("pI_TableInput")));
  QVERIFY(form.Action(MainCommand::ProjectParams)->isEnabled());
  // Printing needs a table page.
  QVERIFY(!form.Action(MainCommand::Print)->isEnabled());
  // Making the first table page current is what enables printing and table export.
  window->Pages().setCurrentWidget(&window->TablePage(0));
  QVERIFY(form.Action(MainCommand::Print)->isEnabled());
  QVERIFY(form.Action(MainCommand::ExportTable)->isEnabled());
}

void MainWindowTest::HintsShowInTheStatusBar() {
  TMainForm form{ProgramSettings{}};
  // Sends the action's status tip to the form; HintText reads back what the status bar shows.
  form.Action(MainCommand::SystemParams)->showStatusText(&form);
  QCOMPARE(form.HintText(), QStringLiteral("定义系统数据: 新工程采用的缺省数据"));
}

void MainWindowTest::ProjectParametersChangeUndoAndRecalculate() {
  TMainForm form{ProgramSettings{}};
  TfDef_Gjsj* window = form.OpenDocument(SavedCalcProject());
  QVERIFY(window);
  // Calculates first so the floor total has a baseline to compare against after the edit.
  QVERIFY(window->Calculate());
  const double before = FloorTotal(*window, QStringLiteral("第一层"));
  QVERIFY(before > 0);
  TCsbhk& floors = window->Project().SysData().Csbhk();
  // The floor starts with a repeat count of 1; setting it to 2 should double its total.
  QCOMPARE(floors.FindFloor(1)->Xtcs(), 1);
  // The anchorage value is kept so the undo can be checked for an exact restore.
  const Extended anchorage = floors.FindFloor(1)->CMgCd(2);

  // Queued before EditProjectParameters, whose dialog runs this edit and is then accepted.
  WhenDialogShows([](SysDataDialog& dialog) {
    QCOMPARE(dialog.windowTitle(), QStringLiteral("定义工程数据"));
    QAbstractItemModel& model = *dialog.GridView(SysDataDialog::kFloors).model();
    const int repeat = ColumnTitled(model, QStringLiteral("相同层数"));
    const int la = ColumnTitled(model, QStringLiteral("锚固La(d)\nB"));
    QVERIFY(repeat >= 0 && la >= 0);
    // Row 0 is floor 1: its repeat count becomes 2 and the La column, read back below as CMgCd(2),
    // becomes 41.
    QVERIFY(model.setData(model.index(0, repeat), QStringLiteral("2"), Qt::EditRole));
    QVERIFY(model.setData(model.index(0, la), QStringLiteral("41"), Qt::EditRole));
    // A height the floor refuses keeps the stored one.
    QVERIFY(!model.setData(model.index(0, ColumnTitled(model, QStringLiteral("层高(mm)"))), QStringLiteral("x"),
                           Qt::EditRole));
  });
  // Returns true because the queued edit accepted the dialog.
  QVERIFY(form.EditProjectParameters());
  // The two accepted cells reached floor 1, and the height stays 3300 because "x" was refused.
  QCOMPARE(floors.FindFloor(1)->Xtcs(), 2);
  QCOMPARE(static_cast<double>(floors.FindFloor(1)->CMgCd(2)), 41.0);
  QCOMPARE(static_cast<double>(floors.FindFloor(1)->Cg()), 3300.0);
  // The results of the old data no longer stand.
  QVERIFY(window->Project().ZGjsjk().Records().ItemAs<TGjsjkItem>(0)->NeedsCalculation());
  // Accepting the dialog makes the parameter change undoable.
  QVERIFY(form.Action(MainCommand::UndoParams)->isEnabled());
  QVERIFY(window->Calculate());
  // Each row is rounded to two places before the floor sums them.
  QVERIFY(qAbs(FloorTotal(*window, QStringLiteral("第一层")) - 2 * before) < 0.05);

  // One undo restores both the repeat count and the anchorage.
  form.Action(MainCommand::UndoParams)->trigger();
  QCOMPARE(floors.FindFloor(1)->Xtcs(), 1);
  QCOMPARE(floors.FindFloor(1)->CMgCd(2), anchorage);
  // Only one undo step exists, so the command turns off after it has been used.
  QVERIFY(!form.Action(MainCommand::UndoParams)->isEnabled());
  QVERIFY(window->Calculate());
  // Exact equality holds because the data are back to the original values.
  QCOMPARE(FloorTotal(*window, QStringLiteral("第一层")), before);
}

// Two rows with the same floor number make Commit fail and bring back the floor page, even from
// another page.
void MainWindowTest::TwoFloorsWithOneNumberKeepTheDialogOpen() {
  TSysIniData data;
  data.LoadFromIni(VORNAK_SOURCE_DIR "/data/sysdata.ini");
  // The duplicate needs at least two rows in the default data.
  QVERIFY(data.Csbhk().Count() >= 2);
  SysDataDialog dialog(data, "定义系统数据");
  QAbstractItemModel& model = *dialog.GridView(SysDataDialog::kFloors).model();
  const int number = ColumnTitled(model, QStringLiteral("序号"));
  const QString first = model.data(model.index(0, number)).toString();
  const QString second = model.data(model.index(1, number)).toString();
  // Row 1 gets row 0's number, so two rows now share it.
  QVERIFY(model.setData(model.index(1, number), first, Qt::EditRole));
  dialog.Pages().setCurrentIndex(SysDataDialog::kDescriptionPage);
  QVERIFY(!dialog.Commit());
  QCOMPARE(dialog.Pages().currentIndex(), int(SysDataDialog::kFloorPage));
  // Putting row 1's own number back removes the duplicate, so Commit succeeds.
  QVERIFY(model.setData(model.index(1, number), second, Qt::EditRole));
  QVERIFY(dialog.Commit());
}

void MainWindowTest::SettingsSurviveARestart() {
  TMainForm form{ProgramSettings{}};
  WhenModalShows([](QWidget& dialog) {
    QCOMPARE(dialog.windowTitle(), QStringLiteral("系统配置"));
    // The spin box counts minutes and the timer counts milliseconds: 20 minutes gives 20 × 60000 =
    // 1,200,000 ms.
    dialog.findChild<QSpinBox*>(QStringLiteral("interval"))->setValue(20);
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
      // Only the "分层" box is cleared; the other switches keep their values, as the byClass and
      // joints checks expect.
      if (box->text() == QStringLiteral("分层")) box->setChecked(false);
    }
    qobject_cast<QDialog*>(&dialog)->accept();
  });
  QVERIFY(form.EditSettings());
  QCOMPARE(form.AutoBackupTimer().interval(), 20 * 60000);
  // The dialog changes the global format switches in place, not only the stored settings.
  QVERIFY(!FormatSwitches().byFloor);
  QVERIFY(FormatSwitches().byClass);
  // What a new start reads.
  ProgramSettings read = LoadProgramSettings();
  QCOMPARE(read.files.autoBackupMinutes, 20);
  QVERIFY(!read.formats.byFloor);
  QVERIFY(read.formats.joints);
  // Resets the global switches so later cases start from the defaults.
  FormatSwitches() = {};
}

void MainWindowTest::AlarmLimitsReachTheCalculation() {
  TMainForm form{ProgramSettings{}};
  // The limit starts at its default of 30.
  QCOMPARE(static_cast<double>(ConfiguredAlarmLimits().maxDiameter), 30.0);
  WhenModalShows([](QWidget& dialog) {
    QCOMPARE(dialog.windowTitle(), QStringLiteral("设置报警值"));
    // The line edit is found by its object name, "最大直径".
    auto* diameter = dialog.findChild<QLineEdit*>(QStringLiteral("最大直径"));
    QCOMPARE(diameter->text(), QStringLiteral("30"));
    diameter->setText(QStringLiteral("32.5"));
    // Clicks the box's own OK button, so the dialog takes the same path as a user's click.
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  QVERIFY(form.EditAlarms());
  QCOMPARE(static_cast<double>(ConfiguredAlarmLimits().maxDiameter), 32.5);
  // Stored rounded to an integer, half to even.
  QCOMPARE(static_cast<double>(LoadProgramSettings().alarms[2]), 32.0);
  // Resets the global limits for the cases that follow.
  SetConfiguredAlarmLimits({});
}

void MainWindowTest::QtSpeaksChineseButNamedButtonsKeepTheirNames() {
  // Installs Qt's own translation into the application; the call returns true when it loads.
  QVERIFY(InstallQtTranslation(*QCoreApplication::instance()));
  MessageBoxPrompt prompt(nullptr);
  QStringList texts;
  // Records every button's text before clicking OK, so Confirm returns true.
  WhenModalShows([&texts](QWidget& box) {
    for (QAbstractButton* button : box.findChildren<QAbstractButton*>()) texts << button->text();
    qobject_cast<QMessageBox*>(&box)->button(QMessageBox::Ok)->click();
  });
  QVERIFY(prompt.Confirm("确定请按OK，取消请按Cancel."));
  // Sorting makes the comparison independent of the order of the box's children.
  texts.sort();
  // This message names OK and Cancel, and the buttons keep those English texts under the
  // translation.
  QCOMPARE(texts, QStringList({"Cancel", "OK"}));
  texts.clear();
  // The second box gets Cancel, so Confirm returns false.
  WhenModalShows([&texts](QWidget& box) {
    for (QAbstractButton* button : box.findChildren<QAbstractButton*>()) texts << button->text();
    qobject_cast<QMessageBox*>(&box)->button(QMessageBox::Cancel)->click();
  });
  QVERIFY(!prompt.Confirm("删除这些构件?"));
  // This message names no button, so Cancel shows Qt's translated "取消".
  QVERIFY(texts.contains(QStringLiteral("取消")));
}

void MainWindowTest::ViewCommandsActOnTheActivePage() {
  TMainForm form{ProgramSettings{}};
  // Showing the form and waiting for exposure gives the views a real size for fitting and lets the
  // mouse click reach the viewport.
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  TfDef_Gjsj* window = form.OpenDocument(SavedCalcProject());
  QVERIFY(window);
  // The root shows its records' tiles: nothing to zoom.
  QVERIFY(!form.Action(MainCommand::FitWindow)->isEnabled());
  QVERIFY(!form.Action(MainCommand::ZoomInfo)->isVisible());
  // Making a leaf record current gives the input view a figure, which enables fitting.
  SelectFirstRecord(*window);
  QVERIFY(window->CurrentRecord());
  QVERIFY(form.Action(MainCommand::FitWindow)->isEnabled());
  TCustomGraphicView& view = window->InputView().View();

  // ZoomOne sets the zoom to exactly 1, and the info action's caption follows as 100%.
  form.Action(MainCommand::ZoomOne)->trigger();
  QCOMPARE(static_cast<double>(view.Zoom()), 1.0);
  QCOMPARE(form.Action(MainCommand::ZoomInfo)->text(), QStringLiteral("当前比例: 100%"));
  // Fitting moves the zoom away from 1, and the caption is whatever ZoomCaption makes of the new
  // value.
  form.Action(MainCommand::FitWindow)->trigger();
  QVERIFY(qAbs(static_cast<double>(view.Zoom()) - 1.0) > 1e-6);
  QCOMPARE(form.Action(MainCommand::ZoomInfo)->text(),
           QString::fromStdString(ZoomCaption(static_cast<double>(view.Zoom()))));

  // With the rectangle zoom chosen a click on a box is the tool's, not the
  // box editor's; a right click goes back to the plain tool.
  form.Action(MainCommand::ZoomRect)->trigger();
  QCOMPARE(QString::fromStdString(view.CurrentToolName()), QStringLiteral("TZoomDumy"));
  form.Action(MainCommand::Pan)->trigger();
  QCOMPARE(QString::fromStdString(view.CurrentToolName()), QStringLiteral("TScrollDumy"));
  // A right click in the viewport returns from any chosen tool to TDocItem.
  QTest::mouseClick(window->InputView().viewport(), Qt::RightButton, {}, QPoint(20, 20));
  QCOMPARE(QString::fromStdString(view.CurrentToolName()), QStringLiteral("TDocItem"));

  // On a table the commands reach the table's view; the mouse tools stay the table's.
  window->Pages().setCurrentWidget(&window->TablePage(0));
  // On a table page the rectangle zoom is off, while ZoomOne and FitWidth act on the table's view.
  QVERIFY(!form.Action(MainCommand::ZoomRect)->isEnabled());
  form.Action(MainCommand::ZoomOne)->trigger();
  QCOMPARE(static_cast<double>(window->TablePage(0).View().Zoom()), 1.0);
  form.Action(MainCommand::FitWidth)->trigger();
  QVERIFY(qAbs(static_cast<double>(window->TablePage(0).View().Zoom()) - 1.0) > 1e-6);
}

// The floor grid lists 1, 2, 10 (the list keeps its own order); an edit
// reaches the floor of the row edited.
void MainWindowTest::FloorsShowInNumberOrder() {
  TSysIniData data;
  // Stores floors 10, 2 and 1 in that order, so the stored order differs from number order.
  for (int csh : {10, 2, 1}) dynamic_cast<TCSBHEntry*>(data.Csbhk().AddNew())->SetCsh(csh);
  auto stored = [&data] {
    QList<int> order;
    for (int i = 0; i < data.Csbhk().Count(); ++i) order << data.Csbhk().Entry(i)->Csh();
    return order;
  };
  const QList<int> before = stored();
  SysDataDialog dialog(data, "定义工程数据");
  QAbstractItemModel& model = *dialog.GridView(SysDataDialog::kFloors).model();
  const int number = ColumnTitled(model, QStringLiteral("序号"));
  const int name = ColumnTitled(model, QStringLiteral("层号说明"));
  QStringList shown;
  // The grid lists the floors sorted by number, whatever order they are stored in.
  for (int row = 0; row < model.rowCount(); ++row) shown << model.index(row, number).data().toString();
  QCOMPARE(shown, QStringList({"1", "2", "10"}));
  // Grid row 2 shows floor 10 while stored entry 2 is floor 1, so the name must land on floor 10.
  QVERIFY(model.setData(model.index(2, name), QStringLiteral("第十层"), Qt::EditRole));
  dialog.accept();
  QCOMPARE(QString::fromStdString(data.Csbhk().FindFloor(10)->Chsm()), QStringLiteral("第十层"));
  QVERIFY(data.Csbhk().FindFloor(2)->Chsm().empty());
  // Sorting for display leaves the stored order untouched.
  QCOMPARE(stored(), before);
}

void MainWindowTest::ReportPageBoxTurnsTheTablesPages() {
  LoadSystemLibrary();  // the example's figures
  TMainForm form{ProgramSettings{}};
  TfDef_Gjsj* window = form.OpenDocument(SavedProject(VORNAK_SOURCE_DIR "/examples/example.txt", "example.GJW"));
  QVERIFY(window);
  QVERIFY(window->Calculate());
  QSpinBox& box = form.ReportPageBox();
  // The figure page has no pages to turn.
  QCOMPARE(box.maximum(), 0);
  QVERIFY(!box.isEnabled());
  // The whole example's bar list runs over two pages.
  ReportWindow& bars = window->TablePage(0);
  window->Pages().setCurrentWidget(&bars);
  // The page count comes from the bar list's own view, the range the box has to follow.
  const int count = bars.View().PageCount();
  QVERIFY2(count > 1, "the fixture's bar list needs a second page");
  QCOMPARE(box.minimum(), 1);
  QCOMPARE(box.maximum(), count);
  QCOMPARE(box.value(), 1);
  // Setting the box turns the table's view to that page.
  box.setValue(2);
  QCOMPARE(bars.View().CurrentPage(), 2);
  // A page turned in the table's own tool bar shows in the box.
  bars.ShowPage(PageStep::Last);
  QCOMPARE(box.value(), count);
  // Back on the figure page, the box's maximum drops to 0 again.
  window->Pages().setCurrentIndex(0);
  QCOMPARE(box.maximum(), 0);
}

void MainWindowTest::InputHelpShowsTheHelpTemplates() {
  bool seen = false;
  // The help window is modal; reject closes it so the trigger below returns.
  WhenModalShows([&seen](QWidget& shown) {
    seen = true;
    auto* help = qobject_cast<HelpWindow*>(&shown);
    QVERIFY(help);
    QCOMPARE(help->windowTitle(), QStringLiteral("帮助"));
    QVERIFY(help->List().count() > 0);
    QCOMPARE(help->List().item(0)->text(), QStringLiteral("00G101平法梁填法"));
    QVERIFY(!help->Page().pixmap().isNull());
    help->reject();
  });
  TMainForm form{ProgramSettings{}};
  // Triggering runs the modal help window. seen shows the queued check actually ran.
  form.Action(MainCommand::InputHelp)->trigger();
  QVERIFY(seen);
}

}  // namespace vornak

// QTEST_MAIN builds the application object and runs every private slot of the test class.
QTEST_MAIN(vornak::MainWindowTest)

#include "main_window_test.moc"
