// The cutting optimisation table.
#include "cutting/cut_plan_table.h"

#include "cutting/cutting_texts.h"
#include "cutting/floor_plans.h"
#include "persist/text/persist_texts.h"

namespace vornak::cutting {

std::string PiecesText(const std::vector<int32_t>& pieces) {
  std::string text;
  for (size_t i = 0; i < pieces.size();) {
    size_t j = i;
    while (j < pieces.size() && pieces[j] == pieces[i]) ++j;
    if (!text.empty()) text += "+";
    text += std::to_string(pieces[i]);
    if (j - i > 1) text += "×" + std::to_string(j - i);
    i = j;
  }
  return text;
}

std::string StockText(const std::vector<StockUse>& stock) {
  std::string text;
  for (const StockUse& use : stock) {
    if (!text.empty()) text += " ";
    text += (use.fromOffcut ? texts::kOffcutStock : "") + std::to_string(use.length) + "×" + std::to_string(use.bars);
  }
  return text;
}

std::string WasteAmountText(const CutPlan& plan) {
  return FormatMessage(texts::kWasteAmount, plan.waste / 1000.0, plan.WasteShare() * 100.0);
}

std::string WasteText(const CutPlan& plan) { return FormatMessage(texts::kWaste, WasteAmountText(plan).c_str()); }

std::string BoundText(const CutPlan& plan) {
  return plan.lowerBound ? FormatMessage(texts::kBound, *plan.lowerBound / 1000.0) : std::string();
}

const ClassInfo& TCutPlanTable::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCutPlanTable, TCustomGjTable>("TCutPlanTable");
  return info;
}

TCutPlanTable::TCutPlanTable(TRvPersistent* owner) : TCustomGjTable(owner) {
  SetHeading(texts::kHeading);
  RebuildLayout();
}

void TCutPlanTable::SetGroups(const std::vector<CutGroup>* groups, std::vector<FloorHeading> floors) {
  groups_ = groups;
  floors_ = groups ? std::move(floors) : std::vector<FloorHeading>{};
  rows_.clear();
  size_t floor = 0;
  for (size_t g = 0; groups && g < groups->size(); ++g) {
    for (; floor < floors_.size() && floors_[floor].firstGroup == g; ++floor) rows_.push_back({RowKind::Floor, g, floor});
    const CutPlan& plan = (*groups)[g].plan;
    for (size_t p = 0; p < plan.patterns.size(); ++p) rows_.push_back({RowKind::Pattern, g, p});
    for (size_t m = 0; m < plan.messages.size(); ++m) rows_.push_back({RowKind::Unplaced, g, m});
    rows_.push_back({RowKind::Subtotal, g, 0});
  }
  Changed();
}

void TCutPlanTable::DeclareColumns(TShowedTable& layout) const {
  layout.CalcItem = texts::kItem;
  layout.AddColumn({"钢号", "直径"}, 500, ColumnAlign::Centre);
  layout.AddColumn({"定尺长度", "(mm)"}, 700, ColumnAlign::Right);
  layout.AddColumn({"下料组合(mm)"}, 3400, ColumnAlign::Left);
  layout.AddColumn({"余料", "(mm)"}, 600, ColumnAlign::Right);
  layout.AddColumn({"根数"}, 600, ColumnAlign::Right);
}

void TCutPlanTable::FillEntry(int64_t index, ReportRow& row) const {
  const Row& at = rows_[static_cast<size_t>(index)];
  const CutGroup& group = (*groups_)[at.group];
  const ReportCell grade = ReportCell::Text(GradeText(group.gh, group.zj10), kGradeCellKind);
  switch (at.kind) {
    case RowKind::Floor:
      row.cells = {{}, {}, ReportCell::Text(FormatMessage(texts::kFloorLine, floors_[at.item].path.c_str()))};
      break;
    case RowKind::Pattern: {
      const CutPattern& p = group.plan.patterns[at.item];
      const std::string stock = (p.fromOffcut ? texts::kOffcutStock : "") + std::to_string(p.stockLength);
      row.cells = {grade, ReportCell::Text(stock), ReportCell::Text(PiecesText(p.pieces)), IntegerCell(p.offcut),
                   IntegerCell(p.times)};
      break;
    }
    case RowKind::Unplaced:
      row.cells = {grade, ReportCell::Text(texts::kUnplaced), ReportCell::Text(group.plan.messages[at.item])};
      break;
    case RowKind::Subtotal: {
      std::string text = StockText(group.plan.stock) + "  " + WasteText(group.plan);
      if (!BoundText(group.plan).empty()) text += "  " + BoundText(group.plan);
      // The group's bars as text: a spreadsheet's 总计 adds up the
      // layouts' bars and must not count them twice.
      row.cells = {grade, ReportCell::Text(texts::kSubtotal), ReportCell::Text(text), {},
                   ReportCell::Text(std::to_string(group.plan.bars))};
      break;
    }
  }
}

void TCutPlanTable::FillTotalsRow(ReportRow& row) const {
  // New bars only: a kept offcut cut again was bought once already.
  const FloorsTotal total = GroupsTotalOf(*groups_);
  row.cells = {ReportCell::Text(texts::kTotals), {}, ReportCell::Text(WasteText(total.sum)), {},
               IntegerCell(total.boughtBars)};
}

}  // namespace vornak::cutting
