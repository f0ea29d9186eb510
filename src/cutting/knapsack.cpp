// Bounded knapsack: each item's bound split into powers of two (1, 2, 4, ...
// and the rest), so that the 0/1 table over the capacity decides each part.
#include "cutting/knapsack.h"

#include <algorithm>
#include <numeric>

namespace vornak::cutting {
namespace {

struct Part {
  size_t item = 0;
  int64_t copies = 0;
  int64_t weight = 0;  // scaled, for all copies
  double value = 0;    // for all copies
};

std::vector<Part> SplitItems(const std::vector<double>& value, const std::vector<int64_t>& weight,
                             const std::vector<int64_t>& bound, int64_t divisor, int64_t capacity) {
  std::vector<Part> parts;
  for (size_t i = 0; i < value.size(); ++i) {
    // Only the items that fit are multiples of divisor: a longer one would
    // round down to a weight that seems to fit.
    if (value[i] <= 0 || weight[i] > capacity * divisor) continue;
    const int64_t w = weight[i] / divisor;
    int64_t left = std::min(bound[i], capacity / w);
    for (int64_t copies = 1; left > 0; copies *= 2) {
      const int64_t take = std::min(copies, left);
      parts.push_back({i, take, w * take, value[i] * static_cast<double>(take)});
      left -= take;
    }
  }
  return parts;
}

}  // namespace

KnapsackFill BestFill(const std::vector<double>& value, const std::vector<int64_t>& weight,
                      const std::vector<int64_t>& bound, int64_t capacity) {
  KnapsackFill fill;
  fill.counts.assign(value.size(), 0);
  int64_t divisor = 0;
  for (size_t i = 0; i < value.size(); ++i)
    if (value[i] > 0 && weight[i] <= capacity) divisor = std::gcd(divisor, weight[i]);
  if (divisor == 0 || capacity <= 0) return fill;
  const int64_t cap = capacity / divisor;
  const std::vector<Part> parts = SplitItems(value, weight, bound, divisor, cap);

  const size_t width = static_cast<size_t>(cap) + 1;
  std::vector<double> best(width, 0.0);
  std::vector<uint8_t> taken(parts.size() * width, 0);
  for (size_t p = 0; p < parts.size(); ++p) {
    const int64_t w = parts[p].weight;
    for (int64_t c = cap; c >= w; --c) {
      const double with = best[c - w] + parts[p].value;
      if (with > best[c] + 1e-12) {
        best[c] = with;
        taken[p * width + c] = 1;
      }
    }
  }
  int64_t c = cap;
  for (size_t p = parts.size(); p-- > 0;) {
    if (taken[p * width + c]) {
      fill.counts[parts[p].item] += parts[p].copies;
      c -= parts[p].weight;
    }
  }
  fill.value = best[cap];
  return fill;
}

}  // namespace vornak::cutting
