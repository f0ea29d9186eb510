// The desktop program's project files through the lifecycle: the version
// and password questions as dialogs, recovery from ".$$$", saving that
// fails, the save and password dialogs, the recent menu, the auto-backup
// timer, pending tree edits and closing.
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <filesystem>

#include "uikit/qt_text.h"
#include "app/gjsj_tree_view.h"
#include "app/main_form.h"
#include "app/message_box_prompt.h"
#include "app/password_dialog.h"
#include "app/project_window.h"
#include "calc/calc_classes.h"
#include "dialog_script.h"
#include "persist/containers/byte_stream.h"
#include "persist/containers/ini_file.h"
#include "persist/text/persist_texts.h"
#include "persist/containers/rv_filer.h"
#include "persist/object/user_prompt.h"
#include "project/current_project.h"
#include "project/file_layer.h"
#include "project/gjsjk_item.h"
#include "project/open_project.h"
#include "project/project_file_io.h"
#include "project/project_file_texts.h"
#include "project/sys_head_data.h"

namespace vornak {
namespace {

namespace fs = std::filesystem;
namespace file_texts = project_file_texts;
using test::DialogScript;

QString PathQ(const fs::path& path) { return QString::fromStdString(path.string()); }

// The main window with its message boxes, as the program starts it.
struct Desktop {
  explicit Desktop(ProgramSettings settings = {}) : form(std::move(settings)), prompt(&form), scope(prompt) {}
  TMainForm form;
  MessageBoxPrompt prompt;
  PromptScope scope;
};

std::string Bytes(const fs::path& path) { return ReadWholeFile(path, 1u << 30); }

std::string PasswordIn(const fs::path& path) {
  TSysHeadData head;
  LoadProjectHeader(DiskFiles(), path, head);
  return head.Password();
}

std::string CaptionIn(const fs::path& path) { return LoadProjectFile(DiskFiles(), path)->GjProject().Caption(); }

bool IsOpen(const QPointer<TfDef_Gjsj>& window) { return window && !window->parentWidget()->isHidden(); }

}  // namespace

class ProjectFilesTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void OpeningAsksAboutTheDataVersion_data();
  void OpeningAsksAboutTheDataVersion();
  void AProtectedProjectAsksForItsPassword();
  void RecoveryFromTheAutoBackupAsks_data();
  void RecoveryFromTheAutoBackupAsks();
  void OtherFilesOpenNothing();
  void AFailedSaveKeepsTheWindowAndTheFile();
  void SaveAsAsksOnceBeforeOverwriting();
  void ThePasswordDialogChangesTheFileHeader();
  void APendingTreeEditIsSaved();
  void TheRecentMenuFollowsTheSession();
  void TheAutoBackupTimerWritesTheTemporaryFile();
  void ClosingTheMainWindowAsksForEachProject();

 private:
  // The example written as a project file under a name of its own.
  fs::path WriteProject(const std::string& name, const std::string& version = "7.2",
                        const std::string& password = "", const std::string& caption = "");

  QTemporaryDir dir_;
};

void ProjectFilesTest::initTestCase() {
  qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toUtf8());
  qputenv("XDG_STATE_HOME", dir_.filePath(QStringLiteral("state")).toUtf8());
  RegisterCalcClasses();
}

fs::path ProjectFilesTest::WriteProject(const std::string& name, const std::string& version,
                                        const std::string& password, const std::string& caption) {
  TGjProjectFile file;
  LoadTextFile(VORNAK_SOURCE_DIR "/examples/example.txt", file);
  TGjProject& project = file.GjProject();
  project.SysHead().SetDocVersion(version);
  project.SysHead().SetPassword(password);
  if (!caption.empty()) project.SetCaption(caption);
  fs::path path = dir_.filePath(QString::fromStdString(name)).toStdString();
  SaveProjectFile(DiskFiles(), path, file, false);
  return path;
}

// ---- opening

