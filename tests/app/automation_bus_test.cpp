// The automation interface on a session bus of its own (run under
// dbus-run-session), with the desktop program offscreen: a client drives
// the example through the five methods; refused calls answer their error
// and change nothing; waiting calls are bounded; without a bus or with the
// name taken the service says why.
#include <sys/stat.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <map>

#include "app/automation_service.h"
#include "app/desktop_workspace.h"
#include "app/main_form.h"
#include "app/project_window.h"
#include "automation/vornak_app.h"
#include "calc/calc_classes.h"
#include "library/library_state.h"
#include "persist/containers/rv_filer.h"
#include "persist/text/format.h"
#include "project/gj_project.h"
#include "project/system_library.h"

namespace vornak {
namespace {

// Bounds every wait in this test at 120 000 ms: each D-Bus reply, the command-line run and the
// QTRY loops that wait for calls.
constexpr int kCallTimeoutMs = 120000;

// A ".GJW" of the example with the header's password and version.
QString SaveExample(const QTemporaryDir& dir, const QString& name, const std::string& password = "",
                    const std::string& version = "7.2") {
  // The example is read from its text form and saved again as a binary project, so each call under
  // test opens a real ".GJW"; the refused-call rows pass "secret" or "8.0" to get a locked or
  // newer file.
  TGjProjectFile file;
  LoadTextFile(VORNAK_SOURCE_DIR "/examples/example.txt", file);
  file.GjProject().SysHead().SetPassword(password);
  file.GjProject().SysHead().SetDocVersion(version);
  const QString gjw = dir.filePath(name);
  WriteNewDocument(gjw.toStdString(), file);
  WriteInfo(gjw.toStdString(), file.GjProject().SysHead());
  return gjw;
}

// Bar weights by grade and diameter from the bar statistics of a
// "TGsDataItemPrj" text, as `vornak-cli calc` prints them ("C8\t71.226").
QStringList WeightsByGrade(const QString& text) {
  // The statistics run from this marker to the first "end>" after it, so rows outside the section
  // are not counted.
  const qsizetype start = text.indexOf(QStringLiteral("Gjtjb = vaSameList"));
  const qsizetype end = text.indexOf(QStringLiteral("end>"), start);
  // Keyed by (grade, diameter), so equal pairs are summed and the lines come out sorted by grade,
  // then diameter, as the command-line lines are compared in order.
  std::map<std::pair<int, int>, long double> byGrade;
  // A "ZL" row adds to the grade and diameter of the most recent "Gh" and "Zj" rows above it.
  int grade = 0;
  int diameter = 0;
  static const QRegularExpression line(QStringLiteral("^\\s*(Gh|Zj|ZL) = (\\S+)$"));
  // The project text separates its rows with "\r\n", as the "object: ...\r\n" prefixes checked
  // below show.
  for (const QString& row : text.mid(start, end - start).split(QStringLiteral("\r\n"))) {
    QRegularExpressionMatch match = line.match(row);
    if (!match.hasMatch()) continue;
    if (match.captured(1) == QStringLiteral("Gh")) grade = match.captured(2).toInt();
    else if (match.captured(1) == QStringLiteral("Zj")) diameter = match.captured(2).toInt();
    else byGrade[{grade, diameter}] += std::stold(match.captured(2).toStdString());
  }
  QStringList lines;
  for (const auto& [key, kg] : byGrade) {
    const char letter = "ABCDEFGH"[key.first - 1];
    // For example, Gh = 3, Zj = 80 and ZL rows of 50.1 and 21.126 give 'C', "%g" of 8.0 gives "8",
    // and the line is "C8\t71.226".
    lines << QStringLiteral("%1%2\t%3")
                 .arg(QChar::fromLatin1(letter))
                 .arg(QString::fromStdString(Format("%g", {static_cast<Extended>(key.second * 0.1L)})))
                 .arg(QString::fromStdString(Format("%.3f", {kg})));
  }
  return lines;
}

// The lines of `vornak-cli calc FILE` that give a grade's weight.
QStringList CliWeights(const QString& file) {
  QProcess cli;
  cli.start(QStringLiteral(VORNAK_CLI), {QStringLiteral("calc"), file});
  cli.waitForFinished(kCallTimeoutMs);
  QStringList lines;
  // Only lines shaped like those WeightsByGrade makes are kept, so the two lists can be compared
  // whole.
  static const QRegularExpression grade(QStringLiteral("^[A-Z][0-9.]+\t"));
  for (const QString& row : QString::fromUtf8(cli.readAllStandardOutput()).split(QLatin1Char('\n'))) {
    if (grade.match(row).hasMatch()) lines << row;
  }
  return lines;
}

}  // namespace

// init and cleanup give each test function a fresh main form, workspace, app and service, while
// the temporary directory and the saved example serve the whole run.
class AutomationBusTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void AClientDrivesTheExampleLikeTheCommandLine();
  void RefusedCallsAnswerTheirErrorAndChangeNothing_data();
  void RefusedCallsAnswerTheirErrorAndChangeNothing();
  void AtMost64CallsWaitForTheLibrary();
  void NoBusOrATakenNameIsReported();

