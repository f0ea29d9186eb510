// The project window: layout, node selection, the tables, calculation,
// file commands.
#include "app/project_window.h"

#include <QCloseEvent>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "app/calc_progress_dialog.h"
#include "app/gjsj_tree_view.h"
#include "app/node_calculation.h"
#include "app/row_explanation_panel.h"
#include "calc/gjsj_element.h"
#include "calc/pile_list.h"
#include "cutting/cutting_texts.h"
#include "cutting/ui/cut_plan_page.h"
#include "drawing/doc_view.h"
#include "drawing/tools/view_tools.h"
#include "drawing/ui/box_editor.h"
#include "drawing/ui/figure_image.h"
#include "drawing/ui/graphic_view_widget.h"
#include "drawing/ui/tile_view.h"
#include "library/figure_items/template_views.h"
#include "persist/object/node_item.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"
#include "project/open_project.h"
#include "project/project_session.h"
#include "project/record_results.h"
#include "persist/object/user_prompt.h"
#include "persist/text/format.h"
#include "reports/tables/node_results.h"
#include "reports/tables/rebar_tables.h"
#include "reports/ui/report_window.h"
#include "shell/record_figure_doc.h"
#include "uikit/qt_text.h"
#include "uikit/window_state.h"

namespace vornak {
namespace {

using namespace app_texts;

constexpr int kGraphicPageIndex = 0;
constexpr int kParamPageIndex = 1;
constexpr int kRecordTileWidth = 300;
constexpr int kRecordTileHeight = 200;

// Counts a running calculation for its scope.
class PinScope {
 public:
  explicit PinScope(int& pins) : pins_(pins) { ++pins_; }
  ~PinScope() { --pins_; }
  PinScope(const PinScope&) = delete;
  PinScope& operator=(const PinScope&) = delete;

 private:
  int& pins_;
};

}  // namespace

// Tells the window when records may have been freed or replaced: it lets go
// of the current record before anything paints it again.
class TfDef_Gjsj::RecordWatcher : public TDocView {
 public:
  explicit RecordWatcher(TfDef_Gjsj& window) : window_(window) {}
  void Reset() override {
    TDocView::Reset();
    window_.DropRecord();
  }
  void DocumentRefreshed() override { window_.DropRecord(); }
  void ItemDeleted(TDocItem* item, TDocView* sender) override {
    TDocView::ItemDeleted(item, sender);
    if (item == window_.currentRecord_) window_.DropRecord();
  }
  void ItemChanged(TDocItem* item) override {
    if (item == window_.currentRecord_) window_.RecordChanged();
  }

 private:
  TfDef_Gjsj& window_;
};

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
    : QWidget(parent),
      session_(session),
      project_(&project),
      figureDoc_(std::make_unique<TShowFiguresDoc>()),
      watcher_(std::make_unique<RecordWatcher>(*this)),
      tables_(std::make_unique<RebarTables>()) {
  setAttribute(Qt::WA_DeleteOnClose);
  // The view commands of the main window: the rectangle zoom and the
  // scroll tool return to the plain tool, which leaves clicks to the boxes.
  figureDoc_->RegisterTool(kInputPlainTool, "", std::make_unique<TDocTool>());
  figureDoc_->RegisterTool(kInputZoomTool, "", std::make_unique<TZoomTool>());
  figureDoc_->RegisterTool(kInputScrollTool, "", std::make_unique<TScrollTool>());
  BuildCommands();
  BuildLayout();
  watcher_->SetDocument(&Project().ZGjsjk());
  treeView_->OnSelectNode = [this](TCustomNodeItem& node, TTxInheritView&) { NodeSelected(node); };
  treeView_->TreeView()->UseMenu([this](QMenu& menu) {
    RefreshCommands();
    commands_->AddTo(menu, kTreeMenu);
  });
  // A double click on a record opens its values in "定义数据项参数".
  connect(treeView_->TreeView(), &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) {
    TCustomNodeItem* item = TNodeListTreeView::NodeItemOf(node);
    if (item && dynamic_cast<TGjsjkItem*>(item->Data())) Run(ProjectCommand::EditRecord);
  });
  treeView_->SetDocument(&Project().ZGjsjk());
  treeView_->SelectRoot();
  UpdateCaption();
  RefreshCommands();
}

TfDef_Gjsj::~TfDef_Gjsj() {
  // The views leave the documents before the project goes, the report pages
  // their tables before the tables go.
  DropRecord();
  if (project_) {
    treeView_->SetDocument(nullptr);
    watcher_->SetDocument(nullptr);
  }
  inputView_->View().SetDocument(nullptr);
  // Quietly: the main window listening to the pages may be going too.
  for (ReportWindow* page : tablePages_) {
    page->blockSignals(true);
    page->SetTable(nullptr);
  }
  cutPlanPage_->Report().blockSignals(true);
  cutPlanPage_->SetRows(nullptr, nullptr, "");
  explanation_->SetRows(nullptr, nullptr);
}

