// The table input's settings that outlive one opening (the add mode and
// the linkage switch, kept for the run), which kinds the preview draws,
// and a new row as the add mode makes it: a clone of the row that was
// current, or empty.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vornak {

class GridAdapter;

// The add mode box ("选择数据添加模式"), numbered as offered.
enum class AddMode : uint8_t { Ask = 0, Clone = 1, Empty = 2 };

struct TableInputSettings {
  AddMode addMode = AddMode::Ask;
  bool linkage = true;  // the preview follows the current row
};

// The run's settings: every table input starts with them and leaves its
// changes there.
TableInputSettings& CurrentTableInputSettings();

// Rows of single bars (0), stirrups (1), beams (3) and slabs (12) have no
// template figure to preview.
bool PreviewsKind(int32_t kind);

// "增加": a new row before `before` (RowCount(): appended), which stays
// edited until posted.  The row current before it (currentRow, -1: none)
// gives its text (the columns the adapter clones) to a clone: always under Clone, after the question
// (kCloneQuestion, OK clones) under Ask, never under Empty.  Returns the
// new row.
int AddRow(GridAdapter& adapter, int before, int currentRow, AddMode mode);

}  // namespace vornak
