// Writing tables into a workbook with libxlsxwriter.
#include "reports/xlsx_export.h"

#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "persist/containers/byte_stream.h"
#include "persist/containers/container_errors.h"
#include "persist/containers/container_text.h"
#include "persist/containers/file_error.h"
#include "persist/text/text_codec.h"
#include "reports/custom_table.h"
#include "reports/report_texts.h"

namespace vornak {
namespace {

constexpr uint64_t kMostWorkbookBytes = uint64_t{1} << 32;
constexpr size_t kMostCellBytes = 32767;  // the spreadsheet's limit, in characters
// The title block above the captions: the heading, the project, the node.
constexpr lxw_row_t kTitleRows = 3;

[[noreturn]] void Fail(std::string_view reason) {
  throw EFileError(container_text::Format(report_texts::kSpreadsheetFailed, reason));
}

// The writer library's own texts are English: the user gets the kind of
// failure and, else, its number.
std::string ErrorText(lxw_error error) {
  switch (error) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED: return std::string(report_texts::kXlsxNoMemory);
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION: return std::string(report_texts::kXlsxCannotWrite);
    default: return container_text::Format(report_texts::kXlsxLibraryError, std::to_string(static_cast<int>(error)));
  }
}

void Check(lxw_error error) {
  if (error != LXW_NO_ERROR) Fail(ErrorText(error));
}

// Text the spreadsheet accepts: well-formed UTF-8 without control
// characters other than TAB and line breaks, at most 32767 bytes, cut
// between characters.
std::string SheetText(std::string_view text) {
  std::string clean = IsValidUtf8(text) ? std::string(text) : GbkToUtf8(Utf8ToGbk(text));
  for (char& c : clean) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') c = ' ';
  }
  if (clean.size() > kMostCellBytes) {
    size_t end = kMostCellBytes;
    while (end > 0 && (static_cast<unsigned char>(clean[end]) & 0xC0) == 0x80) --end;
    clean.resize(end);
  }
  return clean;
}

// The start of a UTF-8 text of at most `characters` characters.
std::string FirstCharacters(std::string_view text, size_t characters) {
  size_t end = 0, count = 0;
  for (; end < text.size(); ++end) {
    bool starts = (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;
    if (starts && ++count > characters) break;
  }
  return std::string(text.substr(0, end));
}

// A sheet name the spreadsheet accepts (at most 31 characters, none of
// []:*?/\), unique among the names given before: the wanted one, else
// with " (2)", " (3)" ..., else "Sheet" and a number.
std::string SheetName(lxw_workbook* workbook, std::string_view wanted, std::set<std::string>& taken) {
  std::string name = SheetText(wanted);
  for (char& c : name) {
    if (std::string_view("[]:*?/\\\t\r\n").find(c) != std::string_view::npos) c = '_';
  }
  if (name.empty()) name = "Sheet";
  auto usable = [&](const std::string& candidate) {
    return !candidate.empty() && !taken.contains(UpperCaseAscii(candidate)) &&
           workbook_validate_sheet_name(workbook, candidate.c_str()) == LXW_NO_ERROR;
  };
  std::string chosen = FirstCharacters(name, LXW_SHEETNAME_MAX);
  for (int n = 2; !usable(chosen); ++n) {
    std::string suffix = " (" + std::to_string(n) + ")";
    chosen = n < 100 ? FirstCharacters(name, LXW_SHEETNAME_MAX - suffix.size()) + suffix : "Sheet" + std::to_string(n);
  }
  taken.insert(UpperCaseAscii(chosen));
  return chosen;
}

std::string ColumnName(lxw_col_t column) {
  char name[8];
  lxw_col_to_name(name, column, 0);
  return name;
}

// "=SUM(E2:E9)" over the sheet rows first .. last (0-based).
std::string SumFormula(lxw_col_t column, lxw_row_t first, lxw_row_t last) {
  std::string col = ColumnName(column);
  return "=SUM(" + col + std::to_string(first + 1) + ":" + col + std::to_string(last + 1) + ")";
}

// A printed width in 0.1 mm as the spreadsheet's width in characters of its
// default font (7 pixels a character plus 5 of margin at 96 pixels an inch).
double SheetColumnWidth(int32_t tenthMm) {
  const double pixels = tenthMm / 254.0 * 96.0;
  return std::max((pixels - 5) / 7, 4.0);
}

class WorkbookWriter {
 public:
  explicit WorkbookWriter(const std::string& path) {
    workbook_ = workbook_new(path.c_str());
    if (!workbook_) Fail(path);
    header_ = workbook_add_format(workbook_);
    format_set_bold(header_);
    format_set_align(header_, LXW_ALIGN_CENTER);
    format_set_align(header_, LXW_ALIGN_VERTICAL_CENTER);
    format_set_text_wrap(header_);
  }
  ~WorkbookWriter() {
    if (workbook_) workbook_close(workbook_);
  }
  WorkbookWriter(const WorkbookWriter&) = delete;
  WorkbookWriter& operator=(const WorkbookWriter&) = delete;

  // A sheet of the table: captions, rows, the page totals' sum.
  void AddTable(const TRVCustomTable& table);
  // A sheet of plain rows under the columns' captions.
  void AddPlainSheet(std::string_view name, const std::vector<PlainSheetColumn>& columns,
                     const std::vector<std::vector<std::string>>& rows);
  void Close() {
    lxw_workbook* workbook = std::exchange(workbook_, nullptr);
    Check(workbook_close(workbook));
  }

 private:
  lxw_format* NumberFormat(const std::string& format);
  void WriteTitle(lxw_worksheet* sheet, const TRVCustomTable& table);
  // The captions in sheet row `row`, the rows above them frozen too.
  void WriteCaptions(lxw_worksheet* sheet, const TShowedTable& layout, lxw_row_t row);
  // Every row of every page from sheet row `first` on; returns the page
  // totals added up, when the pages have totals.
  std::optional<PageTotal> WriteRows(lxw_worksheet* sheet, const TRVCustomTable& table, lxw_row_t first,
                                     lxw_row_t& row);
  void WriteCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const ReportCell& cell);
  // Number cells become sums of the entry rows first .. row - 1.
  void WriteTotalsRow(lxw_worksheet* sheet, lxw_row_t first, lxw_row_t row, const ReportRow& totals,
                      int32_t columns);

  lxw_workbook* workbook_ = nullptr;
  lxw_format* header_ = nullptr;
  std::map<std::string, lxw_format*> numberFormats_;
  std::set<std::string> sheetNames_;
};

