// First-fit decreasing.
#include "cutting/first_fit.h"

#include <map>
#include <utility>

namespace vornak::cutting {
namespace {

struct OpenBar {
  int stock = 0;
  int64_t used = 0;
  std::vector<int64_t> counts;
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

// Equal bars as one layout used that many times, in the order of the map.
std::vector<LayoutUse> GroupBars(std::vector<OpenBar>& bars) {
  std::map<std::pair<int, std::vector<int64_t>>, int64_t> times;
  for (OpenBar& bar : bars) ++times[{bar.stock, std::move(bar.counts)}];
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
    size_t first = 0;  // bars before it are known too full for this length
    for (int64_t c = 0; c < demand[i]; ++c) {
      while (first < bars.size() && bars[first].used + w > instance.Capacity(bars[first].stock)) ++first;
      size_t at = first;
      if (at == bars.size()) {
        const int k = StockForNewBar(instance, available, w);
        if (k < 0) {
          packing.unplaced[i] += demand[i] - c;
          break;
        }
        if (available[k]) --*available[k];
        bars.push_back({k, 0, std::vector<int64_t>(n, 0)});
      }
      bars[at].used += w;
      ++bars[at].counts[i];
    }
  }
  packing.uses = GroupBars(bars);
  return packing;
}

}  // namespace vornak::cutting
