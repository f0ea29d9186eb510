// The sequential heuristic.
#include "cutting/sequential_fill.h"

#include <algorithm>

#include "cutting/knapsack.h"

namespace vornak::cutting {
namespace {

struct Candidate {
  int stock = -1;
  std::vector<int64_t> counts;
  double ratio = 0;   // length cut per cost
  int64_t times = 0;  // bars of it the demand and the stock allow
};

int64_t TimesAllowed(const std::vector<int64_t>& counts, const std::vector<int64_t>& demand,
                     const std::optional<int64_t>& available) {
  int64_t times = available.value_or(INT64_MAX);
  for (size_t i = 0; i < counts.size(); ++i)
    if (counts[i] > 0) times = std::min(times, demand[i] / counts[i]);
  return times;
}

// Better: a fuller bar per cost; of equal ones, the one taken more often,
// then the shorter stock length.
bool Beats(const Candidate& a, const Candidate& b, const CutInstance& instance) {
  if (b.stock < 0) return true;
  const double tolerance = 1e-12;
  if (a.ratio > b.ratio + tolerance) return true;
  if (a.ratio < b.ratio - tolerance) return false;
  if (a.times != b.times) return a.times > b.times;
  return instance.stock[a.stock].length < instance.stock[b.stock].length;
}

Candidate BestBar(const CutInstance& instance, const std::vector<int64_t>& demand, const Availability& available) {
  const size_t n = instance.lengths.size();
  std::vector<double> value(n);
  std::vector<int64_t> weight(n);
  for (size_t i = 0; i < n; ++i) {
    value[i] = demand[i] > 0 ? static_cast<double>(instance.lengths[i]) : 0.0;
    weight[i] = instance.Weight(static_cast<int>(i));
  }
  Candidate best;
  for (int k = 0; k < static_cast<int>(instance.stock.size()); ++k) {
    if (available[k] && *available[k] <= 0) continue;
    KnapsackFill fill = BestFill(value, weight, demand, instance.Capacity(k));
    if (fill.value <= 0) continue;
    Candidate c{k, std::move(fill.counts), fill.value / instance.cost[k], 0};
    c.times = std::max<int64_t>(1, TimesAllowed(c.counts, demand, available[k]));
    if (Beats(c, best, instance)) best = std::move(c);
  }
  return best;
}

}  // namespace

Packing SequentialFill(const CutInstance& instance, std::vector<int64_t> demand, Availability& available) {
  Packing packing;
  packing.unplaced.assign(demand.size(), 0);
  while (std::any_of(demand.begin(), demand.end(), [](int64_t d) { return d > 0; })) {
    Candidate bar = BestBar(instance, demand, available);
    if (bar.stock < 0) break;
    for (size_t i = 0; i < demand.size(); ++i) demand[i] = std::max<int64_t>(0, demand[i] - bar.counts[i] * bar.times);
    if (available[bar.stock]) *available[bar.stock] -= bar.times;
    packing.uses.push_back({{bar.stock, std::move(bar.counts)}, bar.times});
  }
  packing.unplaced = demand;
  return packing;
}

}  // namespace vornak::cutting
