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
#include "project/project_file_io.h"
#include "reports/tables/rebar_tables.h"
#include "reports/text_export.h"
#include "reports/ui/report_window.h"
#include "shell/main_commands.h"

namespace vornak {
namespace {

// Two floors of columns; the second floor's table counts three floors.
std::string CalcProjectText() { return VORNAK_SOURCE_DIR "/tests/cli/data/calc_project.txt"; }

QStringList ObjectNames(const QMenu& menu) {
  QStringList names;
  for (QAction* action : menu.actions()) {
    if (!action->isSeparator()) names << action->objectName();
  }
  return names;
}

QMenu* MenuTitled(TMainForm& form, const QString& title) {
  for (QAction* action : form.menuBar()->actions()) {
    if (action->text() == title) return action->menu();
  }
  return nullptr;
}

// The total weight of a floor in "统计表1" ("第一层\t...\ttotal\t ").
double FloorTotal(TfDef_Gjsj& window, const QString& floor) {
  const QStringList lines =
      QString::fromStdString(TableText(window.Tables().Table(RebarTableKind::Summary1), TextExportForm::Utf8Lf))
          .split('\n');
  for (const QString& line : lines) {
    QStringList fields = line.split('\t');
    if (fields.first() == floor && fields.size() >= 3) return fields[fields.size() - 2].toDouble();
  }
  return -1;
}

// Runs edit on the parameter dialog once it is shown, then presses OK.
void WhenDialogShows(std::function<void(SysDataDialog&)> edit) {
  QTimer::singleShot(0, [edit] {
    auto* dialog = qobject_cast<SysDataDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    edit(*dialog);
    dialog->accept();
  });
}

// Runs edit on the modal dialog once it is shown.
void WhenModalShows(std::function<void(QWidget&)> edit) {
  QTimer::singleShot(0, [edit] {
    QWidget* dialog = QApplication::activeModalWidget();
    QVERIFY(dialog);
    edit(*dialog);
  });
}

// The column of the floor grid whose header reads caption.
int ColumnTitled(const QAbstractItemModel& model, const QString& caption) {
  for (int c = 0; c < model.columnCount(); ++c) {
    if (model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == caption) return c;
  }
  return -1;
}

}  // namespace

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

 private:
  std::string SavedCalcProject();
  QTemporaryDir dir_;
};

void MainWindowTest::initTestCase() {
  qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toUtf8());
  qputenv("XDG_STATE_HOME", dir_.filePath(QStringLiteral("state")).toUtf8());
  RegisterCalcClasses();
}

std::string MainWindowTest::SavedCalcProject() {
  TGjProjectFile file;
  LoadTextFile(CalcProjectText(), file);
  std::string gjw = dir_.filePath(QStringLiteral("calc.GJW")).toStdString();
  WriteNewDocument(gjw, file);
  WriteInfo(gjw, file.GjProject().SysHead());
  return gjw;
}

void MainWindowTest::MenusFollowTheActiveWindow() {
  TMainForm form{ProgramSettings{}};
  QStringList titles;
  for (QAction* action : form.menuBar()->actions()) titles << action->text();
  QCOMPARE(titles, QStringList({"文件(&F)", "编辑(&E)", "查看(&V)", "工程(&P)", "选项(&O)", "窗口(&W)", "帮助(&H)"}));
  QMenu* edit = MenuTitled(form, QStringLiteral("编辑(&E)"));
  QMenu* project = MenuTitled(form, QStringLiteral("工程(&P)"));
  emit edit->aboutToShow();
  QCOMPARE(ObjectNames(*edit), QStringList({"pI_PostEdit"}));
  QVERIFY(!form.Action(MainCommand::ProjectParams)->isEnabled());
  QVERIFY(form.Action(MainCommand::SystemParams)->isEnabled());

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
  window->Pages().setCurrentWidget(&window->TablePage(0));
  QVERIFY(form.Action(MainCommand::Print)->isEnabled());
  QVERIFY(form.Action(MainCommand::ExportTable)->isEnabled());
}

void MainWindowTest::HintsShowInTheStatusBar() {
  TMainForm form{ProgramSettings{}};
  form.Action(MainCommand::SystemParams)->showStatusText(&form);
  QCOMPARE(form.HintText(), QStringLiteral("定义系统数据: 新工程采用的缺省数据"));
}

