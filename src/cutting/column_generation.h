// The LP relaxation of the cutting-stock problem, solved by column
// generation: a master LP over the bar layouts known so far (COIN-OR CLP),
// its duals priced by the knapsack of each stock length for a better
// layout, until none improves.
//
//   min  sum_p cost(p) x_p  +  M sum_i s_i
//   s.t. sum_p a_ip x_p + s_i >= demand_i      for every cut length i
//        sum_{p of stock k} x_p <= available_k  for every limited stock length k
//        x, s >= 0
// The slack s (cost M, far above any bar) keeps the LP solvable when the
// limited stock cannot give every piece.
#pragma once

#include <optional>
#include <vector>

#include "cutting/cut_instance.h"
#include "cutting/first_fit.h"

namespace vornak::cutting {

struct Relaxation {
  std::vector<double> x;  // per column
  double value = 0;       // the LP's objective
  // A lower bound on every integer plan's cost (Farley's bound: the LP
  // value itself once no layout prices out).
  double bound = 0;
  bool covered = true;  // no slack used: the stock gives every piece
};

// Solves the relaxation for demand over the columns given, adding the
// layouts the pricing finds to columns.  Nothing when CLP fails.
std::optional<Relaxation> SolveRelaxation(const CutInstance& instance, const std::vector<int64_t>& demand,
                                          const Availability& available, std::vector<BarLayout>& columns);

// The starting columns: for every length and stock length, a bar of that
// length alone, as many as fit and are asked for.
std::vector<BarLayout> SingleLengthColumns(const CutInstance& instance, const std::vector<int64_t>& demand);

}  // namespace vornak::cutting
