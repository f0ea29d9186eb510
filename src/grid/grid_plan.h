// Plans of the grid's editing commands: which cells of which rows take which
// text and which new rows are inserted.  Planning reads the adapter only;
// ApplyPlan (plan_apply.h) asks the questions and writes.
//
// Paste and import never delete records.  Over selected rows (or all rows,
// or the rows of whole columns) the lines overwrite the rows in order and
// the surplus lines become new rows after a question; over a block the lines
// fill the block and the cells beyond it are dropped (counted); without a
// selection every line becomes a new row before the current one.  The first
// line is skipped as a title only when its cells equal the target columns'
// captions.  Import reports a line whose cell count differs from the target
// columns instead of shifting its cells.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "grid/grid_adapter.h"
#include "grid/grid_selection.h"
#include "grid/grid_text.h"

namespace vornak {

// The cells one existing row takes.
struct RowWrite {
  int row = 0;
  std::vector<vornak::CellText> cells;
  bool operator==(const RowWrite&) const = default;
};

struct GridPlan {
  std::vector<RowWrite> writes;                     // existing rows, in order
  std::vector<std::vector<vornak::CellText>> inserts;  // new rows, in order
  int insertBefore = 0;        // the row the new rows go before (RowCount(): appended)
  bool askInsert = false;      // the new rows are surplus lines: asked before inserting
  int droppedCells = 0;        // cells beyond the selection, not written
  std::vector<int> badLines;   // import: lines (from 1) whose cell count differs, not written
  bool titleSkipped = false;
};

// The key and kind columns clear and fill leave alone.
bool IsKeyColumn(std::string_view field);

// "粘贴": tab-separated text over the selection; rows, all and no selection
// fill all the adapter's columns.  currentRow: where new rows go without a
// selection (-1 or RowCount(): appended).
GridPlan PlanPaste(const GridAdapter& adapter, const GridSelection& selection, int currentRow, std::string_view text);

// "转入文本": as paste, but split by the format and rows, all and no
// selection fill the visible columns.  Throws Error for an empty special
// separator.
GridPlan PlanImport(const GridAdapter& adapter, const GridSelection& selection, int currentRow,
                    const std::vector<int>& visibleColumns, std::string_view text, const ExportFormat& format);

// "删除"/"清空": the question asked first (OK/Cancel).
std::string_view DeleteQuestion(SelectionKind kind);
// The rows "删除" deletes, last first: the current row without a selection,
// the selected rows, every row for all; none for a block or columns (those
// are cleared, PlanClear).
std::vector<int> RowsToDelete(const GridAdapter& adapter, const GridSelection& selection, int currentRow);

// "清空" of a block or whole columns: numeric cells "0", others empty; the
// key and kind columns are skipped.  Other selections: an empty plan (they
// delete rows).
GridPlan PlanClear(const GridAdapter& adapter, const GridSelection& selection);

// "填充": every cell of the block or of the selected columns takes text.  The
// key and kind columns are skipped unless the selection holds nothing else
// (filling the 图库编号 column alone is a deliberate change of template).
GridPlan PlanFill(const GridAdapter& adapter, const GridSelection& selection, const std::string& text);

}  // namespace vornak
