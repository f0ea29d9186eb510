// Columns of the page layout.
#include "reports/showed_table.h"

#include "reports/gbk_text.h"

namespace vornak {

std::string TReportColumn::CaptionText() const {
  std::string text;
  for (const std::string& line : Captions) text += line;
  return text;
}

TReportColumn& TShowedTable::AddColumn(const std::vector<std::string>& captions, int32_t weight,
                                       ColumnAlign align) {
  TReportColumn& column = Columns.emplace_back();
  for (const std::string& line : captions) {
    if (column.CaptionLines() == kMaxCaptionLines) break;
    column.Captions.push_back(CutToGbkBytes(line, kCaptionLineBytes));
  }
  if (column.Captions.empty()) column.Captions.emplace_back();
  column.Width = weight;
  column.Align = align;
  return column;
}

}  // namespace vornak
