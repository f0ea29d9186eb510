// A table written to a file the user names: the format follows the file's
// extension, an existing file is replaced only when the user agrees, and a
// failure is shown in the system's words.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace vornak {

class TRVCustomTable;

enum class TableFileFormat : uint8_t {
  Text,  // tab-separated, GBK, CR LF (text_export.h)
  Csv,   // csv_export.h
  Xlsx,  // xlsx_export.h
  Pdf,   // the printed pages, pdf_export.h
};

// The format a file's extension names (".txt", ".csv", ".xlsx", ".pdf", in any
// case), or nothing for another extension or none.
std::optional<TableFileFormat> TableFileFormatOf(const std::filesystem::path& path);
// The format a command line names ("text", "csv", "xlsx", "pdf"), or nothing.
std::optional<TableFileFormat> TableFileFormatNamed(std::string_view name);

// Writes every page of the table; throws EFileError, leaving an existing
// file as it was.
void ExportTable(const TRVCustomTable& table, const std::filesystem::path& path, TableFileFormat format);

// The export the user asked for: when the file exists, asks "文件%s已存在,
// 是否覆盖?" (the name without its folder) and stops unless confirmed; a
// failure is shown as an error (CurrentPrompt).  True when the file was
// written.
bool ExportTableAsked(const TRVCustomTable& table, const std::filesystem::path& path, TableFileFormat format);

}  // namespace vornak
