// The planner: relaxation, rounding, repair, and the choice against
// first-fit decreasing.
#include "cutting/cut_planner.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "cutting/column_generation.h"
#include "cutting/cut_instance.h"
#include "cutting/exact_fill.h"
#include "cutting/first_fit.h"
#include "cutting/sequential_fill.h"

namespace vornak::cutting {
namespace {

constexpr int kMaxRoundings = 2000;
// The sequential heuristic over the whole demand costs a knapsack per bar
// layout taken: it is tried on groups of up to this many distinct lengths.
constexpr size_t kSequentialLengths = 40;

bool AllZero(const std::vector<int64_t>& values) {
  return std::all_of(values.begin(), values.end(), [](int64_t v) { return v <= 0; });
}

// How the LP's solution is rounded each round.
enum class Rounding : uint8_t {
  AllDown,      // every layout's x rounded down
  LargestOnly,  // only the layout of the largest x, rounded down
};

// Bars of the LP solution taken whole, as rounding says; when that takes
// none, one bar of the layout of the largest x.  Zero when nothing is used.
std::vector<int64_t> RoundedTimes(const Relaxation& lp, Rounding rounding) {
  std::vector<int64_t> times(lp.x.size(), 0);
  size_t largest = 0;
  bool any = false;
  for (size_t c = 0; c < lp.x.size(); ++c) {
    if (lp.x[c] > lp.x[largest]) largest = c;
    if (rounding == Rounding::AllDown) {
      times[c] = static_cast<int64_t>(std::floor(lp.x[c] + 1e-6));
      any = any || times[c] > 0;
    }
  }
  if (!any && !lp.x.empty() && lp.x[largest] > 1e-6)
    times[largest] = std::max<int64_t>(1, static_cast<int64_t>(std::floor(lp.x[largest] + 1e-6)));
  return times;
}

// Takes `times` bars of a layout: no more than are available, and only
// while the layout still gives a piece that is asked for.
bool TakeBars(const BarLayout& layout, int64_t times, std::vector<int64_t>& demand, Availability& available,
              std::vector<LayoutUse>& uses) {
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
Rounded RoundRelaxation(const CutInstance& instance, Rounding rounding) {
  Rounded result;
  std::vector<int64_t> demand = instance.demand;
  Availability available = AvailabilityOf(instance);
  ColumnGeneration generation(instance, available, SingleLengthColumns(instance, demand));
  for (int round = 0; round < kMaxRoundings && !AllZero(demand); ++round) {
    std::optional<Relaxation> lp = generation.Solve(demand, available);
    if (!lp) break;
    if (round == 0 && lp->covered) result.bound = lp->bound;
    const std::vector<int64_t> times = RoundedTimes(*lp, rounding);
    bool took = false;
    for (size_t c = 0; c < times.size(); ++c)
      if (times[c] > 0)
        took = TakeBars(generation.Columns()[c], times[c], demand, available, result.uses) || took;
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

namespace {

// The cheapest complete packing of the sub-instance: both roundings, the
// sequential heuristic and first-fit decreasing; nothing when none cuts
// every piece.
std::optional<std::vector<LayoutUse>> CheapestPacking(const CutInstance& sub) {
  std::vector<std::vector<LayoutUse>> candidates;
  for (Rounding rounding : {Rounding::AllDown, Rounding::LargestOnly}) {
    Rounded rounded = RoundRelaxation(sub, rounding);
    if (Sum(rounded.unplaced) == 0) candidates.push_back(std::move(rounded.uses));
  }
  Availability available = AvailabilityOf(sub);
  Packing packing = BetterPacking(sub, sub.demand, available);
  if (Sum(packing.unplaced) == 0) candidates.push_back(std::move(packing.uses));
  std::optional<std::vector<LayoutUse>> best;
  for (std::vector<LayoutUse>& uses : candidates)
    if (!best || sub.CostOf(uses) < sub.CostOf(*best) - 1e-9) best = std::move(uses);
  return best;
}

// The bars whose offcut could still take the shortest piece are cut again
// together: their pieces, planned anew on their own, replace them when the
// new bars cost less.  A rounding's last bars are often such.
void RepackOpenBars(const CutInstance& instance, std::vector<LayoutUse>& uses) {
  if (instance.lengths.empty()) return;
  TrimSurplus(instance, uses);
  const int64_t shortest = instance.Weight(static_cast<int>(instance.lengths.size()) - 1);
  CutInstance sub = instance;
  sub.demand.assign(instance.lengths.size(), 0);
  sub.unplaced.clear();
  std::vector<LayoutUse> closed, open;
  for (LayoutUse& use : uses) {
    const bool isOpen = instance.Capacity(use.layout.stock) - instance.Used(use.layout) >= shortest;
    if (!isOpen) {
      if (sub.stock[use.layout.stock].limit) *sub.stock[use.layout.stock].limit -= use.times;
      closed.push_back(std::move(use));
      continue;
    }
    for (size_t i = 0; i < sub.demand.size(); ++i) sub.demand[i] += use.layout.counts[i] * use.times;
    open.push_back(std::move(use));
  }
  std::optional<std::vector<LayoutUse>> repacked;
  if (!open.empty()) repacked = CheapestPacking(sub);
  if (repacked && sub.CostOf(*repacked) < instance.CostOf(open) - 1e-9) open = std::move(*repacked);
  uses = std::move(closed);
  uses.insert(uses.end(), open.begin(), open.end());
}

// The bars with the most stock left over, as many as hold kExactPieces
// pieces together, planned again exactly; the new bars replace them when
// they cost less.
void RepackWorstBars(const CutInstance& instance, std::vector<LayoutUse>& uses) {
  std::vector<size_t> order(uses.size());
  std::iota(order.begin(), order.end(), size_t{0});
  auto left = [&](size_t u) { return instance.Capacity(uses[u].layout.stock) - instance.Used(uses[u].layout); };
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return left(a) > left(b); });
  std::vector<int64_t> demand(instance.lengths.size(), 0), taken(uses.size(), 0);
  int64_t pieces = 0, bars = 0;
  double oldCost = 0;
  for (size_t u : order) {
    const int64_t perBar = std::accumulate(uses[u].layout.counts.begin(), uses[u].layout.counts.end(), int64_t{0});
    while (taken[u] < uses[u].times && left(u) > 0 && pieces + perBar <= kExactPieces) {
      for (size_t i = 0; i < demand.size(); ++i) demand[i] += uses[u].layout.counts[i];
      pieces += perBar;
      oldCost += instance.cost[uses[u].layout.stock];
      ++taken[u];
      ++bars;
    }
    if (taken[u] < uses[u].times && left(u) > 0) break;
  }
  if (bars < 2) return;
  std::optional<std::vector<LayoutUse>> exact = ExactFill(instance, demand);
  if (!exact || instance.CostOf(*exact) >= oldCost - 1e-9) return;
  for (size_t u = 0; u < uses.size(); ++u) uses[u].times -= taken[u];
  uses.insert(uses.end(), exact->begin(), exact->end());
}

// Both repairs: the open bars planned again, then the worst few exactly.
void Repair(const CutInstance& instance, std::vector<LayoutUse>& uses) {
  RepackOpenBars(instance, uses);
  TrimSurplus(instance, uses);
  RepackWorstBars(instance, uses);
}

}  // namespace

CutPlan PlanCuts(const std::vector<CutPiece>& demand, const CutOptions& options) {
  const CutInstance instance = MakeInstance(demand, options);
  CutPlan fallback = PlanFirstFit(demand, options);
  if (Sum(instance.demand) == 0) return fallback;
  // Both roundings: the LP's optima often tie, and each rounding misses
  // plans the other finds.
  Rounded rounded = RoundRelaxation(instance, Rounding::AllDown);
  Repair(instance, rounded.uses);
  CutPlan plan = AssemblePlan(instance, std::move(rounded.uses), rounded.unplaced, options);
  plan.method = PlanMethod::ColumnGeneration;
  Rounded largest = RoundRelaxation(instance, Rounding::LargestOnly);
  Repair(instance, largest.uses);
  CutPlan other = AssemblePlan(instance, std::move(largest.uses), largest.unplaced, options);
  other.method = PlanMethod::ColumnGeneration;
  if (Better(other, plan)) plan = std::move(other);
  if (Better(fallback, plan)) plan = std::move(fallback);
  if (instance.lengths.size() <= kSequentialLengths && !(rounded.bound && plan.cost <= *rounded.bound + 1e-6)) {
    Availability available = AvailabilityOf(instance);
    Packing packing = SequentialFill(instance, instance.demand, available);
    CutPlan sequential = AssemblePlan(instance, std::move(packing.uses), packing.unplaced, options);
    sequential.method = PlanMethod::Sequential;
    if (Better(sequential, plan)) plan = std::move(sequential);
  }
  if (std::optional<std::vector<LayoutUse>> exact = ExactFill(instance, instance.demand)) {
    CutPlan exactPlan = AssemblePlan(instance, std::move(*exact), {}, options);
    exactPlan.method = PlanMethod::Exact;
    if (Better(exactPlan, plan)) plan = std::move(exactPlan);
  }
  plan.lowerBound = rounded.bound;
  return plan;
}

}  // namespace vornak::cutting
