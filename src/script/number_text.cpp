// Number reading for the script engine: a hand-written scanner checks the
// form, std::from_chars (locale-independent) computes the value.
#include "script/number_text.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace vornak {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The extent of "sign digits [. digits] [E sign digits]" from pos; the end
// position of the longest well-formed prefix, and where scanning stopped.
struct DecimalScan {
  size_t end = 0;         // one past the last byte of the number
  size_t stop = 0;        // first byte that did not fit
  bool complete = false;  // a number was read and nothing was left dangling
};

DecimalScan ScanDecimal(std::string_view s, size_t pos) {
  DecimalScan scan;
  size_t i = pos;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  scan.end = scan.stop = i;
  if (digits == 0) return scan;
  scan.complete = true;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    size_t e = i + 1;
    if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
    size_t expDigits = 0;
    while (e < s.size() && IsDigit(s[e])) ++e, ++expDigits;
    scan.stop = e;
    if (expDigits == 0) {
      scan.complete = false;
      return scan;
    }
    scan.end = e;
  }
  return scan;
}

// Rough decimal exponent of a well-formed number, to tell underflow from
// overflow when from_chars reports the value out of range.
int RoughExponent(std::string_view number) {
  size_t i = 0;
  if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
  int exponent = 0;
  bool seenNonZero = false, afterPoint = false;
  for (; i < number.size() && number[i] != 'E' && number[i] != 'e'; ++i) {
    if (number[i] == '.') {
      afterPoint = true;
    } else if (!seenNonZero && number[i] == '0') {
      if (afterPoint) --exponent;
    } else {
      seenNonZero = true;
      if (!afterPoint) ++exponent;
    }
  }
  if (i < number.size()) exponent += std::atoi(std::string(number.substr(i + 1)).c_str());
  return exponent;
}

// The value of a number that ScanDecimal accepted.
std::optional<double> DecimalValue(std::string_view number) {
  bool negative = !number.empty() && number[0] == '-';
  if (!number.empty() && (number[0] == '+' || number[0] == '-')) number.remove_prefix(1);
  double value = 0;
  auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec == std::errc::result_out_of_range) {
    if (RoughExponent(number) > 0) return std::nullopt;
    value = 0;
  } else if (ec != std::errc() || ptr != number.data() + number.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::optional<double> ParseDecimalText(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  std::string_view core = text.substr(b, e - b);
  DecimalScan scan = ScanDecimal(core, 0);
  if (!scan.complete || scan.end != core.size()) return std::nullopt;
  return DecimalValue(core);
}

std::optional<int32_t> ParseIntegerText(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  bool hex = i < text.size() && text[i] == '$';
  if (hex) ++i;
  if (i == text.size()) return std::nullopt;
  uint64_t value = 0;
  for (; i < text.size(); ++i) {
    int digit = hex ? HexDigit(text[i]) : (IsDigit(text[i]) ? text[i] - '0' : -1);
    if (digit < 0) return std::nullopt;
    value = value * (hex ? 16 : 10) + static_cast<uint64_t>(digit);
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  if (hex) {
    auto bits = static_cast<int32_t>(static_cast<uint32_t>(value));
    return negative ? static_cast<int32_t>(0u - static_cast<uint32_t>(bits)) : bits;
  }
  if (negative) {
    if (value > 0x80000000ull) return std::nullopt;
    return static_cast<int32_t>(-static_cast<int64_t>(value));
  }
  if (value > 0x7FFFFFFFull) return std::nullopt;
  return static_cast<int32_t>(value);
}

ValResult ValText(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  DecimalScan scan = ScanDecimal(text, start);
  ValResult result;
  if (!scan.complete || scan.stop != text.size()) {
    result.errorPosition = static_cast<int>(scan.stop) + 1;
    return result;
  }
  std::optional<double> value = DecimalValue(text.substr(start, scan.end - start));
  if (!value) {
    result.errorPosition = static_cast<int>(text.size()) + 1;
    return result;
  }
  result.value = *value;
  return result;
}

}  // namespace vornak
