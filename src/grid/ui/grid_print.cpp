// Painting the grid's pages.
#include "grid/ui/grid_print.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableView>
#include <algorithm>

namespace vornak {

// Every printed row takes the view's default row height, so rows resized one by one print at that
// height.
GridPrint::GridPrint(const QTableView& view) : view_(view), rowHeight_(view.verticalHeader()->defaultSectionSize()) {
  const QHeaderView& header = *view.horizontalHeader();
  const QAbstractItemModel* model = view.model();
  // Walking visual positions makes the print follow columns the user moved; without a model,
  // columns_ stays empty.
  for (int visual = 0; model && visual < header.count(); ++visual) {
    const int logical = header.logicalIndex(visual);
    if (header.isSectionHidden(logical)) continue;
    // Widths below 8 pixels are raised to 8.
    columns_.push_back({logical, model->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString(),
                        std::max(header.sectionSize(logical), 8)});
  }
}

int GridPrint::RowsPerPage(const QRect& page) const {
  // Example: a page 1000 high with rows 30 high fits 33 lines, one for the captions, so 32 rows;
  // never below 1, and a zero row height counts as 1.
  return std::max(page.height() / std::max(rowHeight_, 1) - 1, 1);  // one line for the captions
}

int GridPrint::PageCount(const QRect& page) const {
  const int rows = view_.model() ? view_.model()->rowCount() : 0;
  // Ceiling division: 65 rows at 32 a page give 3 pages; no rows still give one page, holding only
  // the captions.
  return std::max((rows + RowsPerPage(page) - 1) / RowsPerPage(page), 1);
}

void GridPrint::PaintPage(QPainter& painter, const QRect& page, int index) const {
  int total = 0;
  for (const Column& column : columns_) total += column.width;
  // All columns shrink by one factor only when together they are wider than the page: 1200 pixels
  // on an 800 page scale by 2/3. Narrower grids are never stretched.
  const double scale = total > page.width() ? static_cast<double>(page.width()) / total : 1.0;
  const QAbstractItemModel* model = view_.model();
  const int first = index * RowsPerPage(page);
  // last is exclusive and is cut at the row count, so the last page may hold fewer rows.
  const int last = std::min(first + RowsPerPage(page), model ? model->rowCount() : 0);
  // Saved and restored because the line helper changes the painter's font.
  painter.save();
  painter.setPen(Qt::black);
  auto line = [&](int y, auto textOf, bool bold) {
    QFont font = painter.font();
    font.setBold(bold);
    painter.setFont(font);
    double x = page.left();
    for (const Column& column : columns_) {
      const QRectF cell(x, y, column.width * scale, rowHeight_);
      painter.drawRect(cell);
      // Text is inset 2 pixels each side and kept to one line; only widths are scaled, never the
      // row height.
      painter.drawText(cell.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                       textOf(column));
      x += column.width * scale;
    }
  };
  line(page.top(), [](const Column& column) { return column.caption; }, true);
  int y = page.top() + rowHeight_;
  for (int row = first; row < last; ++row, y += rowHeight_) {
    line(y, [&](const Column& column) { return model->index(row, column.logical).data().toString(); }, false);
  }
  painter.restore();
}

}  // namespace vornak
