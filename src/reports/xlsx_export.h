// The spreadsheet export of tables (XLSX, through libxlsxwriter): one sheet
// per table, named by the table's SheetName.  A sheet has the table's
// heading, "工程名称: project" and "计算项目: node" in its first three rows,
// then the table's notice when it has one (results left out), the captions,
// then every row of every page in order, numbers
// as numbers in their number format, grouping values on every row (it is
// data, not a printed page), columns as wide as on the printed page.  The
// table's totals row adds up its number cells with SUM formulas over the
// rows above it; a table with page totals gets a last row "总计" whose
// formula adds up the column those totals add up.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vornak {

class TRVCustomTable;

// The workbook's bytes; throws EFileError when the spreadsheet library or
// its temporary file fails.
std::string TablesXlsx(std::span<const TRVCustomTable* const> tables);

// Built in a temporary file, then put in the file's place atomically;
// throws EFileError, leaving an existing file as it was.
void ExportTablesXlsx(std::span<const TRVCustomTable* const> tables, const std::filesystem::path& path);

// A column of a plain sheet: its caption, its width in characters, and
// whether its cells are numbers (written as numbers when they read as one).
struct PlainSheetColumn {
  std::string caption;
  int width = 8;
  bool numeric = false;
};

// The workbook's bytes of one sheet named sheetName: the captions (bold,
// frozen), then the rows' cells under them (a row's surplus cells are
// left out).  Throws EFileError as TablesXlsx.
std::string PlainSheetXlsx(std::string_view sheetName, const std::vector<PlainSheetColumn>& columns,
                           const std::vector<std::vector<std::string>>& rows);

}  // namespace vornak
