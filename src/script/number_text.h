// Reading numbers from script texts (GBK bytes, ASCII digits): the rules of
// the variant conversions, of StrToInt and of Val.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vornak {

// A decimal number with optional sign, fraction and exponent, blanks allowed
// around it: "12", " -1.5 ", "2.5E3", ".5".  Nothing else (no hexadecimal,
// no thousands separators).  A value beyond the range of a double fails.
std::optional<double> ParseDecimalText(std::string_view text);

// StrToInt's form: leading blanks, an optional sign, then decimal digits or
// "$" and hexadecimal digits; nothing after them.  Fails outside 32 bits
// (hexadecimal up to $FFFFFFFF, read as two's complement).
std::optional<int32_t> ParseIntegerText(std::string_view text);

// Val's reading: leading blanks, sign, digits, "." digits, "E" sign digits.
// errorPosition is 0 on success, else the 1-based position of the first byte
// that does not fit (one past the end when the text stops too early).
struct ValResult {
  double value = 0;
  int errorPosition = 0;
};
ValResult ValText(std::string_view text);

}  // namespace vornak
