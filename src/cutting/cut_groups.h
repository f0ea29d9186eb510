// A cutting list's rows as cutting problems: one group per grade and
// diameter, its cut lengths (断料长度) with their total counts (总根数), and
// the group's plan.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "cutting/cut_plan.h"

namespace vornak {
class TGjylbList;
}

namespace vornak::cutting {

struct CutGroup {
  int32_t gh = 0;    // 钢号 grade 1..6
  int32_t zj10 = 0;  // 直径 diameter, 0.1 mm
  std::vector<CutPiece> demand;  // longest first
  CutPlan plan;
};

// Kept offcuts of earlier plans, by grade and diameter (0.1 mm).
using KeptOffcuts = std::map<std::pair<int32_t, int32_t>, std::vector<CutPiece>>;

// The groups of the rows, by grade and then diameter; rows of no count are
// left out.
std::vector<CutGroup> GroupsOfRows(const TGjylbList& rows);

// Plans every group (PlanCuts).  kept: offcuts of earlier plans that join
// each group's stock, as many as there are.  Throws Error for unusable
// options.
void PlanGroups(std::vector<CutGroup>& groups, const CutOptions& options, const KeptOffcuts& kept = {});

// The groups' plans added up: bars, stock, pieces, kept offcuts and waste
// (no patterns).
CutPlan TotalOf(const std::vector<CutGroup>& groups);

// kept after the groups' plans: the offcuts they cut from taken out, the
// ones they keep (keepOffcuts) added.
void UpdateKeptOffcuts(const std::vector<CutGroup>& groups, KeptOffcuts& kept);

}  // namespace vornak::cutting
