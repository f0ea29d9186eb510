// Decimal digits of an Extended: exact 18-digit conversion, then rounding
// half away from zero on the decimal digits.
#include "persist/text/decimal_digits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace vornak {
namespace {

// The 18 significant digits of a finite, non-zero |value| and its exponent,
// correctly rounded from the binary value.
DecimalDigits EighteenDigits(Extended value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17Le", std::fabs(value));
  // text is "d.ddddddddddddddddde[+-]x..."
  DecimalDigits result;
  result.digits.push_back(text[0]);
  result.digits.append(text + 2, kMaxSignificantDigits - 1);
  result.exponent = std::atoi(text + 2 + kMaxSignificantDigits) + 1;
  return result;
}

// The same for a whole number below 10^18, whose digits are exact: without
// printing through the C library.
DecimalDigits WholeNumberDigits(Extended value) {
  DecimalDigits result;
  result.digits = std::to_string(static_cast<uint64_t>(std::fabs(value)));
  result.exponent = static_cast<int>(result.digits.size());
  return result;
}

// Keeps `keep` digits, rounding half away from zero on the dropped digits.
void RoundDigits(DecimalDigits& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  bool roundUp = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (!roundUp) return;
  int i = keep - 1;
  while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
  if (i >= 0) {
    ++d.digits[i];
  } else {
    d.digits.assign(1, '1');  // 9.99 -> 10.0 (trailing zeros are dropped anyway)
    d.exponent += 1;
  }
}

}  // namespace

DecimalDigits ToDecimalDigits(Extended value, int precision, int decimals) {
  DecimalDigits d;
  if (std::isnan(value)) {
    d.kind = DecimalDigits::Kind::NaN;
    return d;
  }
  if (std::isinf(value)) {
    d.kind = value > 0 ? DecimalDigits::Kind::PositiveInfinity : DecimalDigits::Kind::NegativeInfinity;
    return d;
  }
  if (value == 0) return d;
  d = std::fabs(value) < 1e18L && value == std::trunc(value) ? WholeNumberDigits(value) : EighteenDigits(value);
  d.negative = value < 0;
  precision = std::clamp(precision, 1, kMaxSignificantDigits);
  decimals = std::min(decimals, kNoDecimalLimit);
  RoundDigits(d, std::min(precision, d.exponent + decimals));
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d = DecimalDigits{};
  return d;
}

}  // namespace vornak
