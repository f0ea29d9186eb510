// First-fit decreasing.  Pieces of one length go in bulk: a bar takes as
// many as fit in one step, so the work grows with the bars, not the pieces.
#include "cutting/first_fit.h"

#include <algorithm>
#include <map>
#include <utility>

namespace vornak::cutting {
namespace {

struct OpenBar {
  int stock = 0;
  int64_t used = 0;
  std::vector<std::pair<size_t, int64_t>> pieces;  // length index, count
};

bool Available(const Availability& available, int k) { return !available[k] || *available[k] > 0; }

// The longest stock length still available that holds a piece of weight w;
// the cheaper of equal lengths; -1 when none.
int StockForNewBar(const CutInstance& instance, const Availability& available, int64_t w) {
  int chosen = -1;
  for (int k = 0; k < static_cast<int>(instance.stock.size()); ++k) {
    if (!Available(available, k) || instance.Capacity(k) < w) continue;
    if (chosen < 0 || instance.Capacity(k) > instance.Capacity(chosen) ||
        (instance.Capacity(k) == instance.Capacity(chosen) && instance.cost[k] < instance.cost[chosen]))
      chosen = k;
  }
  return chosen;
}

// Puts up to `count` pieces of length i (weight w) into the bar; how many it took.
int64_t Put(OpenBar& bar, const CutInstance& instance, size_t i, int64_t w, int64_t count) {
  const int64_t fit = std::min(count, (instance.Capacity(bar.stock) - bar.used) / w);
  if (fit <= 0) return 0;
  bar.used += fit * w;
  bar.pieces.push_back({i, fit});
  return fit;
}

// Equal bars as one layout used that many times, in the order of the map.
std::vector<LayoutUse> GroupBars(const std::vector<OpenBar>& bars, size_t lengths) {
  std::map<std::pair<int, std::vector<int64_t>>, int64_t> times;
  for (const OpenBar& bar : bars) {
    std::vector<int64_t> counts(lengths, 0);
    for (const auto& [i, count] : bar.pieces) counts[i] += count;
    ++times[{bar.stock, std::move(counts)}];
  }
  std::vector<LayoutUse> uses;
  for (auto& [layout, count] : times) uses.push_back({{layout.first, layout.second}, count});
  return uses;
}

}  // namespace

Availability AvailabilityOf(const CutInstance& instance) {
  Availability available;
  for (const StockLength& s : instance.stock) available.push_back(s.limit);
  return available;
}

Packing FirstFitDecreasing(const CutInstance& instance, const std::vector<int64_t>& demand, Availability& available) {
  const size_t n = instance.lengths.size();
  Packing packing;
  packing.unplaced.assign(n, 0);
  std::vector<OpenBar> bars;
  for (size_t i = 0; i < n; ++i) {
    const int64_t w = instance.Weight(static_cast<int>(i));
    int64_t left = demand[i];
    for (size_t b = 0; b < bars.size() && left > 0; ++b) left -= Put(bars[b], instance, i, w, left);
    while (left > 0) {
      const int k = StockForNewBar(instance, available, w);
      if (k < 0) break;
      if (available[k]) --*available[k];
      bars.push_back({k, 0, {}});
      left -= Put(bars.back(), instance, i, w, left);
    }
    packing.unplaced[i] = left;
  }
  packing.uses = GroupBars(bars, n);
  return packing;
}

}  // namespace vornak::cutting
