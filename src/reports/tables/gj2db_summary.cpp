// A summary list read as summary rows.
#include "reports/tables/gj2db_summary.h"

#include "calc/gj2db_list.h"

namespace vornak {

std::vector<std::string> Gj2DbSummary::ColumnNames() const { return list_.Columns(); }

int64_t Gj2DbSummary::RowCount() const { return list_.Count(); }

// Out-of-range rows and null entries give no value; otherwise the value of the first of the
// entry's lines whose name matches the column by SameText.
std::optional<std::string> Gj2DbSummary::Value(int64_t row, std::string_view column) const {
  if (row < 0 || row >= RowCount()) return std::nullopt;
  const TGj2DbEntry* entry = list_.Row(static_cast<int>(row));
  if (!entry) return std::nullopt;
  return LineValue(entry->Data().Lines(), column);
}

}  // namespace vornak
