// The cutting-list calculation ("计算"): every row's cut length again from
// its figure and parameters, its weight from the unit weight of its grade
// and diameter, and the bar, joint and quota statistics from the rows.
//
//   per row:  figure script -> D (mm), laps added per full stock length
//             ZL = Gs D u / 1000 x (repeat count of the row's floor)
//             DjZL = Djcd DjGs d u / 1000
//
// A row whose figure is in neither library, or whose script fails or runs
// out of its budget, keeps its cut length and gets an alarm line; its
// weight is computed all the same.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/calc_context.h"

namespace vornak {

class TXLdProject;

struct CuttingListCalcResult {
  std::vector<std::string> alarms;  // the alarm lines, in row order
};

// Recalculates the cutting list in place (Gjtjb, Djtjb and GjTdeb are
// rebuilt).  maxScriptSteps bounds each figure script.  Only a cancel
// (ECalcCancelled) ends it early.
CuttingListCalcResult CalculateCuttingList(TXLdProject& project,
                                           uint64_t maxScriptSteps = CalcContext::kDefaultScriptSteps);

}  // namespace vornak
