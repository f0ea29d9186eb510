// Planning floor by floor with the offcuts carried on.
#include "cutting/floor_plans.h"

namespace vornak::cutting {

void PlanFloors(std::vector<FloorPlan>& floors, const CutOptions& options, KeptOffcuts& kept) {
  for (FloorPlan& floor : floors) {
    PlanGroups(floor.groups, options, kept);
    UpdateKeptOffcuts(floor.groups, kept);
  }
  std::erase_if(kept, [](const auto& entry) { return entry.second.empty(); });
}

FloorsTotal FloorsTotalOf(std::span<const FloorPlan> floors) {
  FloorsTotal total;
  for (const FloorPlan& floor : floors) {
    for (const CutGroup& group : floor.groups) {
      for (const StockUse& use : group.plan.stock) {
        if (use.fromOffcut) {
          total.offcutsUsed += use.bars;
          continue;
        }
        total.bought[use.length] += use.bars;
        total.boughtBars += use.bars;
        total.sum.stockTotal += static_cast<int64_t>(use.length) * use.bars;
      }
      total.sum.bars += group.plan.bars;
      total.sum.pieceTotal += group.plan.pieceTotal;
      total.sum.waste += group.plan.waste;
    }
  }
  return total;
}

}  // namespace vornak::cutting
