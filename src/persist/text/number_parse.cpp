// Number scanners shared by ParseExtended, StrToInt and Val.  Reals are
// validated here and converted by the C library in the "C" locale, which
// rounds correctly to the 64-bit mantissa.
#include "persist/text/number_parse.h"

#include <locale.h>
#include <stdlib.h>

#include <array>
#include <cmath>
#include <string>

#include "persist/text/number_texts.h"

namespace vornak {
namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '+' || c == '-'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

size_t SkipBlanks(std::string_view s, size_t pos) {
  while (pos < s.size() && IsBlank(s[pos])) ++pos;
  return pos;
}

size_t SkipDigits(std::string_view s, size_t pos) {
  while (pos < s.size() && IsDigit(s[pos])) ++pos;
  return pos;
}

// Scans a real from pos (see the grammar in the header).  `end` is where the
// number ends, or, when !ok, the position of the byte that broke it.
struct Scan {
  size_t end;
  bool ok;
};

Scan ScanReal(std::string_view s, size_t pos) {
  if (pos < s.size() && IsSign(s[pos])) ++pos;
  const size_t intStart = pos;
  pos = SkipDigits(s, pos);
  bool anyDigit = pos > intStart;
  if (pos < s.size() && s[pos] == '.') {
    const size_t fracStart = ++pos;
    pos = SkipDigits(s, pos);
    anyDigit = anyDigit || pos > fracStart;
  }
  if (!anyDigit) return {pos, false};
  if (pos < s.size() && (s[pos] == 'E' || s[pos] == 'e')) {
    ++pos;
    if (pos < s.size() && IsSign(s[pos])) ++pos;
    const size_t expStart = pos;
    pos = SkipDigits(s, pos);
    if (pos == expStart) return {pos, false};
  }
  return {pos, true};
}

// A validated real of at most 18 digits and no exponent, exactly: its digits
// as an integer are exact in an Extended, and so is the power of ten, so the
// one division rounds correctly, as the C library's conversion does.
// nullopt for the other texts.
constexpr int kMaxDigits = 18;
constexpr auto kPowersOfTen = [] {
  std::array<Extended, kMaxDigits + 1> powers{};
  Extended power = 1;
  for (Extended& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

std::optional<Extended> ConvertShortReal(std::string_view number) {
  size_t pos = 0;
  const bool negative = !number.empty() && number[0] == '-';
  if (!number.empty() && IsSign(number[0])) ++pos;
  uint64_t digits = 0;
  int count = 0;
  int decimals = -1;  // digits after the point; -1 before it
  for (; pos < number.size(); ++pos) {
    const char c = number[pos];
    if (c == '.') {
      decimals = 0;
      continue;
    }
    if (!IsDigit(c) || ++count > kMaxDigits) return std::nullopt;
    digits = digits * 10 + static_cast<uint64_t>(c - '0');
    if (decimals >= 0) ++decimals;
  }
  // Whole numbers, the common case, need no division.
  Extended value = static_cast<Extended>(digits);
  if (decimals > 0) value /= kPowersOfTen[decimals];
  return negative ? -value : value;
}

// The validated real text to Extended; nullopt on overflow.
std::optional<Extended> ConvertReal(std::string_view number) {
  if (const auto value = ConvertShortReal(number)) return value;
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  const std::string text(number);
  const Extended value = strtold_l(text.c_str(), nullptr, cLocale);
  if (std::isinf(value)) return std::nullopt;
  return value;
}

// integer := [sign] (digits | hexprefix hexdigits), for a `bits`-wide integer.
// Returns the value as a two's complement pattern in int64 range, or nullopt.
std::optional<int64_t> ScanInteger(std::string_view s, int bits) {
  size_t pos = SkipBlanks(s, 0);
  bool negative = false;
  if (pos < s.size() && IsSign(s[pos])) negative = s[pos++] == '-';
  if (pos >= s.size()) return std::nullopt;
  uint64_t magnitude = 0;
  size_t hexStart = pos;
  if (s[pos] == '$' || s[pos] == 'x' || s[pos] == 'X') {
    hexStart = pos + 1;
  } else if (s[pos] == '0' && pos + 1 < s.size() && (s[pos + 1] == 'x' || s[pos + 1] == 'X')) {
    hexStart = pos + 2;
  }
  if (hexStart != pos) {
    if (hexStart >= s.size()) return std::nullopt;
    for (pos = hexStart; pos < s.size(); ++pos) {
      const int digit = HexValue(s[pos]);
      if (digit < 0 || (magnitude >> (bits - 4)) != 0) return std::nullopt;
      magnitude = magnitude << 4 | static_cast<uint64_t>(digit);
    }
    // The pattern of a `bits`-wide integer, sign-extended.
    const uint64_t signBit = uint64_t{1} << (bits - 1);
    int64_t value = static_cast<int64_t>((magnitude ^ signBit) - signBit);
    return negative ? static_cast<int64_t>(0 - static_cast<uint64_t>(value)) : value;
  }
  const uint64_t limit = (uint64_t{1} << (bits - 1)) - (negative ? 0 : 1);
  for (; pos < s.size(); ++pos) {
    if (!IsDigit(s[pos])) return std::nullopt;
    const uint64_t digit = static_cast<uint64_t>(s[pos] - '0');
    if (magnitude > (limit - digit) / 10) return std::nullopt;
    magnitude = magnitude * 10 + digit;
  }
  return negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

}  // namespace

std::optional<Extended> ParseExtended(std::string_view text) {
  const size_t start = SkipBlanks(text, 0);
  const Scan scan = ScanReal(text, start);
  if (!scan.ok || SkipBlanks(text, scan.end) != text.size()) return std::nullopt;
  return ConvertReal(text.substr(start, scan.end - start));
}

Extended StrToFloat(std::string_view text) {
  if (auto value = ParseExtended(text)) return *value;
  throw EConvertError(NumberMessage(number_texts::kInvalidFloat, text));
}

std::optional<int64_t> ParseInteger(std::string_view text) { return ScanInteger(text, 64); }

std::optional<int32_t> ParseInt32(std::string_view text) {
  if (auto value = ScanInteger(text, 32)) return static_cast<int32_t>(*value);
  return std::nullopt;
}

int32_t StrToInt(std::string_view text) {
  if (auto value = ParseInt32(text)) return *value;
  throw EConvertError(NumberMessage(number_texts::kInvalidInteger, text));
}

int64_t StrToInt64(std::string_view text) {
  if (auto value = ParseInteger(text)) return *value;
  throw EConvertError(NumberMessage(number_texts::kInvalidInteger, text));
}

ValResult Val(std::string_view text) {
  const size_t start = SkipBlanks(text, 0);
  size_t pos = start;
  if (pos < text.size() && IsSign(text[pos])) ++pos;
  if (pos < text.size() && text[pos] == '$') {
    size_t end = pos + 1;
    while (end < text.size() && HexValue(text[end]) >= 0) ++end;
    if (end == text.size() && end > pos + 1) {
      if (auto value = ParseInteger(text.substr(start))) return {static_cast<Extended>(*value), 0};
    }
    return {0, static_cast<int>(end) + 1};
  }
  const Scan scan = ScanReal(text, start);
  if (!scan.ok || scan.end != text.size()) return {0, static_cast<int>(scan.end) + 1};
  if (auto value = ConvertReal(text.substr(start))) return {*value, 0};
  return {0, static_cast<int>(text.size()) + 1};
}

}  // namespace vornak
