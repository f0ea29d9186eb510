// The weight table.
#include "reports/tables/gjtj_table.h"

#include "calc/gjtjb_list.h"
#include "persist/text/format.h"
#include "project/gj_project.h"
#include "reports/tables/rebar_table_texts.h"

namespace vornak {
namespace {

namespace texts = rebar_table_texts;

// The text comes from Format with kFourDigits, and the numeric value is kept as a double beside
// it.
ReportCell FourDigitsCell(Extended value) {
  return ReportCell::Number(Format(texts::kFourDigits, {value}), static_cast<double>(value), "");
}

}  // namespace

const ClassInfo& TGjtjTable::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGjtjTable, TCustomGjTable>("TGjtjTable");
  return info;
}

TGjtjTable::TGjtjTable(TRvPersistent* owner) : TCustomGjTable(owner) {
  SetHeading(texts::kWeightHeading);
  RebuildLayout();
}

void TGjtjTable::SetList(const TGjtjbList* list) {
  rows_ = list;
  // Both totals go back to zero before summing, so setting the same list again does not double
  // them; a null list leaves them at zero.
  totalWeight_ = totalWeightWithLosses_ = 0;
  for (int i = 0; list && i < list->Count(); ++i) {
    totalWeight_ += list->Entry(i)->ZL();
    totalWeightWithLosses_ += list->Entry(i)->ShZL();
  }
  // Changed comes after the sums, so the totals row already sees them.
  Changed();
}

void TGjtjTable::DeclareColumns(TShowedTable& layout) const {
  layout.CalcItem = texts::kWeightItem;
  layout.AddColumn({"类型"}, 600, ColumnAlign::Left);
  layout.AddColumn({"钢号", "直径"}, 300, ColumnAlign::Centre);
  layout.AddColumn({"总长度", "(米)"}, 450, ColumnAlign::Right);
  layout.AddColumn({"比重", "(kg/m)"}, 300, ColumnAlign::Centre);
  layout.AddColumn({"总重量(净重)", "(kg)"}, 500, ColumnAlign::Right);
  layout.AddColumn({"损耗系数"}, 300, ColumnAlign::Centre);
  layout.AddColumn({"总重量(含损耗)", "(kg)"}, 500, ColumnAlign::Right);
  layout.AddColumn({"备注"}, 300, ColumnAlign::Left);
}

int64_t TGjtjTable::EntryCount() const { return rows_ ? rows_->Count() : 0; }

// The kind tells stirrups apart only when the project counts them apart.
void TGjtjTable::FillEntry(int64_t index, ReportRow& row) const {
  const TGjtjbEntry& entry = *rows_->Entry(static_cast<int>(index));
  // When GjTjType() is zero every row gets kBarStatistics; otherwise a nonzero Yt picks
  // kStirrupStatistics and a zero one kBarsWithoutStirrups.
  const char* kind = texts::kBarStatistics;
  if (Project()->SysData().GjTjType())
    kind = entry.Yt() != 0 ? texts::kStirrupStatistics : texts::kBarsWithoutStirrups;
  // Eight cells for the eight declared columns; the remark column stays empty.
  row.cells = {
      ReportCell::Text(kind),
      ReportCell::Text(GradeText(entry.Gh(), entry.Zj()), kGradeCellKind),
      TwoDecimalsCell(entry.Cd()),
      FourDigitsCell(entry.GjBz()),
      TwoDecimalsCell(entry.ZL()),
      FourDigitsCell(entry.ShXs()),
      TwoDecimalsCell(entry.ShZL()),
      {},
  };
}

void TGjtjTable::FillTotalsRow(ReportRow& row) const {
  // Seven cells, of which only the label and the two weights are set, at the positions FillEntry
  // gives net weight (4) and weight with losses (6).
  row.cells.resize(7);
  row.cells[0] = ReportCell::Text(texts::kTotalsLabel);
  row.cells[4] = TwoDecimalsCell(totalWeight_);
  row.cells[6] = TwoDecimalsCell(totalWeightWithLosses_);
}

}  // namespace vornak
