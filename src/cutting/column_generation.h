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

#include <memory>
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

class MasterLp;

// The relaxation over a growing set of columns, solved again and again for
// what is left to cut: the LP is kept, so each solve starts from the last
// basis.  Rows of the limited stock lengths are those limited when made.
class ColumnGeneration {
 public:
  ColumnGeneration(const CutInstance& instance, const Availability& available, std::vector<BarLayout> columns);
  ~ColumnGeneration();

  // Solves for demand with the bars still available, adding the layouts
  // the pricing finds.  Nothing when CLP fails.
  std::optional<Relaxation> Solve(const std::vector<int64_t>& demand, const Availability& available);
  const std::vector<BarLayout>& Columns() const { return columns_; }

 private:
  const CutInstance& instance_;
  std::vector<BarLayout> columns_;
  std::unique_ptr<MasterLp> lp_;
};

// The starting columns: for every length and stock length, a bar of that
// length alone, as many as fit and are asked for.
std::vector<BarLayout> SingleLengthColumns(const CutInstance& instance, const std::vector<int64_t>& demand);

}  // namespace vornak::cutting