void MainWindowTest::ProjectParametersChangeUndoAndRecalculate() {
  TMainForm form{ProgramSettings{}};
  TfDef_Gjsj* window = form.OpenDocument(SavedCalcProject());
  QVERIFY(window);
  QVERIFY(window->Calculate());
  const double before = FloorTotal(*window, QStringLiteral("第一层"));
  QVERIFY(before > 0);
  TCsbhk& floors = window->Project().SysData().Csbhk();
  QCOMPARE(floors.FindFloor(1)->Xtcs(), 1);
  const Extended anchorage = floors.FindFloor(1)->CMgCd(2);

  WhenDialogShows([](SysDataDialog& dialog) {
    QCOMPARE(dialog.windowTitle(), QStringLiteral("定义工程数据"));
    QAbstractItemModel& model = *dialog.GridView(SysDataDialog::kFloors).model();
    const int repeat = ColumnTitled(model, QStringLiteral("相同层数"));
    const int la = ColumnTitled(model, QStringLiteral("锚固La(d)\nB"));
    QVERIFY(repeat >= 0 && la >= 0);
    QVERIFY(model.setData(model.index(0, repeat), QStringLiteral("2"), Qt::EditRole));
    QVERIFY(model.setData(model.index(0, la), QStringLiteral("41"), Qt::EditRole));
    // A height the floor refuses keeps the stored one.
    QVERIFY(!model.setData(model.index(0, ColumnTitled(model, QStringLiteral("层高(mm)"))), QStringLiteral("x"),
                           Qt::EditRole));
  });
  QVERIFY(form.EditProjectParameters());
  QCOMPARE(floors.FindFloor(1)->Xtcs(), 2);
  QCOMPARE(static_cast<double>(floors.FindFloor(1)->CMgCd(2)), 41.0);
  QCOMPARE(static_cast<double>(floors.FindFloor(1)->Cg()), 3300.0);
  QVERIFY(form.Action(MainCommand::UndoParams)->isEnabled());
  QVERIFY(window->Calculate());
  // Each row is rounded to two places before the floor sums them.
  QVERIFY(qAbs(FloorTotal(*window, QStringLiteral("第一层")) - 2 * before) < 0.05);

  form.Action(MainCommand::UndoParams)->trigger();
  QCOMPARE(floors.FindFloor(1)->Xtcs(), 1);
  QCOMPARE(floors.FindFloor(1)->CMgCd(2), anchorage);
  QVERIFY(!form.Action(MainCommand::UndoParams)->isEnabled());
  QVERIFY(window->Calculate());
  QCOMPARE(FloorTotal(*window, QStringLiteral("第一层")), before);
}

void MainWindowTest::TwoFloorsWithOneNumberKeepTheDialogOpen() {
  TSysIniData data;
  data.LoadFromIni(VORNAK_SOURCE_DIR "/data/sysdata.ini");
  QVERIFY(data.Csbhk().Count() >= 2);
  SysDataDialog dialog(data, "定义系统数据");
  QAbstractItemModel& model = *dialog.GridView(SysDataDialog::kFloors).model();
  const int number = ColumnTitled(model, QStringLiteral("序号"));
  const QString first = model.data(model.index(0, number)).toString();
  const QString second = model.data(model.index(1, number)).toString();
  QVERIFY(model.setData(model.index(1, number), first, Qt::EditRole));
  dialog.Pages().setCurrentIndex(SysDataDialog::kDescriptionPage);
  QVERIFY(!dialog.Commit());
  QCOMPARE(dialog.Pages().currentIndex(), int(SysDataDialog::kFloorPage));
  QVERIFY(model.setData(model.index(1, number), second, Qt::EditRole));
  QVERIFY(dialog.Commit());
}

void MainWindowTest::SettingsSurviveARestart() {
  TMainForm form{ProgramSettings{}};
  WhenModalShows([](QWidget& dialog) {
    QCOMPARE(dialog.windowTitle(), QStringLiteral("系统配置"));
    dialog.findChild<QSpinBox*>(QStringLiteral("interval"))->setValue(20);
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
      if (box->text() == QStringLiteral("分层")) box->setChecked(false);
    }
    qobject_cast<QDialog*>(&dialog)->accept();
  });
  QVERIFY(form.EditSettings());
  QCOMPARE(form.AutoBackupTimer().interval(), 20 * 60000);
  QVERIFY(!FormatSwitches().byFloor);
  QVERIFY(FormatSwitches().byClass);
  // What a new start reads.
  ProgramSettings read = LoadProgramSettings();
  QCOMPARE(read.files.autoBackupMinutes, 20);
  QVERIFY(!read.formats.byFloor);
  QVERIFY(read.formats.joints);
  FormatSwitches() = {};
}

void MainWindowTest::AlarmLimitsReachTheCalculation() {
  TMainForm form{ProgramSettings{}};
  QCOMPARE(static_cast<double>(ConfiguredAlarmLimits().maxDiameter), 30.0);
  WhenModalShows([](QWidget& dialog) {
    QCOMPARE(dialog.windowTitle(), QStringLiteral("设置报警值"));
    auto* diameter = dialog.findChild<QLineEdit*>(QStringLiteral("最大直径"));
    QCOMPARE(diameter->text(), QStringLiteral("30"));
    diameter->setText(QStringLiteral("32.5"));
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  QVERIFY(form.EditAlarms());
  QCOMPARE(static_cast<double>(ConfiguredAlarmLimits().maxDiameter), 32.5);
  // Stored rounded to an integer, half to even.
  QCOMPARE(static_cast<double>(LoadProgramSettings().alarms[2]), 32.0);
  SetConfiguredAlarmLimits({});
}

void MainWindowTest::QtSpeaksChineseButNamedButtonsKeepTheirNames() {
  QVERIFY(InstallQtTranslation(*QCoreApplication::instance()));
  MessageBoxPrompt prompt(nullptr);
  QStringList texts;
  WhenModalShows([&texts](QWidget& box) {
    for (QAbstractButton* button : box.findChildren<QAbstractButton*>()) texts << button->text();
    qobject_cast<QMessageBox*>(&box)->button(QMessageBox::Ok)->click();
  });
  QVERIFY(prompt.Confirm("确定请按OK，取消请按Cancel."));
  texts.sort();
  QCOMPARE(texts, QStringList({"Cancel", "OK"}));
  texts.clear();
  WhenModalShows([&texts](QWidget& box) {
    for (QAbstractButton* button : box.findChildren<QAbstractButton*>()) texts << button->text();
    qobject_cast<QMessageBox*>(&box)->button(QMessageBox::Cancel)->click();
  });
  QVERIFY(!prompt.Confirm("删除这些构件?"));
  QVERIFY(texts.contains(QStringLiteral("取消")));
}

}  // namespace vornak

QTEST_MAIN(vornak::MainWindowTest)
#include "main_window_test.moc"
