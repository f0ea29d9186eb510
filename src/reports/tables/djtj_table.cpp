// The joint table.
#include "reports/tables/djtj_table.h"

#include "calc/djtjb_list.h"
#include "persist/text/format.h"
#include "reports/tables/rebar_table_texts.h"

namespace vornak {

namespace texts = rebar_table_texts;

// Formats the joint's name and splice length through kJointName; only when Djfs() is exactly 1 is
// kVerticalJoint put in front, and any other value gives the plain text.
std::string JointTypeText(const TDjtjbEntry& entry) {
  std::string text = Format(texts::kJointName, {entry.DjMc(), entry.Djcd()});
  return entry.Djfs() == 1 ? texts::kVerticalJoint + text : text;
}

const ClassInfo& TDjtjTable::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TDjtjTable, TCustomGjTable>("TDjtjTable");
  return info;
}

TDjtjTable::TDjtjTable(TRvPersistent* owner) : TCustomGjTable(owner) {
  SetHeading(texts::kJointHeading);
  RebuildLayout();
}

// The count adds up in 64 bits: the entries' counts are 32-bit each.
void TDjtjTable::SetList(const TDjtjbList* list) {
  rows_ = list;
  // Both totals go back to zero before summing, so setting the same list again gives the same
  // sums, and a null list leaves them at zero.
  totalCount_ = 0;
  totalWeight_ = 0;
  for (int i = 0; list && i < list->Count(); ++i) {
    totalCount_ += list->Entry(i)->Gs();
    totalWeight_ += list->Entry(i)->ZL();
  }
  // Changed comes after the sums, so the new layout and the totals row already see them.
  Changed();
}

void TDjtjTable::DeclareColumns(TShowedTable& layout) const {
  layout.CalcItem = texts::kJointItem;
  layout.AddColumn({"钢号", "直径"}, 500, ColumnAlign::Centre);
  layout.AddColumn({"类型"}, 1200, ColumnAlign::Centre);
  layout.AddColumn({"个数"}, 600, ColumnAlign::Right);
  layout.AddColumn({"总重量(净重)", "(kg)"}, 1000, ColumnAlign::Right);
}

// Zero without a list, which also keeps HasTotalsRow false.
int64_t TDjtjTable::EntryCount() const { return rows_ ? rows_->Count() : 0; }

void TDjtjTable::FillEntry(int64_t index, ReportRow& row) const {
  // Expects index below EntryCount; it is narrowed to int for the list's accessor.
  const TDjtjbEntry& entry = *rows_->Entry(static_cast<int>(index));
  // The four cells follow the four columns of DeclareColumns in order: grade, type, count, weight.
  row.cells = {
      ReportCell::Text(GradeText(entry.Gh(), entry.Zj()), kGradeCellKind),
      ReportCell::Text(JointTypeText(entry)),
      IntegerCell(entry.Gs()),
      TwoDecimalsCell(entry.ZL()),
  };
}

void TDjtjTable::FillTotalsRow(ReportRow& row) const {
  // The empty second cell leaves the type column blank; the sums are the ones SetList added up,
  // not counted again here.
  row.cells = {ReportCell::Text(texts::kTotalsLabel), {}, IntegerCell(totalCount_), TwoDecimalsCell(totalWeight_)};
}

}  // namespace vornak
