// The main window: menus, status bar, child windows, recent files, the
// dialogs of the project lifecycle and its auto-backup timer.
#include "app/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QProcess>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <cstdio>

#include "app/app_texts.h"
#include "app/cutting_list_window.h"
#include "calc/cutting_list_file.h"
#include "project/file_layer.h"
#include "project/project_file_io.h"
#include "uikit/qt_text.h"
#include "app/dialogs/dictionary_dialog.h"
#include "app/dialogs/grid_definitions_dialog.h"
#include "app/dialogs/help_window.h"
#include "app/dialogs/library_editor_dialog.h"
#include "app/file_chooser.h"
#include "app/dialogs/settings_dialogs.h"
#include "app/dialogs/sys_data_dialog.h"
#include "app/password_dialog.h"
#include "app/project_window.h"
#include "cutting/ui/cut_plan_page.h"
#include "drawing/drawing_services.h"
#include "drawing/ui/qt_printer.h"
#include "project/sysdata_store.h"
#include "reports/tables/rebar_tables.h"
#include "reports/ui/report_window.h"
#include "slab/ui/slab_editor_window.h"
#include "uikit/window_state.h"
#include "app/single_instance.h"
#include "app/status_progress.h"
#include "calc/calc_classes.h"
#include "calc/calc_state.h"
#include "library/color_config.h"
#include "library/library_state.h"
#include "library/library_texts.h"
#include "library/tk_collections.h"
#include "library/tk_list_doc.h"
#include "persist/text/format.h"
#include "persist/object/user_prompt.h"
#include "project/current_project.h"
#include "project/gj_project.h"
#include "project/record_results.h"
#include "project/settings_paths.h"
#include "project/system_library.h"
#include "shell/slab_results_switch.h"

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

QString FindCalculator() {
  for (std::string_view name : kCalculators) {
    QString path = QStandardPaths::findExecutable(ToQ(name));
    if (!path.isEmpty()) return path;
  }
  return {};
}

// Minimised windows in a row along the bottom edge, left to right.
void ArrangeMinimized(QMdiArea& area) {
  int x = 0;
  for (QMdiSubWindow* child : OpenChildren(area)) {
    if (!child->isMinimized()) continue;
    child->move(x, area.viewport()->height() - child->height());
    x += child->width();
  }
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
  // The slab editors keep their page set-up there from now on.
  RememberedSlabPage() = settings_.slabPage;
  calculator_ = FindCalculator();
  setWindowTitle(ToQ(kProductName) + QStringLiteral(" ") + ToQ(kVersion));
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(area_);
  BuildMenus();
  BuildStatusBar();
  connect(area_, &QMdiArea::subWindowActivated, this, [this] { UpdateMenuItems(); });
  RebuildRecentMenu();
  autoBackupTimer_->setObjectName(QStringLiteral("autoBackupTimer"));
  connect(autoBackupTimer_, &QTimer::timeout, this, &TMainForm::AutoBackup);
  ApplySettings();
  UpdateMenuItems();
  setObjectName(QStringLiteral("MainForm"));
  resize(1024, 700);
  RestoreWindowState(*this);
}

TMainForm::~TMainForm() {
  // The windows let go of their projects before the session frees them,
  // no longer telling this window of their pages and commands.
  for (QMdiSubWindow* child : area_->subWindowList()) {
    if (QWidget* window = child->widget()) {
      window->disconnect(this);
      for (ReportWindow* page : window->findChildren<ReportWindow*>()) page->disconnect(this);
    }
  }
  qDeleteAll(area_->subWindowList());
  if (CurrentProgressBar() == progress_) SetCurrentProgressBar(nullptr);
  if (busy_) QApplication::restoreOverrideCursor();
}

