// TDjtjTable: the joint table (接头表), one row per joint-statistics entry
// of a result node: grade, joint type with its splice length, count and
// weight; a totals row after two or more entries.
#pragma once

#include "reports/tables/custom_gj_table.h"

namespace vornak {

class TDjtjbEntry;
class TDjtjbList;

// The joint's type as the table shows it: "[竖筋]" for a joint counted one
// per bar by its figure, the name, the splice length: "[竖筋]绑扎(35d)".
std::string JointTypeText(const TDjtjbEntry& entry);

class TDjtjTable : public TCustomGjTable {
  VORNAK_CLASS(TDjtjTable)
 public:
  explicit TDjtjTable(TRvPersistent* owner = nullptr);

  // The entries (not owned).  Setting a list, also the one held, adds up
  // the totals and lays the table out anew.
  const TDjtjbList* Rows() const { return rows_; }
  void SetList(const TDjtjbList* list);
  // Sums of the entries' joint counts and weights (kg).
  int64_t TotalCount() const { return totalCount_; }
  Extended TotalWeight() const { return totalWeight_; }

 protected:
  void DeclareColumns(TShowedTable& layout) const override;
  int64_t EntryCount() const override;
  bool HasTotalsRow() const override { return EntryCount() >= 2; }
  void FillEntry(int64_t index, ReportRow& row) const override;
  void FillTotalsRow(ReportRow& row) const override;

 private:
  const TDjtjbList* rows_ = nullptr;  // not owned
  int64_t totalCount_ = 0;
  Extended totalWeight_ = 0;
};

}  // namespace vornak
