// Set templates: a template that shows a collection of the project's stored
// beam reinforcements as a grid of cells.  The layout is fixed here; each
// cell paints its reinforcement when figures can paint.
#pragma once

#include <vector>

#include "library/mb_space.h"

namespace vornak {

// One cell in the space's model units, y growing upwards from the sheet's
// lower-left corner.
struct SetCellRect {
  Extended left = 0;
  Extended bottom = 0;
  Extended right = 0;
  Extended top = 0;
  friend bool operator==(const SetCellRect&, const SetCellRect&) = default;
};

// The grid of a set template: at most kSetColumns cells a row, each
// kSetCellWidth x kSetCellHeight with a margin of kSetMargin, filled from
// the top left; the sheet is columns x width + 2 margins wide and rows x
// height + 2 margins high, with at least one column and one row.
inline constexpr int kSetColumns = 3;
inline constexpr Extended kSetCellWidth = 450;
inline constexpr Extended kSetCellHeight = 300;
inline constexpr Extended kSetMargin = 50;

struct SetLayout {
  int columns = 1;
  int rows = 1;
  Extended width = 0;
  Extended height = 0;
  std::vector<SetCellRect> cells;  // one per entry, in entry order
};

SetLayout LayoutSetCells(int entryCount);

class TCustomMbSetSpace : public TCustomMbSpace {
  VORNAK_CLASS(TCustomMbSetSpace)
 public:
  explicit TCustomMbSetSpace(TRvPersistent* owner = nullptr);
  // 550 x 400, the base's gap and brush.
  SpaceSheet DefaultSheet() const override;

 protected:
  TCustomMbSetSpace(TRvPersistent* owner, std::vector<std::string> text);
};

// The beam reinforcement set template: its text calls "计算梁配筋".
class TMbLiaSpace : public TCustomMbSetSpace {
  VORNAK_CLASS(TMbLiaSpace)
 public:
  // GjJsGs: "构件参数", "", "钢筋计算", "计算梁配筋", "结束;".
  explicit TMbLiaSpace(TRvPersistent* owner = nullptr);
};

}  // namespace vornak