ProgramSettings TMainForm::Settings() {
  ProgramSettings current = settings_;
  current.files = session_.Settings();
  current.recent = session_.Recent();
  current.slabPage = RememberedSlabPage();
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
  actions_ = std::make_unique<CommandActions<MainCommand, kMainCommands.size()>>(
      kMainCommands, *this, [this](MainCommand command) { Run(command); });
  for (QAction* action : actions_->All()) action->setShortcutContext(Qt::WindowShortcut);
  recentMenu_ = new QMenu(this);
  recentMenu_->setObjectName(QStringLiteral("pI_Reopen"));
  Action(MainCommand::Reopen)->setMenu(recentMenu_);
  Action(MainCommand::New)->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
  Action(MainCommand::Open)->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  Action(MainCommand::Save)->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  Action(MainCommand::Print)->setIcon(QIcon::fromTheme(QStringLiteral("document-print")));
  // A button shows its caption without the mnemonic's letter.
  for (size_t i = 0; i < kMainCommands.size(); ++i)
    actions_->All()[i]->setIconText(ToQ(ButtonText(kMainCommands[i].caption)));
  Action(MainCommand::ProjectParams)->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  Action(MainCommand::Calculate)->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
  basicBar_ = addToolBar(ToQ(kBasicBarTitle));
  addToolBarBreak();  // the view buttons and the page box need the width
  operationBar_ = addToolBar(ToQ(kOperationBarTitle));
  for (const MenuLayout& layout : kMenuBar) {
    QMenu* menu = menuBar()->addMenu(ToQ(layout.title));
    FillMenu(*menu, layout);
    // The project window's commands come and go with it.
    connect(menu, &QMenu::aboutToShow, this, [this, menu, &layout] { FillMenu(*menu, layout); });
  }
  basicBar_->setObjectName(QStringLiteral("basicBar"));
  for (MainCommand id : kBasicButtons) basicBar_->addAction(Action(id));
  operationBar_->setObjectName(QStringLiteral("operationBar"));
  for (MainCommand id : kOperationButtons) operationBar_->addAction(Action(id));
  reportPage_ = new QSpinBox(this);
  reportPage_->setObjectName(QStringLiteral("reportPage"));
  reportPage_->setToolTip(ToQ(kReportPageTip));
  reportPage_->setStatusTip(ToQ(Row(MainCommand::ReportPage).hint));
  reportPage_->setRange(0, 0);
  operationBar_->addWidget(reportPage_);
  connect(reportPage_, &QSpinBox::valueChanged, this, [this](int page) {
    TfDef_Gjsj* window = ActiveProjectWindow();
    if (ReportWindow* table = window ? window->ShownTable() : nullptr; table && page > 0) table->ShowPage(page);
  });
}

void TMainForm::FillMenu(QMenu& menu, const MenuLayout& layout) {
  RefreshCommands();
  menu.clear();
  TfDef_Gjsj* window = ActiveProjectWindow();
  if (window) window->RefreshCommands();
  bool pendingSeparator = false;
  for (size_t i = 0; i < layout.count; ++i) {
    const MenuItem& item = layout.items[i];
    QAction* action = nullptr;
    if (const auto* main = std::get_if<MainCommand>(&item)) action = Action(*main);
    else if (const auto* project = std::get_if<ProjectCommand>(&item); project && window)
      action = window->Action(*project);
    if (std::holds_alternative<Separator>(item)) {
      pendingSeparator = !menu.isEmpty();
    } else if (action && action->isVisible()) {
      if (pendingSeparator) menu.addSeparator();
      pendingSeparator = false;
      menu.addAction(action);
    }
  }
}

QAction* TMainForm::Command(std::string_view name) const {
  for (QAction* action : actions_->All()) {
    if (action->objectName() == ToQ(name)) return action;
  }
  return nullptr;
}

MainWindowState TMainForm::State() const {
  MainWindowState state;
  TfDef_Gjsj* window = ActiveProjectWindow();
  state.activeKind = window ? kProjectWindow : ActiveCuttingList() ? kCuttingListWindow : kNoWindow;
  state.basicBarShown = !basicBar_->isHidden();
  state.operationBarShown = !operationBar_->isHidden();
  if (window) {
    state.showGjLong = window->Project().SysData().ShowGjLong();
    state.showCshLong = window->Project().SysData().ShowCshLong();
    auto undo = parameterUndo_.find(&window->Opened());
    state.canUndoParams = undo != parameterUndo_.end() && undo->second.UndoCount() > 0;
    ReportWindow* table = window->ShownTable();
    state.tableShown = table != nullptr;
    state.reportPages = table ? table->View().PageCount() : 0;
    if (TCustomGraphicView* view = window->PageView()) state.zoom = static_cast<double>(view->Zoom());
  }
  state.showSlabResults = ShowSlabResults();
  state.recentFiles = recentMenu_ && !recentMenu_->isEmpty();
  state.calculatorFound = !calculator_.isEmpty();
  return state;
}

void TMainForm::RefreshCommands() {
  const MainWindowState state = State();
  actions_->Apply(Evaluate(state));
  if (state.zoom > 0) Action(MainCommand::ZoomInfo)->setText(ToQ(ZoomCaption(state.zoom)));
  SyncReportPage();
}

