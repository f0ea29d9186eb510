// Set templates: a template that shows a collection of the project's stored
// beam reinforcements as a grid of cells.  Each cell paints its entry (the
// entry's own painting) scaled to fit and centred; an entry that would
// shrink below kMinCellScale of its size shows as a green ellipse.  A
// double click opens the beam reinforcement manager on the collection.
#pragma once

#include <functional>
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

class TDataList;

// Where an entry paints in its cell: its logical bounds fitted into the
// cell's (both normalised), centred.  scale is the cell over the entry
// (the smaller of the two ratios); 0 for an entry without extent.
struct CellFit {
  Extended scale = 0;
  Extended entryCentreX = 0, entryCentreY = 0;
  Extended cellCentreX = 0, cellCentreY = 0;
};
CellFit FitIntoCell(const LogicalRect& entry, const LogicalRect& cell);
// The mapping that draws what mapping draws at the entry's place into the
// cell: scaled by fit.scale about the entry's centre, moved to the cell's.
ViewMapping CellMapping(const ViewMapping& mapping, const CellFit& fit);

// Opens the beam reinforcement manager ("梁配筋管理") on a set's collection;
// the program installs it (none: a double click does nothing).
using SetManagerOpener = std::function<void(TDataList&)>;
void SetSetManagerOpener(SetManagerOpener opener);

class TCustomMbSetSpace : public TCustomMbSpace {
  VORNAK_CLASS(TCustomMbSetSpace)
 public:
  explicit TCustomMbSetSpace(TRvPersistent* owner = nullptr);
  // 550 x 400, the base's gap and brush.
  SpaceSheet DefaultSheet() const override;

  // The collection shown (not owned; null: none; never copied with the
  // space).  Its items that are document items paint one a cell.
  TDataList* Collection() const { return collection_; }
  void SetCollection(TDataList* list);
  // Sizes the sheet by the collection's count (LayoutSetCells).
  void RefreshCells();
  // The cells of the collection's entries in logical units, normalised.
  std::vector<LogicalRect> CellRects() const;

  // The sheet as every space, then each entry in its cell.
  void Draw(PaintRecord& record) override;
  // A double click: the manager on the collection, then the cells anew.
  void Activated(TDocView* view, LogicalPoint p) override;

  static constexpr Extended kMinCellScale = 0.08;
  static constexpr Color kSmallEntryColor = 0x8000;  // green

 protected:
  TCustomMbSetSpace(TRvPersistent* owner, std::vector<std::string> text);

 private:
  void DrawCell(PaintRecord& record, TDocItem& entry, const LogicalRect& cell);

  TDataList* collection_ = nullptr;
};

// The beam reinforcement set template: its text calls "计算梁配筋".
class TMbLiaSpace : public TCustomMbSetSpace {
  VORNAK_CLASS(TMbLiaSpace)
 public:
  // GjJsGs: "构件参数", "", "钢筋计算", "计算梁配筋", "结束;".
  explicit TMbLiaSpace(TRvPersistent* owner = nullptr);
};

}  // namespace vornak
