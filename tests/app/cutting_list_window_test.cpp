// The cutting-list window's main path: "保存料单" in the project window (a
// node never calculated is calculated first), the .GXW opened in its window
// with four pages and the grid's menu, "计算", "过滤" into a new unnamed
// window, saving with the .~XW backup and the close question; a project
// renamed to .GXW opens nothing.
#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

#include "app/cutting_list_window.h"
#include "app/gjsj_tree_view.h"
#include "app/main_form.h"
#include "app/project_window.h"
#include "calc/calc_classes.h"
#include "calc/xld_project.h"
#include "persist/containers/rv_filer.h"
#include "persist/object/user_prompt.h"
#include "project/gj_project.h"
#include "project/system_library.h"
#include "reports/tables/rebar_tables.h"
#include "reports/text_export.h"

namespace vornak {
namespace {

// Answers the close question and the filter's input; records the errors.
class RecordingPrompt : public UserPrompt {
 public:
  bool Confirm(const std::string& text) override {
    asked.push_back(text);
    return true;
  }
  YesNoCancel AskYesNoCancel(const std::string& text) override {
    asked.push_back(text);
    return answer;
  }
  void ShowError(const std::string& text) override { errors.push_back(text); }
  void ShowMessage(const std::string&) override {}
  std::optional<std::string> InputText(const std::string& caption, const std::string& prompt,
                                       const std::string&) override {
    asked.push_back(caption + " " + prompt);
    return remark;
  }
  YesNoCancel answer = YesNoCancel::No;
  std::optional<std::string> remark;
  std::vector<std::string> asked;
  std::vector<std::string> errors;
};

}  // namespace

class CuttingListWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void SavedFromTheProjectAndOpenedInItsWindow();
  void FilterOpensANewUnnamedWindow();
  void SaveKeepsABackupAndCloseAsks();
  void AProjectUnderACuttingListsNameOpensNothing();

 private:
  std::string SavedExample(const QString& name);
  // The example's cutting list made through the project window.
  std::string SavedList(TMainForm& form, const QString& name);

  QTemporaryDir dir_;
  RecordingPrompt prompt_;
  std::unique_ptr<PromptScope> scope_;
};

void CuttingListWindowTest::initTestCase() {
  qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toUtf8());
  qputenv("XDG_STATE_HOME", dir_.filePath(QStringLiteral("state")).toUtf8());
  RegisterCalcClasses();
  LoadSystemLibrary();
  scope_ = std::make_unique<PromptScope>(prompt_);
}

std::string CuttingListWindowTest::SavedExample(const QString& name) {
  TGjProjectFile file;
  LoadTextFile(VORNAK_SOURCE_DIR "/examples/example.txt", file);
  std::string gjw = dir_.filePath(name).toStdString();
  WriteNewDocument(gjw, file);
  WriteInfo(gjw, file.GjProject().SysHead());
  return gjw;
}

std::string CuttingListWindowTest::SavedList(TMainForm& form, const QString& name) {
  TfDef_Gjsj* project = form.OpenDocument(SavedExample(name + QStringLiteral(".GJW")));
  if (!project) return {};
  project->TreeView().TreeView()->setCurrentItem(project->TreeView().TreeView()->topLevelItem(0));
  const std::string list = dir_.filePath(name + QStringLiteral(".GXW")).toStdString();
  if (!project->SaveCuttingListTo(list)) return {};
  return list;
}

