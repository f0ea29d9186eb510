// Grouping a cutting list and planning its groups.
#include "cutting/cut_groups.h"

#include <algorithm>

#include "calc/gjylb_list.h"
#include "cutting/cut_planner.h"

namespace vornak::cutting {

std::vector<CutGroup> GroupsOfRows(const TGjylbList& rows) {
  std::map<std::pair<int32_t, int32_t>, std::map<int32_t, int64_t, std::greater<>>> counts;
  for (int i = 0; i < rows.Count(); ++i) {
    const TGjylbEntry* row = rows.Row(i);
    if (!row || row->Gs() <= 0) continue;
    counts[{row->Gh(), row->Zj10()}][row->Dlcd()] += row->Gs();
  }
  std::vector<CutGroup> groups;
  for (const auto& [key, lengths] : counts) {
    CutGroup group;
    group.gh = key.first;
    group.zj10 = key.second;
    for (const auto& [length, count] : lengths) group.demand.push_back({length, count});
    groups.push_back(std::move(group));
  }
  return groups;
}

void PlanGroups(std::vector<CutGroup>& groups, const CutOptions& options, const KeptOffcuts& kept) {
  for (CutGroup& group : groups) {
    CutOptions own = options;
    auto found = kept.find({group.gh, group.zj10});
    if (found != kept.end()) {
      for (const CutPiece& offcut : found->second)
        own.stock.push_back({offcut.length, std::nullopt, offcut.count, true});
    }
    group.plan = PlanCuts(group.demand, own);
  }
}

CutPlan TotalOf(const std::vector<CutGroup>& groups) {
  CutPlan total;
  for (const CutGroup& group : groups) {
    total.bars += group.plan.bars;
    total.stockTotal += group.plan.stockTotal;
    total.pieceTotal += group.plan.pieceTotal;
    total.keptTotal += group.plan.keptTotal;
    total.waste += group.plan.waste;
  }
  return total;
}

void UpdateKeptOffcuts(const std::vector<CutGroup>& groups, KeptOffcuts& kept) {
  for (const CutGroup& group : groups) {
    std::vector<CutPiece>& pieces = kept[{group.gh, group.zj10}];
    for (const StockUse& use : group.plan.stock) {
      if (!use.fromOffcut) continue;
      for (CutPiece& p : pieces)
        if (p.length == use.length) p.count -= std::min(p.count, use.bars);
    }
    std::erase_if(pieces, [](const CutPiece& p) { return p.count <= 0; });
    for (const CutPiece& offcut : group.plan.keptOffcuts) {
      auto same = std::find_if(pieces.begin(), pieces.end(), [&](const CutPiece& p) { return p.length == offcut.length; });
      if (same == pieces.end()) pieces.push_back(offcut);
      else same->count += offcut.count;
    }
  }
}

}  // namespace vornak::cutting
