// What is selected in a grid: nothing, whole rows, a rectangular cell block,
// whole columns, or all.  Rows and columns are the adapter's indices.
#pragma once

#include <cstdint>
#include <vector>

namespace vornak {

enum class SelectionKind : uint8_t { None, Rows, Block, Columns, All };

struct GridSelection {
  SelectionKind kind = SelectionKind::None;
  std::vector<int> rows;     // Rows: the selected rows in order; Block: top to bottom, consecutive
  std::vector<int> columns;  // Block and Columns: the adapter's columns, left to right as shown

  static GridSelection None() { return {}; }
  static GridSelection All() { return {SelectionKind::All, {}, {}}; }
  static GridSelection Rows(std::vector<int> rows) { return {SelectionKind::Rows, std::move(rows), {}}; }
  static GridSelection Columns(std::vector<int> columns) { return {SelectionKind::Columns, {}, std::move(columns)}; }
  // Rows top..bottom (inclusive) of the given columns.
  static GridSelection Block(int top, int bottom, std::vector<int> columns) {
    GridSelection s{SelectionKind::Block, {}, std::move(columns)};
    for (int row = top; row <= bottom; ++row) s.rows.push_back(row);
    return s;
  }
};

}  // namespace vornak
