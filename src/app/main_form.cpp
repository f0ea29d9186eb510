// The main window: menus, status bar, child windows, recent files.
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
#include <QToolBar>

#include "app/app_texts.h"
#include "app/file_chooser.h"
#include "app/project_opener.h"
#include "app/project_window.h"
#include "app/single_instance.h"
#include "app/status_progress.h"
#include "calc/calc_classes.h"
#include "persist/errors.h"
#include "persist/file_containers.h"
#include "persist/format.h"
#include "persist/user_prompt.h"
#include "project/sysdata_store.h"

namespace vornak {
namespace {

using namespace app_texts;

QString ToQ(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The hourglass for a scope.
struct BusyCursor {
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

// The child windows still open: a closed one may wait for its deletion.
QList<QMdiSubWindow*> OpenChildren(const QMdiArea& area) {
  QList<QMdiSubWindow*> open;
  for (QMdiSubWindow* child : area.subWindowList()) {
    if (!child->isHidden()) open << child;
  }
  return open;
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error);
}

}  // namespace

TMainForm::TMainForm(ProgramSettings settings, QWidget* parent)
    : QMainWindow(parent), settings_(std::move(settings)), area_(new QMdiArea(this)) {
  setWindowTitle(ToQ(kProductName) + QStringLiteral(" ") + ToQ(kVersion));
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(area_);
  BuildMenus();
  BuildStatusBar();
  connect(area_, &QMdiArea::subWindowActivated, this, [this] { UpdateMenuItems(); });
  RebuildRecentMenu();
  UpdateMenuItems();
  resize(1024, 700);
}

TMainForm::~TMainForm() {
  if (CurrentProgressBar() == progress_) SetCurrentProgressBar(nullptr);
}

// ---- menus

void TMainForm::BuildMenus() {
  QMenu* menu = nullptr;
  for (const MenuCommand& entry : kMainMenu) {
    if (entry.name == kMenuTitle) {
      menu = menuBar()->addMenu(ToQ(entry.caption));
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
  } else if (command == kClose) {
    area_->closeActiveSubWindow();
  } else if (command == kSave && window) {
    SetStatus(kStatusSaving);
    if (window->Save()) settings_.recent.Add(window->FileName().string());
    SetStatus(kStatusDone);
    RebuildRecentMenu();
  } else if (command == kSaveAs && window) {
    if (window->SaveAs()) settings_.recent.Add(window->FileName().string());
    RebuildRecentMenu();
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
}

void TMainForm::UpdateMenuItems() {
  bool anyChild = !OpenChildren(*area_).isEmpty();
  for (std::string_view name : kChildCommands) Command(name)->setEnabled(anyChild);
}

// Items "&1 " to "&5 " for the recent files that still exist.
void TMainForm::RebuildRecentMenu() {
  recentMenu_->clear();
  int position = 0;
  for (const std::string& name : settings_.recent.Names()) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(name, error)) continue;
    QAction* item = recentMenu_->addAction(QStringLiteral("&%1 ").arg(++position) + QString::fromStdString(name));
    connect(item, &QAction::triggered, this, [this, name] { OpenDocument(name); });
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

QString TMainForm::StatusText() const { return statusText_->text(); }

// ---- child windows

TfDef_Gjsj* TMainForm::ActiveProjectWindow() const {
  QMdiSubWindow* active = area_->activeSubWindow();
  if (!active && !OpenChildren(*area_).isEmpty()) active = OpenChildren(*area_).last();
  return active ? qobject_cast<TfDef_Gjsj*>(active->widget()) : nullptr;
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
  for (QMdiSubWindow* child : OpenChildren(*area_)) {
    auto* window = qobject_cast<TfDef_Gjsj*>(child->widget());
    if (window && !window->IsNew() && SameFile(window->FileName(), fileName)) {
      area_->setActiveSubWindow(child);
      return window;
    }
  }
  SetStatus(kStatusReading);
  OpenedProject opened;
  try {
    BusyCursor busy;
    opened = OpenProjectFile(fileName);
  } catch (const std::exception& e) {
    SetStatus(kStatusDone);
    CurrentPrompt().ShowError(e.what());
    return nullptr;
  }
  // A project read from another form is saved as a project file, under a
  // name the user confirms.
  std::filesystem::path name = fileName;
  bool isNew = ContainerKindOfName(name) != ContainerKind::Compound;
  if (isNew) name.replace_extension(".GJW");
  else settings_.recent.Add(fileName);
  RebuildRecentMenu();
  SetStatus(kStatusDone);
  return AddProjectWindow(new TfDef_Gjsj(std::move(opened), name, isNew));
}

TfDef_Gjsj* TMainForm::NewDocument() {
  RegisterCalcClasses();
  OpenedProject created;
  created.file = std::make_unique<TGjProjectFile>();
  try {
    LoadProgramSysData(created.file->GjProject().SysData());
  } catch (const std::exception& e) {
    CurrentPrompt().ShowError(e.what());
  }
  std::string name = std::string(kNewFileName) + std::to_string(++newCount_) + ".GJW";
  return AddProjectWindow(new TfDef_Gjsj(std::move(created), name, true));
}

void TMainForm::ReceiveHandOver(const QString& text) {
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
  QApplication::processEvents();
  if (auto name = HandedOverFileName(text.toStdString())) OpenDocument(*name);
}

void TMainForm::closeEvent(QCloseEvent* event) {
  area_->closeAllSubWindows();
  if (!OpenChildren(*area_).isEmpty()) {
    event->ignore();
    return;
  }
  try {
    SaveProgramSettings(settings_);
  } catch (const std::exception& e) {
    CurrentPrompt().ShowError(e.what());
  }
  event->accept();
}

}  // namespace vornak
