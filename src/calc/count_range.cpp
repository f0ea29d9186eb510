// Range checks of counts and lengths.
#include "calc/count_range.h"

#include <limits>
#include <string>

#include "calc/calc_texts.h"
#include "persist/text/errors.h"

namespace vornak {

namespace {
// Every range check ends here, so each overflow is reported with the same kBarOutOfRange message
// as an Error.
[[noreturn]] void OutOfRange() { throw Error(std::string(calc_texts::kBarOutOfRange)); }
}  // namespace

// The limits are compared before narrowing, so 3000000000 throws instead of wrapping to a negative
// count.
int32_t CheckedCount(int64_t value) {
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    OutOfRange();
  }
  return static_cast<int32_t>(value);
}

// a is widened to 64 bits before adding, so 2000000000 + 2000000000 gives 4000000000 and
// CheckedCount refuses it.
int32_t CheckedSum(int32_t a, int32_t b) { return CheckedCount(int64_t{a} + b); }

// The builtin reports overflow as true; the wrapped sum it stores is then discarded by the throw.
int64_t CheckedAdd(int64_t a, int64_t b) {
  int64_t sum;
  if (__builtin_add_overflow(a, b, &sum)) OutOfRange();
  return sum;
}

int64_t CheckedMul(int64_t a, int64_t b) {
  int64_t product;
  if (__builtin_mul_overflow(a, b, &product)) OutOfRange();
  return product;
}

}  // namespace vornak
