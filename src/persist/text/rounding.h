// Round and Trunc of Extended to integers, as every calculation uses them:
// Round takes halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2),
// Trunc cuts toward zero.  Adding 1e-7 or 1e-10 before rounding, where the
// calculation does so, is the caller's business.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "persist/text/extended.h"
#include "persist/text/number_texts.h"

namespace vornak {

namespace rounding_detail {
// NaN and values outside int64 raise EInvalidOp, as the platform's FPU does.
inline int64_t ToInt64(Extended whole) {
  constexpr Extended kLimit = 9223372036854775808.0L;  // 2^63
  if (!(whole >= -kLimit && whole < kLimit)) throw EInvalidOp(std::string(number_texts::kInvalidOp));
  return static_cast<int64_t>(whole);
}
}  // namespace rounding_detail

inline int64_t Trunc(Extended value) { return rounding_detail::ToInt64(std::trunc(value)); }

inline int64_t Round(Extended value) {
  const Extended whole = std::trunc(value);
  int64_t result = rounding_detail::ToInt64(whole);
  const Extended rest = std::fabs(value - whole);  // exact for |value| < 2^64
  if (rest > 0.5L || (rest == 0.5L && (result & 1) != 0)) {
    if (__builtin_add_overflow(result, value < 0 ? -1 : 1, &result))
      throw EInvalidOp(std::string(number_texts::kInvalidOp));
  }
  return result;
}

}  // namespace vornak
