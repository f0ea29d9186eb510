// Planning floor by floor with the offcuts carried on.
#include "cutting/floor_plans.h"

#include "calc/gj_node.h"

namespace vornak::cutting {
namespace {

bool HasComponentChild(const TCustomGjNodeItem& node) {
  for (int i = 0; i < node.ChildCount(); ++i)
    if (const TCustomGjNodeItem* child = node.GjChild(i); child && child->IsComponent()) return true;
  return false;
}

std::string PathOf(const TCustomGjNodeItem& node) {
  std::vector<std::string> levels;
  node.GetDescriptionPath(levels);
  std::string path;
  for (const std::string& level : levels) path += (path.empty() ? "" : "/") + level;
  return path.empty() ? node.Caption() : path;
}

void AddGroups(const std::vector<CutGroup>& groups, FloorsTotal& total) {
  for (const CutGroup& group : groups) {
    for (const StockUse& use : group.plan.stock) {
      if (use.fromOffcut) {
        total.offcutsUsed += use.bars;
        continue;
      }
      total.bought[use.length] += use.bars;
      total.boughtBars += use.bars;
      total.sum.stockTotal += int64_t{use.length} * use.bars;
    }
    total.sum.bars += group.plan.bars;
    total.sum.pieceTotal += group.plan.pieceTotal;
    total.sum.waste += group.plan.waste;
  }
}

}  // namespace

std::vector<FloorRows> FloorRowsOf(const TCustomGjNodeItem& node) {
  std::vector<FloorRows> floors;
  if (node.IsComponent() || HasComponentChild(node)) return floors;
  for (int i = 0; i < node.ChildCount(); ++i) {
    const TCustomGjNodeItem* child = node.GjChild(i);
    if (!child) continue;
    if (HasComponentChild(*child)) return {};
    floors.push_back({PathOf(*child), &child->Gjylb()});
  }
  return floors;
}

std::vector<FloorPlan> FloorPlansOf(const std::vector<FloorRows>& floors) {
  std::vector<FloorPlan> plans;
  for (const FloorRows& floor : floors) {
    if (!floor.rows) continue;
    FloorPlan plan{floor.path, GroupsOfRows(*floor.rows)};
    if (!plan.groups.empty()) plans.push_back(std::move(plan));
  }
  return plans;
}

void PlanFloors(std::vector<FloorPlan>& floors, const CutOptions& options, KeptOffcuts& kept) {
  for (FloorPlan& floor : floors) {
    PlanGroups(floor.groups, options, kept);
    UpdateKeptOffcuts(floor.groups, kept);
  }
  std::erase_if(kept, [](const auto& entry) { return entry.second.empty(); });
}

FloorsTotal FloorsTotalOf(std::span<const FloorPlan> floors) {
  FloorsTotal total;
  for (const FloorPlan& floor : floors) AddGroups(floor.groups, total);
  return total;
}

FloorsTotal GroupsTotalOf(const std::vector<CutGroup>& groups) {
  FloorsTotal total;
  AddGroups(groups, total);
  return total;
}

}  // namespace vornak::cutting
