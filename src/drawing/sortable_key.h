// Sortable integer keys: 7-character texts that sort like the numbers they
// stand for ("0000042" for 42, "0/99958" for -42).  They sort like the
// numbers for -90000..9999999 and convert back exactly for -99999..9999999.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vornak {

// n >= 0 is written "%7d", n < 0 as -n - 100000; then blanks become "0" and
// "-" becomes "/".
std::string IntToSortableKey(int32_t n);

// The inverse; nothing when the text does not have a key's form: seven
// characters, digits or zeros, "/" and digits not starting with 0 (a number
// above 9999999 gives more digits, without leading zeros).  So "-1" and "12"
// are no keys.
std::optional<int32_t> SortableKeyToInt(std::string_view key);

// A key's number when the text (blanks trimmed) has a key's form, else the
// text read as a plain integer ("-1" is -1); nothing when it is neither.
std::optional<int32_t> KeyOrIntegerToInt(std::string_view text);

}  // namespace vornak
