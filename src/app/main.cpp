// vornak: the desktop program.  Usage: vornak [FILE]
//   FILE                 a project to open; handed to the running program
//                        when there is one, and this process ends
//   --screenshot PNG     opens FILE, writes a picture of the main window to
//                        PNG and ends (no hand-over, no settings written)
//   --scenario input DIR enters and calculates a column in a new project,
//                        writing a picture of each step into DIR, and ends
//   --no-automation      no automation interface on the session bus
#include <csignal>
#include <cstdio>
#include <optional>

#include <QApplication>
#include <QDBusConnection>
#include <QMdiSubWindow>
#include <QTimer>

#include "app/automation_service.h"
#include "app/desktop_workspace.h"
#include "app/dialogs/grid_definitions_dialog.h"
#include "app/dictionary_setup.h"
#include "app/gjsj_tree_view.h"
#include "app/input_scenario.h"
#include "app/layout_window.h"
#include "app/main_form.h"
#include "app/message_box_prompt.h"
#include "app/project_window.h"
#include "app/qt_translation.h"
#include "app/session_end.h"
#include "app/single_instance.h"
#include "automation/automation_texts.h"
#include "automation/vornak_app.h"
#include "calc/calc_classes.h"
#include "drawing/drawing_services.h"
#include "drawing/ui/qt_clipboard.h"
#include "drawing/ui/qt_printer.h"
#include "library/mb_set_space.h"
#include "persist/object/loading.h"
#include "persist/object/user_prompt.h"
#include "persist/text/format.h"
#include "project/gj_project.h"
#include "project/library_choice.h"
#include "project/system_library.h"
#include "reports/summary/gs_data_item.h"
#include "project/current_project.h"
#include "slab/slab_classes.h"
#include "slab/slab_editor_opener.h"
#include "slab/ui/slab_editor_window.h"

namespace {

struct Arguments {
  QString file;
  QString screenshot;
  QString scenario;  // the folder of the input scenario's pictures
  bool automation = true;
};

Arguments ParseArguments(const QStringList& list) {
  Arguments args;
  for (qsizetype i = 1; i < list.size(); ++i) {
    if (list[i] == QStringLiteral("--no-automation")) args.automation = false;
    else if (list[i] == QStringLiteral("--screenshot") && i + 1 < list.size()) args.screenshot = list[++i];
    else if (list[i] == QStringLiteral("--scenario") && i + 2 < list.size() && list[i + 1] == QStringLiteral("input"))
      args.scenario = list[i += 2];
    else if (args.file.isEmpty()) args.file = list[i];
  }
  return args;
}

// The picture of the main window with the project's tree opened out.
void TakeScreenshot(vornak::TMainForm& form, const QString& path) {
  if (vornak::TfDef_Gjsj* window = form.ActiveProjectWindow()) {
    window->TreeView().TreeView()->expandAll();
    if (auto* child = qobject_cast<QMdiSubWindow*>(window->parentWidget())) child->showMaximized();
  }
  QTimer::singleShot(300, &form, [&form, path] {
    bool saved = form.grab().save(path, "PNG");
    QApplication::exit(saved ? 0 : 1);
  });
}

}  // namespace

int main(int argc, char* argv[]) {
  // A write beyond the file-size limit then fails as a write error with its
  // message, instead of killing the program with a half-written file.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("vornak"));
  vornak::InstallQtTranslation(app);
  Arguments args = ParseArguments(QApplication::arguments());

  vornak::SingleInstance instance;
  const bool unattended = !args.screenshot.isEmpty() || !args.scenario.isEmpty();
  if (!unattended && instance.Start(args.file) != vornak::SingleInstance::Role::First) return 0;

  vornak::RegisterCalcClasses();
  vornak::RegisterSlabClasses();  // the graphic slab, kind 12
  vornak::RegisterSummaryClasses();  // summary trees read like any other document
  // The inspector offers neither a template's text nor a list's use.
  vornak::AddHiddenPropertyName("GjJsGs");
  vornak::AddHiddenPropertyName("FigureUsesType");
  // Property and class names show in Chinese; the user's own labels win.
  for (const std::string& problem : vornak::InstallStartUpDictionary()) std::fprintf(stderr, "%s\n", problem.c_str());
  // The inspector's "编辑字典" opens the dictionary on the current property.
  vornak::InstallInspectorDictionaryEditor();
  vornak::TMainForm form(vornak::LoadProgramSettings());
  vornak::MessageBoxPrompt prompt(&form);
  vornak::PromptScope promptScope(prompt);
  vornak::QtClipboard clipboard;
  vornak::ClipboardScope clipboardScope(clipboard);
  vornak::QtPrinter printer;
  vornak::PrinterScope printerScope(printer);
  // Wherever the program asks for a stirrup layout, "箍筋配筋管理" answers.
  vornak::SetLayoutChooser([&form](vornak::TGjCustomProject& project, const std::string& current) {
    return vornak::TfDef_GjPj::Choose(project, current, &form);
  });
  // A set template's double click manages its beam's spans.
  vornak::SetSetManagerOpener([&form](vornak::TDataList& spans) {
    QWidget* parent = QApplication::activeWindow() ? QApplication::activeWindow() : &form;
    vornak::TfDef_GjPj::ManageSpans(spans, parent);
  });
  // A graphic slab's sheet is edited in "钢筋图形计算法".
  vornak::SetSlabEditorOpener([&form](vornak::TGjsjElement_BanLr& element) {
    QWidget* parent = QApplication::activeWindow() ? QApplication::activeWindow() : &form;
    vornak::TfDef_ban::EditElement(element, vornak::GetCurrentProject(), parent, nullptr);
  });
  QObject::connect(&instance, &vornak::SingleInstance::received, &form, &vornak::TMainForm::ReceiveHandOver);
  // Logout and SIGTERM: every open project's ".$$$" first.
  vornak::SessionEndWatch sessionEnd([&form] { form.BackupBeforeSessionEnd(); });
  // Other programs drive this one on the session bus; without a bus (or with
  // the name taken) the program runs on without.
  vornak::DesktopWorkspace workspace(form);
  vornak::TVornakApp automation(workspace);
  vornak::AutomationService service(automation, workspace);
  if (args.automation && !unattended) {
    if (std::optional<QString> failure = service.Start(QDBusConnection::sessionBus())) {
      std::fprintf(stderr, "%s\n",
                   vornak::Format(vornak::automation_texts::kNoAutomation, {failure->toStdString()}).c_str());
    }
  }

  form.show();
  // Once the window is up: the system library, then the file named on the
  // command line.
  QTimer::singleShot(0, &form, [&form, args] {
    form.SystemLibraryLoaded(vornak::LoadSystemLibrary());
    // A definitions file that cannot be read leaves the list empty; "定义参数
    // 表格" then builds one from the templates.
    vornak::LoadStartUpGridDefinitions();
    if (!args.file.isEmpty()) form.OpenDocument(args.file.toStdString());
    if (!args.screenshot.isEmpty()) TakeScreenshot(form, args.screenshot);
    if (!args.scenario.isEmpty()) vornak::RunInputScenario(form, args.scenario);
  });
  return QApplication::exec();
}
