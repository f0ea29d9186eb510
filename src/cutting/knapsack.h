// The pricing problem of the column generation: the most valuable way to
// fill one bar, by dynamic programming over the distinct cut lengths.
#pragma once

#include <cstdint>
#include <vector>

namespace vornak::cutting {

struct KnapsackFill {
  std::vector<int64_t> counts;  // pieces of each item
  double value = 0;
};

// Maximises sum value[i] * counts[i] subject to sum weight[i] * counts[i] <=
// capacity and counts[i] <= bound[i].  Weights are positive whole numbers
// (mm); they and the capacity are divided by their common divisor first,
// so lengths in steps of 10 mm cost a tenth.  Items of value 0 or less stay
// out.
KnapsackFill BestFill(const std::vector<double>& value, const std::vector<int64_t>& weight,
                      const std::vector<int64_t>& bound, int64_t capacity);

}  // namespace vornak::cutting