// The page box follows the table shown: its page, 1 .. its page count.
void TMainForm::SyncReportPage() {
  if (!reportPage_) return;
  TfDef_Gjsj* window = ActiveProjectWindow();
  ReportWindow* table = window ? window->ShownTable() : nullptr;
  const int count = table ? table->View().PageCount() : 0;
  QSignalBlocker quiet(reportPage_);
  reportPage_->setRange(count > 0 ? 1 : 0, count);
  reportPage_->setValue(table ? table->View().CurrentPage() : 0);
  reportPage_->setEnabled(count > 0);
}

void TMainForm::Run(MainCommand command) {
  if (!Evaluate(State())[static_cast<size_t>(command)].enabled) return;
  TfDef_Gjsj* window = ActiveProjectWindow();
  if (CuttingListWindow* list = window ? nullptr : ActiveCuttingList()) {
    switch (command) {
      case MainCommand::Close: list->parentWidget()->close(); return;
      case MainCommand::Save: list->Save(); return;
      case MainCommand::SaveAs: list->SaveAs(); return;
      case MainCommand::Calculate: list->Calculate(); return;
      default: break;
    }
  }
  switch (command) {
    case MainCommand::New: NewDocument(); break;
    case MainCommand::Open:
      if (auto name = FileChooser(this).ChooseOpen({})) OpenDocument(*name);
      break;
    case MainCommand::Reopen: break;  // its submenu
    case MainCommand::Close:
      if (window) window->parentWidget()->close();
      break;
    case MainCommand::Save: window->Save(); break;
    case MainCommand::SaveAs: window->SaveAs(); break;
    case MainCommand::Password: window->ChangePassword(); break;
    case MainCommand::Print:
    case MainCommand::PrintSetup:
    case MainCommand::ExportTable: RunPrintCommand(command); break;
    case MainCommand::Exit: close(); break;
    case MainCommand::Summary: RunSummary(); break;
    case MainCommand::CommitEdits: window->CommitPendingEdits(); break;
    case MainCommand::BasicBar: basicBar_->setVisible(basicBar_->isHidden()); break;
    case MainCommand::OperationBar: operationBar_->setVisible(operationBar_->isHidden()); break;
    case MainCommand::ShowGjLong:
    case MainCommand::ShowCshLong: {
      TSysIniData& data = window->Project().SysData();
      if (command == MainCommand::ShowGjLong) data.SetShowGjLong(!data.ShowGjLong());
      else data.SetShowCshLong(!data.ShowCshLong());
      window->Run(ProjectCommand::Refresh);
      break;
    }
    case MainCommand::ProjectParams: EditProjectParameters(); break;
    case MainCommand::CalcParams: EditProjectParameters(SysDataDialog::kCalcParamPage); break;
    case MainCommand::UndoParams: UndoProjectParameters(); break;
    case MainCommand::Calculate: window->Calculate(); break;
    case MainCommand::SystemParams: EditSystemParameters(); break;
    case MainCommand::Settings: EditSettings(); break;
    case MainCommand::Alarms: EditAlarms(); break;
    case MainCommand::GridDefinitions: GridDefinitionsDialog::Edit(this); break;
    case MainCommand::Calculator: StartCalculator(); break;
    case MainCommand::Cascade: area_->cascadeSubWindows(); break;
    case MainCommand::Tile: area_->tileSubWindows(); break;
    case MainCommand::ArrangeIcons: ArrangeMinimized(*area_); break;
    case MainCommand::MinimizeAll:
      for (QMdiSubWindow* child : OpenChildren(*area_)) child->showMinimized();
      break;
    case MainCommand::About:
      CurrentPrompt().ShowMessage(Format(kAboutFormat, {std::string(kProductName), std::string(kVersion)}));
      break;
    case MainCommand::ZoomInfo: break;  // a display
    case MainCommand::FitWindow:
    case MainCommand::FitWidth:
    case MainCommand::ZoomOne:
    case MainCommand::ZoomRect:
    case MainCommand::Pan: RunViewCommand(command); break;
    case MainCommand::ReportPage:
      operationBar_->show();
      reportPage_->setFocus();
      reportPage_->selectAll();
      break;
    case MainCommand::ShowSlabResults: ShowSlabResults() = !ShowSlabResults(); break;
    case MainCommand::Help: OpenHelp(); break;
    case MainCommand::InputHelp: HelpWindow::Show(this); break;
    case MainCommand::Dictionary: DictionaryDialog::Edit(this); break;
    case MainCommand::RebarLibrary: EditProjectLibrary(0); break;
    case MainCommand::StirrupLibrary: EditProjectLibrary(2); break;
    case MainCommand::TemplateLibrary: EditProjectLibrary(1); break;
    case MainCommand::SystemRebarLibrary: EditSystemLibrary(0); break;
    case MainCommand::SystemStirrupLibrary: EditSystemLibrary(2); break;
    case MainCommand::SystemTemplateLibrary: EditSystemLibrary(1); break;
    case MainCommand::Count: break;
  }
  RebuildRecentMenu();  // opening and saving put files first
  RefreshCommands();
}

