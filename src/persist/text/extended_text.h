// Extended values as text in the object stream's text form: the platform's
// general format with "." whatever the locale ("3300", "0.1", "1.5E-5"), with
// as many digits as reading the text back to the same 10 bytes needs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "persist/text/extended.h"

namespace vornak {

// The texts of the non-finite values (the object stream's text form reads
// them back as floats).
inline constexpr std::string_view kInfinityText = "INF";
inline constexpr std::string_view kNotANumberText = "NAN";

// Shortest text that reads back bit-exactly.  Whole numbers below 1E15 have no
// point ("3300"); exponents are written "E-5", "E20".  Not-a-number and the
// infinities are "NAN", "INF" and "-INF"; negative zero is "-0.0".
std::string FloatToText(Extended value);

// Reads a decimal number ("-12", "3.5", "1E-5", "2.5e+3"); nullopt when the
// whole text is not one.
std::optional<Extended> TextToFloat(std::string_view text);

}  // namespace vornak
