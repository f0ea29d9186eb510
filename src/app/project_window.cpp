// The project window: layout, node selection, record fields, file commands.
#include "app/project_window.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "app/calc_progress_dialog.h"
#include "app/gjsj_tree_view.h"
#include "app/node_calculation.h"
#include "persist/object/node_item.h"
#include "project/gjsjk_item.h"
#include "project/open_project.h"
#include "project/project_session.h"
#include "reports/tables/node_results.h"
#include "reports/tables/rebar_tables.h"
#include "reports/ui/report_window.h"

namespace vornak {
namespace {

using namespace app_texts;

QString ToQ(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

std::string CalcItemText(const TCustomNodeItem& node) {
  std::vector<std::string> lines;
  for (const TCustomNodeItem* level = &node; level; level = level->ParentNode())
    lines.insert(lines.begin(), level->GetDescription());
  if (lines.size() == 1) return std::string(kWholeProject);
  std::string text = lines[1];
  for (size_t i = 2; i < lines.size(); ++i) text += ";" + lines[i];
  return text;
}

TfDef_Gjsj::TfDef_Gjsj(ProjectSession& session, OpenProject& project, QWidget* parent)
    : QWidget(parent), session_(session), project_(&project), tables_(std::make_unique<RebarTables>()) {
  setAttribute(Qt::WA_DeleteOnClose);
  BuildLayout();
  treeView_->OnSelectNode = [this](TCustomNodeItem& node, TTxInheritView&) { NodeSelected(node); };
  static_cast<TGjsjListTreeView*>(treeView_->TreeView())->OnCalculate = [this] { Calculate(); };
  treeView_->SetDocument(&Project().ZGjsjk());
  treeView_->SelectRoot();
  UpdateCaption();
}

TfDef_Gjsj::~TfDef_Gjsj() {
  // The views leave the document before the project goes, the report pages
  // their tables before the tables go.
  if (project_) treeView_->SetDocument(nullptr);
  for (ReportWindow* page : tablePages_) page->SetTable(nullptr);
}

TGjProject& TfDef_Gjsj::Project() const { return project_->Project(); }

const std::filesystem::path& TfDef_Gjsj::FileName() const { return project_->FileName(); }

bool TfDef_Gjsj::IsNew() const { return project_->IsNew(); }

void TfDef_Gjsj::BuildLayout() {
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  auto* left = new QSplitter(Qt::Vertical, splitter);
  treeView_ = new TGjsjInheritView(left);
  childrenList_ = new QListWidget(left);
  childrenList_->setToolTip(ToQ(kDataList));
  errorList_ = new QListWidget(left);
  errorList_->setToolTip(ToQ(kErrorList));
  errorList_->hide();  // shown while the calculation reports errors
  connect(errorList_, &QListWidget::itemDoubleClicked, this, &TfDef_Gjsj::AlarmChosen);

  pages_ = new QTabWidget(splitter);
  graphicPage_ = new QStackedWidget();
  pages_->addTab(graphicPage_, ToQ(kGraphicPage));

  fieldsPanel_ = new QWidget();
  auto* panelLayout = new QVBoxLayout(fieldsPanel_);
  auto* caption = new QLabel(ToQ(kFieldsCaption));
  caption->setStyleSheet(QStringLiteral("font-weight: bold"));
  panelLayout->addWidget(caption);
  fields_ = new QFormLayout();
  for (std::string_view label : kRecordFields) fields_->addRow(ToQ(label), new QLabel());
  panelLayout->addLayout(fields_);
  panelLayout->addStretch();
  graphicPage_->addWidget(fieldsPanel_);

  recordList_ = new QTreeWidget();
  recordList_->setRootIsDecorated(false);
  recordList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  recordList_->setSelectionBehavior(QAbstractItemView::SelectRows);
  QStringList headers;
  for (std::string_view column : kRecordColumns) headers << ToQ(column);
  recordList_->setHeaderLabels(headers);
  recordList_->setColumnWidth(0, 150);
  recordList_->setColumnWidth(1, 100);
  recordList_->setColumnWidth(2, 150);
  graphicPage_->addWidget(recordList_);

  for (size_t i = 0; i < kRebarTableNames.size(); ++i) {
    tablePages_[i] = new ReportWindow();
    tablePages_[i]->SetTable(&tables_->Table(kRebarTableNames[i].kind));
    pages_->addTab(tablePages_[i], ToQ(kRebarTableNames[i].page));
  }

  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 2);
  left->setStretchFactor(0, 3);
  left->setStretchFactor(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter);
  splitter->setSizes({260, 520});
}

// ---- selection

void TfDef_Gjsj::NodeSelected(TCustomNodeItem& node) {
  if (auto* record = dynamic_cast<TGjsjkItem*>(node.Data())) {
    currentRecord_ = record;
    ShowRecordFields(*record);
  } else {
    currentRecord_ = nullptr;
    ShowRecordList(node);
  }
  FillChildren(node);
  ShowNodeTables(node);
}

void TfDef_Gjsj::ShowRecordFields(const TGjsjkItem& record) {
  const TGjProject& project = Project();
  const std::string values[] = {
      std::to_string(record.Csh()) + " " + project.FloorText(record.Csh()),
      std::to_string(record.Fxgcdh()) + " " + project.ClassText(record.Fxgcdh()),
      record.GjBh(),
      record.Srsm(),
      std::to_string(record.Xtgs()),
      std::to_string(record.Bhchd()),
      std::to_string(record.Djcd()),
      std::to_string(record.Djlx()),
      std::to_string(record.KzLx()),
      std::to_string(record.Lx()),
      record.ZElement().Mbbh(),
  };
  static_assert(std::size(values) == kRecordFields.size());
  for (int row = 0; row < fields_->rowCount(); ++row) {
    auto* label = static_cast<QLabel*>(fields_->itemAt(row, QFormLayout::FieldRole)->widget());
    label->setText(QString::fromStdString(values[row]));
  }
  graphicPage_->setCurrentWidget(fieldsPanel_);
}

void TfDef_Gjsj::ShowRecordList(const TCustomNodeItem& node) {
  recordList_->clear();
  std::vector<TPersistent*> records;
  node.CollectData(records, TGjsjkItem::StaticClassInfo());
  for (TPersistent* data : records) {
    auto* record = static_cast<TGjsjkItem*>(data);
    auto* row = new QTreeWidgetItem(recordList_);
    row->setText(0, QString::fromStdString(record->GjBh()));
    row->setText(1, QString::fromStdString(Project().FloorText(record->Csh())));
    row->setText(2, QString::fromStdString(record->GetDescription()));
  }
  graphicPage_->setCurrentWidget(recordList_);
}

void TfDef_Gjsj::FillChildren(const TCustomNodeItem& node) {
  childrenList_->clear();
  if (!node.Children()) return;
  for (int i = 0; i < node.Children()->Count(); ++i) {
    childrenList_->addItem(QString::fromStdString(node.Children()->Nodes(i)->GetDescription()));
  }
}

void TfDef_Gjsj::ShowNodeTables(const TCustomNodeItem& node) {
  // The new lists are in place before the old ones go.
  std::unique_ptr<NodeResults> results = LoadNodeResults(Project(), node, MissingResults::ShowNone);
  tables_->Show(&Project(), results ? results->Lists() : RebarResultLists{}, CalcItemText(node));
  results_ = std::move(results);
  for (ReportWindow* page : tablePages_) page->ShowPage(PageStep::First);
}

// ---- calculation

TCustomNodeItem* TfDef_Gjsj::SelectedNode() const {
  return TNodeListTreeView::NodeItemOf(treeView_->TreeView()->currentItem());
}

bool TfDef_Gjsj::Calculate() {
  if (!project_ || !SelectedNode()) return false;
  CommitPendingEdits();
  CalculationOutcome outcome;
  {
    CalcProgressDialog progress(this);
    outcome = CalculateNode(Project(), *SelectedNode(), &progress);
  }
  ShowAlarms(outcome.alarms);
  if (TCustomNodeItem* node = SelectedNode()) ShowNodeTables(*node);
  return !outcome.cancelled;
}

// One line per alarm, the record it is about kept with it.
void TfDef_Gjsj::ShowAlarms(const std::vector<AlarmLine>& alarms) {
  errorList_->clear();
  for (const AlarmLine& alarm : alarms) {
    auto* line = new QListWidgetItem(QString::fromStdString(alarm.text), errorList_);
    line->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(alarm.record)));
  }
  errorList_->setVisible(!alarms.empty());
}

