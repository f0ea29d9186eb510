// The PDF export of a table: every page as it is printed (header, frame,
// captions, rows with their shape cells, page total, footer), each on a
// sheet of A4 (turned as the page is) with the printable page in its
// middle, as the printer places it.  The fonts are embedded, so the file
// reads the same on a machine without them.  A table without rows gives
// one page with its header and captions.
#pragma once

#include <filesystem>
#include <string>

namespace vornak {

class TRVCustomTable;

// The whole file; throws EFileError when the PDF cannot be made.
std::string TablePdf(const TRVCustomTable& table);

// Built in memory, then put in the file's place atomically; throws
// EFileError, leaving an existing file as it was.
void ExportTablePdf(const TRVCustomTable& table, const std::filesystem::path& path);

}  // namespace vornak
