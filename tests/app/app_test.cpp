// The desktop program's windows: message boxes, opening files into the
// main window, the hand-over to a running instance, the program settings,
// the project window's close question and the screenshot script.  The
// project files' dialogs are project_files_test's.
#include <QAbstractButton>
#include <QInputDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/gjsj_tree_view.h"
#include "app/main_form.h"
#include "app/message_box_prompt.h"
#include "app/program_settings.h"
#include "app/project_window.h"
#include "app/session_end.h"
#include "app/single_instance.h"
#include "calc/calc_classes.h"
#include "dialog_script.h"
#include "persist/containers/ini_file.h"
#include "persist/containers/rv_filer.h"
#include "project/file_layer.h"
#include "project/project_file_io.h"
#include "project/project_file_texts.h"
#include "project/system_library.h"

namespace vornak {
namespace {

using test::DialogScript;

// VORNAK_SOURCE_DIR is a string literal joined to the suffix at compile time; this example's text
// form is the project the opening and hand-over cases start from.
std::string Example() { return VORNAK_SOURCE_DIR "/examples/example.txt"; }

}  // namespace

// Qt Test runs each private slot as a case in declaration order; a slot ending in _data fills the
// rows that the slot of the same name is then run once for.
class AppTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void PromptBoxes_data();
  void PromptBoxes();
  void PromptChoiceList();
  void DamagedFileShowsTheErrorBoxAndOpensNothing();
  void OpenedProjectShowsItsTreeAndRecordFields();
  void SameFileOpensOnce();
  void ClosingTheLastWindowDisablesSave();
  void ClosingAsksWhetherToSave();
  void HandedOverFileName_data();
  void HandedOverFileName();
  void SecondInstanceHandsItsArgumentOver();
  void ARelativePathIsHandedOverAbsolute();
  void AStaleSocketDoesNotBlockTheStart();
  void AHandOverWaitsForTheOpenDialog();
  void AutoBackupWaitsAndReportsAFailureOnce();
  void SessionEndBacksUpAtOnce();
  void SigtermBacksUpThenEnds();
  void SettingsReadAndWriteBack();
  void RecentMenuSkipsMissingFiles();
  void ADamagedSystemLibraryIsNamed();
  void ScreenshotIsNotBlank();

 private:
  // Removed with the test object; it holds the saved project, its copies and the XDG folders set
  // in initTestCase.
  QTemporaryDir dir_;
  std::string gjw_;  // the example saved as a project file
};

// Runs once before any case.  Both XDG folders point into the temporary directory, so whatever the
// program writes under them stays out of the user's own files; the example is then written as a
// .GJW with its info.
void AppTest::initTestCase() {
  qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toUtf8());
  qputenv("XDG_STATE_HOME", dir_.filePath(QStringLiteral("state")).toUtf8());
  RegisterCalcClasses();
  TGjProjectFile file;
  LoadTextFile(Example(), file);
  gjw_ = dir_.filePath(QStringLiteral("example.GJW")).toStdString();
  WriteNewDocument(gjw_, file);
  WriteInfo(gjw_, file.GjProject().SysHead());
}

// ---- message boxes

void AppTest::PromptBoxes_data() {
  // The question column picks the MessageBoxPrompt call; the button is the StandardButton the
  // script presses, kept as an int for the data table.
  QTest::addColumn<int>("question");  // 0 Confirm, 1 AskYesNoCancel, 2 ShowError
  QTest::addColumn<int>("button");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("answer");
  QString product = QStringLiteral("Vornak 钢筋翻样");
  QTest::addRow("OK confirms") << 0 << int(QMessageBox::Ok) << product << "yes";
  QTest::addRow("Cancel refuses") << 0 << int(QMessageBox::Cancel) << product << "no";
  QTest::addRow("Yes") << 1 << int(QMessageBox::Yes) << product << "Yes";
  QTest::addRow("No") << 1 << int(QMessageBox::No) << product << "No";
  QTest::addRow("Cancel") << 1 << int(QMessageBox::Cancel) << product << "Cancel";
  // ShowError gives no answer, so got stays empty and is compared with the empty string.
  QTest::addRow("error title") << 2 << int(QMessageBox::Ok) << QStringLiteral("错误") << "";
}

