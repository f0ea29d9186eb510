// Questions, writing and the status report of a grid plan.
#include "grid/plan_apply.h"

#include "grid/grid_adapter.h"
#include "grid/grid_texts.h"
#include "persist/object/user_prompt.h"
#include "persist/text/format.h"
#include "persist/text/text_codec.h"

namespace vornak {
namespace {

namespace texts = grid_texts;

// Post's returned list is counted as the row's refused cells; ApplyPlan adds the count to
// refusedCells.
int WriteRow(GridAdapter& adapter, int row, const std::vector<CellText>& cells) {
  for (const CellText& cell : cells) adapter.SetCellText(row, cell.column, cell.text);
  return static_cast<int>(adapter.Post().size());
}

// Whether the inserts go in: asked when they are surplus lines.
std::optional<bool> AskInserts(const GridPlan& plan) {
  // With no inserts, or inserts that need no question, the answer is Yes without asking.
  if (plan.inserts.empty() || !plan.askInsert) return true;
  const int count = static_cast<int>(plan.inserts.size());
  // No returns false, so ApplyPlan still writes the existing rows but skips every insert. Cancel
  // falls through to nullopt, which cancels the whole plan.
  switch (CurrentPrompt().AskYesNoCancel(Format(texts::kInsertSurplusQuestion, {count}))) {
    case YesNoCancel::Yes: return true;
    case YesNoCancel::No: return false;
    case YesNoCancel::Cancel: break;
  }
  return std::nullopt;
}

}  // namespace

int KindChanges(const GridAdapter& adapter, const GridPlan& plan) {
  const std::optional<int> lx = adapter.ColumnOf("Lx");
  const std::optional<int> mbbh = adapter.ColumnOf("Mbbh");
  int changes = 0;
  // A write that changes both Lx and Mbbh counts as one record, not two.
  for (const RowWrite& write : plan.writes) {
    bool changesKind = false;
    for (const CellText& cell : write.cells) {
      // Lx is compared exactly after trimming. Mbbh ignores letter case, so a stored "A1" and a
      // typed " a1 " are no change.
      if (cell.column == lx) changesKind |= TrimBlanks(cell.text) != adapter.CellText(write.row, cell.column);
      if (cell.column == mbbh) changesKind |= !SameText(TrimBlanks(cell.text), adapter.CellText(write.row, cell.column));
    }
    if (changesKind) ++changes;
  }
  return changes;
}

ApplyResult ApplyPlan(GridAdapter& adapter, const GridPlan& plan) {
  ApplyResult result;
  result.droppedCells = plan.droppedCells;
  result.badLines = plan.badLines;
  const int kindChanges = KindChanges(adapter, plan);
  // The question is asked only for two or more kind changes. A single change goes in without
  // asking.
  if (kindChanges > 1 && !CurrentPrompt().Confirm(Format(texts::kChangeKindQuestion, {kindChanges}))) {
    result.cancelled = true;
    return result;
  }
  // Both questions come before any write, so a Cancel leaves every row untouched.
  const std::optional<bool> insert = AskInserts(plan);
  if (!insert) {
    result.cancelled = true;
    return result;
  }
  for (const RowWrite& write : plan.writes) {
    result.refusedCells += WriteRow(adapter, write.row, write.cells);
    ++result.rowsWritten;
  }
  // A No answer ends here, after the existing rows are written, with rowsInserted left at 0.
  if (!*insert) return result;
  // Each line goes at `row`, and `row` then advances, so the lines keep their order. With
  // insertBefore 5 and three lines, they land at rows 5, 6 and 7.
  int row = plan.insertBefore;
  for (const std::vector<CellText>& cells : plan.inserts) {
    adapter.Insert(row);
    result.refusedCells += WriteRow(adapter, row++, cells);
    ++result.rowsInserted;
  }
  return result;
}

std::string StatusText(const ApplyResult& result) {
  std::string text;
  // The separator goes only between parts, so a single part has none.
  const auto add = [&](const std::string& part) { text += (text.empty() ? "" : std::string(texts::kStatusSeparator)) + part; };
  if (result.refusedCells > 0) add(Format(texts::kCellsRefused, {result.refusedCells}));
  if (result.droppedCells > 0) add(Format(texts::kCellsDropped, {result.droppedCells}));
  if (!result.badLines.empty()) {
    std::string lines;
    // Bad line numbers are joined by commas, e.g. {3, 7} gives "3,7".
    for (int line : result.badLines) lines += (lines.empty() ? "" : ",") + std::to_string(line);
    add(Format(texts::kBadLines, {lines}));
  }
  return text;
}

}  // namespace vornak
