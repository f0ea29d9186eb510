// The grid's table model.
#include "grid/ui/grid_table_model.h"

#include "grid/grid_adapter.h"
#include "grid/record_choices.h"
#include "uikit/qt_text.h"

namespace vornak {

GridTableModel::GridTableModel(GridAdapter& adapter, QObject* parent) : QAbstractTableModel(parent), adapter_(adapter) {}

// A table has no children, so a valid parent gets no rows; columnCount does the same.
int GridTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : adapter_.RowCount(); }

int GridTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : adapter_.ColumnCount();
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  // Display and edit give the same text, so an editor starts from what the cell shows.
  const DataColumn& column = adapter_.Columns()[static_cast<size_t>(index.column())];
  // raw_ decides which text is shown; setData passes the same flag to StoredText, so a shown text
  // is stored back under the same mode.
  return ToQ(ShownText(column, adapter_.CellText(index.row(), index.column()), raw_));
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Row headings count from 1.
  if (orientation == Qt::Vertical) return section + 1;
  if (section < 0 || section >= adapter_.ColumnCount()) return {};
  return ToQ(adapter_.Columns()[static_cast<size_t>(section)].caption);
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool GridTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  const DataColumn& column = adapter_.Columns()[static_cast<size_t>(index.column())];
  // The text is staged, then Post writes the row and returns the cells the adapter refused; their
  // number is what gets reported.
  adapter_.SetCellText(index.row(), index.column(), StoredText(column, FromQ(value.toString()), raw_));
  const int refusedCells = static_cast<int>(adapter_.Post().size());
  // The whole row is marked changed, so the view rereads every cell of it, refused ones included.
  emit dataChanged(this->index(index.row(), 0), this->index(index.row(), adapter_.ColumnCount() - 1));
  emit refused(refusedCells);
  // false tells the view the edit did not take; refused is emitted either way, 0 after an accepted
  // edit.
  return refusedCells == 0;
}

void GridTableModel::SetShowRaw(bool raw) {
  // The same mode again causes no reset, so the selection and current cell survive.
  if (raw == raw_) return;
  // A reset, because every cell of a choice column changes its text at once.
  beginResetModel();
  raw_ = raw;
  endResetModel();
}

QStringList GridTableModel::Choices(int column) const {
  QStringList names;
  // Raw mode offers no names, so stored keys are typed into a plain line.
  if (raw_ || column < 0 || column >= adapter_.ColumnCount()) return names;
  for (const GridChoice& choice : adapter_.Columns()[static_cast<size_t>(column)].choices) names << ToQ(choice.name);
  return names;
}

void GridTableModel::Reload() {
  // An empty reset makes views drop their indexes and reread counts and cells from the adapter.
  beginResetModel();
  endResetModel();
}

}  // namespace vornak