void AppTest::PromptBoxes() {
  QFETCH(int, question);
  QFETCH(int, button);
  QFETCH(QString, title);
  QFETCH(QString, answer);
  MessageBoxPrompt prompt;
  DialogScript script;
  // The script is armed before the prompt runs, so the box it answers is the next one shown.
  script.Box(static_cast<QMessageBox::StandardButton>(button));
  QString got;
  if (question == 0) {
    got = prompt.Confirm("继续?") ? "yes" : "no";
  } else if (question == 1) {
    YesNoCancel a = prompt.AskYesNoCancel("将修改部分保存吗?");
    got = a == YesNoCancel::Yes ? "Yes" : a == YesNoCancel::No ? "No" : "Cancel";
  } else {
    prompt.ShowError("坏了");
  }
  QCOMPARE(got, answer);
  // Exactly one box must appear, titled with the product for the questions and "错误" for the error.
  QCOMPARE(script.Shown().size(), 1);
  QCOMPARE(script.Shown()[0].title, title);
}

// "请选择": the choices in a list; OK gives the one chosen, Cancel none.
void AppTest::PromptChoiceList() {
  MessageBoxPrompt prompt;
  for (bool ok : {true, false}) {
    // A zero-time single shot fires inside the modal dialog's own event loop, once Choose has
    // shown it; there it checks the title and the preset (index 1, "乙"), picks "丙" and accepts or
    // rejects.
    QTimer::singleShot(0, [ok] {
      auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      QCOMPARE(dialog->windowTitle(), QStringLiteral("请选择"));
      QCOMPARE(dialog->textValue(), QStringLiteral("乙"));  // the preset
      dialog->setTextValue(QStringLiteral("丙"));
      if (ok) dialog->accept();
      else dialog->reject();
    });
    const std::optional<int> chosen = prompt.Choose("请选择", {"甲", "乙", "丙"}, 1);
    // "丙" is index 2 of the choices, so OK gives 2 and Cancel nothing.
    QCOMPARE(chosen, ok ? std::optional<int>(2) : std::nullopt);
  }
  // No timer is armed for this call, so an empty list has to return nothing without showing a
  // dialog that would wait forever.
  QCOMPARE(prompt.Choose("请选择", {}, 0), std::nullopt);
}

// ---- opening

void AppTest::DamagedFileShowsTheErrorBoxAndOpensNothing() {
  std::string damaged = dir_.filePath(QStringLiteral("damaged.GJW")).toStdString();
  {
    std::ifstream in(gjw_, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream out(damaged, std::ios::binary);
    // Half the bytes make a truncated project file that the reader has to reject.
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));  // cut in half
  }
  TMainForm form{ProgramSettings{}};
  MessageBoxPrompt prompt(&form);
  PromptScope scope(prompt);
  DialogScript script;
  script.Box(QMessageBox::Ok);
  // The failed open returns null, shows one non-empty error box, opens no window, adds nothing to
  // the recent files and leaves neither the reading status nor the busy cursor behind.
  QVERIFY(form.OpenDocument(damaged) == nullptr);
  QCOMPARE(script.Shown().size(), 1);
  QCOMPARE(script.Shown()[0].title, QStringLiteral("错误"));
  QVERIFY(!script.Shown()[0].text.isEmpty());
  QVERIFY(form.ChildArea().subWindowList().isEmpty());
  QVERIFY(form.Session().Recent().Names().empty());
  QVERIFY(form.StatusText() != QStringLiteral("正读入..."));
  QVERIFY(!QApplication::overrideCursor());
}

void AppTest::OpenedProjectShowsItsTreeAndRecordFields() {
  TMainForm form{ProgramSettings{}};
  TfDef_Gjsj* window = form.OpenDocument(gjw_);
  QVERIFY(window);
  QTreeWidget& tree = *window->TreeView().TreeView();
  QCOMPARE(tree.topLevelItem(0)->text(0), QStringLiteral("综合楼"));
  QCOMPARE(tree.topLevelItem(0)->childCount(), 2);
  // A record's node makes it the current record.
  QTreeWidgetItem* record = tree.topLevelItem(0)->child(0)->child(0)->child(0)->child(0);
  tree.setCurrentItem(record);
  QVERIFY(window->CurrentRecord());
  QCOMPARE(window->CurrentRecord()->Srsm(), std::string("上部"));
  // Every level and the record show their badges.
  for (QTreeWidgetItem* node = tree.topLevelItem(0); node; node = node->childCount() ? node->child(0) : nullptr)
    QVERIFY2(!node->icon(0).isNull(), qPrintable(node->text(0)));
  // A successful open puts the file at the front of the recent list.
  QCOMPARE(form.Session().Recent().Names().front(), gjw_);
}