// Goes to the line's record when it is still in the project.
void TfDef_Gjsj::AlarmChosen(QListWidgetItem* line) {
  const auto* wanted = reinterpret_cast<const TPersistent*>(line->data(Qt::UserRole).value<quintptr>());
  std::vector<TDocItem*> records;
  Project().ZGjsjk().GetAllItems(records);
  for (TDocItem* record : records) {
    if (record == wanted) treeView_->ShowItem(record);
  }
}

// ---- file

void TfDef_Gjsj::UpdateCaption() { setWindowTitle(QString::fromStdString(project_->Caption())); }

void TfDef_Gjsj::CommitPendingEdits() { treeView_->TreeView()->CommitEdit(); }

bool TfDef_Gjsj::Save() {
  bool saved = project_->Save();
  UpdateCaption();
  return saved;
}

bool TfDef_Gjsj::SaveAs() {
  bool saved = project_->SaveAs();
  UpdateCaption();
  return saved;
}

bool TfDef_Gjsj::ChangePassword() { return project_->ChangePassword(); }

void TfDef_Gjsj::closeEvent(QCloseEvent* event) {
  if (project_ && !session_.Close(*project_)) {
    event->ignore();
    return;
  }
  // The session freed the project; its documents detached the views.
  project_ = nullptr;
  currentRecord_ = nullptr;
  event->accept();
}

}  // namespace vornak