ReportWindow* TfDef_Gjsj::ShownTable() const {
  if (pages_->currentWidget() == cutPlanPage_) return &cutPlanPage_->Report();
  return qobject_cast<ReportWindow*>(pages_->currentWidget());
}

TCustomGraphicView* TfDef_Gjsj::PageView() const {
  if (ReportWindow* table = ShownTable()) return &table->View();
  const bool figure = pages_->currentWidget() == graphicPage_ && graphicPage_->currentWidget() == inputView_;
  return figure && currentRecord_ ? &inputView_->View() : nullptr;
}

TGjProject& TfDef_Gjsj::Project() const { return project_->Project(); }

const std::filesystem::path& TfDef_Gjsj::FileName() const { return project_->FileName(); }

bool TfDef_Gjsj::IsNew() const { return project_->IsNew(); }

void TfDef_Gjsj::BuildLayout() {
  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setObjectName(QStringLiteral("projectSplitter"));
  auto* left = new QSplitter(Qt::Vertical, splitter_);
  treeView_ = new TGjsjInheritView(left);
  childrenList_ = new QListWidget(left);
  childrenList_->setObjectName(QStringLiteral("children"));
  childrenList_->setToolTip(ToQ(kDataList));
  childrenList_->setContextMenuPolicy(Qt::ActionsContextMenu);
  for (ProjectCommand id : kListMenu) childrenList_->addAction(Action(id));
  connect(childrenList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // A child of the selected node: select it in the tree.
    QTreeWidgetItem* node = treeView_->TreeView()->currentItem();
    int row = childrenList_->row(item);
    if (node && row >= 0 && row < node->childCount()) treeView_->TreeView()->SelectNode(node->child(row));
  });
  errorList_ = new QListWidget(left);
  errorList_->setObjectName(QStringLiteral("alarms"));
  errorList_->setToolTip(ToQ(kErrorList));
  errorList_->hide();  // shown while the calculation reports errors
  connect(errorList_, &QListWidget::itemDoubleClicked, this, &TfDef_Gjsj::AlarmChosen);

  pages_ = new QTabWidget(splitter_);
  pages_->addTab(BuildGraphicPage(), ToQ(kGraphicPage));
  paramText_ = new QPlainTextEdit();
  paramText_->setObjectName(QStringLiteral("paramText"));
  paramText_->setLineWrapMode(QPlainTextEdit::NoWrap);
  paramText_->setFont(QFont(QStringLiteral("宋体"), 9));
  pages_->addTab(paramText_, ToQ(kParamPage));
  for (size_t i = 0; i < kRebarTableNames.size(); ++i) {
    tablePages_[i] = new ReportWindow();
    tablePages_[i]->SetTable(&tables_->Table(kRebarTableNames[i].kind));
    pages_->addTab(tablePages_[i], ToQ(kRebarTableNames[i].page));
  }
  cutPlanPage_ = new CutPlanPage();
  pages_->addTab(cutPlanPage_, ToQ(cutting::texts::kPage));
  connect(pages_, &QTabWidget::currentChanged, this, &TfDef_Gjsj::PageChanged);
  explanation_ = new RowExplanationPanel(splitter_);
  explanation_->hide();  // shown with the 配筋表 page

  splitter_->setStretchFactor(0, 1);
  splitter_->setStretchFactor(1, 2);
  left->setStretchFactor(0, 3);
  left->setStretchFactor(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter_);
  splitter_->setSizes({260, 520});
  RestoreSplitterState(*splitter_);
  connect(splitter_, &QSplitter::splitterMoved, this, [this] { SaveSplitterState(*splitter_); });
}

QWidget* TfDef_Gjsj::BuildGraphicPage() {
  graphicPage_ = new QStackedWidget();
  inputView_ = new GraphicViewWidget();
  inputView_->setObjectName(QStringLiteral("inputView"));
  TGjInputView& view = inputView_->UseView<TGjInputView>();
  view.SetDocument(figureDoc_.get());
  inputView_->viewport()->installEventFilter(this);
  boxEditor_ = new BoxEditor(inputView_->viewport());
  connect(boxEditor_, &BoxEditor::committed, this, &TfDef_Gjsj::BoxEditFinished);
  connect(boxEditor_, &BoxEditor::cancelled, this, [this] { editedBox_ = nullptr; });
  graphicPage_->addWidget(inputView_);

  recordTiles_ = new TileView();
  recordTiles_->setObjectName(QStringLiteral("recordTiles"));
  recordTiles_->SetTileSize(QSize(kRecordTileWidth, kRecordTileHeight));
  connect(recordTiles_, &TileView::tileActivated, this,
          [this](const QString& key) { SelectPath(NodePathFromKey(key)); });
  graphicPage_->addWidget(recordTiles_);

  recordList_ = new QTreeWidget();
  recordList_->setObjectName(QStringLiteral("recordList"));
  recordList_->setRootIsDecorated(false);
  recordList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  recordList_->setSelectionBehavior(QAbstractItemView::SelectRows);
  QStringList headers;
  for (std::string_view column : kRecordColumns) headers << ToQ(column);
  recordList_->setHeaderLabels(headers);
  recordList_->setColumnWidth(0, 150);
  recordList_->setColumnWidth(1, 100);
  recordList_->setColumnWidth(2, 150);
  connect(recordList_, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* row) { SelectPath(NodePathFromKey(row->data(0, Qt::UserRole).toString())); });
  graphicPage_->addWidget(recordList_);
  return graphicPage_;
}

