// The main window: menus, status bar, child windows, recent files, the
// dialogs of the project lifecycle and its auto-backup timer.
#include "app/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include "app/app_texts.h"
#include "uikit/qt_text.h"
#include "app/dialogs/grid_definitions_dialog.h"
#include "app/file_chooser.h"
#include "app/password_dialog.h"
#include "app/project_window.h"
#include "uikit/window_state.h"
#include "app/single_instance.h"
#include "app/status_progress.h"
#include "calc/calc_classes.h"
#include "persist/text/format.h"
#include "persist/object/user_prompt.h"
#include "project/current_project.h"
#include "project/gj_project.h"

namespace vornak {
namespace {

using namespace app_texts;

// How often a hand-over waiting for a dialog to close looks again.
constexpr int kHandOverRetryMs = 200;


// The child windows still open: a closed one may wait for its deletion.
QList<QMdiSubWindow*> OpenChildren(const QMdiArea& area) {
  QList<QMdiSubWindow*> open;
  for (QMdiSubWindow* child : area.subWindowList()) {
    if (!child->isHidden()) open << child;
  }
  return open;
}

// The project window a child window shows, unless it has closed.
TfDef_Gjsj* ProjectWindowOf(const QMdiSubWindow* child) {
  auto* window = child ? qobject_cast<TfDef_Gjsj*>(child->widget()) : nullptr;
  return window && !window->Closed() ? window : nullptr;
}

ProjectSessionOptions SessionOptions(const FileSettings& settings) {
  ProjectSessionOptions options;
  options.settings = settings;
  return options;
}

}  // namespace

TMainForm::TMainForm(ProgramSettings settings, QWidget* parent)
    : QMainWindow(parent),
      settings_(std::move(settings)),
      session_(FileHooks(), SessionOptions(settings_.files)),
      area_(new QMdiArea(this)),
      autoBackupTimer_(new QTimer(this)) {
  RegisterCalcClasses();
  session_.Recent() = settings_.recent;
  setWindowTitle(ToQ(kProductName) + QStringLiteral(" ") + ToQ(kVersion));
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(area_);
  BuildMenus();
  BuildStatusBar();
  connect(area_, &QMdiArea::subWindowActivated, this, [this] { UpdateMenuItems(); });
  RebuildRecentMenu();
  UpdateMenuItems();
  autoBackupTimer_->setObjectName(QStringLiteral("autoBackupTimer"));
  connect(autoBackupTimer_, &QTimer::timeout, this, &TMainForm::AutoBackup);
  autoBackupTimer_->start(session_.Settings().AutoBackupMilliseconds());
  setObjectName(QStringLiteral("MainForm"));
  resize(1024, 700);
  RestoreWindowState(*this);
  // The active window's own command states show in "构件(&G)".
  connect(componentMenu_, &QMenu::aboutToShow, this, &TMainForm::RebuildComponentMenu);
}

TMainForm::~TMainForm() {
  // The windows let go of their projects before the session frees them.
  qDeleteAll(area_->subWindowList());
  if (CurrentProgressBar() == progress_) SetCurrentProgressBar(nullptr);
  if (busy_) QApplication::restoreOverrideCursor();
}

ProgramSettings TMainForm::Settings() {
  ProgramSettings current = settings_;
  current.files = session_.Settings();
  current.recent = session_.Recent();
  return current;
}

// The lifecycle's dialogs and status line.
ProjectFileHooks TMainForm::FileHooks() {
  ProjectFileHooks hooks;
  hooks.chooseSaveFile = [this](const SaveFileRequest& request) { return FileChooser(this).ChooseSave(request); };
  hooks.askPasswordChange = [this](bool hasPassword) { return PasswordDialog::Ask(hasPassword, this); };
  hooks.commitPendingEdits = [this](OpenProject& project) {
    if (TfDef_Gjsj* window = ProjectWindowOf(ChildOf(project))) window->CommitPendingEdits();
  };
  hooks.showStatus = [this](std::string_view text, bool busy) { ShowStatus(text, busy); };
  return hooks;
}

// ---- menus

void TMainForm::BuildMenus() {
  QMenu* menu = nullptr;
  for (const MenuCommand& entry : kMainMenu) {
    if (entry.name == kMenuTitle) {
      menu = menuBar()->addMenu(ToQ(entry.caption));
      if (entry.caption == kComponentMenuTitle) componentMenu_ = menu;
    } else if (entry.name == "-") {
      menu->addSeparator();
    } else if (entry.name == kReopen) {
      recentMenu_ = menu->addMenu(ToQ(entry.caption));
      recentMenu_->setObjectName(ToQ(entry.name));
    } else {
      QAction* action = menu->addAction(ToQ(entry.caption));
      action->setObjectName(ToQ(entry.name));
      std::string name(entry.name);
      connect(action, &QAction::triggered, this, [this, name] { Run(name); });
      commands_.emplace(name, action);
    }
  }
  Command(kNew)->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
  Command(kOpen)->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  Command(kSave)->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  Command(kNew)->setShortcut(QKeySequence::New);
  Command(kOpen)->setShortcut(QKeySequence::Open);
  Command(kSave)->setShortcut(QKeySequence::Save);
  basicBar_ = addToolBar(ToQ(kBasicBarTitle));
  for (std::string_view name : kBasicButtons) basicBar_->addAction(Command(name));
  QToolBar* operationBar = addToolBar(ToQ(kOperationBarTitle));
  for (std::string_view name : kOperationButtons) operationBar->addAction(Command(name));
  QAction* barToggle = Command(kBasicBar);
  barToggle->setCheckable(true);
  barToggle->setChecked(true);
}

QAction* TMainForm::Command(std::string_view name) const {
  auto found = commands_.find(name);
  return found == commands_.end() ? nullptr : found->second;
}

void TMainForm::Run(std::string_view command) {
  TfDef_Gjsj* window = ActiveProjectWindow();
  if (command == kNew) {
    NewDocument();
  } else if (command == kOpen) {
    if (auto name = FileChooser(this).ChooseOpen({})) OpenDocument(*name);
  } else if (command == kClose && window) {
    window->parentWidget()->close();
  } else if (command == kSave && window) {
    window->Save();
  } else if (command == kSaveAs && window) {
    window->SaveAs();
  } else if (command == kChangePassword && window) {
    window->ChangePassword();
  } else if (command == kCalculate && window) {
    window->Calculate();
  } else if (command == kGridDefinitions) {
    GridDefinitionsDialog::Edit(this);
  } else if (command == kExit) {
    close();
  } else if (command == kCascade) {
    area_->cascadeSubWindows();
  } else if (command == kTile) {
    area_->tileSubWindows();
  } else if (command == kMinimizeAll) {
    for (QMdiSubWindow* child : OpenChildren(*area_)) child->showMinimized();
  } else if (command == kBasicBar) {
    basicBar_->setVisible(Command(kBasicBar)->isChecked());
  } else if (command == kAbout) {
    CurrentPrompt().ShowMessage(Format(kAboutFormat, {std::string(kProductName), std::string(kVersion)}));
  }
  RebuildRecentMenu();  // opening and saving put files first
}

// "计算" of the main window, then the active project window's commands
// with the states that window gives them.
void TMainForm::RebuildComponentMenu() {
  componentMenu_->clear();
  TfDef_Gjsj* window = ActiveProjectWindow();
  if (!window) {
    componentMenu_->addAction(Command(kCalculate));
    return;
  }
  window->RefreshCommands();
  for (ProjectCommand id : kTreeMenu) {
    if (id == ProjectCommand::Count) componentMenu_->addSeparator();
    else componentMenu_->addAction(window->Action(id));
  }
}

void TMainForm::UpdateMenuItems() {
  bool anyChild = !OpenChildren(*area_).isEmpty();
  for (std::string_view name : kChildCommands) Command(name)->setEnabled(anyChild);
  TfDef_Gjsj* window = ActiveProjectWindow();
  if (window && GetCurrentProject() != &window->Project()) {
    SetCurrentProject(&window->Project());
    window->Project().ApplyBarNumberTable();
  }
}

// Items "&1 " to "&5 " for the recent files that still exist.
void TMainForm::RebuildRecentMenu() {
  recentMenu_->clear();
  int position = 0;
  for (const std::string& name : session_.Recent().Names()) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(name, error)) continue;
    QAction* item = recentMenu_->addAction(QStringLiteral("&%1 ").arg(++position) + QString::fromStdString(name));
    // Opened after the menu let go of the item: opening rebuilds this menu.
    connect(item, &QAction::triggered, this, [this, name] {
      QTimer::singleShot(0, this, [this, name] { OpenDocument(name); });
    });
  }
  recentMenu_->setEnabled(position > 0);
}

