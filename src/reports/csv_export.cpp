// Writing a table as CSV.
#include "reports/csv_export.h"

#include <charconv>

#include "persist/containers/byte_stream.h"
#include "reports/custom_table.h"

namespace vornak {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kRecordEnd = "\r\n";

void AppendField(std::string& out, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// A text a spreadsheet reads as a number as it stands: an optional minus,
// digits and at most one decimal point, with a digit somewhere.
bool IsPlainNumber(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  bool digit = false, point = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

// A text a spreadsheet would take for a formula ("=HYPERLINK(...)",
// "+1+1", "-2+3", "@SUM(...)") gets a leading apostrophe, which makes it a
// text there.  A plain number stays as it is.
bool ReadsAsFormula(std::string_view text) {
  return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos &&
         !IsPlainNumber(text);
}

void AppendText(std::string& out, std::string_view text) {
  if (!ReadsAsFormula(text)) return AppendField(out, text);
  AppendField(out, "'" + std::string(text));
}

void AppendCell(std::string& out, const ReportCell& cell) {
  if (cell.text.empty() && !cell.repeated.empty()) return AppendText(out, cell.repeated);
  if (!cell.IsNumber() || IsPlainNumber(cell.text)) return AppendText(out, cell.text);
  char digits[32];
  auto [end, error] = std::to_chars(digits, digits + sizeof digits, *cell.number);
  out.append(digits, error == std::errc() ? end : digits);
}

}  // namespace

std::string TableCsv(const TRVCustomTable& table) {
  const TShowedTable& layout = table.Layout();
  std::string out(kByteOrderMark);
  if (!table.Notice().empty()) {
    AppendField(out, table.Notice());
    out += kRecordEnd;
  }
  for (int32_t c = 1; c <= layout.ColCount(); ++c) {
    if (c > 1) out += ',';
    AppendText(out, layout.Column(c).CaptionText());
  }
  out += kRecordEnd;
  table.ForEachPage([&](const ReportPage& page) {
    for (const ReportRow& row : page.rows) {
      for (int32_t c = 1; c <= layout.ColCount(); ++c) {
        if (c > 1) out += ',';
        AppendCell(out, row.Cell(c));
      }
      out += kRecordEnd;
    }
  });
  return out;
}

void ExportTableCsv(const TRVCustomTable& table, const std::filesystem::path& path) {
  WriteFileAtomically(path, TableCsv(table));
}

}  // namespace vornak