void ProjectFilesTest::OpeningAsksAboutTheDataVersion_data() {
  QTest::addColumn<QString>("version");
  QTest::addColumn<int>("button");
  QTest::addColumn<QString>("question");  // empty: none
  QTest::addColumn<bool>("opens");
  QString older = ToQ(FormatText(file_texts::kOlderMinorQuestion, "7.1"));
  QString newer = ToQ(file_texts::kNewerVersionQuestion);
  QTest::addRow("same version") << "7.2" << 0 << QString() << true;
  QTest::addRow("older minor, OK") << "7.1" << int(QMessageBox::Ok) << older << true;
  QTest::addRow("older minor, Cancel") << "7.1" << int(QMessageBox::Cancel) << older << false;
  QTest::addRow("newer, Cancel") << "8.0" << int(QMessageBox::Cancel) << newer << false;
  QTest::addRow("older major, OK") << "6.5" << int(QMessageBox::Ok)
                                   << ToQ(FormatText(file_texts::kOlderMajorQuestion, "6.5")) << true;
}

void ProjectFilesTest::OpeningAsksAboutTheDataVersion() {
  QFETCH(QString, version);
  QFETCH(int, button);
  QFETCH(QString, question);
  QFETCH(bool, opens);
  fs::path path = WriteProject(std::string("version-") + QTest::currentDataTag() + ".GJW", version.toStdString());
  Desktop desktop;
  DialogScript script;
  if (!question.isEmpty()) script.Box(static_cast<QMessageBox::StandardButton>(button));
  TfDef_Gjsj* window = desktop.form.OpenDocument(path.string());
  QCOMPARE(script.Texts(), question.isEmpty() ? QStringList() : QStringList{question});
  QCOMPARE(window != nullptr, opens);
  QCOMPARE(desktop.form.ChildArea().subWindowList().size(), opens ? 1 : 0);
  QCOMPARE(desktop.form.Session().Projects().size(), size_t{opens});
  if (opens) {
    QCOMPARE(window->windowTitle(), PathQ(path));
    QCOMPARE(window->Project().SysHead().DocVersion(), std::string("7.2"));
  }
  QVERIFY(!QApplication::overrideCursor());  // the hourglass is gone
}

void ProjectFilesTest::AProtectedProjectAsksForItsPassword() {
  fs::path path = WriteProject("protected.GJW", "7.2", "口令9");
  Desktop desktop;
  {
    DialogScript script;
    script.Input(QStringLiteral("口令8")).Box(QMessageBox::Ok);
    QVERIFY(desktop.form.OpenDocument(path.string()) == nullptr);
    QCOMPARE(script.Shown().size(), 2);
    const DialogScript::Seen& input = script.Shown()[0];
    QCOMPARE(input.kind, QStringLiteral("input"));
    QCOMPARE(input.title, ToQ(file_texts::kPasswordCaption));
    QVERIFY(input.masked);
    QCOMPARE(script.Shown()[1].title, ToQ(texts::kErrorTitle));
    QCOMPARE(script.Shown()[1].text, ToQ(file_texts::kWrongPassword));
  }
  {
    DialogScript script;
    script.Input(std::nullopt);  // Cancel refuses without an error
    QVERIFY(desktop.form.OpenDocument(path.string()) == nullptr);
    QCOMPARE(script.Shown().size(), 1);
  }
  DialogScript script;
  script.Input(QStringLiteral("口令9"));
  TfDef_Gjsj* window = desktop.form.OpenDocument(path.string());
  QVERIFY(window);
  QVERIFY(script.AllAnswered());
  QCOMPARE(desktop.form.ChildArea().subWindowList().size(), 1);
}

void ProjectFilesTest::RecoveryFromTheAutoBackupAsks_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<QString>("caption");
  QTest::addRow("OK reads the temporary file") << int(QMessageBox::Ok) << "临时";
  QTest::addRow("Cancel reads the project") << int(QMessageBox::Cancel) << "工程";
}

void ProjectFilesTest::RecoveryFromTheAutoBackupAsks() {
  QFETCH(int, button);
  QFETCH(QString, caption);
  std::string name = std::string("recover-") + (button == QMessageBox::Ok ? "ok" : "cancel");
  fs::path path = WriteProject(name + ".GJW", "7.2", "", "工程");
  WriteProject(name + ".$$$", "7.2", "", "临时");
  Desktop desktop;
  DialogScript script;
  script.Box(static_cast<QMessageBox::StandardButton>(button));
  TfDef_Gjsj* window = desktop.form.OpenDocument(path.string());
  QVERIFY(window);
  QCOMPARE(script.Texts(), QStringList{ToQ(file_texts::kRecoverQuestion)});
  QCOMPARE(ToQ(window->Project().Caption()), caption);
  QCOMPARE(window->windowTitle(), PathQ(path));  // named after the project file either way
}