void AppTest::SameFileOpensOnce() {
  TMainForm form{ProgramSettings{}};
  TfDef_Gjsj* first = form.OpenDocument(gjw_);
  // The "./" spelling of the same path has to find the window already open rather than open a
  // second one.
  TfDef_Gjsj* again = form.OpenDocument(dir_.filePath(QStringLiteral("./example.GJW")).toStdString());
  QCOMPARE(again, first);
  QCOMPARE(form.ChildArea().subWindowList().size(), 1);
}

void AppTest::ClosingTheLastWindowDisablesSave() {
  TMainForm form{ProgramSettings{}};
  MessageBoxPrompt prompt(&form);
  PromptScope scope(prompt);
  QVERIFY(!form.Command("pI_Save")->isEnabled());
  form.OpenDocument(gjw_);
  QVERIFY(form.Command("pI_Save")->isEnabled());
  QVERIFY(form.Command("pI_Close")->isEnabled());
  DialogScript script;
  // Closing asks whether to save; No closes without saving so the area is left empty.
  script.Box(QMessageBox::No);
  form.ChildArea().closeAllSubWindows();
  // The command states are checked after an explicit UpdateMenuItems; with no project, Save, Close
  // and Password are all off.
  form.UpdateMenuItems();
  QVERIFY(!form.Command("pI_Save")->isEnabled());
  QVERIFY(!form.Command("pI_Close")->isEnabled());
  QVERIFY(!form.Command("pI_Password")->isEnabled());
}

// Closing always asks; Cancel keeps the window, No closes it unsaved.
void AppTest::ClosingAsksWhetherToSave() {
  TMainForm form{ProgramSettings{}};
  MessageBoxPrompt prompt(&form);
  PromptScope scope(prompt);
  TfDef_Gjsj* window = form.NewDocument();
  // The first new document is titled 新文件1.
  QCOMPARE(window->windowTitle(), QStringLiteral("新文件1"));
  DialogScript script;
  script.Box(QMessageBox::Cancel);
  form.ChildArea().closeAllSubWindows();
  // Only one question was asked, the save question for a project never saved.
  QCOMPARE(script.Texts(), QStringList{QString::fromUtf8(project_file_texts::kSaveNewQuestion.data())});
  // Cancel keeps the window's MDI frame shown.
  QVERIFY(!window->parentWidget()->isHidden());
  script.Box(QMessageBox::No);
  form.ChildArea().closeAllSubWindows();
  QVERIFY(script.AllAnswered());
  // After No, the session holds no project.
  QVERIFY(form.Session().Projects().empty());
  form.UpdateMenuItems();
  QVERIFY(!form.Command("pI_Save")->isEnabled());
}

// ---- single instance

void AppTest::HandedOverFileName_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("file");
  // The rows fix the rule: the name ends after .GJW, .gjw, .~JW or .GXW and what follows is
  // dropped; an extension inside a folder name does not end it; one at the first character, or
  // none at all, gives no name.
  QTest::addRow("plain") << "/p/a.GJW" << "/p/a.GJW";
  QTest::addRow("junk after the extension") << "/p/a.GJW\" x" << "/p/a.GJW";
  QTest::addRow("lower case") << "/p/a.gjw" << "/p/a.gjw";
  QTest::addRow("backup") << "/p/a.~JW" << "/p/a.~JW";
  QTest::addRow("cutting list") << "/p/b.GXW" << "/p/b.GXW";
  QTest::addRow("project first") << "/p/x.GXW/a.GJW" << "/p/x.GXW/a.GJW";
  QTest::addRow("at the first character only") << ".GJW" << "";
  QTest::addRow("none") << "/p/a.txt" << "";
  QTest::addRow("empty") << "" << "";
}

void AppTest::HandedOverFileName() {
  QFETCH(QString, text);
  QFETCH(QString, file);
  // No name is compared as the empty QString.
  std::optional<std::string> got = vornak::HandedOverFileName(text.toStdString());
  QCOMPARE(got ? QString::fromStdString(*got) : QString(), file);
}