// Printing, printer set-up and export of the table the active project
// window shows; the tables lay out their pages anew after a set-up.
void TMainForm::RunPrintCommand(MainCommand command) {
  TfDef_Gjsj* window = ActiveProjectWindow();
  ReportWindow* table = window ? window->ShownTable() : nullptr;
  if (command == MainCommand::PrintSetup) {
    auto* printer = dynamic_cast<QtPrinter*>(&CurrentPrinter());
    if (!printer) return;
    QPageSetupDialog dialog(&printer->Printer(), this);
    if (dialog.exec() != QDialog::Accepted || !window) return;
    for (size_t i = 0; i < kRebarTableNames.size(); ++i) {
      TCustomGjTable& paged = window->Tables().Table(kRebarTableNames[i].kind);
      paged.RebuildLayout();
      window->TablePage(static_cast<int>(i)).SetTable(&paged);
    }
    window->CutPlan().RelayOut();
    return;
  }
  if (!table) return;
  window->CommitPendingEdits();
  if (command == MainCommand::Print) table->Print();
  else table->ExportToFile();
}

// A table keeps its own zoom box in step; the figure goes back to the
// plain tool after a fit, as after the rectangle zoom.
void TMainForm::RunViewCommand(MainCommand command) {
  TfDef_Gjsj* window = ActiveProjectWindow();
  TCustomGraphicView* view = window ? window->PageView() : nullptr;
  if (!view) return;
  if (ReportWindow* table = window->ShownTable()) {
    if (command == MainCommand::FitWindow) table->FitPage();
    else if (command == MainCommand::FitWidth) table->FitWidth();
    else if (command == MainCommand::ZoomOne) table->SetZoom(1);
    return;
  }
  switch (command) {
    case MainCommand::FitWindow: view->FitToWindow(); break;
    case MainCommand::FitWidth: view->FitToWidth(); break;
    case MainCommand::ZoomOne: view->SetZoom(1); break;
    case MainCommand::ZoomRect: view->SetTool(kInputZoomTool); return;
    case MainCommand::Pan: view->SetTool(kInputScrollTool); return;
    default: return;
  }
  view->SetTool(kInputPlainTool);
}

void TMainForm::SystemLibraryLoaded(const SystemLibrarySource& source) {
  if (source.file && !source.fileError.empty())
    CurrentPrompt().ShowError(Format(kDamagedSystemLibrary, {source.file->string(), source.fileError}));
}

bool TMainForm::OpenHelp() {
  std::optional<std::filesystem::path> folder = FindShippedFile(kHelpFolder);
  const std::filesystem::path page = folder ? *folder / kHelpIndex : std::filesystem::path();
  std::error_code error;
  if (!folder || !std::filesystem::is_regular_file(page, error)) {
    CurrentPrompt().ShowError(std::string(kHelpMissing));
    return false;
  }
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(page.string())))) {
    CurrentPrompt().ShowError(Format(kHelpNotOpened, {page.string()}));
    return false;
  }
  return true;
}

void TMainForm::StartCalculator() {
  if (calculator_.isEmpty()) return;
  // Detached: it lives on after this program, which never ends it.
  if (!QProcess::startDetached(calculator_, {}))
    CurrentPrompt().ShowError(Format(kCalculatorFailed, {calculator_.toStdString()}));
}

void TMainForm::UpdateMenuItems() {
  TfDef_Gjsj* window = ActiveProjectWindow();
  if (window && GetCurrentProject() != &window->Project()) {
    SetCurrentProject(&window->Project());
    window->Project().ApplyBarNumberTable();
  }
  RefreshCommands();
}

