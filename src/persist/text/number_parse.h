// Text to numbers, independent of the locale: reals straight to Extended
// (correctly rounded, so "0.1" gives the bytes CD CC .. FB 3F) and integers
// in decimal or "$" hexadecimal, with the platform's StrToFloat, StrToInt and
// Val rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "persist/text/extended.h"

namespace vornak {

// real := blanks [sign] digits ["." digits] [exponent] blanks
//       | blanks [sign] "." digits [exponent] blanks
// exponent := ("E" | "e") [sign] digits
// Blanks are bytes up to " "; there are no thousands separators, no "INF" or
// "NAN".  Overflow beyond Extended's range gives nullopt; underflow gives 0
// or a denormal.
std::optional<Extended> ParseExtended(std::string_view text);

// As ParseExtended; other text raises EConvertError
// ("'%s' is not a valid floating point value").
Extended StrToFloat(std::string_view text);

// integer := spaces [sign] (digits | ("$" | "0x" | "0X" | "x" | "X") hexdigits)
// Leading blanks are allowed, trailing ones are not.  Hexadecimal takes up
// to 16 digits as a 64-bit two's complement pattern ("$FFFFFFFFFFFFFFFF" is
// -1); decimal must lie within int64.
std::optional<int64_t> ParseInteger(std::string_view text);

// 32-bit forms: decimal within int32, hexadecimal of up to 8 digits as a
// 32-bit pattern ("$FFFFFFFF" is -1), as the platform's Integer.
std::optional<int32_t> ParseInt32(std::string_view text);

// As ParseInt32 / ParseInteger; other text raises EConvertError
// ("'%s' is not a valid integer value").
int32_t StrToInt(std::string_view text);
int64_t StrToInt64(std::string_view text);

// Val's result: the number read, and code 0 on success or the 1-based
// position of the first byte that does not fit the grammar (the length + 1
// when the text ends too early, 1 for an empty text).
struct ValResult {
  Extended value = 0;
  int code = 0;
};

// val := spaces [sign] (digits ["." [digits]] | "." digits) [exponent]
//      | spaces [sign] "$" hexdigits
// Leading blanks only; anything after the number is an offending byte.
ValResult Val(std::string_view text);

}  // namespace vornak
