// TMainForm: the main window.  It holds one child window per open project,
// routes the menu commands to the active one, shows the status texts and
// the process-wide progress bar, keeps the recent-file menu and the
// program settings, and opens what a later instance hands over.
#pragma once

#include <QMainWindow>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "app/program_settings.h"

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;

namespace vornak {

class StatusProgress;
class TfDef_Gjsj;

class TMainForm : public QMainWindow {
  Q_OBJECT
 public:
  // settings: read at start; written back when the window closes.
  explicit TMainForm(ProgramSettings settings, QWidget* parent = nullptr);
  ~TMainForm() override;

  const ProgramSettings& Settings() const { return settings_; }
  // The action of a menu command by name ("pI_Save"), or null.
  QAction* Command(std::string_view name) const;
  QMdiArea& ChildArea() const { return *area_; }
  TfDef_Gjsj* ActiveProjectWindow() const;
  QString StatusText() const;

  // Opens a project file in a new child window (or activates the window
  // that has it already).  A file that cannot be read shows the error box
  // and opens nothing; returns the window or null.
  TfDef_Gjsj* OpenDocument(const std::string& fileName);
  // A new project with the program's system data, named "新文件" + n.
  TfDef_Gjsj* NewDocument();
  // What a later instance handed over: the program comes to the front and
  // opens the file the text names.
  void ReceiveHandOver(const QString& text);
  // Enables the commands that need a child window; called on every change
  // of the active window.
  void UpdateMenuItems();

 protected:
  // Closes every child window (each may refuse) and writes the settings.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void BuildStatusBar();
  void RebuildRecentMenu();
  void Run(std::string_view command);
  void SetStatus(std::string_view text);
  TfDef_Gjsj* AddProjectWindow(TfDef_Gjsj* window);

  ProgramSettings settings_;
  QMdiArea* area_;
  QMenu* recentMenu_ = nullptr;
  QToolBar* basicBar_ = nullptr;
  QLabel* statusText_;
  QLabel* hintText_;
  StatusProgress* progress_;
  std::map<std::string, QAction*, std::less<>> commands_;
  int newCount_ = 0;
};

}  // namespace vornak
