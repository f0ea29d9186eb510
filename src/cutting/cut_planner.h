// Plans the cutting of one grade-diameter group: the LP relaxation by
// column generation, an integer plan by rounding its solution down and
// solving again for what is left (rounding one layout up when nothing is
// left to round down), first-fit decreasing for any rest; then the plan of
// lower cost of that one and plain first-fit decreasing, so never worse.
// Deterministic: the same demand and options give the same plan.
#pragma once

#include <vector>

#include "cutting/cut_plan.h"

namespace vornak::cutting {

// Throws Error (the system's message) when the options are unusable: no
// stock, a stock length, kerf or minimum offcut that is not valid.  Pieces
// that cannot be cut are reported in the plan, not thrown.
CutPlan PlanCuts(const std::vector<CutPiece>& demand, const CutOptions& options);

// First-fit decreasing alone, for comparison.
CutPlan PlanFirstFit(const std::vector<CutPiece>& demand, const CutOptions& options);

}  // namespace vornak::cutting