 private:
  // Call blocks until the reply is there; Send returns the pending call at once, so several can be
  // outstanding.
  QDBusMessage Call(const QString& method, const QVariantList& arguments);
  QDBusPendingCall Send(const QString& method, const QVariantList& arguments);
  // Counts the MDI child windows; it is 0 when no form exists.
  int Windows() const { return form_ ? static_cast<int>(form_->ChildArea().subWindowList().size()) : 0; }

  QTemporaryDir dir_;
  QString example_;
  // Declared in dependency order: the workspace refers to the form, the app to the workspace, the
  // service to both.
  std::unique_ptr<TMainForm> form_;
  std::unique_ptr<DesktopWorkspace> workspace_;
  std::unique_ptr<TVornakApp> app_;
  std::unique_ptr<AutomationService> service_;
};

void AutomationBusTest::initTestCase() {
  // Every test needs the bus, so without one the whole test case is skipped.
  if (!QDBusConnection::sessionBus().isConnected())
    QSKIP("no session bus: run under dbus-run-session (package dbus)");
  // Settings and state the program writes go under the temporary directory.
  qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toUtf8());
  qputenv("XDG_STATE_HOME", dir_.filePath(QStringLiteral("state")).toUtf8());
  RegisterCalcClasses();
  LoadSystemLibrary();
  // Saved once, without a password and as version 7.2, and shared by every test.
  example_ = SaveExample(dir_, QStringLiteral("example.GJW"));
}

void AutomationBusTest::init() {
  form_ = std::make_unique<TMainForm>(ProgramSettings{});
  workspace_ = std::make_unique<DesktopWorkspace>(*form_);
  app_ = std::make_unique<TVornakApp>(*workspace_);
  service_ = std::make_unique<AutomationService>(*app_, *workspace_);
  // Start answers an empty optional on success and otherwise the reason, which QVERIFY2 prints.
  std::optional<QString> failure = service_->Start(QDBusConnection::sessionBus());
  QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
}

// The windows go with the main window, without a question: nothing is
// saved.
void AutomationBusTest::cleanup() {
  // Reverse of construction, so each object goes before those it refers to.
  service_.reset();
  app_.reset();
  workspace_.reset();
  form_.reset();
}

QDBusPendingCall AutomationBusTest::Send(const QString& method, const QVariantList& arguments) {
  // A separate named connection, made on the first Send and kept for the run, so the calls travel
  // over the bus to the service's registered name.
  static QDBusConnection client = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("client"));
  QDBusMessage message = QDBusMessage::createMethodCall(QLatin1String(kAutomationService), QLatin1String(kAutomationPath),
                                                        QLatin1String(kAutomationInterface), method);
  message.setArguments(arguments);
  return client.asyncCall(message, kCallTimeoutMs);
}