lxw_format* WorkbookWriter::NumberFormat(const std::string& format) {
  if (format.empty()) return nullptr;
  auto [at, added] = numberFormats_.try_emplace(format, nullptr);
  if (added) {
    at->second = workbook_add_format(workbook_);
    format_set_num_format(at->second, format.c_str());
  }
  return at->second;
}

// A whole number in decimal digits, as a grouping count is repeated.
std::optional<double> WholeNumber(std::string_view text) {
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return static_cast<double>(value);
}

// A finite decimal number written plainly ("12", "-3.5"), not a text that
// merely starts with one.
std::optional<double> PlainNumber(std::string_view text) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// A number the spreadsheet cannot hold (not finite) is written as its text;
// a grouping value the page leaves blank is written on every row.
void WorkbookWriter::WriteCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const ReportCell& cell) {
  if (cell.text.empty() && !cell.repeated.empty()) {
    if (std::optional<double> count = WholeNumber(cell.repeated)) {
      Check(worksheet_write_number(sheet, row, column, *count, nullptr));
    } else {
      Check(worksheet_write_string(sheet, row, column, SheetText(cell.repeated).c_str(), nullptr));
    }
  } else if (cell.IsNumber() && std::isfinite(*cell.number)) {
    Check(worksheet_write_number(sheet, row, column, *cell.number, NumberFormat(cell.numberFormat)));
  } else if (!cell.text.empty()) {
    Check(worksheet_write_string(sheet, row, column, SheetText(cell.text).c_str(), nullptr));
  }
}

void WorkbookWriter::WriteTotalsRow(lxw_worksheet* sheet, lxw_row_t first, lxw_row_t row, const ReportRow& totals,
                                    int32_t columns) {
  for (int32_t c = 1; c <= columns; ++c) {
    const ReportCell& cell = totals.Cell(c);
    const auto column = static_cast<lxw_col_t>(c - 1);
    if (cell.IsNumber() && std::isfinite(*cell.number) && row > first) {
      Check(worksheet_write_formula_num(sheet, row, column, SumFormula(column, first, row - 1).c_str(),
                                        NumberFormat(cell.numberFormat), *cell.number));
    } else {
      WriteCell(sheet, row, column, cell);
    }
  }
}

// What the printed page's header says of the table: its heading, the
// project and the node (the text after "计算项目:").
void WorkbookWriter::WriteTitle(lxw_worksheet* sheet, const TRVCustomTable& table) {
  Check(worksheet_write_string(sheet, 0, 0, SheetText(table.Heading()).c_str(), header_));
  const std::string project = std::string(report_texts::kProjectNameLabel) + " " + table.ProjectName();
  Check(worksheet_write_string(sheet, 1, 0, SheetText(project).c_str(), nullptr));
  const std::string item = std::string(report_texts::kCalcItemLabel) + " " + table.CalcItem();
  Check(worksheet_write_string(sheet, 2, 0, SheetText(item).c_str(), nullptr));
}

// Each column's caption lines, one under the other, and its printed width.
void WorkbookWriter::WriteCaptions(lxw_worksheet* sheet, const TShowedTable& layout, lxw_row_t row) {
  for (int32_t c = 1; c <= layout.ColCount(); ++c) {
    const TReportColumn& column = layout.Column(c);
    std::string caption;
    for (const std::string& line : column.Captions) caption += (caption.empty() ? "" : "\n") + line;
    const auto col = static_cast<lxw_col_t>(c - 1);
    Check(worksheet_set_column(sheet, col, col, SheetColumnWidth(column.Width), nullptr));
    Check(worksheet_write_string(sheet, row, col, SheetText(caption).c_str(), header_));
  }
  worksheet_freeze_panes(sheet, row + 1, 0);
}