void ProjectFilesTest::OtherFilesOpenNothing() {
  struct Case {
    std::string name;
    QString error;
  };
  Desktop desktop;
  const Case cases[] = {
      // A cutting list's name opens a cutting-list window; a project is none.
      {WriteProject("cutting.GXW").string(), ToQ(file_texts::kWrongFileType)},
      {WriteProject("notes.doc").string(), ToQ(file_texts::kWrongFileType)},
  };
  for (const Case& c : cases) {
    DialogScript script;
    script.Box(QMessageBox::Ok);
    QVERIFY(desktop.form.OpenDocument(c.name) == nullptr);
    QCOMPARE(script.Shown().size(), 1);
    QCOMPARE(script.Shown()[0].title, ToQ(texts::kErrorTitle));
    QVERIFY2(script.Shown()[0].text.startsWith(c.error), qPrintable(script.Shown()[0].text));
  }
  QVERIFY(desktop.form.ChildArea().subWindowList().isEmpty());
  QVERIFY(desktop.form.Session().Recent().Names().empty());
  QVERIFY(desktop.form.StatusText() != ToQ(file_texts::kStatusReading));
  QVERIFY(!QApplication::overrideCursor());
}

// ---- saving

void ProjectFilesTest::AFailedSaveKeepsTheWindowAndTheFile() {
  fs::path path = WriteProject("unsaved.GJW");
  std::string before = Bytes(path);
  // The backup cannot be written where a folder stands: the save stops.
  fs::create_directory(dir_.filePath(QStringLiteral("unsaved.~JW")).toStdString());
  Desktop desktop;
  QPointer<TfDef_Gjsj> window = desktop.form.OpenDocument(path.string());
  QVERIFY(window);
  {
    DialogScript script;
    script.Box(QMessageBox::Ok);
    desktop.form.Command("pI_Save")->trigger();
    QCOMPARE(script.Shown().size(), 1);
    QCOMPARE(script.Shown()[0].title, ToQ(texts::kErrorTitle));
  }
  {
    DialogScript script;
    script.Box(QMessageBox::Yes).Box(QMessageBox::Ok);
    desktop.form.Command("pI_Close")->trigger();
    QCOMPARE(script.Shown().size(), 2);
    QCOMPARE(script.Shown()[0].text, ToQ(FormatText(file_texts::kSaveChangesQuestion, path.string())));
    QCOMPARE(script.Shown()[1].title, ToQ(texts::kErrorTitle));
  }
  QVERIFY(IsOpen(window));
  QCOMPARE(Bytes(path), before);
  QVERIFY(desktop.form.Command("pI_Save")->isEnabled());
  QVERIFY(!QApplication::overrideCursor());
  DialogScript script;
  script.Box(QMessageBox::No);
  desktop.form.Command("pI_Close")->trigger();
  QVERIFY(!IsOpen(window));
  QCOMPARE(Bytes(path), before);
  QVERIFY(desktop.form.Session().Projects().empty());
}

void ProjectFilesTest::SaveAsAsksOnceBeforeOverwriting() {
  fs::path taken = WriteProject("taken.GJW");
  std::string before = Bytes(taken);
  Desktop desktop;
  TfDef_Gjsj* window = desktop.form.NewDocument();
  QVERIFY(window->IsNew());
  QString overwrite = ToQ(FormatText(file_texts::kOverwriteQuestion, taken.string()));
  {
    DialogScript script;
    script.File(PathQ(taken)).Box(QMessageBox::Cancel);
    desktop.form.Command("pI_SaveAs")->trigger();
    QCOMPARE(script.Texts().size(), 2);
    QCOMPARE(script.Shown()[0].title, ToQ(file_texts::kSaveDialogTitle));
    QCOMPARE(script.Shown()[1].text, overwrite);  // the question is the program's, asked once
    QVERIFY(window->IsNew());
    QCOMPARE(Bytes(taken), before);
  }
  // A bare name takes ".GJW"; the window takes the new name.
  fs::path fresh = dir_.filePath(QStringLiteral("fresh.GJW")).toStdString();
  DialogScript script;
  script.File(dir_.filePath(QStringLiteral("fresh")));
  desktop.form.Command("pI_SaveAs")->trigger();
  QVERIFY(script.AllAnswered());
  QCOMPARE(script.Shown().size(), 1);
  QVERIFY(!window->IsNew());
  QCOMPARE(window->windowTitle(), PathQ(fresh));
  QVERIFY(fs::is_regular_file(fresh));
  QCOMPARE(desktop.form.StatusText(), ToQ(file_texts::kStatusDone));
}

