// Exporting the grid's rows to files and planning their import.
#include "grid/grid_files.h"

#include <algorithm>

#include "grid/grid_adapter.h"
#include "grid/grid_texts.h"
#include "persist/containers/byte_stream.h"
#include "persist/text/errors.h"
#include "persist/text/format.h"
#include "persist/text/persist_texts.h"
#include "persist/text/text_codec.h"
#include "reports/xlsx_export.h"

namespace vornak {
namespace {

namespace t = grid_texts;

// The mark is put before every CSV export and stripped from an import when present.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
// An import file is read whole; larger ones are refused.
constexpr uint64_t kMostImportBytes = uint64_t{256} << 20;

const ExportFormat kCsvFormat{SeparatorKind::Comma, ","};

std::string CsvBytes(const GridAdapter& adapter, const std::vector<int>& visibleColumns) {
  // CSV always uses every row and the comma format, whatever selection and format the caller
  // passes.
  return std::string(kUtf8Mark) + ExportText(adapter, GridSelection::All(), visibleColumns, kCsvFormat);
}

std::string XlsxBytes(const GridAdapter& adapter, const std::vector<int>& visibleColumns) {
  std::vector<PlainSheetColumn> columns;
  for (int column : visibleColumns) {
    const DataColumn& c = adapter.Columns().at(column);
    // Each sheet column takes the grid column's caption and width, and a flag that says whether
    // its type is numeric.
    columns.push_back({c.caption, c.width, IsNumeric(c.type)});
  }
  std::vector<std::vector<std::string>> rows;
  for (int row = 0; row < adapter.RowCount(); ++row) {
    std::vector<std::string>& cells = rows.emplace_back();
    // CellText is used, so a row being edited is exported with its staged texts.
    for (int column : visibleColumns) cells.push_back(adapter.CellText(row, column));
  }
  return PlainSheetXlsx(t::kTableInputCaption, columns, rows);
}

// The columns a CSV header line names by their captions, in its order;
// the visible columns when any cell names none or a column twice (the
// lines then fill the columns by position).
std::vector<int> HeaderColumns(const GridAdapter& adapter, std::string_view text, const std::vector<int>& visible) {
  const size_t end = text.find('\n');
  // Only the first line, with its newline, is split here; the rest of the text is left to
  // PlanImport.
  const std::string_view line = end == std::string_view::npos ? text : text.substr(0, end + 1);
  std::vector<std::vector<std::string>> first = SplitCells(line, kCsvFormat);
  if (first.empty()) return visible;
  std::vector<int> columns;
  for (const std::string& cell : first.front()) {
    int found = -1;
    for (int column = 0; column < adapter.ColumnCount() && found < 0; ++column) {
      // Captions are compared exactly, with letter case counted, and the first column holding the
      // caption wins.
      if (adapter.Columns()[column].caption == cell) found = column;
    }
    // For example, a header "A,B,A", or one naming an unknown caption, falls back to the visible
    // columns. An empty text does the same.
    if (found < 0 || std::find(columns.begin(), columns.end(), found) != columns.end()) return visible;
    columns.push_back(found);
  }
  return columns;
}

}  // namespace

GridFileKind GridFileKindOf(const std::filesystem::path& path) {
  // The extension is upper-cased, so ".csv" and ".CSV" both mean CSV; a name without an extension
  // gives Text.
  const std::string extension = UpperCaseAscii(path.extension().string());
  if (extension == ".CSV") return GridFileKind::Csv;
  if (extension == ".XLSX") return GridFileKind::Xlsx;
  return GridFileKind::Text;
}

GridFileKind GridFileKindNamed(std::string_view name) {
  // Names are compared exactly, so only the lower-case spellings are accepted.
  if (name == "text") return GridFileKind::Text;
  if (name == "csv") return GridFileKind::Csv;
  if (name == "xlsx") return GridFileKind::Xlsx;
  throw Error(FormatText(t::kUnknownFileKind, name));
}

std::string GridFileBytes(const GridAdapter& adapter, const GridSelection& selection,
                          const std::vector<int>& visibleColumns, GridFileKind kind, const ExportFormat& format) {
  switch (kind) {
    case GridFileKind::Csv: return CsvBytes(adapter, visibleColumns);
    case GridFileKind::Xlsx: return XlsxBytes(adapter, visibleColumns);
    case GridFileKind::Text: break;
  }
  // The export text is built as UTF-8 and converted to GBK only for the text kind.
  return Utf8ToGbk(ExportText(adapter, selection, visibleColumns, format));
}

void ExportGridFile(const GridAdapter& adapter, const GridSelection& selection, const std::vector<int>& visibleColumns,
                    GridFileKind kind, const ExportFormat& format, const std::filesystem::path& path) {
  // The bytes are built in full before anything is written, so an error while building leaves the
  // file as it was.
  WriteFileAtomically(path, GridFileBytes(adapter, selection, visibleColumns, kind, format));
}

GridPlan PlanGridFileBytes(const GridAdapter& adapter, const GridSelection& selection, int currentRow,
                           const std::vector<int>& visibleColumns, std::string_view bytes, GridFileKind kind,
                           const ExportFormat& format) {
  switch (kind) {
    case GridFileKind::Xlsx: throw Error(std::string(t::kXlsxNotImported));
    case GridFileKind::Csv:
      // The mark is removed before the UTF-8 check.
      if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
      if (!IsValidUtf8(bytes)) throw Error(std::string(t::kCsvNotUtf8));
      // The header line stays among the lines. PlanLines skips it as a title when its cells equal
      // the chosen columns' captions, which always holds when HeaderColumns found the columns by
      // those captions.
      return PlanImport(adapter, selection, currentRow, HeaderColumns(adapter, bytes, visibleColumns), bytes,
                        kCsvFormat);
    case GridFileKind::Text: break;
  }
  // Text files are decoded from GBK before splitting, with the caller's format.
  return PlanImport(adapter, selection, currentRow, visibleColumns, GbkToUtf8(bytes), format);
}

GridPlan PlanGridFile(const GridAdapter& adapter, const GridSelection& selection, int currentRow,
                      const std::vector<int>& visibleColumns, const std::filesystem::path& path, GridFileKind kind,
                      const ExportFormat& format) {
  // A spreadsheet is refused before the file is read at all.
  if (kind == GridFileKind::Xlsx) throw Error(std::string(t::kXlsxNotImported));
  const std::string bytes = ReadWholeFile(path, kMostImportBytes);
  return PlanGridFileBytes(adapter, selection, currentRow, visibleColumns, bytes, kind, format);
}

}  // namespace vornak
