// The working form of a cutting problem: the distinct cut lengths longest
// first with their demand, the stock lengths with their costs, and a bar
// layout as counts per length.  What the planners share.
#pragma once

#include <cstdint>
#include <vector>

#include "cutting/cut_plan.h"

namespace vornak::cutting {

// How many pieces of each distinct length (index as CutInstance::lengths)
// one bar of stock `stock` gives.
struct BarLayout {
  int stock = 0;
  std::vector<int64_t> counts;
  bool operator==(const BarLayout&) const = default;
};

// A layout cut `times` times.
struct LayoutUse {
  BarLayout layout;
  int64_t times = 0;
};

struct CutInstance {
  std::vector<int32_t> lengths;     // distinct cut lengths, longest first
  std::vector<int64_t> demand;      // pieces of each
  std::vector<StockLength> stock;   // as the options give them
  std::vector<double> cost;         // of one bar of each stock length
  int32_t kerf = 0;
  std::vector<CutPiece> unplaced;   // longer than every stock length
  std::vector<std::string> messages;

  // A bar of stock k holds pieces whose lengths plus one kerf each add up
  // to at most its length plus one kerf.
  int64_t Capacity(int k) const { return int64_t{stock[k].length} + kerf; }
  int64_t Weight(int i) const { return int64_t{lengths[i]} + kerf; }
  int64_t Used(const BarLayout& layout) const;  // sum of Weight over the layout's pieces
  double CostOf(const std::vector<LayoutUse>& uses) const;
};

// The most pieces one grade and diameter may have: more than any building
// has, and few enough that first-fit's bars fit in memory.
inline constexpr int64_t kMostPieces = 1000000;

// Merges equal lengths, drops empty counts, and sets apart (with a message)
// pieces longer than every stock length and lengths that are not positive.
// Costs: the stock length in mm, or, when every stock length that is not a
// kept offcut has a price, the length times its price over the lowest
// price; a kept offcut costs a thousandth of its length.  Throws Error
// without stock, with a stock length or kerf out of range (cut_settings.h),
// or with more than kMostPieces pieces.
CutInstance MakeInstance(const std::vector<CutPiece>& demand, const CutOptions& options);

// Takes the pieces beyond the demand out of the layouts (a layout used
// several times gives up a bar of its own for it), so that they cut exactly
// the demand.
void TrimSurplus(const CutInstance& instance, std::vector<LayoutUse>& uses);

// The plan of a set of layouts: surplus pieces taken out, equal layouts
// merged, offcuts, stock and totals counted.  unplaced: pieces of each
// length no bar took.
CutPlan AssemblePlan(const CutInstance& instance, std::vector<LayoutUse> uses, const std::vector<int64_t>& unplaced,
                     const CutOptions& options);

}  // namespace vornak::cutting
