// Writing a table as tab-separated text.
#include "reports/text_export.h"

#include "persist/containers/byte_stream.h"
#include "persist/text/text_codec.h"
#include "reports/custom_table.h"
#include "reports/gbk_text.h"

namespace vornak {
namespace {

// Appends the text with TABs and line breaks as blanks, cut to `limit` GBK
// bytes when a limit is given.
void AppendOnOneLine(std::string& out, std::string_view text, size_t limit = std::string::npos) {
  const size_t start = out.size();
  if (text.size() <= limit / 2) out += text;  // fits whatever its characters
  else out += CutToGbkBytes(text, limit);
  for (size_t i = start; i < out.size(); ++i) {
    if (out[i] == '\t' || out[i] == '\r' || out[i] == '\n') out[i] = ' ';
  }
}

void AppendCaptionLine(std::string& out, const ReportPage& page, std::string_view lineEnd) {
  for (const std::vector<std::string>& lines : page.captions) {
    for (const std::string& line : lines) AppendOnOneLine(out, line);
    out += '\t';
  }
  out += lineEnd;
}

void AppendRowLine(std::string& out, const ReportRow& row, int32_t columns, std::string_view lineEnd) {
  for (int32_t c = 1; c <= columns; ++c) {
    AppendOnOneLine(out, row.Cell(c).text, kTextCellBytes);
    out += '\t';
  }
  out += ' ';
  out += lineEnd;
}

void AppendTotalLine(std::string& out, const PageTotal& total, int32_t columns, std::string_view lineEnd) {
  out.append(static_cast<size_t>(columns), '\t');
  AppendOnOneLine(out, total.text);
  out += ' ';
  out += lineEnd;
}

}  // namespace

std::string TableText(const TRVCustomTable& table, TextExportForm form) {
  const std::string_view lineEnd = form == TextExportForm::GbkCrLf ? "\r\n" : "\n";
  const int32_t columns = table.Layout().ColCount();
  std::string out;
  if (!table.Notice().empty()) {
    AppendOnOneLine(out, table.Notice());
    out += lineEnd;
  }
  table.ForEachPage([&](const ReportPage& page) {
    AppendCaptionLine(out, page, lineEnd);
    for (const ReportRow& row : page.rows) AppendRowLine(out, row, columns, lineEnd);
    if (page.total) AppendTotalLine(out, *page.total, columns, lineEnd);
  });
  return form == TextExportForm::GbkCrLf ? Utf8ToGbk(out) : out;
}

void ExportTableText(const TRVCustomTable& table, const std::filesystem::path& path) {
  WriteFileAtomically(path, TableText(table, TextExportForm::GbkCrLf));
}

}  // namespace vornak
