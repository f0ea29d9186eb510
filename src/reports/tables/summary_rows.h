// SummaryRows: what a summary table (统计表1, 统计表2) reads of a summary
// list: its column names and, per row, the value of the line named like a
// column.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornak {

class SummaryRows {
 public:
  virtual ~SummaryRows() = default;
  // The column names, the level's name first and "总计" last.
  virtual std::vector<std::string> ColumnNames() const = 0;
  virtual int64_t RowCount() const = 0;
  // The value of the row's first line named `column` (ASCII letters
  // compare case-insensitively), or none.
  virtual std::optional<std::string> Value(int64_t row, std::string_view column) const = 0;
};

// The value of the first line "name=value" of `lines` whose name is `name`.
std::optional<std::string> LineValue(const std::vector<std::string>& lines, std::string_view name);

}  // namespace vornak
