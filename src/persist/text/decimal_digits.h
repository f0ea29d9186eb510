// The decimal digits of an Extended, rounded the way every number text of the
// system rounds them: first to 18 significant digits (the most an Extended
// carries meaningfully), then half away from zero on those decimal digits.
#pragma once

#include <string>

#include "persist/text/extended.h"

namespace vornak {

// value = (negative ? -1 : 1) * 0.d1d2d3... * 10^exponent.
struct DecimalDigits {
  enum class Kind { Finite, NaN, PositiveInfinity, NegativeInfinity };
  Kind kind = Kind::Finite;
  bool negative = false;   // false for zero, also when a negative value rounds to zero
  std::string digits;      // significant digits, no trailing zeros; empty for zero
  int exponent = 0;        // position of the decimal point; 0 for zero

  bool IsZero() const { return kind == Kind::Finite && digits.empty(); }
  bool IsFinite() const { return kind == Kind::Finite; }
};

constexpr int kMaxSignificantDigits = 18;
constexpr int kNoDecimalLimit = 9999;

// The digits of value rounded to at most `precision` significant digits
// (clamped to 1..18) and at most `decimals` digits after the decimal point.
DecimalDigits ToDecimalDigits(Extended value, int precision, int decimals = kNoDecimalLimit);

}  // namespace vornak
