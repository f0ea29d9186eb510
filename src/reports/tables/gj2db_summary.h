// Gj2DbSummary: a result node's summary list (TGj2DbList) as the rows a
// summary table reads: the columns Finish gathered, one row per entry, the
// totals row included.
#pragma once

#include "reports/tables/summary_rows.h"

namespace vornak {

class TGj2DbList;

class Gj2DbSummary : public SummaryRows {
 public:
  // list is not owned and must outlive the summary.
  explicit Gj2DbSummary(const TGj2DbList& list) : list_(list) {}
  std::vector<std::string> ColumnNames() const override;
  int64_t RowCount() const override;
  std::optional<std::string> Value(int64_t row, std::string_view column) const override;

 private:
  const TGj2DbList& list_;
};

}  // namespace vornak
