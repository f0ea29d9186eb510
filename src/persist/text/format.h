// Format: the platform's printf-like text formatting on byte strings.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "persist/text/format_arg.h"

namespace vornak {

// placeholder := "%" [index ":"] ["-"] [width] ["." precision] type | "%%"
// index, width, precision := digits | "*" (taken from the next argument)
// type := d u x p s e f g n m (either case)
//
//   d  decimal; precision = least digits ("%.3d" of -5 is "-005")
//   u  unsigned; a negative 32-bit value reads as its 32-bit pattern
//   x  upper-case hexadecimal, precision = least digits; negatives as IntToHex
//   p  pointer, at least 8 hexadecimal digits
//   s  text; precision = most bytes
//   e  "-d.ddd...E+ddd": precision (default 15) significant digits
//   f  fixed, precision (default 2) decimals
//   g  general: precision (default 15) significant digits, scientific with
//      at least 3 exponent digits ("1E020") when the exponent is below -4 or
//      at least the precision; a precision below 2 counts as 2
//   n  as f with thousands separators ("1,234.50")
//   m  currency, CurrencySettings
// Width pads with blanks on the left, or on the right after "-"; widths and
// precisions count bytes.  An unindexed placeholder takes the argument after
// the previous one.  A bad placeholder, an argument of the wrong kind or a
// missing argument raises EConvertError "Format '%s' invalid or incompatible
// with argument" with the format's first 31 bytes.  Widths and precisions
// above 65535 are a bad placeholder.
std::string Format(std::string_view format, std::span<const FormatArg> args,
                   FormatArgConversion conversion = FormatArgConversion::Strict,
                   const CurrencySettings& currency = {});

inline std::string Format(std::string_view format, std::initializer_list<FormatArg> args,
                          FormatArgConversion conversion = FormatArgConversion::Strict) {
  return Format(format, std::span<const FormatArg>(args.begin(), args.size()), conversion);
}

}  // namespace vornak
