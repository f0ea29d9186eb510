// The sequential heuristic: the fullest bar the pieces still asked for can
// make (by the knapsack, value the length cut per cost of the bar), taken
// as often as its pieces are asked for, then the same for what is left.
// It finds the exact plans the LP's rounding can miss when the LP has
// several optima (6000 + 6000 from 12 m beside 6000 + 3000 from 9 m).
#pragma once

#include <vector>

#include "cutting/cut_instance.h"
#include "cutting/first_fit.h"

namespace vornak::cutting {

// Packs demand into bars taken from available; pieces no bar can give are
// left in Packing::unplaced.
Packing SequentialFill(const CutInstance& instance, std::vector<int64_t> demand, Availability& available);

}  // namespace vornak::cutting
