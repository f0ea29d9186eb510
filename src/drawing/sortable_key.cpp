// Sortable integer keys.
#include "drawing/sortable_key.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "persist/text/number_parse.h"
#include "persist/text/text_codec.h"

namespace vornak {
namespace {

constexpr size_t kKeyLength = 7;
constexpr int64_t kNegativeOffset = 100000;

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<int64_t> ReadDigits(std::string_view digits) {
  int64_t value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace

// Negative n is kept in int64 before negating so that INT32_MIN does not overflow. Example: -42
// gives 42 - 100000 = -99958.
std::string IntToSortableKey(int32_t n) {
  int64_t shown = n >= 0 ? n : -int64_t{n} - kNegativeOffset;
  char text[24];
  // "%7lld" pads with blanks on the left to seven characters, and larger numbers run longer.
  // Example: 42 gives "     42" and -99958 gives " -99958". The buffer holds any int64 text.
  std::snprintf(text, sizeof text, "%7lld", static_cast<long long>(shown));
  std::string key(text);
  // Example: " -99958" becomes "0/99958" and "     42" becomes "0000042".
  for (char& c : key) {
    if (c == ' ') c = '0';
    else if (c == '-') c = '/';
  }
  return key;
}

// key := 7 digits | digit{8,} without a leading "0" | "0"* "/" [1-9] digit*
// (7 characters in all).  The digits after "/" are those of -m, where the
// number is -m - 100000.
std::optional<int32_t> SortableKeyToInt(std::string_view key) {
  std::optional<int64_t> n;
  const size_t slash = key.find('/');
  // Plain form: exactly seven digits, or more than seven with no leading zero, so "00000042" is
  // refused.
  if (AllDigits(key) && (key.size() == kKeyLength || (key.size() > kKeyLength && key[0] != '0'))) {
    n = ReadDigits(key);
  } else if (key.size() == kKeyLength && slash != std::string_view::npos &&
             key.find_first_not_of('0') == slash) {
    // Example: "0/99958" gives 99958 - 100000 = -42.
    std::string_view digits = key.substr(slash + 1);
    if (AllDigits(digits) && digits[0] != '0') {
      if (std::optional<int64_t> m = ReadDigits(digits)) n = *m - kNegativeOffset;
    }
  }
  // Longer digit runs can exceed int32. Example: "3000000000" parses but is refused here.
  if (!n || *n < INT32_MIN || *n > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(*n);
}

std::optional<int32_t> KeyOrIntegerToInt(std::string_view text) {
  std::string_view trimmed = TrimBlanks(text);
  // The key form is tried first, so "0/99958" gives -42. Otherwise "-1" falls through to the plain
  // integer -1.
  if (std::optional<int32_t> n = SortableKeyToInt(trimmed)) return n;
  return ParseInt32(trimmed);
}

}  // namespace vornak
