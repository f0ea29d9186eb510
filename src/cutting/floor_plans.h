// Floor by floor: the cutting lists of a node's floors (or other child
// nodes) planned one after another in tree order, the offcuts each floor
// keeps offered as stock to the floors after it, so that a later floor cuts
// from them before it buys new bars.  What offcuts are kept for when the
// plan covers more than one floor.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "cutting/cut_groups.h"

namespace vornak::cutting {

struct FloorPlan {
  std::string path;              // the node's levels, joined by "/" ("第一层/柱")
  std::vector<CutGroup> groups;  // the floor's rows as groups (GroupsOfRows)
};

// Plans the floors in order (PlanGroups), each with the offcuts kept by the
// ones before it; kept: offcuts at hand before the first floor, and after
// the last one those left over.  Throws Error for unusable options.
void PlanFloors(std::vector<FloorPlan>& floors, const CutOptions& options, KeptOffcuts& kept);

// What the floors come to together.
struct FloorsTotal {
  std::map<int32_t, int64_t, std::greater<>> bought;  // new stock bars per stock length
  int64_t boughtBars = 0;
  int64_t offcutsUsed = 0;  // kept offcuts cut again
  CutPlan sum;              // stockTotal: mm of new stock; waste: kerf and scrap of all floors
};

FloorsTotal FloorsTotalOf(std::span<const FloorPlan> floors);

}  // namespace vornak::cutting
