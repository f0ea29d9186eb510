// Grid text: cells joined by a separator kind and split again, and the copy
// and export texts of a selection.  Lines end with CR LF.  The delimited
// kinds follow CSV rules: a value holding the separator, a quote, CR or LF
// is written in double quotes with inner quotes doubled, and a cell that
// starts with a quote is read up to its closing quote.  The special
// separator is taken literally both ways, so it refuses values holding it,
// CR or LF, and an empty special separator.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "grid/grid_selection.h"

namespace vornak {

class GridAdapter;

// The export format's separator kinds, numbered as stored.
enum class SeparatorKind : uint8_t {
  Comma = 0,      // "###,###"
  Semicolon = 1,  // "###;###"
  Blank = 2,      // "###空格###"
  Tab = 3,        // "###Tab###"
  Quoted = 4,     // every value double-quoted, joined by ","
  Special = 5,    // "特殊字符": the special separator text
};

struct ExportFormat {
  SeparatorKind kind = SeparatorKind::Tab;
  std::string special = ",";
};

// The format of copy and paste: tabs.
inline const ExportFormat kClipboardFormat{};

// One line of cells, without its line end.  Throws Error for an empty
// special separator or a value it cannot hold (row and column from 1 name
// the value in the message).
std::string JoinCells(const std::vector<std::string>& cells, const ExportFormat& format, int row = 1);

// The lines of text split into cells.  CR LF or a lone LF ends a line
// (except inside a quoted cell); a final line end adds no empty line.
// Throws Error for an empty special separator.
std::vector<std::vector<std::string>> SplitCells(std::string_view text, const ExportFormat& format);

// "复制": the text of the selection with tabs, nothing without a selection.
// Rows: every selected row with all columns, CR LF after each; block: its
// cells, CR LF between rows; columns: a title line of their captions, then
// every row, CR LF after each line; all: a title line of all captions, then
// every row with all columns.
std::string CopyText(const GridAdapter& adapter, const GridSelection& selection);

// "转出文本": as CopyText but with the format's separator and the visible
// columns (in the order shown) where CopyText takes all; without a
// selection every row of the visible columns, no title line.  Throws Error
// as JoinCells.
std::string ExportText(const GridAdapter& adapter, const GridSelection& selection,
                       const std::vector<int>& visibleColumns, const ExportFormat& format);

}  // namespace vornak
