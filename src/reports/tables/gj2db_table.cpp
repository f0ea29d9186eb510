// The summary tables, and the value of a name=value line.
#include "reports/tables/gj2db_table.h"

#include "persist/text/format_float.h"
#include "persist/text/number_parse.h"
#include "persist/text/text_codec.h"
#include "reports/tables/rebar_table_texts.h"
#include "reports/tables/summary_rows.h"

namespace vornak {

namespace texts = rebar_table_texts;

// Lines are scanned in order and the first match wins; lines without '=' are skipped, and the
// value is all text after the first '=', so "Gh=2=x" under name "Gh" gives "2=x". No match gives
// nullopt.
std::optional<std::string> LineValue(const std::vector<std::string>& lines, std::string_view name) {
  for (const std::string& line : lines) {
    const size_t equals = line.find('=');
    if (equals != std::string::npos && SameText(std::string_view(line).substr(0, equals), name))
      return line.substr(equals + 1);
  }
  return std::nullopt;
}

const ClassInfo& TGj2DbTable::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGj2DbTable, TCustomGjTable>("TGj2DbTable");
  return info;
}

TGj2DbTable::TGj2DbTable(TRvPersistent* owner) : TCustomGjTable(owner) {
  SetHeading(texts::kSummaryHeading);
  RebuildLayout();
}

void TGj2DbTable::SetList(const SummaryRows* rows) {
  // Nothing is read here; the column names are fetched when DeclareColumns runs again.
  rows_ = rows;
  Changed();
}

void TGj2DbTable::DeclareColumns(TShowedTable& layout) const {
  layout.CalcItem = texts::kSummaryItem;
  // Cached in the mutable member so EntryCount and FillEntry use the very names the layout was
  // built with.
  columns_ = rows_ ? rows_->ColumnNames() : std::vector<std::string>{};
  for (size_t i = 0; i < columns_.size(); ++i)
    layout.AddColumn({columns_[i]}, i == 0 ? 600 : 300, ColumnAlign::Centre);
}

// With no columns declared there are no rows, even if the summary has some.
int64_t TGj2DbTable::EntryCount() const { return rows_ && !columns_.empty() ? rows_->RowCount() : 0; }

void TGj2DbTable::FillEntry(int64_t index, ReportRow& row) const {
  for (const std::string& column : columns_) {
    // A missing value becomes the empty text, which is never parsed.
    const std::string value = rows_->Value(index, column).value_or("");
    const std::optional<Extended> number = value.empty() ? std::nullopt : ParseExtended(value);
    // A value that parses becomes a number cell that also carries the numeric value; one that does
    // not parse stays a text cell.
    row.cells.push_back(number ? ReportCell::Number(FormatFloat(texts::kQuantity, *number),
                                                    static_cast<double>(*number), "")
                               : ReportCell::Text(value));
  }
}

}  // namespace vornak
