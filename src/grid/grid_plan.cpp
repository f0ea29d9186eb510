// Building the plans of paste, import, clear and fill.
#include "grid/grid_plan.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "grid/grid_texts.h"
#include "persist/text/text_codec.h"

namespace vornak {
namespace {

using Lines = std::vector<std::vector<std::string>>;

// A layout's number (PjBh) is its key too.
constexpr std::array<std::string_view, 6> kKeyFields = {"Csh", "Fxgcdh", "Xtgs", "Lx", "Mbbh", "PjBh"};

bool IsTitle(const GridAdapter& adapter, const std::vector<std::string>& line, const std::vector<int>& columns) {
  // A title line has exactly one cell per target column, each equal to that column's caption, with
  // letter case counted.
  if (line.size() != columns.size()) return false;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (line[i] != adapter.Columns().at(columns[i]).caption) return false;
  }
  return true;
}

// The cells of line for the columns; surplus cells are dropped and counted.
std::vector<CellText> CellsOf(const std::vector<std::string>& line, const std::vector<int>& columns, int& dropped) {
  std::vector<CellText> cells;
  for (size_t i = 0; i < line.size(); ++i) {
    // With 3 columns and a 5-cell line, cells 1 to 3 are kept and dropped grows by 2. A short line
    // fills only its first columns.
    if (i < columns.size()) cells.push_back({columns[i], line[i]});
    else ++dropped;
  }
  return cells;
}

std::vector<int> AllColumns(const GridAdapter& adapter) {
  std::vector<int> all(adapter.ColumnCount());
  std::iota(all.begin(), all.end(), 0);
  return all;
}

std::vector<int> AllRows(const GridAdapter& adapter) {
  std::vector<int> rows(adapter.RowCount());
  std::iota(rows.begin(), rows.end(), 0);
  return rows;
}

// How the lines of one paste or import meet the grid.
struct Target {
  std::vector<int> rows;     // the existing rows overwritten in order
  std::vector<int> columns;  // the columns each line fills
  bool block = false;        // lines beyond the rows are dropped, not inserted
  int insertBefore = 0;      // where surplus lines go
  // Copied into the plan; it is false only when nothing is selected.
  bool askInsert = true;
};

Target TargetOf(const GridAdapter& adapter, const GridSelection& selection, int currentRow,
                const std::vector<int>& wide) {
  Target target;
  // The columns default to the given set; Block and Columns replace them with the selected
  // columns.
  target.columns = wide;
  target.insertBefore = adapter.RowCount();
  switch (selection.kind) {
    case SelectionKind::None:
      target.askInsert = false;
      // With no selection, no row is overwritten and every line is inserted. With current row 2 of
      // 5 the lines go before row 2; with no valid current row they are appended.
      if (currentRow >= 0 && currentRow < adapter.RowCount()) target.insertBefore = currentRow;
      break;
    case SelectionKind::Rows:
      target.rows = selection.rows;
      // Rows are overwritten in selection order, and surplus lines go after the highest selected
      // row: rows {4,1} give insertBefore 5.
      if (!target.rows.empty()) target.insertBefore = *std::max_element(target.rows.begin(), target.rows.end()) + 1;
      break;
    case SelectionKind::Block:
      target.rows = selection.rows;
      target.columns = selection.columns;
      // Lines beyond the block's rows are dropped instead of inserted.
      target.block = true;
      break;
    case SelectionKind::Columns:
      // Every row is overwritten in the selected columns, and surplus lines are appended.
      target.rows = AllRows(adapter);
      target.columns = selection.columns;
      break;
    case SelectionKind::All:
      target.rows = AllRows(adapter);
      break;
  }
  return target;
}

GridPlan PlanLines(const GridAdapter& adapter, const Target& target, const Lines& lines, bool strictCount) {
  GridPlan plan;
  plan.insertBefore = target.insertBefore;
  plan.askInsert = target.askInsert;
  size_t first = 0;
  // Only the first line can be a title, and it is checked against the target columns, not all
  // columns.
  if (!lines.empty() && IsTitle(adapter, lines.front(), target.columns)) {
    plan.titleSkipped = true;
    first = 1;
  }
  size_t next = 0;  // the next target row
  for (size_t i = first; i < lines.size(); ++i) {
    const std::vector<std::string>& line = lines[i];
    // In an import, a line whose cell count differs is recorded by its 1-based number among the
    // split lines (a skipped title counted) and uses up no target row. A paste instead keeps such
    // a line, dropping its surplus cells.
    if (strictCount && line.size() != target.columns.size()) {
      plan.badLines.push_back(static_cast<int>(i + 1));
      continue;
    }
    if (next < target.rows.size()) {
      plan.writes.push_back({target.rows[next++], CellsOf(line, target.columns, plan.droppedCells)});
    } else if (target.block) {
      // Inside a block, a line beyond the rows drops all of its cells.
      plan.droppedCells += static_cast<int>(line.size());
    } else {
      plan.inserts.push_back(CellsOf(line, target.columns, plan.droppedCells));
    }
  }
  return plan;
}

// Every cell of the block or the selected columns, by the given text of
// each column; key columns skipped when skipKeys says so.
template <class TextOf>
GridPlan PlanCells(const GridAdapter& adapter, const GridSelection& selection, bool skipKeys, TextOf textOf) {
  GridPlan plan;
  plan.insertBefore = adapter.RowCount();
  // Kinds other than Block and Columns give an empty plan.
  if (selection.kind != SelectionKind::Block && selection.kind != SelectionKind::Columns) return plan;
  std::vector<int> columns;
  std::copy_if(selection.columns.begin(), selection.columns.end(), std::back_inserter(columns),
               [&](int column) { return !skipKeys || !IsKeyColumn(adapter.Columns().at(column).field); });
  // When every selected column was a skipped key, nothing is written.
  if (columns.empty()) return plan;
  // A block writes its own rows; a column selection writes every row.
  const std::vector<int> rows = selection.kind == SelectionKind::Block ? selection.rows : AllRows(adapter);
  for (int row : rows) {
    RowWrite write{row, {}};
    for (int column : columns) write.cells.push_back({column, textOf(adapter.Columns().at(column))});
    plan.writes.push_back(std::move(write));
  }
  return plan;
}

}  // namespace