// ---- status

void TMainForm::BuildStatusBar() {
  statusText_ = new QLabel(this);
  statusText_->setMinimumWidth(120);
  progress_ = new StatusProgress(this);
  hintText_ = new QLabel(this);
  statusBar()->addWidget(statusText_);
  statusBar()->addWidget(progress_);
  statusBar()->addWidget(hintText_, 1);
  SetCurrentProgressBar(progress_);
}

void TMainForm::SetStatus(std::string_view text) {
  statusText_->setText(ToQ(text));
  if (statusText_->isVisible()) statusText_->repaint();
}

// The status text and the hourglass of a file being read or written.
void TMainForm::ShowStatus(std::string_view text, bool busy) {
  SetStatus(text);
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
  else QApplication::restoreOverrideCursor();
}

QString TMainForm::StatusText() const { return statusText_->text(); }

// ---- child windows

TfDef_Gjsj* TMainForm::ActiveProjectWindow() const {
  QList<QMdiSubWindow*> open = OpenChildren(*area_);
  QMdiSubWindow* active = area_->activeSubWindow();
  if (!open.contains(active)) active = open.isEmpty() ? nullptr : open.last();
  return ProjectWindowOf(active);
}

QMdiSubWindow* TMainForm::ChildOf(const OpenProject& project) const {
  for (QMdiSubWindow* child : OpenChildren(*area_)) {
    if (TfDef_Gjsj* window = ProjectWindowOf(child); window && window->Shows(project)) return child;
  }
  return nullptr;
}