// Items "&1 " to "&5 " for the recent files that still exist.
void TMainForm::RebuildRecentMenu() {
  recentMenu_->clear();
  int position = 0;
  for (const std::string& name : session_.Recent().Names()) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(name, error)) continue;
    // A "&" of the name is shown, never taken for a mnemonic; the name
    // itself rides in the item's data.
    QString shown = QString::fromStdString(name);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* item = recentMenu_->addAction(QStringLiteral("&%1 ").arg(++position) + shown);
    item->setData(QString::fromStdString(name));
    // Opened after the menu let go of the item: opening rebuilds this menu.
    connect(item, &QAction::triggered, this, [this, name] {
      QTimer::singleShot(0, this, [this, name] { OpenDocument(name); });
    });
  }
  recentMenu_->setEnabled(position > 0);
  RefreshCommands();
}

// ---- settings and system data

void TMainForm::ApplySettings() {
  const std::array<Extended, 6>& a = settings_.alarms;
  SetConfiguredAlarmLimits({a[0], a[1], a[2], a[3], a[4], a[5]});
  FormatSwitches() = settings_.formats;
  ParameterColors().SetCsNoData(settings_.noDataColor);
  ParameterColors().SetCsHasData(settings_.hasDataColor);
  session_.Settings() = settings_.files;
  const int period = session_.Settings().AutoBackupMilliseconds();
  if (!autoBackupTimer_->isActive() || autoBackupTimer_->interval() != period) autoBackupTimer_->start(period);
}

// The settings go to the file at once, so that a crash keeps them.
bool TMainForm::EditSettings() {
  ProgramSettings edited = Settings();
  if (!EditProgramSettings(edited, this)) return false;
  settings_ = edited;
  ApplySettings();
  try {
    SaveProgramSettings(Settings());
  } catch (const std::exception& e) {
    CurrentPrompt().ShowError(e.what());
  }
  if (TfDef_Gjsj* window = ActiveProjectWindow()) window->Run(ProjectCommand::Refresh);
  return true;
}

bool TMainForm::EditAlarms() {
  ProgramSettings edited = Settings();
  if (!EditAlarmLimits(edited, this)) return false;
  settings_.alarms = edited.alarms;
  ApplySettings();
  try {
    SaveProgramSettings(Settings());
  } catch (const std::exception& e) {
    CurrentPrompt().ShowError(e.what());
  }
  return true;
}

bool TMainForm::EditProjectParameters(int page) {
  TfDef_Gjsj* window = ActiveProjectWindow();
  if (!window) return false;
  window->CommitPendingEdits();
  TGjProject& project = window->Project();
  TSysIniData copy;
  project.SysData().AssignTo(copy);
  SysDataDialog dialog(copy, page == SysDataDialog::kCalcParamPage ? kCalcParamCaption : kProjectDataCaption, this);
  dialog.Pages().setCurrentIndex(page);
  if (dialog.exec() != QDialog::Accepted) return false;
  ApplyProjectParameters(*window, copy);
  return true;
}

void TMainForm::ApplyProjectParameters(TfDef_Gjsj& window, const TSysIniData& data) {
  TGjProject& project = window.Project();
  TUndoStack& undo = parameterUndo_[&window.Opened()];
  undo.SetEnabled(true);
  undo.SaveUndo(project.SysData());
  ChangeProjectSysData(project, data);
  project.NotifyChanged();
  project.ApplyBarNumberTable();
  window.Run(ProjectCommand::Refresh);
  RefreshCommands();
}

bool TMainForm::UndoProjectParameters() {
  TfDef_Gjsj* window = ActiveProjectWindow();
  auto found = window ? parameterUndo_.find(&window->Opened()) : parameterUndo_.end();
  if (found == parameterUndo_.end() || found->second.UndoCount() == 0) {
    CurrentPrompt().ShowMessage(std::string(kNoParametersToUndo));
    return false;
  }
  TGjProject& project = window->Project();
  found->second.Undo(project.SysData());
  project.NotifyChanged();
  project.ApplyBarNumberTable();
  window->Run(ProjectCommand::Refresh);
  RefreshCommands();
  return true;
}

