// The page model of a table report: the captions, each row's cell texts and
// the page's total, as a table gives them for one page.  Painting and every
// export read this one model, so what is printed and what is exported
// cannot disagree.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vornak {

// One cell: the text as printed and, when the cell shows a number, that
// number for spreadsheets.
struct ReportCell {
  std::string text;  // UTF-8, as printed
  std::optional<double> number;  // the value the text shows, unrounded
  std::string numberFormat;      // its spreadsheet format ("0.00", "0")
  // 0 for plain text; a table numbers the cells it paints itself (a grade
  // with its symbol, a bar's shape) from 1 on.
  uint8_t kind = 0;
  // A grouping value (a floor, a component number) the page leaves blank
  // because the row above shows it; exports of data (CSV, XLSX) write it,
  // as a spreadsheet row must stand on its own when sorted or filtered.
  std::string repeated;

  static ReportCell Text(std::string text, uint8_t kind = 0);
  static ReportCell Number(std::string text, double value, std::string numberFormat);
  bool IsNumber() const { return number.has_value(); }
};

struct ReportRow {
  std::vector<ReportCell> cells;  // cells[c - 1] is column c; missing cells are empty
  int64_t index = -1;  // the row's position in the table (0-based over all pages)
  bool totals = false;  // the table's totals row, after its entries

  // The cell of column c (1-based), or an empty one.
  const ReportCell& Cell(int32_t column) const;
};

// The page's total, printed under the frame (a cutting list's page weight).
struct PageTotal {
  std::string text;  // as printed
  int32_t column = 0;  // the column it adds up (1-based)
  double value = 0;
  std::string numberFormat;  // the spreadsheet format of the value
};

struct ReportPage {
  int32_t number = 0;     // 1-based; 0 for the empty page of a table without rows
  int32_t pageCount = 0;
  std::vector<std::vector<std::string>> captions;  // each column's caption lines
  int64_t firstRow = 0;   // the table row of rows[0]
  std::vector<ReportRow> rows;
  std::optional<PageTotal> total;
};

}  // namespace vornak