// ---- selection

void TfDef_Gjsj::NodeSelected(TCustomNodeItem& node) {
  LeaveRecord();
  if (auto* record = dynamic_cast<TGjsjkItem*>(node.Data())) {
    ShowRecord(*record);
  } else {
    DropRecord();
    ShowNodeRecords(node);
  }
  FillChildren(node);
  ShowNodeTables(node);
  RefreshCommands();
}

void TfDef_Gjsj::ShowRecord(TGjsjkItem& record) {
  if (currentRecord_ != &record) DropRecord();
  currentRecord_ = &record;
  figureDoc_->Show(CurrentElement());
  graphicPage_->setCurrentWidget(inputView_);
  inputView_->View().FitToWindow();
  LoadParamText();
}

TCustomGjsjElement* TfDef_Gjsj::CurrentElement() const {
  return currentRecord_ ? dynamic_cast<TCustomGjsjElement*>(&currentRecord_->ZElement()) : nullptr;
}

void TfDef_Gjsj::DropRecord() {
  if (boxEditor_ && boxEditor_->IsOpen()) {
    editedBox_ = nullptr;
    boxEditor_->Cancel();
  }
  editedBox_ = nullptr;
  currentRecord_ = nullptr;
  if (figureDoc_) figureDoc_->Show(nullptr);
  if (paramText_) {
    paramText_->clear();
    paramText_->document()->setModified(false);
  }
}

// A node's records as tiles of their figures, or as a list.
void TfDef_Gjsj::ShowNodeRecords(const TCustomNodeItem& node) {
  recordList_->clear();
  recordTiles_->clear();
  TGjShowView view;
  const QSize size = recordTiles_->TileSize();
  for (TGjsjkItem* record : RecordsBelow(node)) {
    const QString key = NodePathKey(RecordPath(*record));
    auto* row = new QTreeWidgetItem(recordList_);
    row->setText(0, ToQ(record->GjBh()));
    row->setText(1, ToQ(Project().FloorText(record->Csh())));
    row->setText(2, ToQ(record->GetDescription()));
    row->setData(0, Qt::UserRole, key);
    if (showTiles_) {
      QImage image = RenderItemImage(record->ZElement(), view, size);
      recordTiles_->AddTile(key, ToQ(record->GjBh() + " " + record->Srsm()), image);
    }
  }
  graphicPage_->setCurrentWidget(showTiles_ ? static_cast<QWidget*>(recordTiles_) : recordList_);
}

void TfDef_Gjsj::FillChildren(const TCustomNodeItem& node) {
  childrenList_->clear();
  if (!node.Children()) return;
  for (int i = 0; i < node.Children()->Count(); ++i) {
    childrenList_->addItem(ToQ(node.Children()->Nodes(i)->GetDescription()));
  }
}

void TfDef_Gjsj::ShowNodeTables(const TCustomNodeItem& node) {
  // The new lists are in place before the old ones go.
  std::unique_ptr<NodeResults> results = LoadNodeResults(Project(), node, MissingResults::ShowNone);
  tables_->Show(&Project(), results ? results->Lists() : RebarResultLists{}, CalcItemText(node),
                results ? PendingNotice(results->pending) : std::string());
  cutPlanPage_->SetRows(&Project(), results ? results->Lists().bars : nullptr, CalcItemText(node),
                        results && results->node ? cutting::FloorRowsOf(*results->node)
                                                 : std::vector<cutting::FloorRows>{});
  explanation_->SetRows(&Project(), results ? results->Lists().bars : nullptr);
  results_ = std::move(results);
  for (ReportWindow* page : tablePages_) page->ShowPage(PageStep::First);
}

void TfDef_Gjsj::PageChanged(int page) {
  if (lastPage_ == kParamPageIndex && page != kParamPageIndex) ApplyParamText();
  if (page == kParamPageIndex) LoadParamText();
  if (lastPage_ == kGraphicPageIndex && boxEditor_->IsOpen()) boxEditor_->Commit();
  ShowExplanation(page >= 0 && pages_->widget(page) == tablePages_[0]);
  lastPage_ = page;
}

