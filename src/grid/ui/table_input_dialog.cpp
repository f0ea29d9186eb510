// The table input of a node's records: its widgets, the preview and
// closing.  The grid's commands are in table_input_commands.cpp.
#include "grid/ui/table_input_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <set>

#include "calc/gjsj_element.h"
#include "drawing/drawing_services.h"
#include "drawing/tools/view_tools.h"
#include "drawing/ui/box_editor.h"
#include "drawing/ui/graphic_view_widget.h"
#include "drawing/ui/qt_printer.h"
#include "grid/grid_schemes.h"
#include "grid/grid_texts.h"
#include "grid/layout_adapter.h"
#include "grid/record_adapter.h"
#include "grid/record_choices.h"
#include "grid/table_input_session.h"
#include "grid/ui/choice_delegate.h"
#include "grid/ui/grid_table_model.h"
#include "library/figure_items/input_box.h"
#include "library/figure_items/template_views.h"
#include "persist/text/format.h"
#include "project/gjsjk_doc.h"
#include "project/gjsjk_item.h"
#include "project/sys_ini_data.h"
#include "shell/box_editing.h"
#include "shell/record_figure_doc.h"
#include "uikit/qt_text.h"

namespace vornak {
namespace {

namespace t = grid_texts;

// The preview's "选择框放大": the zoom tool by its registered name.
constexpr const char* kZoomToolName = "TZoomTool";

// The record fields "显示构件参数" shows or hides (构件编号 always stays).
constexpr std::string_view kRecordFields[] = {"Csh", "Fxgcdh", "Srsm", "Xtgs", "Bhchd",
                                              "Djcd", "Djlx", "KzLx", "Lx", "Mbbh"};

}  // namespace

// Delegates to the main constructor with a RecordGridAdapter over the records and doc as the undo
// document.
TableInputDialog::TableInputDialog(TGjsjkDoc& doc, std::vector<TGjsjkItem*> records, const TSysIniData* data,
                                   QWidget* parent)
    : TableInputDialog(doc, std::make_unique<RecordGridAdapter>(doc, std::move(records)), data, parent) {}

// The same for layout items, with a TLiapjkDataSet as the adapter.
TableInputDialog::TableInputDialog(TCustomListDoc& doc, std::vector<TGjPjkItem*> layouts, const TSysIniData* data,
                                   QWidget* parent)
    : TableInputDialog(doc, std::make_unique<TLiapjkDataSet>(doc, std::move(layouts)), data, parent) {}

TableInputDialog::TableInputDialog(TDocument& undoDoc, std::unique_ptr<ElementGridAdapter> adapter,
                                   const TSysIniData* data, QWidget* parent)
    : QDialog(parent),
      data_(data),
      figures_(std::make_unique<TShowFiguresDoc>()),
      view_(new QTableView(this)),
      preview_(new GraphicViewWidget(this)),
      status_(new QLabel(this)) {
  setWindowTitle(ToQ(t::kTableInputCaption));
  setObjectName(QStringLiteral("TableInput"));
  // Undo is saved once, before any edit, so one undo takes back everything the dialog changes.
  undoDoc.SaveUndo();
  BuildGrid();
  preview_->setObjectName(QStringLiteral("preview"));
  preview_->UseView<TGjInputView>().SetDocument(figures_.get());
  // Registered under the name that the zoom button selects and eventFilter checks.
  figures_->RegisterTool(kZoomToolName, "", std::make_unique<TZoomTool>());
  // The box editor lies on the preview's viewport, over the figure.
  boxEditor_ = new BoxEditor(preview_->viewport());
  connect(boxEditor_, &BoxEditor::committed, this, &TableInputDialog::PreviewBoxEdited);
  // Cancelling only forgets the box that was being edited.
  connect(boxEditor_, &BoxEditor::cancelled, this, [this] { editedBox_ = nullptr; });
  // The dialog sees the preview's mouse presses first, so a click on a box can open the box
  // editor.
  preview_->viewport()->installEventFilter(this);
  auto* tools = new QWidget(this);
  BuildTools(tools);
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->addWidget(view_);
  splitter->addWidget(BuildPreviewPage());
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  status_->setObjectName(QStringLiteral("status"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tools);
  layout->addWidget(splitter, 1);
  layout->addWidget(status_);
  OpenAdapter(std::move(adapter));
  // SetLinkage uses linkage_, showFigure_ and previewPage_, so it runs after BuildTools and
  // BuildPreviewPage.
  SetLinkage(CurrentTableInputSettings().linkage);
  resize(1100, 600);
}

TableInputDialog::~TableInputDialog() {
  // The preview lets go of the element before its record may go, and the
  // view of the model before the adapter goes (the widgets outlive both).
  preview_->View().SetDocument(nullptr);
  figures_->Show(nullptr);
  view_->setModel(nullptr);
  // The dialog is the model's parent, but Qt deletes children only after adapter_ is gone, so the
  // model is deleted here while the adapter still exists.
  delete model_;
}

// ---- building

void TableInputDialog::BuildGrid() {
  view_->setObjectName(QStringLiteral("grid"));
  view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  view_->setCornerButtonEnabled(true);
  // Rows are 6 pixels taller than the font's line height.
  view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
  // Movable sections let the screen order differ from the logical one; VisibleColumns and
  // GridPrint follow the screen order.
  view_->horizontalHeader()->setSectionsMovable(true);
  view_->setContextMenuPolicy(Qt::CustomContextMenu);
  QMenu* menu = BuildMenu();
  // The one menu built above is reused each time; the click point is mapped from the viewport to
  // the screen.
  connect(view_, &QWidget::customContextMenuRequested, this,
          [this, menu](const QPoint& at) { menu->popup(view_->viewport()->mapToGlobal(at)); });
  // Copy, Paste and Insert on the keyboard run the same code as the menu's commands.
  auto* copy = new QAction(this);
  copy->setShortcut(QKeySequence::Copy);
  connect(copy, &QAction::triggered, this, [this] { QApplication::clipboard()->setText(CopiedText()); });
  auto* paste = new QAction(this);
  paste->setShortcut(QKeySequence::Paste);
  connect(paste, &QAction::triggered, this, [this] { Paste(QApplication::clipboard()->text()); });
  auto* add = new QAction(this);
  add->setShortcut(Qt::Key_Insert);
  connect(add, &QAction::triggered, this, &TableInputDialog::AddRow);
  view_->addActions({copy, paste, add});
}

void TableInputDialog::BuildTools(QWidget* tools) {
  auto* row = new QHBoxLayout(tools);
  row->setContentsMargins(0, 0, 0, 0);
  auto* only = new QPushButton(ToQ(t::kOnlyTemplate), tools);
  only->setObjectName(QStringLiteral("onlyTemplate"));
  only->setToolTip(ToQ(t::kOnlyTemplateHint));
  connect(only, &QPushButton::clicked, this, &TableInputDialog::ChooseOnlyTemplate);
  schemes_ = new QComboBox(tools);
  schemes_->setObjectName(QStringLiteral("scheme"));
  schemes_->setToolTip(ToQ(t::kSchemeHint));
  schemes_->setEnabled(false);
  // activated fires only on the user's choice, not when ChooseOnlyTemplate fills the list, which
  // applies the scheme itself.
  connect(schemes_, &QComboBox::activated, this, &TableInputDialog::ApplyChosenScheme);
  auto* print = new QPushButton(ToQ(t::kPrintPreview), tools);
  print->setObjectName(QStringLiteral("printPreview"));
  connect(print, &QPushButton::clicked, this, &TableInputDialog::ShowPrintPreview);
  raw_ = new QCheckBox(ToQ(t::kShowRaw), tools);
  raw_->setObjectName(QStringLiteral("showRaw"));
  connect(raw_, &QCheckBox::toggled, this, [this](bool raw) {
    // The mode changes only after the open editor's text was written and accepted, so that text is
    // stored under the mode it was typed in.
    if (CommitEditor()) model_->SetShowRaw(raw);
  });
  auto* parts = new QCheckBox(ToQ(t::kShowParts), tools);
  parts->setObjectName(QStringLiteral("showParts"));
  // Starts checked, as SizeColumns shows every column.
  parts->setChecked(true);
  connect(parts, &QCheckBox::toggled, this, &TableInputDialog::ShowRecordFields);
  addMode_ = new QComboBox(tools);
  addMode_->setObjectName(QStringLiteral("addMode"));
  addMode_->setToolTip(ToQ(t::kAddModeHint));
  for (std::string_view mode : t::kAddModes) addMode_->addItem(ToQ(mode));
  // The box starts from the shared settings; its signal is connected afterwards, so this does not
  // call SetAddMode.
  addMode_->setCurrentIndex(static_cast<int>(CurrentTableInputSettings().addMode));
  connect(addMode_, &QComboBox::currentIndexChanged, this, &TableInputDialog::SetAddMode);
  linkage_ = new QToolButton(tools);
  linkage_->setObjectName(QStringLiteral("linkage"));
  linkage_->setText(ToQ(t::kLinkage));
  linkage_->setToolTip(ToQ(t::kLinkageHint));
  linkage_->setCheckable(true);
  // toggled also fires when SetLinkage calls setChecked; SetLinkage then runs once more and stops,
  // the button already matching.
  connect(linkage_, &QToolButton::toggled, this, &TableInputDialog::SetLinkage);
  showFigure_ = new QToolButton(tools);
  showFigure_->setObjectName(QStringLiteral("showFigure"));
  showFigure_->setText(ToQ(t::kShowFigure));
  connect(showFigure_, &QToolButton::clicked, this, &TableInputDialog::ShowRowFigure);
  auto* close = new QPushButton(ToQ(t::kClose), tools);
  close->setObjectName(QStringLiteral("close"));
  // Not auto-default, so the button does not become the dialog's default for the Enter key.
  close->setAutoDefault(false);
  connect(close, &QPushButton::clicked, this, &TableInputDialog::accept);
  row->addWidget(only);
  row->addWidget(schemes_);
  row->addWidget(print);
  row->addWidget(raw_);
  row->addWidget(parts);
  row->addWidget(addMode_);
  row->addWidget(linkage_);
  row->addWidget(showFigure_);
  row->addStretch();
  row->addWidget(close);
}

// The preview with its zoom buttons above it.
QWidget* TableInputDialog::BuildPreviewPage() {
  previewPage_ = new QWidget(this);
  auto* buttons = new QHBoxLayout();
  // Each zoom button applies its action to the preview's view, then repaints the viewport.
  auto zoom = [this, buttons](const char* name, std::string_view caption, auto apply) {
    auto* button = new QToolButton(previewPage_);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(ToQ(caption));
    connect(button, &QToolButton::clicked, this, [this, apply] {
      apply(preview_->View());
      preview_->viewport()->update();
    });
    buttons->addWidget(button);
  };
  zoom("fitWindow", t::kFitWindow, [](TCustomGraphicView& view) { view.FitToWindow(); });
  zoom("fitWidth", t::kFitWidth, [](TCustomGraphicView& view) { view.FitToWidth(); });
  // This only selects the tool; the rectangle is dragged in the preview, and eventFilter leaves
  // those presses to it.
  zoom("zoomRect", t::kZoomRect, [](TCustomGraphicView& view) { view.SetTool(kZoomToolName); });
  zoom("actualSize", t::kActualSize, [](TCustomGraphicView& view) { view.SetZoom(1); });
  auto* print = new QToolButton(previewPage_);
  print->setObjectName(QStringLiteral("printFigure"));
  print->setText(ToQ(t::kPrintFigure));
  connect(print, &QToolButton::clicked, this, [this] {
    // Printing needs a QtPrinter that has a printer; otherwise the status line says so.
    auto* printer = dynamic_cast<QtPrinter*>(&CurrentPrinter());
    if (!printer || !printer->HasPrinter()) return ShowStatus(ToQ(t::kNoPrinter));
    QPrintDialog dialog(&printer->Printer(), this);
    // Only an accepted print dialog prints, with the settings it wrote into that printer.
    if (dialog.exec() == QDialog::Accepted) PrintFigure();
  });
  buttons->addWidget(print);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(previewPage_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(buttons);
  layout->addWidget(preview_, 1);
  return previewPage_;
}

// The current row's figure on the current printer, one sheet; a printer
// that fails is named in the status line.
void TableInputDialog::PrintFigure() {
  // With no figure shown nothing is printed.
  if (!figures_->Shown()) return;
  try {
    preview_->View().Print();
  } catch (const std::exception& e) {
    ShowStatus(QString::fromUtf8(e.what()));
  }
}

// ---- boxes of the preview typed in place

bool TableInputDialog::eventFilter(QObject* watched, QEvent* event) {
  // While the zoom tool is active presses go to it and no box opens.
  if (watched == preview_->viewport() && event->type() == QEvent::MouseButtonPress &&
      preview_->View().CurrentToolName() != kZoomToolName) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    TCustomGjsjElement* element = figures_->Shown();
    if (mouse->button() == Qt::LeftButton && element) {
      const QPoint at = mouse->position().toPoint();
      // An open editor is committed first, so clicking the next box keeps what was typed in the
      // last.
      if (boxEditor_->IsOpen()) boxEditor_->Commit();
      // The press is consumed only when a box was hit and opened; a miss passes it on to the
      // preview.
      if (EditPreviewBox(BoxAtPixel(preview_->View(), *element, {at.x(), at.y()}))) return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool TableInputDialog::EditPreviewBox(TCustomGjInput* box) {
  TCustomGjsjElement* element = figures_->Shown();
  if (!element || !box) return false;
  // Without data_ the editor gets an empty list instead of CyGhZj's lines.
  const BoxEditing editor = EditorFor(*box, data_ ? data_->CyGhZj().Lines() : std::vector<std::string>{});
  // editedBox_ holds the box until the editor commits or cancels.
  editedBox_ = box;
  boxEditor_->Open(EditorRectInView(preview_->View(), editor), editor.text, editor.choices, preview_->font());
  return true;
}

void TableInputDialog::PreviewBoxEdited(const QString& text, int step) {
  // exchange clears editedBox_ at once, so a second commit of the same edit finds no box.
  TCustomGjInput* box = std::exchange(editedBox_, nullptr);
  TCustomGjsjElement* element = figures_->Shown();
  const int row = CurrentRow();
  // Nothing happens without a box, a shown element or a current row, or when the text would not
  // change the box.
  if (!box || !element || row < 0 || !WouldChange(*element, *box, FromQ(text))) return;
  if (std::optional<int> column = adapter_->ColumnOf(box->Caption())) {
    // A box with a grid column goes through setData like a typed cell: the row is posted and
    // refused cells are reported.
    model_->setData(model_->index(row, *column), ToQ(BoxValue(*box, FromQ(text))), Qt::EditRole);
  } else if (CommitBoxText(*element, *box, FromQ(text))) {
    // A box without a column is written into the element itself; the grid reloads only when that
    // changed something.
    Reload();
  }
  if (step != 0) {
    // A step moves the editor on to the next or previous box; run from the event loop after this
    // commit, it fetches the shown element again.
    QTimer::singleShot(0, this, [this, box, step] {
      if (TCustomGjsjElement* current = figures_->Shown()) EditPreviewBox(NextBox(*current, box, step < 0));
    });
  }
}

// (Re)opens the grid over the records: a new adapter and model, the
// choice lists and the editors.
void TableInputDialog::OpenAdapter(std::unique_ptr<ElementGridAdapter> adapter) {
  // The preview lets go of the element before the old adapter, and with it maybe its records, goes
  // at the end of this method.
  figures_->Show(nullptr);
  GridTableModel* old = model_;
  // previous keeps the old adapter alive until the method ends, after the view holds the new model
  // and the old model is deleted.
  std::unique_ptr<ElementGridAdapter> previous = std::exchange(adapter_, std::move(adapter));
  // Only record adapters get choice lists.
  if (auto* records = dynamic_cast<RecordGridAdapter*>(adapter_.get())) SetRecordChoices(*records, data_);
  model_ = new GridTableModel(*adapter_, this);
  // The new model starts in the mode of the raw switch.
  if (raw_) model_->SetShowRaw(raw_->isChecked());
  view_->setModel(model_);
  // Deleted only once the view holds the new model.
  delete old;
  // The delegate holds a reference to the model, so each new model gets its own delegate.
  view_->setItemDelegate(new ChoiceDelegate(*model_, view_));
  if (std::optional<int> mbbh = adapter_->ColumnOf("Mbbh")) {
    // Asks chooser_ as it is at the time of the call, so SetTemplateChooser may come after
    // opening.
    auto chooser = [this](int32_t kind, const std::string& current, QWidget* parent) -> std::optional<std::string> {
      return chooser_ ? chooser_(kind, current, parent) : std::nullopt;
    };
    auto kindOf = [this](int row) {
      const std::optional<int> lx = adapter_->ColumnOf("Lx");
      // The kind is the row's Lx cell read as an integer; no Lx column, or text that is no number,
      // gives 0.
      return lx ? static_cast<int32_t>(std::atoi(adapter_->CellText(row, *lx).c_str())) : 0;
    };
    view_->setItemDelegateForColumn(*mbbh, new TemplateDelegate(chooser, kindOf, view_));
  }
  // lastRefused_ is how CommitEditor learns that its commit was refused.
  connect(model_, &GridTableModel::refused, this, [this](int cells) {
    lastRefused_ = cells;
    ShowStatus(cells > 0 ? ToQ(Format(t::kCellsRefused, {cells})) : QString());
  });
  connect(model_, &QAbstractItemModel::dataChanged, this, &TableInputDialog::RefreshPreview);
  connect(model_, &QAbstractItemModel::modelReset, this, &TableInputDialog::RefreshPreview);
  // setModel gives the view a new selection model, so this connection is made again for each
  // model.
  connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TableInputDialog::RefreshPreview);
  SizeColumns();
  if (adapter_->RowCount() > 0) view_->setCurrentIndex(model_->index(0, 0));
  RefreshPreview();
}

// Each column as wide as its width in characters, its caption and the
// names of its choice list need.
void TableInputDialog::SizeColumns() {
  const QFontMetrics metrics = view_->fontMetrics();
  const int character = std::max(metrics.averageCharWidth(), 6), padding = 2 * character;
  for (int column = 0; column < adapter_->ColumnCount(); ++column) {
    const DataColumn& data = adapter_->Columns()[static_cast<size_t>(column)];
    // Width 10 at 7 pixels a character gives 70 pixels, raised to the caption or a longer choice
    // name, plus 14 pixels of padding.
    int width = data.width * character;
    width = std::max(width, view_->horizontalHeader()->fontMetrics().horizontalAdvance(ToQ(data.caption)));
    for (const GridChoice& choice : data.choices) width = std::max(width, metrics.horizontalAdvance(ToQ(choice.name)));
    // Every column is shown again, so columns hidden before reopening reappear.
    view_->setColumnHidden(column, false);
    view_->setColumnWidth(column, width + padding);
  }
}

void TableInputDialog::SetTemplateChooser(TemplateChooser chooser) { chooser_ = std::move(chooser); }

// A reference dynamic_cast throws std::bad_cast when the grid holds layout items.
RecordGridAdapter& TableInputDialog::RecordAdapter() const { return dynamic_cast<RecordGridAdapter&>(*adapter_); }

// ---- selection and status

std::optional<GridSelection> TableInputDialog::Selection() const {
  const QModelIndexList cells = view_->selectionModel()->selectedIndexes();
  // No selected cells gives None; only a selection that is no rectangle gives nullopt.
  if (cells.isEmpty()) return GridSelection::None();
  const std::vector<int> shown = VisibleColumns();
  const int rows = adapter_->RowCount(), columns = static_cast<int>(shown.size());
  std::set<int> rowSet, columnSet;
  for (const QModelIndex& cell : cells) {
    // Cells of hidden columns are left out, so only the shown cells must form a rectangle.
    if (view_->isColumnHidden(cell.column())) continue;
    rowSet.insert(cell.row());
    columnSet.insert(cell.column());
  }
  if (rowSet.empty()) return GridSelection::None();
  const size_t count = static_cast<size_t>(
      std::count_if(cells.begin(), cells.end(), [&](const QModelIndex& c) { return !view_->isColumnHidden(c.column()); }));
  // A rectangle has exactly rows times columns cells: rows {1,2} and columns {0,3} need 4 cells.
  // The columns need not be adjacent.
  if (rowSet.size() * columnSet.size() != count) return std::nullopt;  // not a rectangle
  std::vector<int> rowList(rowSet.begin(), rowSet.end());
  // The block's and columns' cells in the order shown.
  std::vector<int> columnList;
  for (int column : shown) {
    if (columnSet.contains(column)) columnList.push_back(column);
  }
  const bool allRows = static_cast<int>(rowSet.size()) == rows;
  const bool allColumns = static_cast<int>(columnSet.size()) == columns;
  if (allRows && allColumns) return GridSelection::All();
  if (allColumns) return GridSelection::Rows(rowList);
  if (allRows) return GridSelection::Columns(columnList);
  // A block's rows must also be adjacent: rows 2, 3 and 5 span 5-2+1 = 4, not 3, so nullopt.
  if (rowList.back() - rowList.front() + 1 != static_cast<int>(rowList.size())) return std::nullopt;
  return GridSelection::Block(rowList.front(), rowList.back(), columnList);
}

std::vector<int> TableInputDialog::VisibleColumns() const {
  std::vector<int> shown;
  const QHeaderView& header = *view_->horizontalHeader();
  // Logical indexes in screen order, hidden ones skipped.
  for (int visual = 0; visual < header.count(); ++visual) {
    const int logical = header.logicalIndex(visual);
    if (!header.isSectionHidden(logical)) shown.push_back(logical);
  }
  return shown;
}

QString TableInputDialog::Status() const { return status_->text(); }

void TableInputDialog::ShowStatus(const QString& text) { status_->setText(text); }

int TableInputDialog::CurrentRow() const { return view_->currentIndex().row(); }

// The view shows the adapter anew with the same cells selected and current,
// as far as the rows still reach.
void TableInputDialog::Reload() {
  // As numbers: the selection's indexes do not outlive the reset.
  std::vector<QRect> before;
  for (const QItemSelectionRange& range : view_->selectionModel()->selection()) {
    before.push_back(QRect(QPoint(range.left(), range.top()), QPoint(range.right(), range.bottom())));
  }
  const int row = view_->currentIndex().row(), column = view_->currentIndex().column();
  model_->Reload();
  const int rows = model_->rowCount(), columns = model_->columnCount();
  QItemSelection after;
  for (const QRect& range : before) {
    // Ranges are cut to the new size: rows 5 to 9 become 5 to 6 when 7 rows are left, and a range
    // starting past the end is dropped.
    const int bottom = std::min(range.bottom(), rows - 1), right = std::min(range.right(), columns - 1);
    if (range.top() <= bottom && range.left() <= right) {
      after.select(model_->index(range.top(), range.left()), model_->index(bottom, right));
    }
  }
  if (row >= 0 && row < rows) {
    // NoUpdate moves the current cell without touching the selection, which the next line sets.
    view_->selectionModel()->setCurrentIndex(model_->index(row, std::max(column, 0)), QItemSelectionModel::NoUpdate);
  }
  view_->selectionModel()->select(after, QItemSelectionModel::ClearAndSelect);
}

// ---- the preview and the switches

// The current row's figure, while the linkage is on.
void TableInputDialog::RefreshPreview() {
  if (CurrentTableInputSettings().linkage) ShowFigureOf(CurrentRow());
}

void TableInputDialog::ShowRowFigure() {
  if (!CommitEditor()) return;
  ShowFigureOf(CurrentRow());
  previewPage_->setVisible(true);
}

// The row's figure when its kind has one, else none.  Shown directly from
// the row's item, which holds what the row posted.
void TableInputDialog::ShowFigureOf(int row) {
  TCustomGjsjElement* element = nullptr;
  // Rows whose kind has no preview show no figure.
  if (row >= 0 && row < adapter_->RowCount() && adapter_->Previews(row)) {
    element = dynamic_cast<TCustomGjsjElement*>(&adapter_->Element(row));
  }
  // Shown again even when it is the same: its values may have changed.
  const bool other = element != figures_->Shown();
  figures_->Show(element);
  // Fit only when a different element is shown, so showing the same row again keeps the zoom.
  if (other) preview_->View().FitToWindow();
  preview_->viewport()->update();
}

void TableInputDialog::SetAddMode(int mode) {
  // An index outside the list, such as -1, is ignored.
  if (mode < 0 || mode >= static_cast<int>(t::kAddModes.size())) return;
  CurrentTableInputSettings().addMode = static_cast<AddMode>(mode);
  // The guard keeps currentIndexChanged from calling this again without end.
  if (addMode_->currentIndex() != mode) addMode_->setCurrentIndex(mode);
}

void TableInputDialog::SetLinkage(bool on) {
  CurrentTableInputSettings().linkage = on;
  if (linkage_->isChecked() != on) linkage_->setChecked(on);
  previewPage_->setVisible(on);
  // With linkage off the figure shows only on request, through this button.
  showFigure_->setVisible(!on);
  if (!on) figures_->Show(nullptr);
  RefreshPreview();
}

void TableInputDialog::ShowRecordFields(bool show) {
  for (std::string_view field : kRecordFields) {
    // Only fields this adapter has are touched.
    if (std::optional<int> column = adapter_->ColumnOf(field)) view_->setColumnHidden(*column, !show);
  }
}

// ---- closing

bool TableInputDialog::CommitEditor() {
  QWidget* editor = QApplication::focusWidget();
  // Without focus inside the grid's viewport there is no editor open and nothing to commit.
  if (!editor || !view_->viewport()->isAncestorOf(editor)) return true;
  // The editor itself, not a part of it (the 图库编号 line inside its box).
  while (editor->parentWidget() != view_->viewport()) editor = editor->parentWidget();
  // Reset so a count from an earlier edit cannot fail this one; it stays 0 when commitData stores
  // nothing.
  lastRefused_ = 0;
  // commitData and closeEditor are protected in QAbstractItemView, so they are called through the
  // meta-object system.
  QMetaObject::invokeMethod(view_, "commitData", Q_ARG(QWidget*, editor));
  QMetaObject::invokeMethod(view_, "closeEditor", Q_ARG(QWidget*, editor),
                            Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
  return lastRefused_ == 0;
}

bool TableInputDialog::PostEdited() {
  const std::optional<int> row = adapter_->EditedRow();
  if (!row) return true;
  const int refused = static_cast<int>(adapter_->Post().size());
  // Reloaded even on refusal, so the refused cells show the stored text again.
  Reload();
  if (refused == 0) return true;
  ShowStatus(ToQ(Format(t::kCellsRefused, {refused})));
  return false;
}

void TableInputDialog::accept() {
  // The row to stay on: the editor's when it was refused, else the row
  // whose post was.
  int stay = -1;
  if (!CommitEditor()) {
    stay = CurrentRow();
  } else if (const std::optional<int> edited = adapter_->EditedRow(); edited && !PostEdited()) {
    // The editor committed, but the staged row failed to post: stay on that row.
    stay = *edited;
  }
  if (stay >= 0) {
    // The row may be gone by now, so it becomes current only while it exists.
    if (stay < adapter_->RowCount()) {
      view_->setCurrentIndex(model_->index(stay, std::max(view_->currentIndex().column(), 0)));
    }
    // Row numbers show from 1, and the reason already in the status line is kept after the
    // separator.
    ShowStatus(ToQ(Format(t::kRowNotPosted, {stay + 1})) + ToQ(t::kStatusSeparator) + Status());
    return;
  }
  // The preview lets go of the element before the dialog closes.
  figures_->Show(nullptr);
  QDialog::accept();
}

// Escape and the title bar's close also write what was typed: the table
// edits the project in place, and one undo takes it all back.
void TableInputDialog::reject() { accept(); }

}  // namespace vornak