void ProjectFilesTest::ThePasswordDialogChangesTheFileHeader() {
  fs::path path = WriteProject("password.GJW");
  Desktop desktop;
  QVERIFY(desktop.form.OpenDocument(path.string()));
  struct Fields {
    bool oldEnabled = false;
    bool masked = false;
  } fields;
  auto answer = [&fields](const QString& typed, const QString& repeated) {
    return [&fields, typed, repeated](QDialog& dialog) {
      auto* old = dialog.findChild<QLineEdit*>(QStringLiteral("oldPassword"));
      auto* fresh = dialog.findChild<QLineEdit*>(QStringLiteral("newPassword"));
      auto* again = dialog.findChild<QLineEdit*>(QStringLiteral("repeatedPassword"));
      fields.oldEnabled = old->isEnabled();
      fields.masked = old->echoMode() == QLineEdit::Password && fresh->echoMode() == QLineEdit::Password &&
                      again->echoMode() == QLineEdit::Password;
      fresh->setText(typed);
      again->setText(repeated);
      dialog.accept();
    };
  };
  {
    DialogScript script;
    script.Dialog(answer(QStringLiteral("甲1"), QStringLiteral("甲2"))).Box(QMessageBox::Ok);
    desktop.form.Command("pI_Password")->trigger();
    QCOMPARE(script.Shown()[0].title, ToQ(file_texts::kChangePasswordCaption));
    QCOMPARE(script.Shown()[1].text, ToQ(file_texts::kPasswordNotChanged));
    QCOMPARE(PasswordIn(path), std::string());
  }
  DialogScript script;
  script.Dialog(answer(QStringLiteral("甲1"), QStringLiteral("甲1"))).Box(QMessageBox::Ok);
  desktop.form.Command("pI_Password")->trigger();
  QVERIFY(!fields.oldEnabled);  // the project had no password
  QVERIFY(fields.masked);
  QCOMPARE(script.Shown()[1].text, ToQ(file_texts::kPasswordChanged));
  QCOMPARE(script.Shown()[1].title, ToQ(file_texts::kDoneTitle));
  QCOMPARE(PasswordIn(path), std::string("甲1"));
}

void ProjectFilesTest::APendingTreeEditIsSaved() {
  fs::path path = WriteProject("edited.GJW");
  Desktop desktop;
  desktop.form.show();
  TfDef_Gjsj* window = desktop.form.OpenDocument(path.string());
  QTreeWidget& tree = *window->TreeView().TreeView();
  // Floor, class, component number, then the input description "上部".
  QTreeWidgetItem* description = tree.topLevelItem(0)->child(0)->child(0)->child(0)->child(0);
  tree.setCurrentItem(description);
  QVERIFY(description->flags() & Qt::ItemIsEditable);
  tree.editItem(description);
  auto* editor = qobject_cast<QLineEdit*>(tree.indexWidget(tree.currentIndex()));
  QVERIFY(editor);
  editor->setText(QStringLiteral("下部"));
  desktop.form.Command("pI_Save")->trigger();
  QVERIFY(!tree.indexWidget(tree.currentIndex()));  // the editor closed
  std::unique_ptr<TGjProjectFile> saved = LoadProjectFile(DiskFiles(), path);
  std::vector<TDocItem*> records;
  saved->GjProject().ZGjsjk().GetAllItems(records);
  QVERIFY(std::any_of(records.begin(), records.end(),
                      [](TDocItem* item) { return static_cast<TGjsjkItem*>(item)->Srsm() == "下部"; }));
}

// ---- the recent menu, the auto-backup, closing