// The program's defaults, from and to its "sysdata.ini".
bool TMainForm::EditProjectLibrary(int mode) {
  TfDef_Gjsj* window = ActiveProjectWindow();
  if (!window) return false;
  TGjProject& project = window->Project();
  TCustomTkCollect& library = mode == 0 ? static_cast<TCustomTkCollect&>(project.Gjtk())
                              : mode == 2 ? static_cast<TCustomTkCollect&>(project.Ggtk())
                                          : static_cast<TCustomTkCollect&>(project.Mbtk());
  TGjtListDoc listDoc(library);
  const bool changed = TfDef_Tkgl::Edit(this, listDoc, mode, &project);
  if (!changed) return false;
  // The library lives in the project: it reaches the file only with it.
  SetStatus(library_texts::kLibraryChangedSaveProject);
  window->Run(ProjectCommand::Refresh);
  return true;
}

bool TMainForm::EditSystemLibrary(int mode) {
  LoadSystemLibrary();  // loaded at the first showing; a no-op then
  TGjProjectFile& file = *SystemLibrary();
  TGjProject& library = file.GjProject();
  TCustomTkCollect& collection = mode == 0 ? static_cast<TCustomTkCollect&>(library.Gjtk())
                                 : mode == 2 ? static_cast<TCustomTkCollect&>(library.Ggtk())
                                             : static_cast<TCustomTkCollect&>(library.Mbtk());
  TGjtListDoc listDoc(collection);
  if (!TfDef_Tkgl::Edit(this, listDoc, mode, &library)) return false;
  std::filesystem::path path;
  try {
    path = SystemLibrarySavePath();
    if (!CurrentPrompt().Confirm(Format(kSaveSystemLibrary, {path.string()}))) {
      SetStatus(kSystemLibraryUnsaved);
      return true;
    }
    SaveSystemLibrary(DiskFiles(), path, file);
  } catch (const std::exception& e) {
    // The edits stay in memory; the file on disk is the old one.
    CurrentPrompt().ShowError(Format(kSystemLibraryNotSaved, {path.string(), e.what()}));
    return true;
  }
  SetStatus(Format(kSystemLibrarySaved, {path.string()}));
  return true;
}

bool TMainForm::EditSystemParameters() {
  TSysIniData data;
  try {
    LoadProgramSysData(data);
  } catch (const std::exception& e) {
    CurrentPrompt().ShowError(e.what());
    return false;
  }
  SysDataDialog dialog(data, kSystemDataCaption, this);
  if (dialog.exec() != QDialog::Accepted) return false;
  try {
    const std::filesystem::path saved = SaveProgramSysData(data);
    SetStatus(Format(kSavedAsDefaults, {saved.string()}));
  } catch (const std::exception& e) {
    CurrentPrompt().ShowError(e.what());
    return false;
  }
  return true;
}

// ---- status

bool TMainForm::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    hintText_->setText(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QMainWindow::event(event);
}

QString TMainForm::HintText() const { return hintText_->text(); }

