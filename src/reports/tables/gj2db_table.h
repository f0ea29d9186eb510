// TGj2DbTable: a summary table (统计表1 by grade and diameter, 统计表2 by
// sub-node): one column per name of the summary, one row per row of it,
// the summary's own totals row included.
#pragma once

#include "reports/tables/custom_gj_table.h"

namespace vornak {

class SummaryRows;

class TGj2DbTable : public TCustomGjTable {
  VORNAK_CLASS(TGj2DbTable)
 public:
  explicit TGj2DbTable(TRvPersistent* owner = nullptr);

  // The summary (not owned); setting one lays the table out anew.  Without
  // one the table has no columns.
  const SummaryRows* Rows() const { return rows_; }
  void SetList(const SummaryRows* rows);

 protected:
  // Every column of the summary (none is dropped): its name cut to 20
  // bytes, centred, weight 600 for the first and 300 for the others.
  void DeclareColumns(TShowedTable& layout) const override;
  int64_t EntryCount() const override;
  // A value that reads as a number whole is shown with FormatFloat "0.##";
  // any other value as it is.
  void FillEntry(int64_t index, ReportRow& row) const override;

 private:
  const SummaryRows* rows_ = nullptr;  // not owned
  mutable std::vector<std::string> columns_;  // as last declared
};

}  // namespace vornak
