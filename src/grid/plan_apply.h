// Applying a grid plan through the adapter, after its questions: a plan
// that changes the kind (Lx) or template (Mbbh) of several records asks once
// (OK/Cancel), naming how many; surplus lines over selected rows are
// inserted only after a question (Yes inserts, No writes the rest, Cancel
// nothing).  Each row is posted; the cells the adapter refuses are counted.
#pragma once

#include <string>
#include <vector>

#include "grid/grid_plan.h"

namespace vornak {

class GridAdapter;

struct ApplyResult {
  bool cancelled = false;      // a question was cancelled: nothing written
  int rowsWritten = 0;         // existing rows posted
  int rowsInserted = 0;        // new rows posted
  int refusedCells = 0;        // cells the adapter refused ("n 个单元格未写入")
  int droppedCells = 0;        // cells beyond the selection (from the plan)
  std::vector<int> badLines;   // import lines not written (from the plan)
};

// Asks through CurrentPrompt, then writes.
ApplyResult ApplyPlan(GridAdapter& adapter, const GridPlan& plan);

// The records whose Lx or Mbbh cell the plan changes (template numbers
// compared ignoring letter case).
int KindChanges(const GridAdapter& adapter, const GridPlan& plan);

// The status bar's report: refused cells, dropped cells and bad lines, each
// when there are any, joined by "；"; empty when all went in.
std::string StatusText(const ApplyResult& result);

}  // namespace vornak
