// The quota table.
#include "reports/tables/gj_tde_table.h"

#include "calc/gj_tdeb_list.h"
#include "persist/text/format_float.h"
#include "reports/tables/rebar_table_texts.h"

namespace vornak {

namespace texts = rebar_table_texts;

const ClassInfo& TGjTdeTable::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGjTdeTable, TCustomGjTable>("TGjTdeTable");
  return info;
}

TGjTdeTable::TGjTdeTable(TRvPersistent* owner) : TCustomGjTable(owner) {
  SetHeading(texts::kQuotaHeading);
  RebuildLayout();
}

void TGjTdeTable::SetList(const TGjTdebList* list) {
  // Only the pointer is kept; with no totals row there is nothing to add up.
  rows_ = list;
  Changed();
}

void TGjTdeTable::DeclareColumns(TShowedTable& layout) const {
  layout.CalcItem = texts::kQuotaItem;
  // FillEntry's five cells follow these columns in this order.
  layout.AddColumn({"序号"}, 300, ColumnAlign::Centre);
  layout.AddColumn({"定额代号"}, 1200, ColumnAlign::Centre);
  layout.AddColumn({"定额名称"}, 2500, ColumnAlign::Left);
  layout.AddColumn({"工程量"}, 700, ColumnAlign::Right);
  layout.AddColumn({"单位"}, 300, ColumnAlign::Centre);
}

int64_t TGjTdeTable::EntryCount() const { return rows_ ? rows_->Count() : 0; }

// Quantities are kept in kg (or 1000 per joint) and shown in tonnes (or
// joints).
void TGjTdeTable::FillEntry(int64_t index, ReportRow& row) const {
  // Expects index below EntryCount; it is narrowed to int for the list's accessor.
  const TGjTdeEntry& entry = *rows_->Entry(static_cast<int>(index));
  // For example a ZL of 2500 gives 2.5 (tonnes), and 3000 kept for three joints gives 3.
  const Extended quantity = entry.ZL() * 0.001L;
  row.cells = {
      IntegerCell(index + 1),
      ReportCell::Text(entry.Dedh()),
      ReportCell::Text(entry.DeMc()),
      ReportCell::Number(FormatFloat(texts::kQuantity, quantity), static_cast<double>(quantity), ""),
      ReportCell::Text(entry.Dedw()),
  };
}

}  // namespace vornak