void CuttingListWindowTest::SavedFromTheProjectAndOpenedInItsWindow() {
  TMainForm form{ProgramSettings{}};
  const std::string file = SavedList(form, QStringLiteral("saved"));
  QVERIFY(!file.empty());
  CuttingListWindow* window = form.OpenCuttingList(file);
  QVERIFY(window);
  // The example's records had no results: all of them were calculated.
  QCOMPARE(window->Project().Gjylb().Count(), 23);
  QCOMPARE(window->Project().Gjylb().Row(22)->Xh(), 230);
  QCOMPARE(window->Grid().model()->rowCount(), 23);
  const QStringList pages = {"配筋表", "重量表", "接头表", "数据表"};
  QCOMPARE(window->Pages().count(), pages.size());
  for (int i = 0; i < pages.size(); ++i) QCOMPARE(window->Pages().tabText(i), pages[i]);

  QStringList menu;
  for (QAction* action : window->GridMenu().actions()) menu << action->objectName();
  const QStringList tail = {"pI_Sep2", "pI_Calc", "pI_SelGjtbh", "pI_ModGjtCs", "pI_Filter"};
  QCOMPARE(menu.mid(menu.size() - tail.size()), tail);

  // Recalculated, the rows keep their lengths and the weights table fills.
  const int32_t length = window->Project().Gjylb().Row(0)->Dlcd();
  window->GridMenu().findChild<QAction*>(QStringLiteral("pI_Calc"))->trigger();
  QCOMPARE(window->Project().Gjylb().Row(0)->Dlcd(), length);
  QVERIFY(window->Modified());
  const std::string weights = TableText(window->Tables().Table(RebarTableKind::Weights), TextExportForm::Utf8Lf);
  QVERIFY(weights.find("C25") != std::string::npos);
  // The main window's "保存" acts on the active cutting list.
  QVERIFY(form.ActiveCuttingList() == window);
  form.Run(MainCommand::Save);
  QVERIFY(!window->Modified());
  prompt_.answer = YesNoCancel::No;
  QVERIFY(form.close());
}

void CuttingListWindowTest::FilterOpensANewUnnamedWindow() {
  TMainForm form{ProgramSettings{}};
  const std::string file = SavedList(form, QStringLiteral("filter"));
  CuttingListWindow* window = form.OpenCuttingList(file);
  QVERIFY(window);
  prompt_.remark = "角筋";
  const int children = form.ChildArea().subWindowList().size();
  CuttingListWindow* filtered = window->Filter();
  QVERIFY(filtered);
  QCOMPARE(form.ChildArea().subWindowList().size(), children + 1);
  QCOMPARE(prompt_.asked.back(), std::string("输入 备注="));
  QVERIFY(filtered->IsNew());
  QCOMPARE(filtered->FileName().filename().string(), std::string("filter(角筋).GXW"));
  QCOMPARE(filtered->Project().Gjylb().Count(), 3);
  for (int i = 0; i < 3; ++i) QCOMPARE(filtered->Project().Gjylb().Row(i)->Bz(), std::string("角筋"));
  CuttingListWindow* none = window->FilterBy("没有");
  QCOMPARE(none->Project().Gjylb().Count(), 0);
  prompt_.answer = YesNoCancel::No;
  QVERIFY(form.close());
}

void CuttingListWindowTest::SaveKeepsABackupAndCloseAsks() {
  TMainForm form{ProgramSettings{}};
  const std::string file = SavedList(form, QStringLiteral("backup"));
  CuttingListWindow* window = form.OpenCuttingList(file);
  QVERIFY(window);
  window->SetKeepBackup(true);
  window->AddRow();
  QCOMPARE(window->Project().Gjylb().Count(), 24);
  // Cancel keeps the window with its change; Yes saves.
  prompt_.asked.clear();
  prompt_.answer = YesNoCancel::Cancel;
  QVERIFY(!window->close());
  QCOMPARE(prompt_.asked.back(), "将修改部分保存在文件 " + file + " 中吗?");
  prompt_.answer = YesNoCancel::Yes;
  QVERIFY(window->close());
  const std::filesystem::path backup = std::filesystem::path(file).replace_extension(".~XW");
  QVERIFY(std::filesystem::exists(backup));
  CuttingListWindow* again = form.OpenCuttingList(file);
  QVERIFY(again);
  QCOMPARE(again->Project().Gjylb().Count(), 24);
  CuttingListWindow* previous = form.OpenCuttingList(backup.string());
  QVERIFY(previous);
  QCOMPARE(previous->Project().Gjylb().Count(), 23);
  QVERIFY(form.close());
}

void CuttingListWindowTest::AProjectUnderACuttingListsNameOpensNothing() {
  TMainForm form{ProgramSettings{}};
  const std::string project = SavedExample(QStringLiteral("renamed.GJW"));
  const std::string renamed = dir_.filePath(QStringLiteral("renamed.GXW")).toStdString();
  std::filesystem::copy_file(project, renamed);
  prompt_.errors.clear();
  const int children = form.ChildArea().subWindowList().size();
  QVERIFY(form.OpenDocument(renamed) == nullptr);
  QCOMPARE(form.ChildArea().subWindowList().size(), children);
  QCOMPARE(prompt_.errors, std::vector<std::string>{"文件类型不对！"});
}

}  // namespace vornak

QTEST_MAIN(vornak::CuttingListWindowTest)
#include "cutting_list_window_test.moc"