void AppTest::SecondInstanceHandsItsArgumentOver() {
  // The process id in the channel keeps parallel test runs from meeting.
  QString channel = QStringLiteral("vornak-test-%1").arg(QCoreApplication::applicationPid());
  SingleInstance first(channel);
  QCOMPARE(first.Start(QString()), SingleInstance::Role::First);
  TMainForm form{ProgramSettings{}};
  connect(&first, &SingleInstance::received, &form, &TMainForm::ReceiveHandOver);
  SingleInstance::Role secondRole = SingleInstance::Role::First;
  // The second instance runs on its own thread because its Start waits on the first, which only
  // receives while QTRY_COMPARE spins the main event loop.
  std::thread second([&] {
    SingleInstance later(channel);
    secondRole = later.Start(QString::fromStdString(gjw_));
  });
  QTRY_COMPARE(form.ChildArea().subWindowList().size(), 1);
  second.join();
  // secondRole is read only after join, so the write from the other thread is finished.
  QCOMPARE(secondRole, SingleInstance::Role::HandedOver);
}

// The second start runs in the file's folder and names it without one; the
// running program, in another folder, still opens it.  A name that is not
// an existing file's full path is refused with a box.
void AppTest::ARelativePathIsHandedOverAbsolute() {
  QString channel = QStringLiteral("vornak-relative-%1").arg(QCoreApplication::applicationPid());
  SingleInstance first(channel);
  QCOMPARE(first.Start(QString()), SingleInstance::Role::First);
  QString received;
  connect(&first, &SingleInstance::received, this, [&received](const QString& text) { received = text; });
  const QString was = QDir::currentPath();
  const QFileInfo file(QString::fromStdString(gjw_));
  // The second start runs in the file's folder and names the file without it.
  QDir::setCurrent(file.absolutePath());
  std::thread second([&] { SingleInstance(channel).Start(file.fileName()); });
  QTRY_VERIFY(!received.isEmpty());
  second.join();
  // The current folder moves elsewhere before the comparison, so the absolute path received is the
  // sender's doing.
  QDir::setCurrent(QDir::tempPath());
  QCOMPARE(received, file.absoluteFilePath());

  TMainForm form{ProgramSettings{}};
  MessageBoxPrompt prompt(&form);
  PromptScope scope(prompt);
  DialogScript script;
  script.Box(QMessageBox::Ok);
  // With the current folder at the temporary path, the bare name is no existing file's full path
  // and is refused with one box naming it; the absolute path opens.
  form.ReceiveHandOver(file.fileName());
  form.ReceiveHandOver(received);
  // The previous folder comes back before the wait, so the cases that follow run where they
  // started.
  QDir::setCurrent(was);
  QTRY_COMPARE(form.ChildArea().subWindowList().size(), 1);
  QCOMPARE(script.Shown().size(), 1);
  QVERIFY(script.Shown()[0].text.contains(file.fileName()));
}

