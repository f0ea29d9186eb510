// The cutting-list window.
#include "app/cutting_list_window.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "app/dialogs/bar_data_dialog.h"
#include "app/dialogs/template_chooser_dialog.h"
#include "app/file_chooser.h"
#include "calc/cutting_list_calc.h"
#include "calc/cutting_list_edit.h"
#include "calc/cutting_list_file.h"
#include "calc/cutting_list_texts.h"
#include "grid/cutting_list_adapter.h"
#include "grid/ui/grid_table_model.h"
#include "persist/object/user_prompt.h"
#include "persist/text/errors.h"
#include "persist/text/persist_texts.h"
#include "project/current_project.h"
#include "project/file_layer.h"
#include "project/project_file_texts.h"
#include "reports/tables/rebar_tables.h"
#include "reports/ui/report_window.h"
#include "uikit/qt_text.h"

namespace vornak {
namespace {

namespace t = cutting_list_texts;
namespace file_texts = project_file_texts;

constexpr std::array<RebarTableKind, 3> kPageTables = {RebarTableKind::CuttingList, RebarTableKind::Weights,
                                                       RebarTableKind::Joints};
constexpr const char* kDataPage = "数据表";
constexpr int kFigureColumn = 3;      // 图编号
constexpr int kParametersColumn = 4;  // 图参数

QAction* AddCommand(QMenu& menu, const char* name, const char* caption) {
  QAction* action = menu.addAction(QString::fromUtf8(caption));
  action->setObjectName(QString::fromUtf8(name));
  return action;
}

}  // namespace

CuttingListWindow::CuttingListWindow(std::unique_ptr<TXLdProject> project, std::filesystem::path fileName, bool isNew,
                                     QWidget* parent)
    : QWidget(parent),
      project_(std::move(project)),
      fileName_(std::move(fileName)),
      isNew_(isNew),
      tables_(std::make_unique<RebarTables>()),
      adapter_(std::make_unique<CuttingListAdapter>(*project_)) {
  setAttribute(Qt::WA_DeleteOnClose);
  BuildLayout();
  ShowLists();
  UpdateCaption();
}

CuttingListWindow::~CuttingListWindow() {
  // The pages let go of the tables before they go.
  for (ReportWindow* page : tablePages_) page->SetTable(nullptr);
}

void CuttingListWindow::BuildLayout() {
  pages_ = new QTabWidget(this);
  for (size_t i = 0; i < kPageTables.size(); ++i) {
    tablePages_[i] = new ReportWindow();
    tablePages_[i]->SetTable(&tables_->Table(kPageTables[i]));
    pages_->addTab(tablePages_[i], QString::fromUtf8(kRebarTableNames[static_cast<size_t>(kPageTables[i])].page));
  }
  auto* dataPage = new QSplitter(Qt::Vertical);
  grid_ = new QTableView(dataPage);
  grid_->setObjectName(QStringLiteral("cuttingListGrid"));
  model_ = new GridTableModel(*adapter_, grid_);
  grid_->setModel(model_);
  const int charWidth = grid_->fontMetrics().horizontalAdvance(QLatin1Char('0'));
  for (int i = 0; i < adapter_->ColumnCount(); ++i) {
    grid_->setColumnWidth(i, (adapter_->Columns()[i].width + 1) * charWidth);
  }
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  gridMenu_ = BuildGridMenu();
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { gridMenu_->popup(grid_->viewport()->mapToGlobal(at)); });
  connect(grid_, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& index) { GridDoubleClicked(index.row(), index.column()); });
  connect(model_, &QAbstractItemModel::dataChanged, this, [this] { SetModified(); });
  alarms_ = new QListWidget(dataPage);
  alarms_->setObjectName(QStringLiteral("alarmList"));
  alarms_->hide();
  pages_->addTab(dataPage, QString::fromUtf8(kDataPage));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pages_);
}

QMenu* CuttingListWindow::BuildGridMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("gridMenu"));
  connect(AddCommand(*menu, "pI_Add", "增加"), &QAction::triggered, this, &CuttingListWindow::AddRow);
  connect(AddCommand(*menu, "pI_Del", "删除"), &QAction::triggered, this, [this] {
    const QModelIndex index = grid_->currentIndex();
    if (!index.isValid()) return;
    adapter_->Delete(index.row());
    model_->Reload();
    SetModified();
  });
  menu->addSeparator()->setObjectName(QStringLiteral("pI_Sep2"));
  connect(AddCommand(*menu, "pI_Calc", "计算"), &QAction::triggered, this, &CuttingListWindow::Calculate);
  connect(AddCommand(*menu, "pI_SelGjtbh", "选择图形"), &QAction::triggered, this, [this] { ChooseFigure(); });
  connect(AddCommand(*menu, "pI_ModGjtCs", "修改参数"), &QAction::triggered, this, [this] { EditRow(); });
  connect(AddCommand(*menu, "pI_Filter", "过滤"), &QAction::triggered, this, [this] { Filter(); });
  return menu;
}

void CuttingListWindow::ShowLists() {
  const TXLdProject& list = *project_;
  tables_->Show(&list, {.bars = &list.Gjylb(), .weights = &list.Gjtjb(), .joints = &list.Djtjb(),
                        .quota = &list.GjTdeb()});
  for (ReportWindow* page : tablePages_) page->ShowPage(PageStep::First);
  adapter_->Reload();
  model_->Reload();
}

