// Sortable integer keys.
#include "drawing/sortable_key.h"

#include <charconv>
#include <cstdio>

#include "persist/text_codec.h"

namespace vornak {

std::string IntToSortableKey(int32_t n) {
  int64_t shown = n >= 0 ? n : -int64_t{n} - 100000;
  char text[24];
  std::snprintf(text, sizeof text, "%7lld", static_cast<long long>(shown));
  std::string key(text);
  for (char& c : key) {
    if (c == ' ') c = '0';
    else if (c == '-') c = '/';
  }
  return key;
}

std::optional<int32_t> SortableKeyToInt(std::string_view key) {
  // Zeros and "/" before the first significant digit are padding and sign.
  std::string text(key);
  for (char& c : text) {
    if (c >= '1' && c <= '9') break;
    if (c == '0') c = ' ';
    else if (c == '/') c = '-';
  }
  std::string_view digits = TrimBlanks(text);
  if (digits.empty()) return key.empty() ? std::nullopt : std::optional<int32_t>(0);
  int64_t value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  int64_t n = value < 0 ? -value - 100000 : value;
  if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(n);
}

}  // namespace vornak