void ProjectFilesTest::TheRecentMenuFollowsTheSession() {
  fs::path a = WriteProject("recent-a.GJW");
  fs::path b = WriteProject("recent-b.GJW");
  fs::path c = dir_.filePath(QStringLiteral("recent-c.GJW")).toStdString();
  Desktop desktop;
  desktop.form.show();
  QMenu* menu = desktop.form.findChild<QMenu*>(QStringLiteral("pI_Reopen"));
  auto items = [menu] {
    QStringList texts;
    for (QAction* item : menu->actions()) texts << item->text();
    return texts;
  };
  QVERIFY(items().isEmpty());
  desktop.form.OpenDocument(a.string());
  desktop.form.OpenDocument(b.string());
  QCOMPARE(items(), (QStringList{"&1 " + PathQ(b), "&2 " + PathQ(a)}));
  desktop.form.NewDocument();
  DialogScript script;
  script.File(PathQ(c));
  desktop.form.Command("pI_SaveAs")->trigger();
  QCOMPARE(items(), (QStringList{"&1 " + PathQ(c), "&2 " + PathQ(b), "&3 " + PathQ(a)}));
  // Choosing an item of a file that is open brings its window to the front.
  QCOMPARE(desktop.form.ActiveProjectWindow()->FileName(), c);
  menu->actions().last()->trigger();
  QTRY_COMPARE(desktop.form.ActiveProjectWindow()->FileName(), a);
  // The active window's project is the current one.
  QCOMPARE(GetCurrentProject(), static_cast<TGjCustomProject*>(&desktop.form.ActiveProjectWindow()->Project()));
  QCOMPARE(items().first(), "&1 " + PathQ(c));
  QCOMPARE(desktop.form.ChildArea().subWindowList().size(), 3);
}

void ProjectFilesTest::TheAutoBackupTimerWritesTheTemporaryFile() {
  fs::path path = WriteProject("backed-up.GJW");
  fs::path backup = dir_.filePath(QStringLiteral("backed-up.$$$")).toStdString();
  ProgramSettings settings;
  settings.Read(IniFile::FromText("[系统参数]\n自动备份间隔=1\n"));
  Desktop desktop(settings);
  QCOMPARE(desktop.form.AutoBackupTimer().interval(), 3 * 60000);  // at least 3 minutes
  QVERIFY(desktop.form.AutoBackupTimer().isActive());
  QVERIFY(desktop.form.OpenDocument(path.string()));
  desktop.form.AutoBackupTimer().setInterval(20);
  QTRY_VERIFY(fs::is_regular_file(backup));
  QCOMPARE(CaptionIn(backup), CaptionIn(path));
  // Closing without saving deletes it.
  desktop.form.AutoBackupTimer().stop();
  DialogScript script;
  script.Box(QMessageBox::No);
  desktop.form.Command("pI_Close")->trigger();
  QVERIFY(!fs::exists(backup));
}

void ProjectFilesTest::ClosingTheMainWindowAsksForEachProject() {
  fs::path first = WriteProject("close-1.GJW");
  fs::path second = WriteProject("close-2.GJW");
  Desktop desktop;
  desktop.form.show();
  desktop.form.OpenDocument(first.string());
  desktop.form.OpenDocument(second.string());
  {
    DialogScript script;
    script.Box(QMessageBox::Cancel);
    QVERIFY(!desktop.form.close());
    QCOMPARE(script.Shown().size(), 1);  // the first Cancel stops the exit
    QCOMPARE(desktop.form.Session().Projects().size(), size_t{2});
  }
  DialogScript script;
  script.Box(QMessageBox::No).Box(QMessageBox::No);
  QVERIFY(desktop.form.close());
  QVERIFY(script.AllAnswered());
  QVERIFY(desktop.form.Session().Projects().empty());
  // The settings went back to the user's "sysdata.ini", the lifecycle's with them.
  IniFile ini = IniFile::Load(dir_.filePath(QStringLiteral("config/vornak/sysdata.ini")).toStdString());
  QCOMPARE(ini.ReadString("最近的文件", "文件1", ""), second.string());
  QCOMPARE(ini.ReadString("最近的文件", "文件2", ""), first.string());
  QCOMPARE(ini.ReadInteger("系统参数", "自动备份间隔", 0), 10);
  QVERIFY(ini.ReadBool("系统参数", "保留备份文件", false));
}

}  // namespace vornak

QTEST_MAIN(vornak::ProjectFilesTest)
#include "project_files_test.moc"