std::optional<PageTotal> WorkbookWriter::WriteRows(lxw_worksheet* sheet, const TRVCustomTable& table,
                                                   lxw_row_t first, lxw_row_t& row) {
  const int32_t columns = table.Layout().ColCount();
  std::optional<PageTotal> pageTotals;
  table.ForEachPage([&](const ReportPage& page) {
    for (const ReportRow& each : page.rows) {
      if (each.totals) {
        WriteTotalsRow(sheet, first, row, each, columns);
      } else {
        for (int32_t c = 1; c <= columns; ++c) WriteCell(sheet, row, static_cast<lxw_col_t>(c - 1), each.Cell(c));
      }
      ++row;
    }
    if (!page.total) return;
    if (!pageTotals) pageTotals = PageTotal{{}, page.total->column, 0, page.total->numberFormat};
    pageTotals->value += page.total->value;
  });
  return pageTotals;
}

void WorkbookWriter::AddTable(const TRVCustomTable& table) {
  lxw_worksheet* sheet = workbook_add_worksheet(workbook_, SheetName(workbook_, table.SheetName(), sheetNames_).c_str());
  if (!sheet) Fail(table.SheetName());
  const int32_t columns = table.Layout().ColCount();
  WriteTitle(sheet, table);
  lxw_row_t captions = kTitleRows;
  if (!table.Notice().empty()) {
    Check(worksheet_write_string(sheet, captions, 0, SheetText(table.Notice()).c_str(), nullptr));
    ++captions;
  }
  WriteCaptions(sheet, table.Layout(), captions);
  const lxw_row_t first = captions + 1;
  lxw_row_t row = first;
  std::optional<PageTotal> pageTotals = WriteRows(sheet, table, first, row);
  if (pageTotals && row > first && pageTotals->column >= 1 && pageTotals->column <= columns) {
    const auto column = static_cast<lxw_col_t>(pageTotals->column - 1);
    if (column > 0) Check(worksheet_write_string(sheet, row, 0, report_texts::kSheetTotalLabel, nullptr));
    Check(worksheet_write_formula_num(sheet, row, column, SumFormula(column, first, row - 1).c_str(),
                                      NumberFormat(pageTotals->numberFormat), pageTotals->value));
  }
}

// A temporary file that is removed when it goes out of scope.
class TemporaryFile {
 public:
  TemporaryFile() {
    path_ = (std::filesystem::temp_directory_path() / "vornak-xlsx-XXXXXX").string();
    int fd = ::mkstemp(path_.data());
    if (fd < 0) throw FileError(container_text::kCannotWriteFile, path_, errno);
    ::close(fd);
  }
  ~TemporaryFile() { ::unlink(path_.c_str()); }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

void WorkbookWriter::AddPlainSheet(std::string_view name, const std::vector<PlainSheetColumn>& columns,
                                   const std::vector<std::vector<std::string>>& rows) {
  lxw_worksheet* sheet = workbook_add_worksheet(workbook_, SheetName(workbook_, name, sheetNames_).c_str());
  if (!sheet) Fail(name);
  for (size_t c = 0; c < columns.size(); ++c) {
    const auto col = static_cast<lxw_col_t>(c);
    Check(worksheet_set_column(sheet, col, col, std::max(columns[c].width + 2, 4), nullptr));
    Check(worksheet_write_string(sheet, 0, col, SheetText(columns[c].caption).c_str(), header_));
  }
  worksheet_freeze_panes(sheet, 1, 0);
  lxw_row_t row = 1;
  for (const std::vector<std::string>& cells : rows) {
    for (size_t c = 0; c < cells.size() && c < columns.size(); ++c) {
      const auto col = static_cast<lxw_col_t>(c);
      std::optional<double> number = columns[c].numeric ? PlainNumber(cells[c]) : std::nullopt;
      if (number) Check(worksheet_write_number(sheet, row, col, *number, nullptr));
      else if (!cells[c].empty()) Check(worksheet_write_string(sheet, row, col, SheetText(cells[c]).c_str(), nullptr));
    }
    ++row;
  }
}

}  // namespace

std::string PlainSheetXlsx(std::string_view sheetName, const std::vector<PlainSheetColumn>& columns,
                           const std::vector<std::vector<std::string>>& rows) {
  TemporaryFile file;
  WorkbookWriter writer(file.Path());
  writer.AddPlainSheet(sheetName, columns, rows);
  writer.Close();
  return ReadWholeFile(file.Path(), kMostWorkbookBytes);
}

std::string TablesXlsx(std::span<const TRVCustomTable* const> tables) {
  TemporaryFile file;
  WorkbookWriter writer(file.Path());
  for (const TRVCustomTable* table : tables) writer.AddTable(*table);
  writer.Close();
  return ReadWholeFile(file.Path(), kMostWorkbookBytes);
}

void ExportTablesXlsx(std::span<const TRVCustomTable* const> tables, const std::filesystem::path& path) {
  WriteFileAtomically(path, TablesXlsx(tables));
}

}  // namespace vornak