// The explanation panel comes with the 配筋表 page; shown the first time it
// takes a third of the pages' width.
void TfDef_Gjsj::ShowExplanation(bool shown) {
  if (shown == !explanation_->isHidden()) return;
  explanation_->setVisible(shown);
  QList<int> sizes = splitter_->sizes();
  if (shown && sizes.size() == 3 && sizes[2] == 0) {
    sizes[2] = sizes[1] / 3;
    sizes[1] -= sizes[2];
    splitter_->setSizes(sizes);
  }
}

// ---- calculation

TCustomNodeItem* TfDef_Gjsj::SelectedNode() const {
  return TNodeListTreeView::NodeItemOf(treeView_->TreeView()->currentItem());
}

bool TfDef_Gjsj::Calculate() {
  if (!project_ || !SelectedNode()) return false;
  CommitPendingEdits();
  TCustomNodeItem* node = SelectedNode();
  if (!node) return false;
  // Where only some records lack results, those alone may do.
  std::vector<TGjsjkItem*> stale = RecordsNeedingCalculation(*node);
  const size_t all = RecordsBelow(*node).size();
  bool staleOnly = false;
  if (!stale.empty() && stale.size() < all) {
    switch (CurrentPrompt().AskYesNoCancel(Format(kCalculateStaleQuestion, {static_cast<int64_t>(stale.size()),
                                                                             static_cast<int64_t>(all)}))) {
      case YesNoCancel::Cancel: return false;
      case YesNoCancel::Yes: staleOnly = true; break;
      case YesNoCancel::No: break;
    }
  }
  CalcRunResult outcome;
  {
    PinScope pin(pins_);
    CalcProgressDialog progress(this);
    outcome = CalculateNodeRecords(Project(), *node, staleOnly ? stale : std::vector<TGjsjkItem*>{}, &progress);
  }
  ShowAlarms(outcome.alarms);
  if (TCustomNodeItem* selected = SelectedNode()) {
    ShowNodeTables(*selected);
    if (currentRecord_) figureDoc_->Show(CurrentElement());
  }
  return !outcome.cancelled;
}

const TCustomGjNodeItem* TfDef_Gjsj::CalculateWholeProject() {
  if (!project_) return nullptr;
  CommitPendingEdits();
  treeView_->SelectRoot();
  TCustomNodeItem* root = SelectedNode();
  if (!root) return nullptr;
  CalcRunResult outcome;
  {
    PinScope pin(pins_);
    outcome = CalculateNodeRecords(Project(), *root, {});
  }
  ShowAlarms(outcome.alarms);
  ShowNodeTables(*root);
  if (currentRecord_) figureDoc_->Show(CurrentElement());
  return results_ ? results_->node : nullptr;
}

// One line per alarm, with the key path of the record it is about.
void TfDef_Gjsj::ShowAlarms(const std::vector<AlarmLine>& alarms) {
  errorList_->clear();
  for (const AlarmLine& alarm : alarms) {
    auto* line = new QListWidgetItem(ToQ(alarm.text), errorList_);
    if (alarm.record) line->setData(Qt::UserRole, NodePathKey(RecordPath(*alarm.record)));
  }
  errorList_->setVisible(!alarms.empty());
}

// Goes to the line's record when a record of that path is still there.
void TfDef_Gjsj::AlarmChosen(QListWidgetItem* line) {
  QString key = line->data(Qt::UserRole).toString();
  if (!key.isEmpty()) SelectPath(NodePathFromKey(key));
}

// ---- file

void TfDef_Gjsj::UpdateCaption() { setWindowTitle(ToQ(project_->Caption())); }

void TfDef_Gjsj::CommitPendingEdits() {
  treeView_->TreeView()->CommitEdit();
  LeaveRecord();
}

bool TfDef_Gjsj::Save() {
  CommitPendingEdits();
  bool saved = project_->Save();
  UpdateCaption();
  return saved;
}

bool TfDef_Gjsj::SaveAs() {
  CommitPendingEdits();
  bool saved = project_->SaveAs();
  UpdateCaption();
  return saved;
}

bool TfDef_Gjsj::ChangePassword() { return project_->ChangePassword(); }

void TfDef_Gjsj::closeEvent(QCloseEvent* event) {
  if (Pinned()) {
    event->ignore();
    return;
  }
  if (project_) CommitPendingEdits();
  if (project_ && !session_.Close(*project_)) {
    event->ignore();
    return;
  }
  // The session freed the project; its documents detached the views.
  DropRecord();
  project_ = nullptr;
  event->accept();
}

}  // namespace vornak
