// The key of a quota code (定额编号), under which codes sort numerically:
//
//   code   := [part "-" [part "-"]] part [suffix]     suffix := "(" ...
//   key    := a3 "-" [b3 "-"] c8 suffix               (zero-padded parts)
//
// "4-4-43" has the key "004-004-00000043".  A code without "-" is first split
// after 2 characters when its first five are digits, else after 1 when its
// first four (or all of a shorter code) are digits; otherwise, and with a
// regional variant, it is its own key.  A height "h=" ... ")" inside the code
// is padded with blanks to 4 characters first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vornak {

std::string NormalizedQuotaCode(std::string_view code, int32_t regionalVariant = 0);

// The key of a quota row: its normalized code, or for a row without a code
// its name after a byte that sorts after every code, so that a row without
// a code is its own row and never merges into another item's.
std::string QuotaRowKey(std::string_view code, std::string_view name, int32_t regionalVariant = 0);

}  // namespace vornak