bool IsKeyColumn(std::string_view field) {
  // Letter case is ignored.
  return std::any_of(kKeyFields.begin(), kKeyFields.end(), [&](std::string_view key) { return SameText(key, field); });
}

GridPlan PlanPaste(const GridAdapter& adapter, const GridSelection& selection, int currentRow, std::string_view text) {
  const Target target = TargetOf(adapter, selection, currentRow, AllColumns(adapter));
  // A paste always matches against all columns, and line lengths are not checked.
  return PlanLines(adapter, target, SplitCells(text, kClipboardFormat), false);
}

GridPlan PlanImport(const GridAdapter& adapter, const GridSelection& selection, int currentRow,
                    const std::vector<int>& visibleColumns, std::string_view text, const ExportFormat& format) {
  const Target target = TargetOf(adapter, selection, currentRow, visibleColumns);
  // An import uses the given columns, and strict counting sends lines of the wrong length to
  // badLines.
  return PlanLines(adapter, target, SplitCells(text, format), true);
}

std::string_view DeleteQuestion(SelectionKind kind) {
  // The assertion ties the question table to the enum, one entry per kind up to All.
  static_assert(grid_texts::kDeleteQuestions.size() == static_cast<size_t>(SelectionKind::All) + 1);
  return grid_texts::kDeleteQuestions.at(static_cast<size_t>(kind));
}

std::vector<int> RowsToDelete(const GridAdapter& adapter, const GridSelection& selection, int currentRow) {
  std::vector<int> rows;
  switch (selection.kind) {
    case SelectionKind::None:
      // With no selection, the current row is deleted when it is a valid row.
      if (currentRow >= 0 && currentRow < adapter.RowCount()) rows.push_back(currentRow);
      break;
    case SelectionKind::Rows:
      std::copy_if(selection.rows.begin(), selection.rows.end(), std::back_inserter(rows),
                   [&](int row) { return row >= 0 && row < adapter.RowCount(); });
      break;
    case SelectionKind::All: rows = AllRows(adapter); break;
    case SelectionKind::Block:
    // Block and column selections delete no row.
    case SelectionKind::Columns: break;
  }
  // The rows are sorted descending and made unique, so deleting them in order keeps the remaining
  // indices valid. For example, {1,3,3} becomes {3,1}; deleting row 1 first would move row 3 to
  // index 2.
  std::sort(rows.rbegin(), rows.rend());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

GridPlan PlanClear(const GridAdapter& adapter, const GridSelection& selection) {
  return PlanCells(adapter, selection, true,
                   [](const DataColumn& column) { return IsNumeric(column.type) ? std::string("0") : std::string(); });
}

GridPlan PlanFill(const GridAdapter& adapter, const GridSelection& selection, const std::string& text) {
  // Keys are written only when every selected column is a key. Filling Csh alone writes Csh, while
  // Csh plus a text column writes only the text column.
  const bool onlyKeys = std::all_of(selection.columns.begin(), selection.columns.end(),
                                    [&](int column) { return IsKeyColumn(adapter.Columns().at(column).field); });
  return PlanCells(adapter, selection, !onlyKeys, [&](const DataColumn&) { return text; });
}

}  // namespace vornak
