// The tab-separated text export of a table.  Per page: the caption line
// (each column's caption lines joined, then a TAB), one line per row (each
// cell's text cut to 200 GBK bytes, then a TAB; the line ends with a
// blank), and the page total's line (a TAB per column, the total's text and
// a blank).  TABs and line breaks inside a text are written as blanks, so
// they cannot shift the columns.  The page header and frame are not
// written.
#pragma once

#include <filesystem>
#include <string>

namespace vornak {

class TRVCustomTable;

// A cell's text in the text export holds at most this many GBK bytes.
inline constexpr size_t kTextCellBytes = 200;

enum class TextExportForm : uint8_t {
  GbkCrLf,  // the file: GBK bytes, CR LF line breaks
  Utf8Lf,   // for a terminal: UTF-8, LF line breaks
};

// The whole export of all pages.
std::string TableText(const TRVCustomTable& table, TextExportForm form = TextExportForm::GbkCrLf);

// Writes the GBK file: built in memory, then put in the file's place
// atomically; throws EFileError, leaving an existing file as it was.
void ExportTableText(const TRVCustomTable& table, const std::filesystem::path& path);

}  // namespace vornak
