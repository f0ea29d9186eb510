// Joining and splitting cells, and the text of a selection.
#include "grid/grid_text.h"

#include <numeric>

#include "grid/grid_adapter.h"
#include "grid/grid_texts.h"
#include "persist/text/errors.h"
#include "persist/text/format.h"

namespace vornak {
namespace {

namespace texts = grid_texts;
// Goes between the lines of a block, and after every line in the other selection texts.
constexpr std::string_view kLineEnd = "\r\n";

// Quoted joins with a comma like Comma. The tab after the switch covers a kind value outside the
// enum. Special is the only kind that can throw.
std::string SeparatorOf(const ExportFormat& format) {
  switch (format.kind) {
    case SeparatorKind::Comma: return ",";
    case SeparatorKind::Semicolon: return ";";
    case SeparatorKind::Blank: return " ";
    case SeparatorKind::Tab: return "\t";
    case SeparatorKind::Quoted: return ",";
    case SeparatorKind::Special:
      if (format.special.empty()) throw Error(std::string(texts::kEmptySeparator));
      return format.special;
  }
  return "\t";
}

// Any hit makes JoinCells quote the value even when the kind is not Quoted.
bool HoldsAny(std::string_view value, std::string_view separator) {
  return value.find(separator) != std::string_view::npos || value.find_first_of("\"\r\n") != std::string_view::npos;
}

// Inner quotes are doubled: a"b becomes "a""b".
std::string Quoted(std::string_view value) {
  std::string out = "\"";
  for (char c : value) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

// A lone CR is ordinary cell text; only LF or CR LF ends a line. pos must be inside the text.
bool AtLineEnd(std::string_view text, size_t pos) {
  return text[pos] == '\n' || (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n');
}

// The end of text also counts, so the last cell of unterminated text is closed.
bool AtCellEnd(std::string_view text, size_t pos, std::string_view separator) {
  return pos >= text.size() || text.compare(pos, separator.size(), separator) == 0 || AtLineEnd(text, pos);
}

// A quoted cell at pos: its value and the position after the closing quote,
// or npos when the quote is not closed right before a cell end.
size_t ReadQuoted(std::string_view text, size_t pos, std::string_view separator, std::string& cell) {
  // Starts after the opening quote, so separators, CR and LF inside the quotes become part of the
  // value.
  for (size_t i = pos + 1; i < text.size(); ++i) {
    if (text[i] != '"') {
      cell += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == '"') {
      cell += '"';
      ++i;
    } else {
      // With text "ab"c, the quote after b is not followed by a cell end, so this gives npos.
      return AtCellEnd(text, i + 1, separator) ? i + 1 : std::string_view::npos;
    }
  }
  // The text ended before any closing quote.
  return std::string_view::npos;
}

// One cell from pos: quoted (when quotes count and close properly) or up to
// the next separator or line end.  Returns the position after it.
size_t ReadCell(std::string_view text, size_t pos, std::string_view separator, bool quotes, std::string& cell) {
  if (quotes && pos < text.size() && text[pos] == '"') {
    const size_t after = ReadQuoted(text, pos, separator, cell);
    if (after != std::string_view::npos) return after;
    // The partial value is dropped and the cell is read again as plain text from pos, keeping its
    // quotes: "ab"c gives the cell "ab"c.
    cell.clear();
  }
  size_t end = pos;
  while (!AtCellEnd(text, end, separator)) ++end;
  cell.assign(text.substr(pos, end - pos));
  return end;
}

std::string RowLine(const GridAdapter& adapter, int row, const std::vector<int>& columns, const ExportFormat& format) {
  std::vector<std::string> cells;
  for (int column : columns) cells.push_back(adapter.CellText(row, column));
  // row + 1 gives JoinCells the 1-based row that a refused value is reported under.
  return JoinCells(cells, format, row + 1);
}

std::string TitleLine(const GridAdapter& adapter, const std::vector<int>& columns, const ExportFormat& format) {
  std::vector<std::string> cells;
  for (int column : columns) cells.push_back(adapter.Columns().at(column).caption);
  // Row 0 marks the title line in JoinCells' error message.
  return JoinCells(cells, format, 0);
}

std::string EveryRow(const GridAdapter& adapter, const std::vector<int>& columns, const ExportFormat& format) {
  std::string text;
  for (int row = 0; row < adapter.RowCount(); ++row) text += RowLine(adapter, row, columns, format) + std::string(kLineEnd);
  return text;
}

// The text of the selection; `wide` are the columns of rows and all, and
// everyRowWithoutSelection gives export's text of no selection.
std::string SelectionText(const GridAdapter& adapter, const GridSelection& selection, const std::vector<int>& wide,
                          const ExportFormat& format, bool everyRowWithoutSelection) {
  std::string text;
  switch (selection.kind) {
    case SelectionKind::None:
      if (everyRowWithoutSelection) text = EveryRow(adapter, wide, format);
      break;
    case SelectionKind::Rows:
      for (int row : selection.rows) text += RowLine(adapter, row, wide, format) + std::string(kLineEnd);
      break;
    case SelectionKind::Block:
      for (int row : selection.rows) {
        // A block puts CR LF only between its rows, so the text does not end with a line end.
        if (row != selection.rows.front()) text += kLineEnd;
        text += RowLine(adapter, row, selection.columns, format);
      }
      break;
    case SelectionKind::Columns:
      // The title line and rows use the selected columns, not `wide`.
      text = TitleLine(adapter, selection.columns, format) + std::string(kLineEnd) +
             EveryRow(adapter, selection.columns, format);
      break;
    case SelectionKind::All:
      text = TitleLine(adapter, wide, format) + std::string(kLineEnd) + EveryRow(adapter, wide, format);
      break;
  }
  return text;
}

}  // namespace

std::string JoinCells(const std::vector<std::string>& cells, const ExportFormat& format, int row) {
  const std::string separator = SeparatorOf(format);
  std::string line;
  for (size_t i = 0; i < cells.size(); ++i) {
    const std::string& value = cells[i];
    if (i > 0) line += separator;
    // A special separator is written literally, so a value that would be split on reading is
    // refused. Column i + 1 is 1-based.
    if (format.kind == SeparatorKind::Special) {
      if (value.find(separator) != std::string::npos || value.find_first_of("\r\n") != std::string::npos) {
        throw Error(Format(texts::kValueHoldsSeparator, {row, static_cast<int>(i + 1)}));
      }
      line += value;
    } else if (format.kind == SeparatorKind::Quoted || HoldsAny(value, separator)) {
      line += Quoted(value);
    } else {
      line += value;
    }
  }
  return line;
}

std::vector<std::vector<std::string>> SplitCells(std::string_view text, const ExportFormat& format) {
  const std::string separator = SeparatorOf(format);
  // Only the special separator ignores quotes, matching JoinCells, which never quotes for it.
  const bool quotes = format.kind != SeparatorKind::Special;
  std::vector<std::vector<std::string>> lines;
  std::vector<std::string> line;
  size_t pos = 0;
  while (pos < text.size()) {
    std::string cell;
    pos = ReadCell(text, pos, separator, quotes, cell);
    line.push_back(std::move(cell));
    // ReadCell stops only at the end of text, at a separator or at a line end, so the separator is
    // skipped here.
    if (pos < text.size() && !AtLineEnd(text, pos)) {
      pos += separator.size();
      // A trailing separator at the end of text adds an empty last cell: "a," gives {"a", ""}.
      if (pos == text.size()) line.emplace_back();
      continue;
    }
    // AtLineEnd has already confirmed that a CR is followed by LF, so a CR skips 2 characters. A
    // blank line in the middle of the text becomes one empty cell.
    if (pos < text.size()) pos += text[pos] == '\r' ? 2 : 1;
    lines.push_back(std::move(line));
    line.clear();
  }
  // Keeps a last line with no line end. After a final line end, line is empty, so no empty line is
  // added. Empty text gives no lines.
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

std::string CopyText(const GridAdapter& adapter, const GridSelection& selection) {
  // Rows and all cover every adapter column, 0 to ColumnCount() - 1.
  std::vector<int> all(adapter.ColumnCount());
  std::iota(all.begin(), all.end(), 0);
  // false makes the text empty when nothing is selected.
  return SelectionText(adapter, selection, all, kClipboardFormat, false);
}

std::string ExportText(const GridAdapter& adapter, const GridSelection& selection,
                       const std::vector<int>& visibleColumns, const ExportFormat& format) {
  // The result is discarded. The call only runs the empty-separator check before any row is
  // joined.
  SeparatorOf(format);  // an empty special separator is refused even for an empty grid
  return SelectionText(adapter, selection, visibleColumns, format, true);
}

}  // namespace vornak
