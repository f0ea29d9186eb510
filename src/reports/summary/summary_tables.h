// A summary item's lists as the rebar tables show them.  A finished summary
// table read from a stream or copied has its rows but not the column list
// that finishing gathered, so its columns are gathered again from the rows.
#pragma once

#include "reports/tables/rebar_tables.h"
#include "reports/tables/summary_rows.h"

namespace vornak {

class TCustomGsDataItemTj;
class TGj2DbList;

// The columns of a finished summary table gathered from its rows: the
// first row's level name, the value names in the system's text order,
// "总计"; none for an empty table.
std::vector<std::string> FinishedColumns(const TGj2DbList& list);

class FinishedSummary : public SummaryRows {
 public:
  // list is not owned and must outlive the summary (and not change).
  explicit FinishedSummary(const TGj2DbList& list);
  std::vector<std::string> ColumnNames() const override { return columns_; }
  int64_t RowCount() const override;
  std::optional<std::string> Value(int64_t row, std::string_view column) const override;

 private:
  const TGj2DbList& list_;
  std::vector<std::string> columns_;
};

// The six lists of an item for the tables (nothing owned).
class SummaryItemLists {
 public:
  explicit SummaryItemLists(const TCustomGsDataItemTj& item);
  RebarResultLists Lists() const;

 private:
  const TCustomGsDataItemTj& item_;
  FinishedSummary bySize_;
  FinishedSummary bySubItem_;
};

}  // namespace vornak
