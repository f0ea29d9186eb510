// Hit testing and dragging of a table's column boundaries and row lines.
#include <cstdlib>

#include "persist/text/rounding.h"
#include "reports/custom_table.h"

namespace vornak {
namespace {

bool Near(int32_t a, int32_t b) { return std::abs(a - b) < kLineCatchDistance; }

// The first boundary i (1 .. ColCount) of any block within reach of x, or 0.
int32_t ColumnBoundaryAt(const TShowedTable& layout, int32_t x) {
  for (int32_t blockX : layout.BlockX) {
    for (int32_t i = 1; i <= layout.ColCount(); ++i) {
      if (Near(x, blockX + layout.ColX[static_cast<size_t>(i)])) return i;
    }
  }
  return 0;
}

// The first row line i (1 .. RowsPerBlock) within reach of y, or 0.
int32_t RowLineAt(const TShowedTable& layout, int32_t y) {
  for (int32_t i = 1; i <= layout.RowsPerBlock; ++i) {
    if (Near(y, layout.FirstRowY + i * layout.RowHeight)) return i;
  }
  return 0;
}

}  // namespace

ReportLine TRVCustomTable::LineAtPoint(LogicalPoint p) const {
  if (p.y > layout_.Top && p.y < layout_.Bottom() && ColumnBoundaryAt(layout_, p.x) > 0)
    return ReportLine::Column;
  if (p.x > layout_.Left && p.x < layout_.Right() && RowLineAt(layout_, p.y) > 0) return ReportLine::Row;
  return ReportLine::None;
}

std::optional<LineReach> TRVCustomTable::ColumnLineSpan(int32_t x) const {
  if (ColumnBoundaryAt(layout_, x) == 0) return std::nullopt;
  return LineReach{layout_.Top, layout_.Bottom()};
}

std::optional<LineReach> TRVCustomTable::RowLineSpan(int32_t y) const {
  if (RowLineAt(layout_, y) == 0) return std::nullopt;
  return LineReach{layout_.Left + layout_.ColX.front(), layout_.Left + layout_.BlockWidth()};
}

LogicalRect TRVCustomTable::DragLine(LogicalPoint from, LogicalPoint to, ReportLine which) {
  if (from != to) {
    TShowedTable moved = layout_;
    bool changed = false;
    if (which != ReportLine::Row) changed |= DragColumn(moved, from.x, to.x - from.x);
    if (which != ReportLine::Column) changed |= DragRow(moved, from.y, to.y - from.y);
    if (changed) layout_ = std::move(moved);
  }
  return DragArea();
}

// Moves boundary i by dx, taking the width from column i + 1, so the outer
// right edge stays; refused when either column would be 5 units or narrower.
bool TRVCustomTable::DragColumn(TShowedTable& layout, int32_t x, int32_t dx) const {
  const int32_t i = ColumnBoundaryAt(layout, x);
  if (i == 0 || i == layout.ColCount() || dx == 0) return false;
  TReportColumn& left = layout.Column(i);
  TReportColumn& right = layout.Column(i + 1);
  if (left.Width + dx <= kSmallestDraggedSize || right.Width - dx <= kSmallestDraggedSize) return false;
  left.Width += dx;
  right.Width -= dx;
  layout.ColX[static_cast<size_t>(i)] += dx;
  return true;
}

// Every row takes the height of the grabbed row plus dy; the design height
// follows with the scale that row heights are built with, and the pages are
// counted anew (column widths and paddings stay, page 1 is shown).
bool TRVCustomTable::DragRow(TShowedTable& layout, int32_t y, int32_t dy) {
  if (RowLineAt(layout, y) == 0 || dy == 0) return false;
  const int32_t height = layout.RowHeight + dy;
  if (height <= kSmallestDraggedSize) return false;
  layout.RowHeight = height;
  designRowHeight_ = static_cast<int32_t>(Round(height * ReferenceWidth() / kRowHeightReferencePage));
  Paginate(layout, rowCount_, pageHeightUsed_, scaleUsed_);
  return true;
}

LogicalRect TRVCustomTable::DragArea() const {
  return {layout_.BlockX.empty() ? layout_.Left : layout_.BlockX.front(), 0, layout_.Right(),
          layout_.Top + layout_.HeadHeight + layout_.RowsPerBlock * layout_.RowHeight};
}

}  // namespace vornak
