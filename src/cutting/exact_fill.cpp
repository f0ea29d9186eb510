// The exact plan of a few pieces.
#include "cutting/exact_fill.h"

#include <cmath>
#include <limits>
#include <map>
#include <numeric>

namespace vornak::cutting {
namespace {

constexpr int64_t kBudget = 200000;  // bars tried

class Search {
 public:
  explicit Search(const CutInstance& instance) : instance_(instance) {}

  // The cheapest cost of cutting demand, with the first bar of it in
  // best_[demand]; nothing once the budget is spent.
  std::optional<double> Cost(const std::vector<int64_t>& demand) {
    const size_t first = FirstLeft(demand);
    if (first == demand.size()) return 0.0;
    if (auto known = memo_.find(demand); known != memo_.end()) return known->second.cost;
    Choice best;
    for (int k = 0; k < static_cast<int>(instance_.stock.size()); ++k) {
      if (instance_.Capacity(k) < instance_.Weight(static_cast<int>(first))) continue;
      std::vector<int64_t> bar(demand.size(), 0);
      bar[first] = 1;
      if (!Fill(demand, k, bar, instance_.Weight(static_cast<int>(first)), first, best)) return std::nullopt;
    }
    memo_[demand] = best;
    return best.cost;
  }

  // The bars of the cheapest plan of demand (Cost called first).
  std::vector<LayoutUse> Bars(std::vector<int64_t> demand) const {
    std::vector<LayoutUse> uses;
    for (size_t first = FirstLeft(demand); first < demand.size(); first = FirstLeft(demand)) {
      const Choice& choice = memo_.at(demand);
      uses.push_back({{choice.stock, choice.bar}, 1});
      for (size_t i = 0; i < demand.size(); ++i) demand[i] -= choice.bar[i];
    }
    return uses;
  }

 private:
  struct Choice {
    double cost = std::numeric_limits<double>::infinity();
    int stock = -1;
    std::vector<int64_t> bar;
  };

  static size_t FirstLeft(const std::vector<int64_t>& demand) {
    size_t i = 0;
    while (i < demand.size() && demand[i] == 0) ++i;
    return i;
  }

  // Adds pieces of length index from `from` on to the bar; a bar no piece
  // left fits into any more is tried.  False when the budget is spent.
  bool Fill(const std::vector<int64_t>& demand, int k, std::vector<int64_t>& bar, int64_t used, size_t from,
            Choice& best) {
    bool grew = false;
    for (size_t i = from; i < demand.size(); ++i) {
      if (bar[i] >= demand[i] || used + instance_.Weight(static_cast<int>(i)) > instance_.Capacity(k)) continue;
      grew = true;
      ++bar[i];
      const bool ok = Fill(demand, k, bar, used + instance_.Weight(static_cast<int>(i)), i, best);
      --bar[i];
      if (!ok) return false;
    }
    // Only full bars: one that could take another piece is no better.
    for (size_t i = 0; !grew && i < demand.size(); ++i)
      grew = bar[i] < demand[i] && used + instance_.Weight(static_cast<int>(i)) <= instance_.Capacity(k);
    if (grew) return true;
    if (++tried_ > kBudget) return false;
    std::vector<int64_t> rest(demand);
    for (size_t i = 0; i < rest.size(); ++i) rest[i] -= bar[i];
    std::optional<double> restCost = Cost(rest);
    if (!restCost) return false;
    const double cost = instance_.cost[k] + *restCost;
    if (cost < best.cost - 1e-9) best = {cost, k, bar};
    return true;
  }

  const CutInstance& instance_;
  std::map<std::vector<int64_t>, Choice> memo_;
  int64_t tried_ = 0;
};

}  // namespace

std::optional<std::vector<LayoutUse>> ExactFill(const CutInstance& instance, const std::vector<int64_t>& demand) {
  if (std::accumulate(demand.begin(), demand.end(), int64_t{0}) > kExactPieces) return std::nullopt;
  for (const StockLength& s : instance.stock)
    if (s.limit) return std::nullopt;
  Search search(instance);
  std::optional<double> cost = search.Cost(demand);
  if (!cost || !std::isfinite(*cost)) return std::nullopt;
  return search.Bars(demand);
}

}  // namespace vornak::cutting
