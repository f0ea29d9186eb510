// TCutPlanTable: the cutting optimisation as a table report (下料优化), so
// that it pages, prints and exports as the six rebar tables do.  Per grade
// and diameter: one row per bar layout (stock length, the pieces cut from
// it, the offcut, how many bars), the pieces no bar could give, then a
// subtotal row (stock bars per length, waste and its share, the LP lower
// bound); a totals row after all groups.
#pragma once

#include <string>
#include <vector>

#include "cutting/cut_groups.h"
#include "reports/tables/custom_gj_table.h"

namespace vornak::cutting {

// "6000+3000×2": a layout's pieces, equal ones counted.
std::string PiecesText(const std::vector<int32_t>& pieces);
// "9000×3 12000×1" (offcuts kept earlier: "余料2000×2").
std::string StockText(const std::vector<StockUse>& stock);
// "1.234 m (3.21%)": the waste and its share.
std::string WasteAmountText(const CutPlan& plan);
// "废料 1.234 m (3.21%)".
std::string WasteText(const CutPlan& plan);
// "下界 26.800 m" (the LP bound in metres of stock); empty without one.
std::string BoundText(const CutPlan& plan);

class TCutPlanTable : public TCustomGjTable {
  VORNAK_CLASS(TCutPlanTable)
 public:
  explicit TCutPlanTable(TRvPersistent* owner = nullptr);

  // A floor's heading before the first of its groups, when planned floor
  // by floor.
  struct FloorHeading {
    size_t firstGroup = 0;
    std::string path;
  };

  // The planned groups (not owned; kept alive by the caller while shown),
  // with the floors' headings when the groups are those of floors planned
  // in turn.  Setting them lays the table out anew.
  const std::vector<CutGroup>* Groups() const { return groups_; }
  void SetGroups(const std::vector<CutGroup>* groups, std::vector<FloorHeading> floors = {});

 protected:
  void DeclareColumns(TShowedTable& layout) const override;
  int64_t EntryCount() const override { return static_cast<int64_t>(rows_.size()); }
  bool HasTotalsRow() const override { return groups_ && !groups_->empty(); }
  void FillEntry(int64_t index, ReportRow& row) const override;
  void FillTotalsRow(ReportRow& row) const override;

 private:
  enum class RowKind : uint8_t { Floor, Pattern, Unplaced, Subtotal };
  struct Row {
    RowKind kind = RowKind::Pattern;
    size_t group = 0;
    size_t item = 0;  // the pattern, the message or the floor
  };

  const std::vector<CutGroup>* groups_ = nullptr;  // not owned
  std::vector<FloorHeading> floors_;
  std::vector<Row> rows_;
};

}  // namespace vornak::cutting
