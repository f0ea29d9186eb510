// Extended values to and from the text form's decimal notation.
#include "persist/text/extended_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace vornak {
namespace {

// Above this decimal exponent (or below -4) the general format switches to
// scientific notation, as the platform does at its precision of 15 digits.
constexpr int kFixedMaxExponent = 15;
constexpr int kFixedMinExponent = -4;

struct Decimal {
  bool negative = false;
  std::string digits;  // significant digits, no leading or trailing zeros
  int exponent = 0;    // value = 0.d1d2d3... * 10^(exponent + 1)
};

// The shortest digits that round-trip, from the scientific form "d.ddde+x".
Decimal ShortestDecimal(Extended value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
  Decimal d;
  if (!text.empty() && text[0] == '-') {
    d.negative = true;
    text.remove_prefix(1);
  }
  size_t e = text.find('e');
  std::string_view mantissa = text.substr(0, e);
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), d.exponent);
  for (char c : mantissa)
    if (c != '.') d.digits.push_back(c);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

std::string FixedText(const Decimal& d) {
  std::string text = d.negative ? "-" : "";
  int pointAt = d.exponent + 1;  // digits before the point
  if (pointAt <= 0) {
    text += "0.";
    text.append(static_cast<size_t>(-pointAt), '0');
    text += d.digits;
  } else if (static_cast<size_t>(pointAt) >= d.digits.size()) {
    text += d.digits;
    text.append(static_cast<size_t>(pointAt) - d.digits.size(), '0');
  } else {
    text.append(d.digits, 0, static_cast<size_t>(pointAt));
    text += '.';
    text.append(d.digits, static_cast<size_t>(pointAt));
  }
  return text;
}

std::string ScientificText(const Decimal& d) {
  std::string text = d.negative ? "-" : "";
  text += d.digits[0];
  if (d.digits.size() > 1) {
    text += '.';
    text.append(d.digits, 1);
  }
  text += 'E';
  text += std::to_string(d.exponent);
  return text;
}

}  // namespace

std::string FloatToText(Extended value) {
  if (std::isnan(value)) return std::string(kNotANumberText);
  if (std::isinf(value)) return (value < 0 ? "-" : "") + std::string(kInfinityText);
  if (value == 0) return std::signbit(value) ? "-0.0" : "0";  // "-0.0" keeps the sign
  // A whole number below 10^15 is its integer's digits (the shortest form
  // would give the same), without the slow shortest-digits search.
  if (std::fabs(value) < 1e15L && value == std::trunc(value)) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<int64_t>(value)).ptr;
    return std::string(buffer, end);
  }
  Decimal d = ShortestDecimal(value);
  if (d.exponent >= kFixedMaxExponent || d.exponent < kFixedMinExponent) return ScientificText(d);
  return FixedText(d);
}

std::optional<Extended> TextToFloat(std::string_view text) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  Extended value = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace vornak
