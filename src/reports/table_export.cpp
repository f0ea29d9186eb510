// Writing a table to the file the user names.
#include "reports/table_export.h"

#include <array>
#include <exception>
#include <string_view>

#include "persist/text/persist_texts.h"
#include "persist/object/user_prompt.h"
#include "reports/csv_export.h"
#include "reports/custom_table.h"
#include "reports/pdf_export.h"
#include "reports/report_texts.h"
#include "reports/text_export.h"
#include "reports/xlsx_export.h"

namespace vornak {
namespace {

struct FormatExtension {
  std::string_view extension;  // lower case, with the dot
  TableFileFormat format;
};

constexpr std::array<FormatExtension, 4> kExtensions = {{
    {".txt", TableFileFormat::Text},
    {".csv", TableFileFormat::Csv},
    {".xlsx", TableFileFormat::Xlsx},
    {".pdf", TableFileFormat::Pdf},
}};

std::string LowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace

std::optional<TableFileFormat> TableFileFormatOf(const std::filesystem::path& path) {
  const std::string extension = LowerAscii(path.extension().string());
  for (const FormatExtension& known : kExtensions) {
    if (extension == known.extension) return known.format;
  }
  return std::nullopt;
}

std::optional<TableFileFormat> TableFileFormatNamed(std::string_view name) {
  if (name == "text") return TableFileFormat::Text;
  if (name == "csv") return TableFileFormat::Csv;
  if (name == "xlsx") return TableFileFormat::Xlsx;
  if (name == "pdf") return TableFileFormat::Pdf;
  return std::nullopt;
}

void ExportTable(const TRVCustomTable& table, const std::filesystem::path& path, TableFileFormat format) {
  switch (format) {
    case TableFileFormat::Text: ExportTableText(table, path); break;
    case TableFileFormat::Csv: ExportTableCsv(table, path); break;
    case TableFileFormat::Xlsx: {
      const TRVCustomTable* tables[] = {&table};
      ExportTablesXlsx(tables, path);
      break;
    }
    case TableFileFormat::Pdf: ExportTablePdf(table, path); break;
  }
}

bool ExportTableAsked(const TRVCustomTable& table, const std::filesystem::path& path, TableFileFormat format) {
  std::error_code error;
  if (std::filesystem::exists(path, error) &&
      !CurrentPrompt().Confirm(FormatText(report_texts::kOverwriteQuestion, path.filename().string()))) {
    return false;
  }
  try {
    ExportTable(table, path, format);
    return true;
  } catch (const std::exception& e) {
    CurrentPrompt().ShowError(e.what());
    return false;
  }
}

}  // namespace vornak