QDBusMessage AutomationBusTest::Call(const QString& method, const QVariantList& arguments) {
  QDBusPendingCall pending = Send(method, arguments);
  // QTRY_VERIFY_WITH_TIMEOUT spins the event loop, which lets the service in this same process
  // answer; the lambda gives its early return a void function to leave.
  [&] { QTRY_VERIFY_WITH_TIMEOUT(pending.isFinished(), kCallTimeoutMs); }();
  return pending.reply();
}

// Opens the example, renames its first floor, calculates it and reads it
// back: the weights are those of `vornak-cli calc`, the project text has
// the new floor name and no password.
void AutomationBusTest::AClientDrivesTheExampleLikeTheCommandLine() {
  QCOMPARE(Call(QStringLiteral("OpenDoc"), {example_}).type(), QDBusMessage::ReplyMessage);
  QCOMPARE(Windows(), 1);
  const QDBusMessage sysData = Call(QStringLiteral("GetSysData"), {example_});
  QCOMPARE(sysData.type(), QDBusMessage::ReplyMessage);
  QString floors = sysData.arguments().value(0).toString();
  QVERIFY(floors.startsWith(QStringLiteral("object: TSysIniData\r\n")));
  // Every quoted Chsm value is replaced; the check below reads only entry 0.
  floors.replace(QRegularExpression(QStringLiteral("Chsm = '[^']*'")), QStringLiteral("Chsm = '改名层'"));
  QCOMPARE(Call(QStringLiteral("SetCsbhk"), {example_, floors}).type(), QDBusMessage::ReplyMessage);
  // SetCsbhk changes the open window's project, which is then marked modified.
  TfDef_Gjsj* window = form_->ActiveProjectWindow();
  QVERIFY(window);
  QCOMPARE(QString::fromStdString(window->Project().SysData().Csbhk().Entry(0)->Chsm()), QStringLiteral("改名层"));
  QVERIFY(window->isWindowModified());

  const QDBusMessage calculated = Call(QStringLiteral("CalcDoc"), {example_});
  QCOMPARE(calculated.type(), QDBusMessage::ReplyMessage);
  const QString item = calculated.arguments().value(0).toString();
  QVERIFY(item.startsWith(QStringLiteral("object: TGsDataItemPrj\r\n")));
  QVERIFY(item.contains(QStringLiteral("FileName = '%1'").arg(example_)));
  const QStringList weights = WeightsByGrade(item);
  QVERIFY(!weights.isEmpty());
  // The command line calculates the saved file independently, so equal lines show that CalcDoc's
  // weights match it.
  QCOMPARE(weights, CliWeights(example_));
  QCOMPARE(Windows(), 1);

  // Set after opening, directly on the window's project; GetPrjData must still leave it out of the
  // text.
  window->Project().SysHead().SetPassword("secret");  // as set by its user meanwhile
  const QString project = Call(QStringLiteral("GetPrjData"), {example_}).arguments().value(0).toString();
  QVERIFY(project.startsWith(QStringLiteral("object: TGjProject\r\n")));
  QVERIFY(project.contains(QStringLiteral("改名层")));
  QVERIFY(!project.contains(QStringLiteral("secret")));
}

void AutomationBusTest::RefusedCallsAnswerTheirErrorAndChangeNothing_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("method");
  QTest::addColumn<QString>("data");
  QTest::addColumn<QString>("error");
  const QString fifo = dir_.filePath(QStringLiteral("pipe.GJW"));
  // The guard keeps mkfifo from failing on a pipe already made earlier in the run.
  if (!QFileInfo::exists(fifo)) QVERIFY(mkfifo(fifo.toLocal8Bit().constData(), 0600) == 0);
  // Each row is a file, the method called on it, the data passed only to SetCsbhk, and the
  // expected suffix of the error name.
  QTest::newRow("password") << SaveExample(dir_, QStringLiteral("locked.GJW"), "secret") << "CalcDoc" << ""
                            << "PasswordProtected";
  QTest::newRow("newer") << SaveExample(dir_, QStringLiteral("newer.GJW"), "", "8.0") << "OpenDoc" << ""
                         << "NewerVersion";
  // A named pipe with the project extension, not a regular file.
  QTest::newRow("fifo") << fifo << "GetPrjData" << "" << "NotAProjectFile";
  // The example itself, but with text whose root object is a project instead of floor data.
  QTest::newRow("root class") << example_ << "SetCsbhk" << "object: TGjProject\r\nend" << "WrongClass";
}