void CuttingListWindow::UpdateCaption() {
  setWindowTitle(ToQ(fileName_.filename().string()) + (modified_ ? QStringLiteral(" *") : QString()));
}

void CuttingListWindow::SetModified() {
  if (modified_) return;
  modified_ = true;
  UpdateCaption();
}

TGjylbEntry* CuttingListWindow::CurrentRow() const {
  const QModelIndex index = grid_->currentIndex();
  if (!index.isValid() || index.row() >= project_->Gjylb().Count()) return nullptr;
  return project_->Gjylb().Row(index.row());
}

void CuttingListWindow::GridDoubleClicked(int, int column) {
  if (column == kFigureColumn) ChooseFigure();
  if (column == kParametersColumn) EditRow();
}

void CuttingListWindow::Calculate() {
  adapter_->Post();  // what is being typed counts
  const CuttingListCalcResult result = CalculateCuttingList(*project_);
  alarms_->clear();
  for (const std::string& alarm : result.alarms) alarms_->addItem(ToQ(alarm));
  alarms_->setVisible(!result.alarms.empty());
  ShowLists();
  SetModified();
}

bool CuttingListWindow::ChooseFigure() {
  TGjylbEntry* row = CurrentRow();
  if (!row) return false;
  std::optional<std::string> chosen = TemplateChooserDialog::Choose(*project_, 0, row->Gjtbh(), this);
  if (!chosen) return false;
  CurrentProjectScope current(project_.get());
  ChooseRowFigure(*row, *chosen);
  project_->Gjylb().ReindexRows();
  model_->Reload();
  SetModified();
  return true;
}

bool CuttingListWindow::EditRow() {
  TGjylbEntry* row = CurrentRow();
  if (!row) return false;
  std::optional<RowBarData> values = BarDataDialog::Edit(BarDataOf(*row), this);
  if (!values) return false;
  CurrentProjectScope current(project_.get());
  ApplyBarData(*row, *values);
  project_->Gjylb().ReindexRows();
  model_->Reload();
  SetModified();
  return true;
}

CuttingListWindow* CuttingListWindow::Filter() {
  std::optional<std::string> remark = CurrentPrompt().InputText(std::string(t::kFilterCaption), std::string(t::kFilterPrompt), "");
  if (!remark) return nullptr;
  return FilterBy(*remark);
}

CuttingListWindow* CuttingListWindow::FilterBy(const std::string& remark) {
  adapter_->Post();
  std::unique_ptr<TXLdProject> filtered = FilterCuttingList(*project_, remark);
  std::filesystem::path base = fileName_;
  if (base.empty()) base = std::string(file_texts::kNewFileName) + std::string(file_texts::kCuttingListExtension);
  auto* window = new CuttingListWindow(std::move(filtered), FilteredName(base, remark), true);
  window->SetKeepBackup(keepBackup_);
  window->Calculate();
  emit windowOpened(window);
  return window;
}

void CuttingListWindow::AddRow() {
  adapter_->Post();
  AppendEmptyRow(project_->Gjylb());
  ShowLists();
  grid_->setCurrentIndex(model_->index(project_->Gjylb().Count() - 1, 0));
  SetModified();
}

bool CuttingListWindow::Save() {
  if (isNew_) return SaveAs();
  return SaveTo(fileName_);
}

std::optional<std::filesystem::path> ChooseCuttingListName(QWidget* parent, const std::filesystem::path& directory,
                                                           const std::string& proposedName) {
  SaveFileRequest request;
  request.title = std::string(file_texts::kSaveDialogTitle);
  request.directory = directory;
  request.proposedName = proposedName;
  request.defaultExtension = std::string(t::kSaveDialogDefaultExtension);
  request.filter = std::string(t::kSaveDialogFilter);
  std::optional<std::filesystem::path> name = FileChooser(parent).ChooseSave(request);
  if (!name) return std::nullopt;
  std::error_code ignored;
  if (std::filesystem::exists(*name, ignored) &&
      !CurrentPrompt().Confirm(FormatText(file_texts::kOverwriteQuestion, name->string()))) {
    return std::nullopt;
  }
  return name;
}

bool CuttingListWindow::SaveAs() {
  const std::optional<std::filesystem::path> name =
      ChooseCuttingListName(this, fileName_.parent_path(), fileName_.filename().string());
  return name && SaveTo(*name);
}

bool CuttingListWindow::SaveTo(const std::filesystem::path& name) {
  adapter_->Post();
  try {
    SaveCuttingList(DiskFiles(), name, *project_, keepBackup_);
  } catch (const Error& e) {
    CurrentPrompt().ShowError(e.what());
    return false;
  }
  fileName_ = name;
  isNew_ = false;
  modified_ = false;
  UpdateCaption();
  return true;
}

void CuttingListWindow::closeEvent(QCloseEvent* event) {
  if (!modified_) return event->accept();
  const std::string question = isNew_ ? std::string(file_texts::kSaveNewQuestion)
                                      : FormatText(t::kSaveChangesQuestion, fileName_.string());
  switch (CurrentPrompt().AskYesNoCancel(question)) {
    case YesNoCancel::Yes:
      if (!Save()) return event->ignore();
      break;
    case YesNoCancel::No: break;
    case YesNoCancel::Cancel: return event->ignore();
  }
  event->accept();
}

}  // namespace vornak
