// The CSV export of a table (RFC 4180): UTF-8 with a byte-order mark so
// that spreadsheets read the Chinese text, one header row of the columns'
// captions, then every row of every page in order (the table's totals row
// included, page totals not), records ended by CR LF.  A field holding a
// comma, a quote or a line break is quoted, quotes doubled; a number cell
// is written as a bare number.  This is data, not a printed page: a
// grouping value the page leaves blank under the same value is written on
// every row, and a text a spreadsheet would run as a formula (starting with
// "=", "+", "-", "@", TAB or CR) is written after an apostrophe.
#pragma once

#include <filesystem>
#include <string>

namespace vornak {

class TRVCustomTable;

std::string TableCsv(const TRVCustomTable& table);

// Built in memory, then put in the file's place atomically; throws
// EFileError, leaving an existing file as it was.
void ExportTableCsv(const TRVCustomTable& table, const std::filesystem::path& path);

}  // namespace vornak
