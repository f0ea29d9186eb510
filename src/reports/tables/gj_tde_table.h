// TGjTdeTable: the quota table (套定额表), one row per quota entry of a
// result node: number, quota code, item name, quantity (tonnes, or the
// count of joints) and unit.  No totals row: the units differ.
#pragma once

#include "reports/tables/custom_gj_table.h"

namespace vornak {

class TGjTdebList;

class TGjTdeTable : public TCustomGjTable {
  VORNAK_CLASS(TGjTdeTable)
 public:
  explicit TGjTdeTable(TRvPersistent* owner = nullptr);

  // The entries (not owned); setting a list lays the table out anew.
  const TGjTdebList* Rows() const { return rows_; }
  void SetList(const TGjTdebList* list);

 protected:
  void DeclareColumns(TShowedTable& layout) const override;
  int64_t EntryCount() const override;
  void FillEntry(int64_t index, ReportRow& row) const override;

 private:
  const TGjTdebList* rows_ = nullptr;  // not owned
};

}  // namespace vornak
