// Div and Mod by a constant without a division must equal the plain ones
// for every dividend: the edges of the range and a sweep in between.
#include "script/constant_divisor.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace vornak {
namespace {

TEST(ConstantDivisor, EqualsTruncatingDivision) {
  const int32_t divisors[] = {2, 3, 5, 7, 10, 11, 100, 641, 1000, 65537, 1 << 30, INT32_MAX - 1, INT32_MAX};
  std::vector<int32_t> dividends = {0, 1, -1, 2, -2, 9, -9, 10, -10, 11, -11, INT32_MAX, INT32_MIN,
                                    INT32_MAX - 1, INT32_MIN + 1, 1 << 30, -(1 << 30)};
  std::mt19937 random(20261212);
  std::uniform_int_distribution<int32_t> any(INT32_MIN, INT32_MAX);
  for (int k = 0; k < 20000; ++k) dividends.push_back(any(random));
  for (int32_t d : divisors) {
    const ConstantDivisor divisor(static_cast<uint32_t>(d));
    const int64_t near = d;  // dividends next to the divisor and its negation, where they fit
    for (int64_t x : {near - 1, near, near + 1, -near, -near + 1, -near - 1, 2 * near, -2 * near})
      if (x >= INT32_MIN && x <= INT32_MAX) dividends.push_back(static_cast<int32_t>(x));
    for (int32_t x : dividends) {
      ASSERT_EQ(divisor.Div(x), x / d) << x << " Div " << d;
      ASSERT_EQ(divisor.Mod(x), x % d) << x << " Mod " << d;
    }
  }
}

}  // namespace
}  // namespace vornak
