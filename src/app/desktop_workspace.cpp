// The open projects of the desktop program as the automation sees them.
#include "app/desktop_workspace.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/main_form.h"
#include "app/project_window.h"
#include "automation/automation_prompt.h"
#include "library/library_state.h"
#include "project/project_session.h"

namespace vornak {

TGjProject* DesktopWorkspace::Find(const std::filesystem::path& file) {
  OpenProject* open = form_.Session().FindOpen(file);
  return open && form_.WindowOf(open->Project()) ? &open->Project() : nullptr;
}

// The window opens as by "打开"; what it would show in a box comes back as
// the error.
TGjProject& DesktopWorkspace::Open(const std::filesystem::path& file) {
  // The prompt is installed for the length of the scope, so any box that OpenDocument would show
  // is collected in it instead of being shown.
  AutomationPrompt prompt;
  PromptScope scope(prompt);
  TfDef_Gjsj* window = form_.OpenDocument(file.string());
  // When no window opens, the first collected message becomes the error; if nothing was collected,
  // the file path itself is the message.
  if (!window) throw Error(prompt.Errors().empty() ? file.string() : prompt.Errors().front());
  return window->Project();
}

const TCustomGjNodeItem* DesktopWorkspace::CalculateRoot(TGjProject& project) {
  TfDef_Gjsj* window = form_.WindowOf(project);
  // A project without a window gives null; otherwise the result is the root that the window's
  // whole-project calculation returns.
  return window ? window->CalculateWholeProject() : nullptr;
}

void DesktopWorkspace::ReplaceSysData(TGjProject& project, const TSysIniData& data) {
  if (TfDef_Gjsj* window = form_.WindowOf(project)) form_.ApplyProjectParameters(*window, data);
}

void DesktopWorkspace::MarkModified(TGjProject& project) {
  if (TfDef_Gjsj* window = form_.WindowOf(project)) window->setWindowModified(true);
}

void DesktopWorkspace::Show(TGjProject& project, WorkspaceShow how) {
  TfDef_Gjsj* window = form_.WindowOf(project);
  // Minimized minimizes the whole main form; any other value restores it if it was minimized, then
  // shows, raises and activates it.
  if (how == WorkspaceShow::Minimized) {
    form_.showMinimized();
  } else {
    if (form_.isMinimized()) form_.showNormal();
    form_.show();
    form_.raise();
    form_.activateWindow();
  }
  // The project's window sits inside an MDI sub-window. A minimized one is restored before it is
  // made active, so the project's child is in front even if the main form was just minimized.
  if (auto* child = window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr) {
    if (child->isMinimized()) child->showNormal();
    form_.ChildArea().setActiveSubWindow(child);
  }
}

bool DesktopWorkspace::Busy() const {
  // The workspace counts as busy while the library is not ready, while any modal widget is open,
  // or while the main form reports itself busy.
  return !IsLibraryReady() || QApplication::activeModalWidget() || form_.Busy();
}

}  // namespace vornak
