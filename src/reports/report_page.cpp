// Cells and rows of the page model.
#include "reports/report_page.h"

namespace vornak {

ReportCell ReportCell::Text(std::string text, uint8_t kind) {
  ReportCell cell;
  cell.text = std::move(text);
  cell.kind = kind;
  return cell;
}

ReportCell ReportCell::Number(std::string text, double value, std::string numberFormat) {
  ReportCell cell;
  cell.text = std::move(text);
  cell.number = value;
  cell.numberFormat = std::move(numberFormat);
  return cell;
}

const ReportCell& ReportRow::Cell(int32_t column) const {
  static const ReportCell kEmpty;
  if (column < 1 || static_cast<size_t>(column) > cells.size()) return kEmpty;
  return cells[static_cast<size_t>(column - 1)];
}

}  // namespace vornak