// A program that crashed left its socket behind: the next start listens.
void AppTest::AStaleSocketDoesNotBlockTheStart() {
  QString channel = QStringLiteral("vornak-stale-%1").arg(QCoreApplication::applicationPid());
  SingleInstance first(channel);
  // The server name is the socket's path in the file system.
  const QByteArray path = first.ServerName().toLocal8Bit();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path has to hold the path and its terminating zero, which the zeroed address already
  // holds.
  QVERIFY(static_cast<size_t>(path.size()) < sizeof(address.sun_path));
  std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
  const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
  QVERIFY(stale >= 0);
  QCOMPARE(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ::close(stale);  // bound, never listening: what a crash leaves
  // The closed socket leaves its file behind, as after a crash.
  QVERIFY(QFileInfo::exists(first.ServerName()));
  // Start still becomes the first instance and listens on that name.
  QCOMPARE(first.Start(QString()), SingleInstance::Role::First);
  QVERIFY(first.Listening());
}

// A file handed over while a question waits for its answer opens after it.
void AppTest::AHandOverWaitsForTheOpenDialog() {
  TMainForm form{ProgramSettings{}};
  MessageBoxPrompt prompt(&form);
  PromptScope scope(prompt);
  // -1 stays when the script callback never ran, which fails the comparison below.
  qsizetype openWhileAsking = -1;
  DialogScript script;
  // The callback runs while the About dialog is modal; the hand-over arrives then, and the window
  // count is taken before accepting.
  script.Dialog([&](QDialog& box) {
    form.ReceiveHandOver(QString::fromStdString(gjw_));
    openWhileAsking = form.ChildArea().subWindowList().size();
    box.accept();
  });
  form.Command("pI_About")->trigger();
  // No window opened during the question: the hand-over was deferred.
  QCOMPARE(openWhileAsking, 0);
  // Once the dialog is closed and events run, the deferred file opens.
  QTRY_COMPARE(form.ChildArea().subWindowList().size(), 1);
}

// The backup tick during a question saves after it; a backup that fails
// is named in the status line once, never in a box.
void AppTest::AutoBackupWaitsAndReportsAFailureOnce() {
  // A copy keeps the backup files away from the shared project; the old copy is removed first
  // since QFile::copy refuses an existing target.
  const QString copy = dir_.filePath(QStringLiteral("backup.GJW"));
  QFile::remove(copy);
  QVERIFY(QFile::copy(QString::fromStdString(gjw_), copy));
  TMainForm form{ProgramSettings{}};
  MessageBoxPrompt prompt(&form);
  PromptScope scope(prompt);
  TfDef_Gjsj* window = form.OpenDocument(copy.toStdString());
  QVERIFY(window);
  const std::filesystem::path backup = window->Opened().AutoBackupName();
  // Starts true, so a callback that never runs fails the check.
  bool savedDuringQuestion = true;
  DialogScript script;
  script.Dialog([&](QDialog& box) {
    form.AutoBackup();
    savedDuringQuestion = std::filesystem::exists(backup);
    box.accept();
  });
  form.Command("pI_About")->trigger();
  QVERIFY(!savedDuringQuestion);
  QTRY_VERIFY(std::filesystem::exists(backup));

  std::filesystem::remove(backup);
  // A folder at the backup's path makes writing the backup fail.
  std::filesystem::create_directory(backup);  // in the way of the backup file
  form.AutoBackup();
  const QString status = form.StatusText();
  QVERIFY(status.startsWith(QStringLiteral("自动备份失败: ")));
  // Clearing the status label lets a repeated report show up in the comparison that follows.
  form.findChild<QLabel*>(QStringLiteral("statusText"))->clear();
  form.AutoBackup();
  QCOMPARE(form.StatusText(), QString());  // the same failure is not repeated
  QCOMPARE(script.Shown().size(), 1);      // the question only, no error box
  std::filesystem::remove(backup);
}

// The session ends under a question: the backup cannot wait for the
// answer, since the program will not see it.
void AppTest::SessionEndBacksUpAtOnce() {
  const QString copy = dir_.filePath(QStringLiteral("ending.GJW"));
  QFile::remove(copy);
  QVERIFY(QFile::copy(QString::fromStdString(gjw_), copy));
  TMainForm form{ProgramSettings{}};
  MessageBoxPrompt prompt(&form);
  PromptScope scope(prompt);
  TfDef_Gjsj* window = form.OpenDocument(copy.toStdString());
  QVERIFY(window);
  TfDef_Gjsj* unnamed = form.NewDocument();
  // Both a named and an unnamed project have a backup path; old backups are removed so only this
  // run's count.
  const std::filesystem::path backups[] = {window->Opened().AutoBackupName(), unnamed->Opened().AutoBackupName()};
  for (const auto& backup : backups) std::filesystem::remove(backup);
  // Starts false, so both backups must exist while the question is still open.
  bool savedDuringQuestion = false;
  DialogScript script;
  script.Dialog([&](QDialog& box) {
    form.BackupBeforeSessionEnd();
    savedDuringQuestion = std::ranges::all_of(backups, [](const auto& b) { return std::filesystem::exists(b); });
    box.accept();
  });
  form.Command("pI_About")->trigger();
  QVERIFY(savedDuringQuestion);
  // Read back, the backup is the project.
  QVERIFY(LoadProjectFile(DiskFiles(), backups[0]) != nullptr);
  for (const auto& backup : backups) std::filesystem::remove(backup);
}

// SIGTERM reaches the event loop, the backup runs, then the end follows;
// the watch gone, the signal's disposition is what it was.
void AppTest::SigtermBacksUpThenEnds() {
  // The SIGTERM disposition is saved before the watch installs its own.
  struct sigaction before {};
  sigaction(SIGTERM, nullptr, &before);
  std::vector<std::string> steps;
  {
    // The first callback is the backup and the second the end; each records its step in order.
    SessionEndWatch watch([&] { steps.push_back("backup"); }, [&] { steps.push_back("end"); });
    QVERIFY(watch.WatchesSignal());
    // raise delivers the signal at once, but the steps run only once QTRY_COMPARE spins the event
    // loop.
    std::raise(SIGTERM);
    QTRY_COMPARE(steps.size(), size_t{2});
    QCOMPARE(steps, (std::vector<std::string>{"backup", "end"}));
  }
  // Read after the watch is destroyed and compared with the disposition saved before it.
  struct sigaction after {};
  sigaction(SIGTERM, nullptr, &after);
  QVERIFY(after.sa_handler == before.sa_handler);
}

// ---- settings

void AppTest::SettingsReadAndWriteBack() {
  // The text sets a backup interval of 1, print direction 0, no kept backups, a foreign key, one
  // alarm, recent files with an empty 文件4, and paper 9.
  IniFile ini = IniFile::FromText(
      "[系统参数]\n自动备份间隔=1\n打印文字方向=0\n保留备份文件=0\n其他=7\n"
      "[报警参数]\n最大直径=32.5\n"
      "[最近的文件]\n文件1=/a\n文件2=/b\n文件3=/c\n文件4=\n文件5=/e\n"
      "[图形页面]\n纸张=9\n");
  ProgramSettings settings;
  settings.Read(ini);
  // The interval written as 1 reads back as 3 and the direction 0 as -1; these expectations pin
  // the reader's mapping.
  QCOMPARE(settings.files.autoBackupMinutes, 3);
  QCOMPARE(settings.printDirection, -1);
  QCOMPARE(settings.files.keepBackup, false);
  QCOMPARE(settings.stirrupsApart, true);  // absent: the start value
  QCOMPARE(static_cast<double>(settings.alarms[2]), 32.5);
  // alarms[0] is absent from the text and keeps 50000.
  QCOMPARE(static_cast<double>(settings.alarms[0]), 50000.0);
  // The empty 文件4 is dropped and the others keep their order.
  QCOMPARE(settings.recent.Names(), (std::vector<std::string>{"/a", "/b", "/c", "/e"}));
  QCOMPARE(settings.slabPage.paperKind, uint8_t{9});
  // Add puts a name first; adding /c again moves it rather than repeating it, giving /c, /f, /a,
  // /b, /e.
  settings.recent.Add("/f");
  settings.recent.Add("/c");
  QCOMPARE(settings.recent.Names(), (std::vector<std::string>{"/c", "/f", "/a", "/b", "/e"}));
  settings.Write(ini);
  QCOMPARE(ini.ReadInteger("系统参数", "打印文字方向", 0), -1);
  QCOMPARE(ini.ReadInteger("系统参数", "自动备份间隔", 0), 3);
  QCOMPARE(ini.ReadString("系统参数", "其他", ""), std::string("7"));  // other keys stay
  // 32.5 is written as 32, ties going to the even integer.
  QCOMPARE(ini.ReadString("报警参数", "最大直径", ""), std::string("32"));  // half to even
  QCOMPARE(ini.ReadString("最近的文件", "文件1", ""), std::string("/c"));
  // Five names fill 文件1 to 文件5, so /e is the last.
  QCOMPARE(ini.ReadString("最近的文件", "文件5", ""), std::string("/e"));
  QCOMPARE(ini.ReadInteger("图形页面", "纸张", 0), 9);

  // The slab editors start from the page set-up read and leave theirs for
  // the settings written at exit.
  const SlabPageSettings kept = RememberedSlabPage();
  {
    // A form built from these settings seeds the shared slab page, and its Settings reflects later
    // changes to that page.
    TMainForm form(settings);
    QVERIFY(RememberedSlabPage() == settings.slabPage);
    RememberedSlabPage().pageZoom = 0.25L;
    QVERIFY(form.Settings().slabPage == RememberedSlabPage());
  }
  // The page saved before the form is put back, so later cases see the shared value unchanged.
  RememberedSlabPage() = kept;
}

void AppTest::RecentMenuSkipsMissingFiles() {
  ProgramSettings settings;
  // gone.GJW is never created, so its name is listed but not shown.
  settings.recent.Add(dir_.filePath(QStringLiteral("gone.GJW")).toStdString());
  settings.recent.Add(gjw_);
  // A "&" in a name is shown as it is; the item keeps the name.
  const QString ampersand = dir_.filePath(QStringLiteral("R&D.GJW"));
  QVERIFY(QFile::copy(QString::fromStdString(gjw_), ampersand));
  settings.recent.Add(ampersand.toStdString());
  TMainForm form(settings);
  QMenu* recent = form.findChild<QMenu*>(QStringLiteral("pI_Reopen"));
  QVERIFY(recent);
  // Of three names only the two existing files appear, newest first.  The "&1 " prefix is the
  // mnemonic; the "&" in the file name is doubled so Qt shows it and does not take it as one.
  QCOMPARE(recent->actions().size(), 2);
  QCOMPARE(recent->actions()[0]->text(), QStringLiteral("&1 ") + dir_.filePath(QStringLiteral("R&&D.GJW")));
  // The action's data keeps the path as added, with a single "&".
  QCOMPARE(recent->actions()[0]->data().toString(), ampersand);
  QCOMPARE(recent->actions()[1]->text(), QStringLiteral("&2 ") + QString::fromStdString(gjw_));
  // The missing file is hidden from the menu but stays in the settings.
  QCOMPARE(form.Settings().recent.Names().size(), size_t{3});  // still written back
}

// A "SysData.Bin" that cannot be read is named with its reason.
void AppTest::ADamagedSystemLibraryIsNamed() {
  TMainForm form{ProgramSettings{}};
  MessageBoxPrompt prompt(&form);
  PromptScope scope(prompt);
  DialogScript script;
  script.Box(QMessageBox::Ok);
  SystemLibrarySource read;
  read.fromResource = true;
  // The library came from the resource and names no file, so no box is shown.
  form.SystemLibraryLoaded(read);  // no file: nothing to say
  SystemLibrarySource damaged = read;
  damaged.file = "/home/u/.config/vornak/SysData.Bin";
  damaged.fileError = "压缩数据已损坏";
  // A damaged file gives one box holding both its path and the reader's reason.
  form.SystemLibraryLoaded(damaged);
  QCOMPARE(script.Shown().size(), 1);
  QVERIFY(script.Shown()[0].text.contains(QStringLiteral("/home/u/.config/vornak/SysData.Bin")));
  QVERIFY(script.Shown()[0].text.contains(QStringLiteral("压缩数据已损坏")));
}

// ---- the screenshot script

void AppTest::ScreenshotIsNotBlank() {
  // The case is skipped where xvfb-run is absent.
  if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty()) {
    QSKIP("xvfb-run is not installed (scripts/deps gui)");
  }
  QString picture = dir_.filePath(QStringLiteral("shot.png"));
  QProcess script;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The program under test is given to the script through VORNAK_PROGRAM.
  env.insert(QStringLiteral("VORNAK_PROGRAM"), QStringLiteral(VORNAK_PROGRAM));
  script.setProcessEnvironment(env);
  script.start(QStringLiteral(VORNAK_SOURCE_DIR "/scripts/screenshot"), {picture});
  // Waits up to two minutes; a timeout fails the case.
  QVERIFY(script.waitForFinished(120000));
  QCOMPARE(script.exitCode(), 0);
  QImage image(picture);
  QVERIFY(!image.isNull());
  QVERIFY(image.width() >= 640 && image.height() >= 400);
  // A real window: many colours, and text (dark pixels) in the tree.
  QSet<QRgb> colours;
  int dark = 0;
  // Every second pixel on both axes, a quarter of them, is sampled; a grey value below 80 counts
  // as dark, as text is.
  for (int y = 0; y < image.height(); y += 2) {
    for (int x = 0; x < image.width(); x += 2) {
      colours.insert(image.pixel(x, y));
      if (qGray(image.pixel(x, y)) < 80) ++dark;
    }
  }
  QVERIFY2(colours.size() > 20, "the picture has more than a few colours");
  QVERIFY2(dark > 500, "the picture shows text");
}

}  // namespace vornak

// QTEST_MAIN creates the QApplication and runs the slots; the moc include provides the Q_OBJECT
// code for a class defined in a .cpp.
QTEST_MAIN(vornak::AppTest)
#include "app_test.moc"
