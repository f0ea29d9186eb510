// TMainForm: the main window.  It owns the session of open projects and
// holds one child window per project, routes the menu commands to the
// active one, shows the lifecycle's questions as dialogs, the status texts
// and the process-wide progress bar, keeps the recent-file menu, the
// auto-backup timer and the program settings, and opens what a later
// instance hands over.
#pragma once

#include <QMainWindow>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/program_settings.h"
#include "persist/object/undo_stack.h"
#include "project/project_session.h"
#include "shell/main_commands.h"
#include "uikit/command_actions.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QSpinBox;
class QTimer;
class QToolBar;

namespace vornak {

class StatusProgress;
struct SystemLibrarySource;
class TfDef_Gjsj;
class TGjProject;
class TSysIniData;
class CuttingListWindow;

class TMainForm : public QMainWindow {
  Q_OBJECT
 public:
  // settings: read at start; the file settings and recent files go to the
  // session; all are written back when the window closes.
  explicit TMainForm(ProgramSettings settings, QWidget* parent = nullptr);
  ~TMainForm() override;

  // The settings as they are now, the session's included.
  ProgramSettings Settings();
  ProjectSession& Session() { return session_; }
  // The action of a menu command by name ("pI_Save"), or null.
  QAction* Command(std::string_view name) const;
  QAction* Action(MainCommand command) const { return (*actions_)[command]; }
  MainWindowState State() const;
  // Applies the commands' states (after every command and change of window).
  void RefreshCommands();
  void Run(MainCommand command);
  // The hint of the command under the pointer.
  QString HintText() const;

  // "工程参数" on the active project window: the dialog on a copy of the
  // project's system data; on OK the copy replaces it as one undo step.
  // page: the dialog's page to show first.  True when applied.
  bool EditProjectParameters(int page = 0);
  // The dialog's OK: data replace the window's project's system data as one
  // undo step; the records they outdate need calculation; the views follow.
  void ApplyProjectParameters(TfDef_Gjsj& window, const TSysIniData& data);
  // Restores the project's system data from before the last change.
  bool UndoProjectParameters();
  // "系统参数": the program's default system data, saved on OK.
  bool EditSystemParameters();
  // "图库管理" on a library of the active project (mode 0 rebar figures, 1
  // component templates, 2 stirrup figures); true when it changed.
  bool EditProjectLibrary(int mode);
  // "图库管理" on the system library's collection of the mode; a changed
  // library is saved to the user's "SysData.Bin" after asking.  True when
  // the library changed.
  bool EditSystemLibrary(int mode);
  // "系统配置" and "设置报警值": the settings, applied and saved on OK.
  bool EditSettings();
  bool EditAlarms();
  QMdiArea& ChildArea() const { return *area_; }
  TfDef_Gjsj* ActiveProjectWindow() const;
  // The open window that shows project, or null.
  TfDef_Gjsj* WindowOf(const TGjProject& project) const;
  // A file is being read or written (the hourglass shows).
  bool Busy() const { return busy_; }
  // The active child window when it shows a cutting list, else null.
  CuttingListWindow* ActiveCuttingList() const;
  QString StatusText() const;
  // Its period is the setting "自动备份间隔"; each tick runs AutoBackup.
  QTimer& AutoBackupTimer() const { return *autoBackupTimer_; }

