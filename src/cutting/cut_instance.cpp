// Building the working form of a cutting problem and turning layouts into
// the plan.
#include "cutting/cut_instance.h"

#include <algorithm>
#include <map>

#include "cutting/cut_settings.h"
#include "cutting/cutting_texts.h"
#include "persist/text/errors.h"
#include "persist/text/persist_texts.h"

namespace vornak::cutting {
namespace {

std::string Text(int64_t value) { return std::to_string(value); }

void CheckStock(const CutOptions& options) {
  if (options.stock.empty()) throw Error(texts::kNoStock);
  for (const StockLength& s : options.stock) {
    if (s.length <= 0 || s.length > kLongestStock) throw Error(FormatMessage(texts::kBadStock, Text(s.length).c_str()));
  }
  if (options.kerf < 0 || options.kerf > kWidestKerf) throw Error(FormatMessage(texts::kBadKerf, Text(options.kerf).c_str()));
  if (options.minOffcut < 0) throw Error(FormatMessage(texts::kBadMinOffcut, Text(options.minOffcut).c_str()));
}

std::vector<double> StockCosts(const std::vector<StockLength>& stock) {
  double lowest = 0;
  bool priced = true;
  for (const StockLength& s : stock) {
    if (s.offcut) continue;
    if (!s.pricePerTonne || *s.pricePerTonne <= 0) priced = false;
    else if (lowest == 0 || *s.pricePerTonne < lowest) lowest = *s.pricePerTonne;
  }
  std::vector<double> cost;
  for (const StockLength& s : stock) {
    if (s.offcut) cost.push_back(s.length * 1e-3);
    else cost.push_back(priced && lowest > 0 ? s.length * (*s.pricePerTonne / lowest) : double(s.length));
  }
  return cost;
}

}  // namespace

int64_t CutInstance::Used(const BarLayout& layout) const {
  int64_t used = 0;
  for (size_t i = 0; i < layout.counts.size(); ++i) used += layout.counts[i] * Weight(static_cast<int>(i));
  return used;
}

double CutInstance::CostOf(const std::vector<LayoutUse>& uses) const {
  double total = 0;
  for (const LayoutUse& use : uses) total += cost[use.layout.stock] * static_cast<double>(use.times);
  return total;
}

CutInstance MakeInstance(const std::vector<CutPiece>& demand, const CutOptions& options) {
  CheckStock(options);
  CutInstance instance;
  instance.stock = options.stock;
  instance.cost = StockCosts(options.stock);
  instance.kerf = options.kerf;
  int32_t longest = 0;
  for (const StockLength& s : options.stock) longest = std::max(longest, s.length);

  std::map<int32_t, int64_t, std::greater<>> merged;
  for (const CutPiece& piece : demand) {
    if (piece.count > 0) merged[piece.length] += piece.count;
  }
  int64_t pieces = 0;
  for (const auto& [length, count] : merged) {
    pieces += count;
    if (pieces > kMostPieces) throw Error(FormatMessage(texts::kTooManyPieces, Text(kMostPieces).c_str()));
    if (length <= 0) {
      instance.unplaced.push_back({length, count});
      instance.messages.push_back(FormatMessage(texts::kBadPieceLength, Text(length).c_str(), Text(count).c_str()));
    } else if (length > longest) {
      instance.unplaced.push_back({length, count});
      instance.messages.push_back(
          FormatMessage(texts::kPieceTooLong, Text(length).c_str(), Text(longest).c_str(), Text(count).c_str()));
    } else {
      instance.lengths.push_back(length);
      instance.demand.push_back(count);
    }
  }
  return instance;
}

namespace {

}  // namespace

void TrimSurplus(const CutInstance& instance, std::vector<LayoutUse>& uses) {
  const size_t n = instance.lengths.size();
  std::vector<int64_t> surplus(n, 0);
  for (size_t i = 0; i < n; ++i) surplus[i] = -instance.demand[i];
  for (const LayoutUse& use : uses)
    for (size_t i = 0; i < n; ++i) surplus[i] += use.layout.counts[i] * use.times;
  for (size_t i = 0; i < n; ++i) {
    for (size_t u = 0; u < uses.size() && surplus[i] > 0; ++u) {
      while (surplus[i] > 0 && uses[u].times > 0 && uses[u].layout.counts[i] > 0) {
        // Whole bars' worth of the surplus comes out of every bar at once.
        const int64_t perBar = uses[u].layout.counts[i];
        if (surplus[i] >= perBar * uses[u].times) {
          surplus[i] -= perBar * uses[u].times;
          uses[u].layout.counts[i] = 0;
          break;
        }
        LayoutUse one{uses[u].layout, 1};
        const int64_t taken = std::min(surplus[i], perBar);
        one.layout.counts[i] -= taken;
        surplus[i] -= taken;
        uses[u].times -= 1;
        uses.push_back(std::move(one));
      }
    }
  }
}

namespace {

// The cheapest stock length still available that holds `used`; -1 for none.
int CheapestHolding(const CutInstance& instance, const std::vector<std::optional<int64_t>>& left, int64_t used) {
  int chosen = -1;
  for (int k = 0; k < static_cast<int>(instance.stock.size()); ++k) {
    if (instance.Capacity(k) < used || (left[k] && *left[k] <= 0)) continue;
    if (chosen < 0 || instance.cost[k] < instance.cost[chosen]) chosen = k;
  }
  return chosen;
}

// Moves bars to the cheapest stock length that still holds their pieces,
// as far as the stock available allows: a layout priced for 12000 whose
// surplus went may fit 9000.
void Downsize(const CutInstance& instance, std::vector<LayoutUse>& uses) {
  std::vector<std::optional<int64_t>> left;
  for (const StockLength& s : instance.stock) left.push_back(s.limit);
  for (const LayoutUse& use : uses)
    if (left[use.layout.stock]) *left[use.layout.stock] -= use.times;
  const size_t count = uses.size();
  for (size_t u = 0; u < count; ++u) {
    const int64_t used = instance.Used(uses[u].layout);
    const int from = uses[u].layout.stock;
    while (uses[u].times > 0) {
      int k = CheapestHolding(instance, left, used);
      if (k < 0 || instance.cost[k] >= instance.cost[from]) break;
      const int64_t moved = left[k] ? std::min(*left[k], uses[u].times) : uses[u].times;
      if (left[k]) *left[k] -= moved;
      if (left[from]) *left[from] += moved;
      LayoutUse cheaper{uses[u].layout, moved};
      cheaper.layout.stock = k;
      uses[u].times -= moved;
      uses.push_back(std::move(cheaper));
    }
  }
}

std::vector<LayoutUse> MergeLayouts(std::vector<LayoutUse> uses) {
  std::vector<LayoutUse> merged;
  for (LayoutUse& use : uses) {
    bool empty = std::all_of(use.layout.counts.begin(), use.layout.counts.end(), [](int64_t c) { return c == 0; });
    if (use.times <= 0 || empty) continue;
    auto same = std::find_if(merged.begin(), merged.end(), [&](const LayoutUse& m) { return m.layout == use.layout; });
    if (same != merged.end()) same->times += use.times;
    else merged.push_back(std::move(use));
  }
  return merged;
}

CutPattern PatternOf(const CutInstance& instance, const LayoutUse& use) {
  CutPattern pattern;
  const StockLength& stock = instance.stock[use.layout.stock];
  pattern.stockLength = stock.length;
  pattern.fromOffcut = stock.offcut;
  pattern.times = use.times;
  int64_t cut = 0;
  for (size_t i = 0; i < use.layout.counts.size(); ++i) {
    for (int64_t c = 0; c < use.layout.counts[i]; ++c) pattern.pieces.push_back(instance.lengths[i]);
    cut += use.layout.counts[i] * instance.lengths[i];
  }
  // Every piece takes a kerf with it; the last one none when it ends the bar.
  const int64_t left = stock.length - cut - int64_t(pattern.pieces.size()) * instance.kerf;
  pattern.offcut = static_cast<int32_t>(std::max<int64_t>(0, left));
  return pattern;
}

void AddStock(CutPlan& plan, const CutPattern& pattern) {
  auto same = std::find_if(plan.stock.begin(), plan.stock.end(), [&](const StockUse& s) {
    return s.length == pattern.stockLength && s.fromOffcut == pattern.fromOffcut;
  });
  if (same == plan.stock.end()) plan.stock.push_back({pattern.stockLength, pattern.fromOffcut, pattern.times});
  else same->bars += pattern.times;
}

void AddKept(CutPlan& plan, int32_t length, int64_t count) {
  auto same = std::find_if(plan.keptOffcuts.begin(), plan.keptOffcuts.end(),
                           [&](const CutPiece& p) { return p.length == length; });
  if (same == plan.keptOffcuts.end()) plan.keptOffcuts.push_back({length, count});
  else same->count += count;
}

}  // namespace

CutPlan AssemblePlan(const CutInstance& instance, std::vector<LayoutUse> uses, const std::vector<int64_t>& unplaced,
                     const CutOptions& options) {
  TrimSurplus(instance, uses);
  Downsize(instance, uses);
  uses = MergeLayouts(std::move(uses));
  CutPlan plan;
  plan.unplaced = instance.unplaced;
  plan.messages = instance.messages;
  for (size_t i = 0; i < unplaced.size(); ++i) {
    if (unplaced[i] <= 0) continue;
    plan.unplaced.push_back({instance.lengths[i], unplaced[i]});
    plan.messages.push_back(FormatMessage(texts::kStockExhausted, std::to_string(instance.lengths[i]).c_str(),
                                          std::to_string(unplaced[i]).c_str()));
  }
  plan.cost = instance.CostOf(uses);
  for (const LayoutUse& use : uses) plan.patterns.push_back(PatternOf(instance, use));
  std::stable_sort(plan.patterns.begin(), plan.patterns.end(), [](const CutPattern& a, const CutPattern& b) {
    if (a.times != b.times) return a.times > b.times;
    if (a.stockLength != b.stockLength) return a.stockLength > b.stockLength;
    return a.pieces > b.pieces;
  });
  for (const CutPattern& pattern : plan.patterns) {
    AddStock(plan, pattern);
    plan.bars += pattern.times;
    plan.stockTotal += int64_t{pattern.stockLength} * pattern.times;
    for (int32_t piece : pattern.pieces) plan.pieceTotal += int64_t{piece} * pattern.times;
    if (options.keepOffcuts && pattern.offcut > 0 && pattern.offcut >= options.minOffcut) {
      AddKept(plan, pattern.offcut, pattern.times);
      plan.keptTotal += int64_t{pattern.offcut} * pattern.times;
    }
  }
  std::sort(plan.stock.begin(), plan.stock.end(), [](const StockUse& a, const StockUse& b) {
    return a.length != b.length ? a.length > b.length : a.fromOffcut < b.fromOffcut;
  });
  std::sort(plan.keptOffcuts.begin(), plan.keptOffcuts.end(),
            [](const CutPiece& a, const CutPiece& b) { return a.length > b.length; });
  plan.waste = plan.stockTotal - plan.pieceTotal - plan.keptTotal;
  return plan;
}

}  // namespace vornak::cutting
