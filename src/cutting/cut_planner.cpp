// The planner: relaxation, rounding, repair, and the choice against
// first-fit decreasing.
#include "cutting/cut_planner.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "cutting/column_generation.h"
#include "cutting/cut_instance.h"
#include "cutting/first_fit.h"
#include "cutting/sequential_fill.h"

namespace vornak::cutting {
namespace {

constexpr int kMaxRoundings = 200;
// The sequential heuristic over the whole demand costs a knapsack per bar
// layout taken: it is tried on groups of up to this many distinct lengths.
constexpr size_t kSequentialLengths = 40;

bool AllZero(const std::vector<int64_t>& values) {
  return std::all_of(values.begin(), values.end(), [](int64_t v) { return v <= 0; });
}

// Bars of the LP solution taken whole: floor(x), or, when every x is below
// one, the largest x rounded up.  Zero when nothing is used.
std::vector<int64_t> RoundedTimes(const Relaxation& lp) {
  std::vector<int64_t> times(lp.x.size(), 0);
  size_t largest = 0;
  bool any = false;
  for (size_t c = 0; c < lp.x.size(); ++c) {
    times[c] = static_cast<int64_t>(std::floor(lp.x[c] + 1e-6));
    any = any || times[c] > 0;
    if (lp.x[c] > lp.x[largest]) largest = c;
  }
  if (!any && !lp.x.empty() && lp.x[largest] > 1e-6) times[largest] = 1;
  return times;
}

// Takes `times` bars of a layout: no more than are available, and only
// while the layout still gives a piece that is asked for.
bool TakeBars(const CutInstance& instance, const BarLayout& layout, int64_t times, std::vector<int64_t>& demand,
              Availability& available, std::vector<LayoutUse>& uses) {
  (void)instance;
  if (available[layout.stock]) times = std::min(times, *available[layout.stock]);
  int64_t useful = 0;
  for (size_t i = 0; i < demand.size(); ++i)
    if (layout.counts[i] > 0) useful = std::max(useful, (demand[i] + layout.counts[i] - 1) / layout.counts[i]);
  times = std::min(times, useful);
  if (times <= 0) return false;
  for (size_t i = 0; i < demand.size(); ++i) demand[i] = std::max<int64_t>(0, demand[i] - layout.counts[i] * times);
  if (available[layout.stock]) *available[layout.stock] -= times;
  uses.push_back({layout, times});
  return true;
}

int64_t Sum(const std::vector<int64_t>& values) { return std::accumulate(values.begin(), values.end(), int64_t{0}); }

// The better packing of what rounding left: first-fit decreasing or the
// sequential heuristic; available is taken from by the one chosen.
Packing BetterPacking(const CutInstance& instance, const std::vector<int64_t>& demand, Availability& available) {
  Availability forFirstFit = available;
  Packing firstFit = FirstFitDecreasing(instance, demand, forFirstFit);
  Availability forSequential = available;
  Packing sequential = SequentialFill(instance, demand, forSequential);
  const bool sequentialBetter =
      Sum(sequential.unplaced) < Sum(firstFit.unplaced) ||
      (Sum(sequential.unplaced) == Sum(firstFit.unplaced) &&
       instance.CostOf(sequential.uses) < instance.CostOf(firstFit.uses) - 1e-9);
  available = sequentialBetter ? forSequential : forFirstFit;
  return sequentialBetter ? std::move(sequential) : std::move(firstFit);
}

struct Rounded {
  std::vector<LayoutUse> uses;
  std::vector<int64_t> unplaced;
  std::optional<double> bound;
};

// Residual rounding: solve, take the bars the LP uses whole, solve again
// for what is left.
Rounded RoundRelaxation(const CutInstance& instance) {
  Rounded result;
  std::vector<int64_t> demand = instance.demand;
  Availability available = AvailabilityOf(instance);
  std::vector<BarLayout> columns = SingleLengthColumns(instance, demand);
  for (int round = 0; round < kMaxRoundings && !AllZero(demand); ++round) {
    std::optional<Relaxation> lp = SolveRelaxation(instance, demand, available, columns);
    if (!lp) break;
    if (round == 0 && lp->covered) result.bound = lp->bound;
    const std::vector<int64_t> times = RoundedTimes(*lp);
    bool took = false;
    for (size_t c = 0; c < times.size(); ++c)
      if (times[c] > 0) took = TakeBars(instance, columns[c], times[c], demand, available, result.uses) || took;
    if (!took) break;
  }
  Packing rest = BetterPacking(instance, demand, available);
  result.uses.insert(result.uses.end(), rest.uses.begin(), rest.uses.end());
  result.unplaced = std::move(rest.unplaced);
  return result;
}

// Fewer pieces left uncut first, then the lower cost, then fewer bars.
bool Better(const CutPlan& a, const CutPlan& b) {
  auto left = [](const CutPlan& p) {
    int64_t n = 0;
    for (const CutPiece& piece : p.unplaced) n += piece.count;
    return n;
  };
  if (left(a) != left(b)) return left(a) < left(b);
  const double tolerance = 1e-9 * std::max(1.0, std::abs(b.cost));
  if (a.cost < b.cost - tolerance) return true;
  if (a.cost > b.cost + tolerance) return false;
  return a.bars < b.bars;
}

}  // namespace

CutPlan PlanFirstFit(const std::vector<CutPiece>& demand, const CutOptions& options) {
  const CutInstance instance = MakeInstance(demand, options);
  Availability available = AvailabilityOf(instance);
  Packing packing = FirstFitDecreasing(instance, instance.demand, available);
  CutPlan plan = AssemblePlan(instance, std::move(packing.uses), packing.unplaced, options);
  plan.method = PlanMethod::FirstFit;
  return plan;
}

CutPlan PlanCuts(const std::vector<CutPiece>& demand, const CutOptions& options) {
  const CutInstance instance = MakeInstance(demand, options);
  CutPlan fallback = PlanFirstFit(demand, options);
  if (Sum(instance.demand) == 0) return fallback;
  Rounded rounded = RoundRelaxation(instance);
  CutPlan plan = AssemblePlan(instance, std::move(rounded.uses), rounded.unplaced, options);
  plan.method = PlanMethod::ColumnGeneration;
  if (Better(fallback, plan)) plan = std::move(fallback);
  if (instance.lengths.size() <= kSequentialLengths && !(rounded.bound && plan.cost <= *rounded.bound + 1e-6)) {
    Availability available = AvailabilityOf(instance);
    Packing packing = SequentialFill(instance, instance.demand, available);
    CutPlan sequential = AssemblePlan(instance, std::move(packing.uses), packing.unplaced, options);
    sequential.method = PlanMethod::Sequential;
    if (Better(sequential, plan)) plan = std::move(sequential);
  }
  plan.lowerBound = rounded.bound;
  return plan;
}

}  // namespace vornak::cutting
