// Floor by floor: the cutting lists of a node's floors (or classes)
// planned one after another in tree order, the offcuts each floor
// keeps offered as stock to the floors after it, so that a later floor cuts
// from them before it buys new bars.  What offcuts are kept for when the
// plan covers more than one floor.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "cutting/cut_groups.h"

namespace vornak {
class TCustomGjNodeItem;
class TGjylbList;
}

namespace vornak::cutting {

struct FloorPlan {
  std::string path;              // the node's levels, joined by "/" ("第一层/柱")
  std::vector<CutGroup> groups;  // the floor's rows as groups (GroupsOfRows)
};

// A floor's cutting list, before planning.
struct FloorRows {
  std::string path;                  // the node's levels, joined by "/"
  const TGjylbList* rows = nullptr;  // the node's own (not owned)
};

// The children of a result node as floors, in tree order: floors or
// classes, never component numbers or components, whose bars are cut
// together.  None when the node is a component or a component number, or
// has such children.
std::vector<FloorRows> FloorRowsOf(const TCustomGjNodeItem& node);
// The floors' rows as groups; floors without rows are left out.
std::vector<FloorPlan> FloorPlansOf(const std::vector<FloorRows>& floors);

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
// The same for groups planned together or one floor's.
FloorsTotal GroupsTotalOf(const std::vector<CutGroup>& groups);

}  // namespace vornak::cutting
