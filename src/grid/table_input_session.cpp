// The table input's add mode and linkage.
#include "grid/table_input_session.h"

#include "grid/grid_adapter.h"
#include "grid/grid_texts.h"
#include "persist/object/user_prompt.h"

namespace vornak {

TableInputSettings& CurrentTableInputSettings() {
  // A function-local static, created on the first call and shared by every table input for the
  // rest of the run.
  static TableInputSettings settings;
  return settings;
}

// Only kinds 0, 1, 3 and 12 lack a preview. Every other value previews, including kinds missing
// from the choice list.
bool PreviewsKind(int32_t kind) { return kind != 0 && kind != 1 && kind != 3 && kind != 12; }

int AddRow(GridAdapter& adapter, int before, int currentRow, AddMode mode) {
  // The current row's text is taken before the insertion moves it.
  std::vector<std::string> lines;
  // A currentRow out of range gives no lines, and so no clone.
  if (currentRow >= 0 && currentRow < adapter.RowCount()) {
    const std::vector<std::string> all = adapter.RowLines(currentRow);
    for (int column = 0; column < static_cast<int>(all.size()); ++column) {
      if (adapter.ClonesColumn(column)) lines.push_back(all[static_cast<size_t>(column)]);
    }
  }
  // The question under Ask comes only when there is something to clone.
  bool clone = !lines.empty() && mode != AddMode::Empty;
  if (clone && mode == AddMode::Ask) clone = CurrentPrompt().Confirm(std::string(grid_texts::kCloneQuestion));
  const int row = adapter.Insert(before);
  if (clone) adapter.ApplyRowLines(row, lines);
  return row;
}

}  // namespace vornak
