// "多工程汇总" in the main window: project files summed into a new project
// window, the sources untouched; a source that fails is named in one box
// and no window opens.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

#include "app/main_form.h"
#include "app/message_box_prompt.h"
#include "app/project_window.h"
#include "calc/calc_classes.h"
#include "dialog_script.h"
#include "persist/containers/byte_stream.h"
#include "persist/containers/rv_filer.h"
#include "persist/object/user_prompt.h"
#include "project/file_layer.h"
#include "project/gjsjk_item.h"
#include "project/project_file_io.h"
#include "project/system_library.h"
#include "reports/summary/gs_data_item.h"

namespace vornak {
namespace {

namespace fs = std::filesystem;
using test::DialogScript;

struct Desktop {
  Desktop() : form(ProgramSettings{}), prompt(&form), scope(prompt) {}
  TMainForm form;
  MessageBoxPrompt prompt;
  PromptScope scope;
};

// Reads the whole file as bytes with a limit argument of 1u << 30 (1,073,741,824 bytes), so a test
// can compare a source file before and after summing.
std::string Bytes(const fs::path& path) { return ReadWholeFile(path, 1u << 30); }

// Counts the records in the project's ZGjsjk whose NeedsCalculation() is true; 0 means every
// record already holds results.
int NeedingCalculation(const TGjProject& project) {
  int count = 0;
  const TGjsjCollect& records = project.ZGjsjk().Records();
  for (int i = 0; i < records.Count(); ++i) count += records.Record(i)->NeedsCalculation() ? 1 : 0;
  return count;
}

}  // namespace

class SummaryCommandTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void TwoProjectsSumIntoANewWindow();
  void TheMenuCommandSumsTheFilesChosen();
  void AFailedSourceIsNamedAndOpensNothing();

 private:
  fs::path WriteExample(const std::string& name);
  QTemporaryDir dir_;
};

// XDG_CONFIG_HOME and XDG_STATE_HOME point into the temporary directory, so whatever the form
// reads or writes under those standard locations stays inside this run's directory.
void SummaryCommandTest::initTestCase() {
  qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toUtf8());
  qputenv("XDG_STATE_HOME", dir_.filePath(QStringLiteral("state")).toUtf8());
  RegisterSummaryClasses();
  LoadSystemLibrary();  // the example's figures
}

// Each call loads the shipped example text and saves it as a separate project file in the
// temporary directory, so no two tests share a source file.
fs::path SummaryCommandTest::WriteExample(const std::string& name) {
  TGjProjectFile file;
  LoadTextFile(VORNAK_SOURCE_DIR "/examples/example.txt", file);
  fs::path path = dir_.filePath(QString::fromStdString(name)).toStdString();
  SaveProjectFile(DiskFiles(), path, file, false);
  return path;
}

// One example file gives 7 records (as TheMenuCommandSumsTheFilesChosen shows), so two copies sum
// to 7 + 7 = 14. The bytes of a are taken before summing so the last check proves the source was
// not rewritten.
void SummaryCommandTest::TwoProjectsSumIntoANewWindow() {
  const fs::path a = WriteExample("a.GJW");
  const fs::path b = WriteExample("b.GJW");
  const std::string before = Bytes(a);
  Desktop desktop;
  TfDef_Gjsj* window = desktop.form.SummarizeProjects({a.string(), b.string()});
  QVERIFY(window);
  QVERIFY(window->IsNew());
  QCOMPARE(desktop.form.ChildArea().subWindowList().size(), 1);
  QCOMPARE(window->Project().ZGjsjk().Records().Count(), 14);
  QCOMPARE(NeedingCalculation(window->Project()), 0);  // they carry their sources' results
  QCOMPARE(desktop.form.ActiveProjectWindow(), window);
  QCOMPARE(Bytes(a), before);
}

// The script answers the file chooser that MainCommand::Summary opens with one file. The result
// then becomes the active project window, holding that file's 7 records.
void SummaryCommandTest::TheMenuCommandSumsTheFilesChosen() {
  const fs::path a = WriteExample("menu.GJW");
  Desktop desktop;
  DialogScript script;
  script.File(QString::fromStdString(a.string()));
  desktop.form.Run(MainCommand::Summary);
  QVERIFY(script.AllAnswered());
  TfDef_Gjsj* window = desktop.form.ActiveProjectWindow();
  QVERIFY(window);
  QCOMPARE(window->Project().ZGjsjk().Records().Count(), 7);
}

// One good file and one that does not exist: the script answers exactly one message box with Ok.
// Its text must name missing.GJW, the call returns nullptr, and the child area stays empty.
void SummaryCommandTest::AFailedSourceIsNamedAndOpensNothing() {
  const fs::path a = WriteExample("good.GJW");
  const fs::path missing = dir_.filePath(QStringLiteral("missing.GJW")).toStdString();
  Desktop desktop;
  DialogScript script;
  script.Box(QMessageBox::Ok);
  QCOMPARE(desktop.form.SummarizeProjects({a.string(), missing.string()}), nullptr);
  QVERIFY(script.AllAnswered());
  QCOMPARE(script.Texts().size(), 1);
  QVERIFY2(script.Texts().front().contains(QStringLiteral("missing.GJW")), qPrintable(script.Texts().front()));
  QVERIFY(desktop.form.ChildArea().subWindowList().isEmpty());
}

}  // namespace vornak

QTEST_MAIN(vornak::SummaryCommandTest)
#include "summary_command_test.moc"
