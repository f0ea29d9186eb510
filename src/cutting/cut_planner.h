// Plans the cutting of one grade-diameter group: the LP relaxation by
// column generation, an integer plan by rounding its solution down and
// solving again for what is left (rounding one layout up when nothing is
// left to round down; once rounding every layout, once only the largest),
// first-fit decreasing or the sequential heuristic for any rest; a repair
// that plans the bars still open again, and the bars with the most left
// over exactly; then the plan of lowest cost of those, plain first-fit
// decreasing, the sequential heuristic (up to 40 lengths) and the exact
// plan (up to 14 pieces), so never worse than first-fit decreasing.
// Deterministic: the same demand and options give the same plan, whatever
// the machine's speed.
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