  // Opens a file through the session (its questions as dialogs) in a new
  // child window, or brings the window that has it already to the front.
  // Returns that window, or null when nothing opened: a refusal, a file
  // that could not be read, another kind of file (after an error box).
  TfDef_Gjsj* OpenDocument(const std::string& fileName);
  // A cutting list (".GXW", ".~XW") in a new child window; null (after an
  // error box, "文件类型不对！" for a file that holds no cutting list) when
  // nothing opened.  OpenDocument opens these too.
  CuttingListWindow* OpenCuttingList(const std::string& fileName);
  // Shows a cutting-list window as a child window (and the ones it opens).
  CuttingListWindow* AddCuttingListWindow(CuttingListWindow* window);
  // A new project "新文件" + n with the program's system data.
  TfDef_Gjsj* NewDocument();
  // "多工程汇总": the project files calculated (in memory: their files
  // and windows stay as they are) and summed; their records, split over
  // identical floors, go into a new project window, which is returned.  A
  // file that cannot be opened or calculated is named, with the others
  // that failed, in one error box; then no window opens (null).
  TfDef_Gjsj* SummarizeProjects(const std::vector<std::string>& files);
  // What a later instance handed over: the program comes to the front and
  // opens the file the text names once no dialog waits for an answer.
  void ReceiveHandOver(const QString& text);
  // Enables the commands that need a child window and makes the active
  // window's project current; called on every change of the active window.
  void UpdateMenuItems();
  // Saves every open project to its ".$$$" (the timer's tick).
  void AutoBackup();
  // The session ends (logout, SIGTERM): the same backup at once, without
  // waiting for a question or a calculation, since the program will not
  // see them end.  A failure is written on stderr as well as shown.
  void BackupBeforeSessionEnd();
  // "报表翻页": the page box of the tool bar (1 .. page count of the table
  // shown, 0 .. 0 without one).
  QSpinBox& ReportPageBox() const { return *reportPage_; }
  // After the system library loaded: a "SysData.Bin" that could not be read
  // is named with its error (the shipped library serves instead; the file
  // is left as it is).
  void SystemLibraryLoaded(const SystemLibrarySource& source);
  // "&H 帮助": the user guide shipped with the program in the desktop's
  // browser; false (after an error box) when it is missing.
  bool OpenHelp();

 protected:
  // Closes every child window through the session (the first that stays
  // open stops the exit) and writes the settings.
  void closeEvent(QCloseEvent* event) override;
  // A status tip goes to the hint panel, keeping the status text shown.
  bool event(QEvent* event) override;

 private:
  ProjectFileHooks FileHooks();
  void BuildMenus();
  void FillMenu(QMenu& menu, const MenuLayout& layout);
  void BuildStatusBar();
  void RebuildRecentMenu();
  void RunPrintCommand(MainCommand command);
  // "多工程汇总": the files chosen, then SummarizeProjects.
  void RunSummary();
  // The settings that live outside this window: alarm limits, report
  // switches, colours, the timer.
  void ApplySettings();
  void StartCalculator();
  // Fit, 1:1, rectangle zoom and scroll tool on the active page's view.
  void RunViewCommand(MainCommand command);
  void SyncReportPage();
  void SetStatus(std::string_view text);
  void ShowStatus(std::string_view text, bool busy);
  void OpenHandOvers();
  TfDef_Gjsj* AddProjectWindow(TfDef_Gjsj* window);
  QMdiSubWindow* ChildOf(const OpenProject& project) const;

  ProgramSettings settings_;  // its files and recent are the session's from the start
  ProjectSession session_;
  QMdiArea* area_;
  std::unique_ptr<CommandActions<MainCommand, kMainCommands.size()>> actions_;
  QMenu* recentMenu_ = nullptr;
  QToolBar* basicBar_ = nullptr;
  QToolBar* operationBar_ = nullptr;
  QSpinBox* reportPage_ = nullptr;
  // Per open project, the system data before each 工程参数 change.
  std::map<const OpenProject*, TUndoStack> parameterUndo_;
  QString calculator_;  // the desktop calculator found on the path, if any
  QLabel* statusText_;
  QLabel* hintText_;
  StatusProgress* progress_;
  QTimer* autoBackupTimer_;
  std::deque<std::string> handOvers_;  // files handed over, not yet opened
  bool busy_ = false;                  // the hourglass is shown
  bool backingUp_ = false;             // an auto-backup runs
  bool backupWaiting_ = false;         // a tick waits for a question or a calculation
  std::set<std::string> backupErrors_; // the backup errors shown so far
};

}  // namespace vornak
