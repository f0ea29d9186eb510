// Integers to text: IntToStr and IntToHex.
#pragma once

#include <cstdint>
#include <string>

namespace vornak {

inline std::string IntToStr(int64_t value) { return std::to_string(value); }

// Upper-case hexadecimal, padded with zeros to at least `digits` (at most 32)
// characters.  A negative value within the 32-bit range is written as its
// 32-bit pattern (IntToHex(-1, 1) = "FFFFFFFF"), as the platform's Integer;
// other negative values as their 64-bit pattern.
std::string IntToHex(int64_t value, int digits);

}  // namespace vornak
