// The cutting optimisation of a realistic floor: 5,000 bars of 200 distinct
// cut lengths (in steps of 10 mm, most between 1 and 6 m) over the grades
// and diameters of a floor, and the same 200 lengths as one group, from
// 9000 and 12000 stock.  Each plan is timed beside first-fit decreasing;
// the counters give the bars used, the waste, and the gap to the LP bound
// in bars of 12 m (the largest gap of a grade-diameter group), so the two
// can be read side by side.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "cutting/cut_planner.h"
#include "cutting/cut_settings.h"

namespace vornak::cutting {
namespace {

constexpr int kLengths = 200;
constexpr int kPieces = 5000;

// Groups of cut lengths; `groups` of them share the 200 lengths and the
// 5,000 pieces.
std::vector<std::vector<CutPiece>> Floor(int groups) {
  std::mt19937 random(35);
  std::lognormal_distribution<double> metres(std::log(3.0), 0.55);
  std::vector<std::vector<CutPiece>> floor(groups);
  int64_t left = kPieces;
  for (int i = 0; i < kLengths; ++i) {
    const int32_t length = std::clamp(static_cast<int32_t>(metres(random) * 100) * 10, 300, 11900);
    const int64_t count = i + 1 == kLengths ? left : std::min<int64_t>(left, 1 + random() % 49);
    left -= count;
    floor[i % groups].push_back({length, count});
  }
  return floor;
}

struct Outcome {
  int64_t bars = 0;
  int64_t stock = 0;
  int64_t waste = 0;
  double worstGap = 0;  // bars of 12 m over the LP bound, largest of the groups
};

Outcome Plan(const std::vector<std::vector<CutPiece>>& floor, bool firstFit, const std::vector<double>& bounds) {
  const CutOptions options = DefaultCutOptions();
  Outcome outcome;
  for (size_t g = 0; g < floor.size(); ++g) {
    const CutPlan plan = firstFit ? PlanFirstFit(floor[g], options) : PlanCuts(floor[g], options);
    outcome.bars += plan.bars;
    outcome.stock += plan.stockTotal;
    outcome.waste += plan.waste;
    if (g < bounds.size()) outcome.worstGap = std::max(outcome.worstGap, (plan.cost - bounds[g]) / 12000.0);
  }
  return outcome;
}

// The LP bound of every group, found once.
std::vector<double> Bounds(const std::vector<std::vector<CutPiece>>& floor) {
  std::vector<double> bounds;
  for (const std::vector<CutPiece>& group : floor)
    bounds.push_back(PlanCuts(group, DefaultCutOptions()).lowerBound.value_or(0));
  return bounds;
}

void Report(benchmark::State& state, const Outcome& outcome) {
  state.counters["bars"] = static_cast<double>(outcome.bars);
  state.counters["waste_pct"] = 100.0 * static_cast<double>(outcome.waste) / static_cast<double>(outcome.stock);
  state.counters["gap_bars"] = outcome.worstGap;
}

// range(0): the groups of the floor (8: grades and diameters; 1: one group).
void BM_CutPlanColumnGeneration(benchmark::State& state) {
  const auto floor = Floor(static_cast<int>(state.range(0)));
  const std::vector<double> bounds = Bounds(floor);
  Outcome outcome;
  for (auto _ : state) outcome = Plan(floor, false, bounds);
  Report(state, outcome);
}

void BM_CutPlanFirstFitDecreasing(benchmark::State& state) {
  const auto floor = Floor(static_cast<int>(state.range(0)));
  const std::vector<double> bounds = Bounds(floor);
  Outcome outcome;
  for (auto _ : state) outcome = Plan(floor, true, bounds);
  Report(state, outcome);
}

BENCHMARK(BM_CutPlanColumnGeneration)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutPlanFirstFitDecreasing)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornak::cutting
