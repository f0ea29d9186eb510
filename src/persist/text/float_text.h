// Extended to text in the platform's four float formats (general, exponent,
// fixed, number), FloatToStr, and Str's scientific notation.  The decimal
// point is always "." and the thousands separator ","; nothing depends on
// the locale.  NaN and infinities read "NAN", "INF" and "-INF".
#pragma once

#include <string>

#include "persist/text/extended.h"

namespace vornak {

enum class FloatFormat {
  General,   // shortest of fixed and scientific, `precision` significant digits
  Exponent,  // "-d.ddd...E+ddd": `precision` digits, exponent of at least `digits` digits
  Fixed,     // "-ddd.ddd": `digits` decimals
  Number,    // as Fixed, with thousands separators
};

// The platform's FloatToStrF.  General: scientific when the decimal exponent
// is below -4 or at least `precision`, the exponent then written with no "+"
// and at least `digits` (0..4) digits ("1E20", "1.5E-7"); no trailing zeros.
// Precision is taken within 2..18 for General and Exponent; Fixed and Number
// use 18 significant digits and `digits` (0..18) decimals, and fall back to
// General when the value has more than 18 integer digits.  All rounding is
// that of ToDecimalDigits: half away from zero on the 18-digit decimal form.
std::string FloatToStrF(Extended value, FloatFormat format, int precision, int digits);

// The general format with 15 significant digits: "0.1", "1E20", "1E-5",
// "1.23456789012346E17", "0" for zero.
std::string FloatToStr(Extended value);

// Str's text of a real.  Without decimals (decimals < 0) scientific notation:
// a blank or "-", one digit, ".", width - 9 further digits (at least 1), "E",
// the exponent's sign and four digits; the default width 23 gives
// " 1.00000000000000E+0000".  With decimals >= 0 fixed notation.  The text is
// padded on the left with blanks to `width`.
std::string StrFloat(Extended value, int width = 23, int decimals = -1);

}  // namespace vornak
