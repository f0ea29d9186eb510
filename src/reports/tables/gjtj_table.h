// TGjtjTable: the weight table (重量表), one row per bar-statistics entry
// of a result node: kind, grade, total length, unit weight, net weight,
// loss factor, weight with losses; a totals row after two or more entries.
#pragma once

#include "reports/tables/custom_gj_table.h"

namespace vornak {

class TGjtjbList;

class TGjtjTable : public TCustomGjTable {
  VORNAK_CLASS(TGjtjTable)
 public:
  explicit TGjtjTable(TRvPersistent* owner = nullptr);

  // The entries (not owned).  Setting a list, also the one held, adds up
  // the totals and lays the table out anew.
  const TGjtjbList* Rows() const { return rows_; }
  void SetList(const TGjtjbList* list);
  // Sums of the entries' net weights and weights with losses, kg.
  Extended TotalWeight() const { return totalWeight_; }
  Extended TotalWeightWithLosses() const { return totalWeightWithLosses_; }

 protected:
  void DeclareColumns(TShowedTable& layout) const override;
  int64_t EntryCount() const override;
  bool HasTotalsRow() const override { return EntryCount() >= 2; }
  void FillEntry(int64_t index, ReportRow& row) const override;
  void FillTotalsRow(ReportRow& row) const override;

 private:
  const TGjtjbList* rows_ = nullptr;  // not owned
  Extended totalWeight_ = 0;
  Extended totalWeightWithLosses_ = 0;
};

}  // namespace vornak