void TMainForm::BuildStatusBar() {
  statusText_ = new QLabel(this);
  statusText_->setObjectName(QStringLiteral("statusText"));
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

CuttingListWindow* TMainForm::ActiveCuttingList() const {
  QList<QMdiSubWindow*> open = OpenChildren(*area_);
  QMdiSubWindow* active = area_->activeSubWindow();
  if (!open.contains(active)) active = open.isEmpty() ? nullptr : open.last();
  return active ? qobject_cast<CuttingListWindow*>(active->widget()) : nullptr;
}

TfDef_Gjsj* TMainForm::ActiveProjectWindow() const {
  QList<QMdiSubWindow*> open = OpenChildren(*area_);
  QMdiSubWindow* active = area_->activeSubWindow();
  if (!open.contains(active)) active = open.isEmpty() ? nullptr : open.last();
  return ProjectWindowOf(active);
}

TfDef_Gjsj* TMainForm::WindowOf(const TGjProject& project) const {
  for (QMdiSubWindow* child : OpenChildren(*area_)) {
    if (TfDef_Gjsj* window = ProjectWindowOf(child); window && &window->Project() == &project) return window;
  }
  return nullptr;
}

QMdiSubWindow* TMainForm::ChildOf(const OpenProject& project) const {
  for (QMdiSubWindow* child : OpenChildren(*area_)) {
    if (TfDef_Gjsj* window = ProjectWindowOf(child); window && window->Shows(project)) return child;
  }
  return nullptr;
}

TfDef_Gjsj* TMainForm::AddProjectWindow(TfDef_Gjsj* window) {
  QMdiSubWindow* child = area_->addSubWindow(window);
  const OpenProject* project = &window->Opened();
  connect(child, &QObject::destroyed, this, [this, project] {
    parameterUndo_.erase(project);
    UpdateMenuItems();
  }, Qt::QueuedConnection);
  // Printing needs a table page: the commands follow the page shown, the
  // page box and the zoom item the table's page and the view's zoom.
  connect(&window->Pages(), &QTabWidget::currentChanged, this, [this] { RefreshCommands(); });
  connect(window, &TfDef_Gjsj::commandsRefreshed, this, [this] { RefreshCommands(); });
  for (size_t i = 0; i < kRebarTableNames.size(); ++i) {
    connect(&window->TablePage(static_cast<int>(i)), &ReportWindow::pageChanged, this, [this] { RefreshCommands(); });
  }
  connect(&window->CutPlan().Report(), &ReportWindow::pageChanged, this, [this] { RefreshCommands(); });
  child->resize(area_->size() * 0.9);
  child->show();
  area_->setActiveSubWindow(child);
  UpdateMenuItems();
  return window;
}

TfDef_Gjsj* TMainForm::OpenDocument(const std::string& fileName) {
  // A slab file opens in the slab editor, alone.
  if (QFileInfo(QString::fromStdString(fileName)).suffix().compare(QStringLiteral("PJK"), Qt::CaseInsensitive) == 0) {
    TfDef_ban::OpenFile(fileName, this);
    return nullptr;
  }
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
      OpenCuttingList(fileName);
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

CuttingListWindow* TMainForm::OpenCuttingList(const std::string& fileName) {
  std::unique_ptr<TXLdProject> list;
  try {
    list = LoadCuttingList(DiskFiles(), fileName);
  } catch (const EWrongFileType& e) {
    CurrentPrompt().ShowError(e.what());
    return nullptr;
  } catch (const Error& e) {
    CurrentPrompt().ShowError(Format(kCannotOpenCuttingList, {fileName}) + ": " + e.what());
    return nullptr;
  }
  return AddCuttingListWindow(new CuttingListWindow(std::move(list), fileName, false));
}

CuttingListWindow* TMainForm::AddCuttingListWindow(CuttingListWindow* window) {
  window->SetKeepBackup(session_.Options().settings.keepBackup);
  connect(window, &CuttingListWindow::windowOpened, this, [this](CuttingListWindow* opened) {
    AddCuttingListWindow(opened);
  });
  QMdiSubWindow* child = area_->addSubWindow(window);
  child->resize(area_->size() * 0.9);
  child->show();
  area_->setActiveSubWindow(child);
  UpdateMenuItems();
  return window;
}

TfDef_Gjsj* TMainForm::NewDocument() { return AddProjectWindow(new TfDef_Gjsj(session_, session_.NewDocument())); }

// Never in the middle of a calculation, a load or a question: the tick
// waits until they are over.  A failure shows in the status line, each
// distinct one once, instead of a box every tick.
void TMainForm::AutoBackup() {
  if (backingUp_) return;
  if (busy_ || QApplication::activeModalWidget()) {
    if (!backupWaiting_) {
      backupWaiting_ = true;
      QTimer::singleShot(kHandOverRetryMs, this, [this] {
        backupWaiting_ = false;
        AutoBackup();
      });
    }
    return;
  }
  backingUp_ = true;
  session_.AutoBackup([this](const std::string& error) {
    if (backupErrors_.insert(error).second) SetStatus(Format(kAutoBackupFailed, {error}));
  });
  backingUp_ = false;
}

void TMainForm::BackupBeforeSessionEnd() {
  if (backingUp_) return;
  backingUp_ = true;
  session_.AutoBackup([this](const std::string& error) {
    const std::string text = Format(kAutoBackupFailed, {error});
    std::fprintf(stderr, "%s\n", text.c_str());
    SetStatus(text);
  });
  backingUp_ = false;
}

// ---- hand-over and exit

void TMainForm::ReceiveHandOver(const QString& text) {
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
  QApplication::processEvents();
  auto name = HandedOverFileName(text.toStdString());
  if (!name) return;
  // Only an existing file by its full path: the sender made it absolute.
  std::error_code error;
  const std::filesystem::path path(*name);
  if (!path.is_absolute() || !std::filesystem::is_regular_file(path, error)) {
    CurrentPrompt().ShowError(Format(kHandOverMissing, {*name}));
    return;
  }
  handOvers_.push_back(*name);
  OpenHandOvers();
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