// The example is open meanwhile: a refused SetCsbhk leaves its floors.
void AutomationBusTest::RefusedCallsAnswerTheirErrorAndChangeNothing() {
  QFETCH(QString, file);
  QFETCH(QString, method);
  QFETCH(QString, data);
  QFETCH(QString, error);
  // init has just run, so this call opens the example; that is why one window is expected below
  // even when the refused file is another.
  const QString floorsBefore = Call(QStringLiteral("GetSysData"), {example_}).arguments().value(0).toString();
  QVariantList arguments{file};
  // Only SetCsbhk takes a second argument.
  if (method == QStringLiteral("SetCsbhk")) arguments << data;
  const QDBusMessage reply = Call(method, arguments);
  QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
  QCOMPARE(reply.errorName(), QStringLiteral("org.vornak.Vornak.Error.") + error);
  QVERIFY(!reply.errorMessage().isEmpty());
  QCOMPARE(Windows(), 1);
  QCOMPARE(Call(QStringLiteral("GetSysData"), {example_}).arguments().value(0).toString(), floorsBefore);
  QVERIFY(!form_->ActiveProjectWindow()->isWindowModified());
}

// While the system library loads, calls wait in order; the 65th is
// answered Busy at once and the 64 others once the library is there.
void AutomationBusTest::AtMost64CallsWaitForTheLibrary() {
  std::vector<QDBusPendingCall> waiting;
  {
    // While this scope lives the library counts as not ready, so GetSysData calls are queued
    // instead of answered.
    LibraryReadyScope loading(false);
    for (size_t i = 0; i < AutomationService::kMaxQueued; ++i)
      waiting.push_back(Send(QStringLiteral("GetSysData"), {example_}));
    // One more than kMaxQueued: it must be answered Busy at once, leaving the queue full.
    QDBusPendingCall extra = Send(QStringLiteral("GetSysData"), {example_});
    QTRY_VERIFY_WITH_TIMEOUT(extra.isFinished(), kCallTimeoutMs);
    QCOMPARE(extra.reply().errorName(), QStringLiteral("org.vornak.Vornak.Error.Busy"));
    QCOMPARE(service_->Queued(), AutomationService::kMaxQueued);
    // Three retry periods pass, and the queued calls still wait and open no window.
    QTest::qWait(3 * AutomationService::kRetryMs);
    for (const QDBusPendingCall& call : waiting) QVERIFY(!call.isFinished());
    QCOMPARE(Windows(), 0);
  }
  // With the scope ended, every queued call is answered; all ask for the same file, so one window
  // results.
  for (const QDBusPendingCall& call : waiting) {
    QTRY_VERIFY_WITH_TIMEOUT(call.isFinished(), kCallTimeoutMs);
    QCOMPARE(call.reply().type(), QDBusMessage::ReplyMessage);
  }
  QCOMPARE(Windows(), 1);
}

void AutomationBusTest::NoBusOrATakenNameIsReported() {
  // A second connection on the same bus, whose name the first service already holds, so Start must
  // report why it failed.
  QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("second"));
  AutomationService second(*app_, *workspace_);
  std::optional<QString> taken = second.Start(other);
  QVERIFY(taken);
  QVERIFY(!taken->isEmpty());
  // No bus listens at this address, so Start on this connection also gives a reason.
  QDBusConnection none =
      QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none"));
  QVERIFY(AutomationService(*app_, *workspace_).Start(none));
  // The first still serves.
  QCOMPARE(Call(QStringLiteral("GetSysData"), {example_}).type(), QDBusMessage::ReplyMessage);
}

}  // namespace vornak

// QTEST_MAIN creates the application object; the moc include is needed because the Q_OBJECT class
// lives in this .cpp.
QTEST_MAIN(vornak::AutomationBusTest)
#include "automation_bus_test.moc"
