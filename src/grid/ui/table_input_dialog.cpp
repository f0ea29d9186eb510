// The table input of a node's records.
#include "grid/ui/table_input_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "grid/grid_plan.h"
#include "grid/grid_text.h"
#include "grid/grid_texts.h"
#include "grid/plan_apply.h"
#include "persist/text/format.h"
#include "grid/record_adapter.h"
#include "grid/record_choices.h"
#include "grid/ui/choice_delegate.h"
#include "grid/ui/grid_table_model.h"
#include "project/gjsjk_doc.h"
#include "uikit/qt_text.h"

namespace vornak {
namespace {

namespace t = grid_texts;

}  // namespace

TableInputDialog::TableInputDialog(TGjsjkDoc& doc, std::vector<TGjsjkItem*> records, const TSysIniData* data,
                                   QWidget* parent)
    : QDialog(parent), view_(new QTableView(this)), status_(new QLabel(this)) {
  setWindowTitle(ToQ(t::kTableInputCaption));
  setObjectName(QStringLiteral("TableInput"));
  doc.SaveUndo();
  adapter_ = std::make_unique<RecordGridAdapter>(doc, std::move(records));
  SetRecordChoices(*adapter_, data);
  model_ = new GridTableModel(*adapter_, this);
  view_->setObjectName(QStringLiteral("grid"));
  view_->setModel(model_);
  view_->setItemDelegate(new ChoiceDelegate(*model_, view_));
  view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  view_->setCornerButtonEnabled(true);
  view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
  for (int column = 0; column < adapter_->ColumnCount(); ++column) {
    view_->setColumnWidth(column, (adapter_->Columns()[static_cast<size_t>(column)].width + 2) * 8);
  }
  connect(model_, &GridTableModel::refused, this, [this](int cells) {
    ShowStatus(cells > 0 ? ToQ(Format(t::kCellsRefused, {cells})) : QString());
  });
  auto* copy = new QAction(this);
  copy->setShortcut(QKeySequence::Copy);
  connect(copy, &QAction::triggered, this, [this] { QApplication::clipboard()->setText(CopiedText()); });
  auto* paste = new QAction(this);
  paste->setShortcut(QKeySequence::Paste);
  connect(paste, &QAction::triggered, this, [this] { Paste(QApplication::clipboard()->text()); });
  view_->addActions({copy, paste});
  status_->setObjectName(QStringLiteral("status"));
  auto* raw = new QCheckBox(ToQ(t::kShowRaw), this);
  raw->setObjectName(QStringLiteral("showRaw"));
  connect(raw, &QCheckBox::toggled, model_, &GridTableModel::SetShowRaw);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &TableInputDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(view_, 1);
  layout->addWidget(status_);
  layout->addWidget(raw);
  layout->addWidget(buttons);
  resize(900, 500);
}

TableInputDialog::~TableInputDialog() = default;

std::optional<GridSelection> TableInputDialog::Selection() const {
  const QModelIndexList cells = view_->selectionModel()->selectedIndexes();
  if (cells.isEmpty()) return GridSelection::None();
  const int rows = adapter_->RowCount(), columns = adapter_->ColumnCount();
  std::set<int> rowSet, columnSet;
  for (const QModelIndex& cell : cells) {
    rowSet.insert(cell.row());
    columnSet.insert(cell.column());
  }
  const auto count = static_cast<size_t>(cells.size());
  if (rowSet.size() * columnSet.size() != count) return std::nullopt;  // not a rectangle
  std::vector<int> rowList(rowSet.begin(), rowSet.end()), columnList(columnSet.begin(), columnSet.end());
  const bool allRows = static_cast<int>(rowSet.size()) == rows, allColumns = static_cast<int>(columnSet.size()) == columns;
  if (allRows && allColumns) return GridSelection::All();
  if (allColumns) return GridSelection::Rows(rowList);
  if (allRows) return GridSelection::Columns(columnList);
  if (rowList.back() - rowList.front() + 1 != static_cast<int>(rowList.size())) return std::nullopt;
  return GridSelection::Block(rowList.front(), rowList.back(), columnList);
}

void TableInputDialog::Paste(const QString& text) {
  std::optional<GridSelection> selection = Selection();
  if (!selection) {
    ShowStatus(ToQ(t::kNotAGridSelection));
    return;
  }
  const int current = std::max(view_->currentIndex().row(), 0);
  GridPlan plan = PlanPaste(*adapter_, *selection, current, FromQ(text));
  ApplyResult result = ApplyPlan(*adapter_, plan);
  model_->Reload();
  ShowStatus(ToQ(StatusText(result)));
}

QString TableInputDialog::CopiedText() const {
  std::optional<GridSelection> selection = Selection();
  return selection ? ToQ(CopyText(*adapter_, *selection)) : QString();
}

QString TableInputDialog::Status() const { return status_->text(); }

void TableInputDialog::ShowStatus(const QString& text) { status_->setText(text); }

// The cell being typed is written before the table closes.
void TableInputDialog::accept() {
  // An editor still open writes its text (commitData is the view's slot).
  QWidget* editor = QApplication::focusWidget();
  if (editor && view_->viewport()->isAncestorOf(editor)) {
    QMetaObject::invokeMethod(view_, "commitData", Q_ARG(QWidget*, editor));
  }
  adapter_->Post();
  QDialog::accept();
}

}  // namespace vornak