TfDef_Gjsj* TMainForm::AddProjectWindow(TfDef_Gjsj* window) {
  QMdiSubWindow* child = area_->addSubWindow(window);
  connect(child, &QObject::destroyed, this, [this] { UpdateMenuItems(); }, Qt::QueuedConnection);
  child->resize(area_->size() * 0.9);
  child->show();
  area_->setActiveSubWindow(child);
  UpdateMenuItems();
  return window;
}

TfDef_Gjsj* TMainForm::OpenDocument(const std::string& fileName) {
  OpenResult opened = session_.OpenDocument(fileName);
  RebuildRecentMenu();
  switch (opened.outcome) {
    case OpenOutcome::Opened:
      return AddProjectWindow(new TfDef_Gjsj(session_, *opened.project));
    case OpenOutcome::AlreadyOpen:
      if (QMdiSubWindow* child = ChildOf(*opened.project)) {
        if (child->isMinimized()) child->showNormal();
        area_->setActiveSubWindow(child);
        return ProjectWindowOf(child);
      }
      return nullptr;
    case OpenOutcome::CuttingList:
      CurrentPrompt().ShowError(Format(kCannotOpenCuttingList, {fileName}));
      return nullptr;
    case OpenOutcome::NotAProject:
      CurrentPrompt().ShowError(std::string(project_file_texts::kWrongFileType));
      return nullptr;
    case OpenOutcome::Refused:  // the question or the password box said why
    case OpenOutcome::Failed:   // the session showed the error
      return nullptr;
  }
  return nullptr;
}

TfDef_Gjsj* TMainForm::NewDocument() { return AddProjectWindow(new TfDef_Gjsj(session_, session_.NewDocument())); }

void TMainForm::AutoBackup() {
  if (backingUp_) return;
  backingUp_ = true;
  session_.AutoBackup();
  backingUp_ = false;
}

// ---- hand-over and exit

void TMainForm::ReceiveHandOver(const QString& text) {
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
  QApplication::processEvents();
  if (auto name = HandedOverFileName(text.toStdString())) {
    handOvers_.push_back(*name);
    OpenHandOvers();
  }
}

// A question of the program is never interrupted by a file's own questions.
void TMainForm::OpenHandOvers() {
  if (QApplication::activeModalWidget()) {
    QTimer::singleShot(kHandOverRetryMs, this, &TMainForm::OpenHandOvers);
    return;
  }
  while (!handOvers_.empty()) {
    std::string name = handOvers_.front();
    handOvers_.pop_front();
    OpenDocument(name);
  }
}

void TMainForm::closeEvent(QCloseEvent* event) {
  for (QMdiSubWindow* child : OpenChildren(*area_)) {
    if (!child->close()) {
      event->ignore();
      return;
    }
  }
  SaveWindowState(*this);
  try {
    SaveProgramSettings(Settings());
  } catch (const std::exception& e) {
    CurrentPrompt().ShowError(e.what());
  }
  event->accept();
}

}  // namespace vornak
