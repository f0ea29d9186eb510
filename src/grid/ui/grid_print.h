// Printing a table view's shown columns: the captions on every page, then
// as many rows as fit, the columns scaled down together when they are wider
// than the page.  "打印预览" of the grid paints its pages with this.
#pragma once

#include <QRect>
#include <QString>
#include <vector>

class QPainter;
class QTableView;

namespace vornak {

class GridPrint {
 public:
  // Takes the view's shown columns (order, captions, widths) and rows.
  explicit GridPrint(const QTableView& view);

  struct Column {
    int logical = 0;
    QString caption;
    int width = 0;  // pixels on screen
  };
  const std::vector<Column>& Columns() const { return columns_; }

  // Pages of the rows on a page of that size, at least one.
  int PageCount(const QRect& page) const;
  // Paints one page (from 0) into the rectangle.
  void PaintPage(QPainter& painter, const QRect& page, int index) const;

 private:
  int RowsPerPage(const QRect& page) const;

  const QTableView& view_;
  std::vector<Column> columns_;
  int rowHeight_;
};

}  // namespace vornak
