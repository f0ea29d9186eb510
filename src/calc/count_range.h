// Counts and lengths of bars are 32-bit integers in the rows and tables:
// a value beyond that range (a runaway script, a forged file) is refused
// with the message "钢筋数据超出范围" instead of wrapping around.
#pragma once

#include <cstdint>

namespace vornak {

// The value as a 32-bit integer; Error when it does not fit.
int32_t CheckedCount(int64_t value);
// a + b; Error when the sum does not fit.
int32_t CheckedSum(int32_t a, int32_t b);
// 64-bit a + b and a * b; Error when they overflow.
int64_t CheckedAdd(int64_t a, int64_t b);
int64_t CheckedMul(int64_t a, int64_t b);

}  // namespace vornak
