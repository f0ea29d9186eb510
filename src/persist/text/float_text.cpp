// Float formats built on the rounded decimal digits of decimal_digits.h.
#include "persist/text/float_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "persist/text/decimal_digits.h"
#include "persist/text/number_texts.h"

namespace vornak {
namespace {

// Upper bound for exponent-digit counts in FloatToStrF; StrFloat passes it so Str's exponent
// always has four digits.
constexpr int kMaxExponentDigits = 4;

// Called only after IsFinite() is false, so any kind other than NaN and positive infinity is taken
// as negative infinity.
std::string SpecialText(const DecimalDigits& d) {
  switch (d.kind) {
    case DecimalDigits::Kind::NaN:
      return std::string(number_texts::kNan);
    case DecimalDigits::Kind::PositiveInfinity:
      return std::string(number_texts::kInf);
    default:
      return std::string(number_texts::kNegInf);
  }
}

// "E", the sign ("-" always, "+" when forced) and at least minDigits digits.
std::string ExponentText(char letter, int exponent, bool forceSign, int minDigits) {
  std::string text(1, letter);
  if (exponent < 0) {
    text += '-';
  } else if (forceSign) {
    text += '+';
  }
  std::string number = std::to_string(std::abs(exponent));
  // Zeros go between the sign and the digits: exponent -5 with minDigits 3 gives "E-005", and
  // minDigits 0 leaves "E-5".
  text.append(std::max<int>(0, minDigits - static_cast<int>(number.size())), '0');
  return text + number;
}

// The digits of d with the decimal point after `pointAt` of them, zeros
// added where the digits run out; at most `decimals` fraction digits are
// written, at least `minDecimals` (0.5 -> "0.5", pointAt <= 0 gives "0.").
std::string PlaceDigits(const DecimalDigits& d, int pointAt, int minDecimals) {
  std::string text;
  const int count = static_cast<int>(d.digits.size());
  // pointAt <= 0 means the value is below 1, so the integer part is a single "0".
  if (pointAt <= 0) {
    text.push_back('0');
  } else {
    text = d.digits.substr(0, std::min(pointAt, count));
    // The point lies past the last digit, so the integer part is padded with zeros: digits "33"
    // with pointAt 4 give "3300".
    text.append(std::max(0, pointAt - count), '0');
  }
  std::string fraction;
  // Zeros between the point and the first digit: digits "15" with pointAt -1 give "0.015".
  if (pointAt < 0) fraction.append(-pointAt, '0');
  if (count > pointAt) fraction += d.digits.substr(std::max(pointAt, 0));
  // Pads the fraction for Fixed's decimals; digits "15" with pointAt 1 and minDecimals 3 give
  // "1.500".
  if (static_cast<int>(fraction.size()) < minDecimals) fraction.append(minDecimals - fraction.size(), '0');
  if (!fraction.empty()) text += '.' + fraction;
  return text;
}

std::string WithSign(const DecimalDigits& d, std::string text) {
  return d.negative ? '-' + text : text;
}

std::string GroupThousands(const std::string& text) {
  // point is the index of "." or the text's length when there is none. The text reaching here has
  // no sign, because WithSign is applied after grouping.
  const size_t point = std::min(text.find('.'), text.size());
  std::string grouped;
  for (size_t i = 0; i < text.size(); ++i) {
    grouped += text[i];
    // remaining counts the integer digits after position i, and a comma follows every digit that
    // leaves a multiple of three. "1234567.5" (point 7) gets commas after i=0 and i=3, giving
    // "1,234,567.5". Positions at or past the point are excluded by the i < point test.
    const size_t remaining = point - i - 1;
    if (i < point && remaining > 0 && remaining % 3 == 0) grouped += ',';
  }
  return grouped;
}

// Chooses scientific when d.exponent, the count of digits before the point, exceeds the precision
// or is below -3, so the written exponent d.exponent - 1 is at least the precision or below -4.
// With precision 15, 1E20 has digits "1" and exponent 21, giving "1E20"; 1.5E-5 has digits "15"
// and exponent -4, giving "1.5E-5"; 0.0001 has exponent -3 and stays fixed as "0.0001".
std::string General(Extended value, int precision, int expDigits) {
  const DecimalDigits d = ToDecimalDigits(value, precision);
  if (!d.IsFinite()) return SpecialText(d);
  // Zero is written "0" with no sign, so negative zero also gives "0" here.
  if (d.IsZero()) return "0";
  if (d.exponent > precision || d.exponent < -3) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text += '.' + d.digits.substr(1);
    return WithSign(d, text + ExponentText('E', d.exponent - 1, false, expDigits));
  }
  return WithSign(d, PlaceDigits(d, d.exponent, 0));
}

std::string Exponent(Extended value, int precision, int expDigits) {
  DecimalDigits d = ToDecimalDigits(value, precision);
  if (!d.IsFinite()) return SpecialText(d);
  // Zero is given exponent 1 so that its written exponent is "+0".
  if (d.IsZero()) d.exponent = 1;
  // Unlike General, all `precision` digits are written: 1.5 at precision 4 gives "1.500".
  d.digits.resize(precision, '0');
  std::string text = d.digits.substr(0, 1) + '.' + d.digits.substr(1);
  return WithSign(d, text + ExponentText('E', d.exponent - 1, true, expDigits));
}

std::string Fixed(Extended value, int decimals, bool thousands) {
  // The third argument rounds to `decimals` fraction digits, and 18 significant digits is the
  // upper limit.
  const DecimalDigits d = ToDecimalDigits(value, kMaxSignificantDigits, decimals);
  if (!d.IsFinite()) return SpecialText(d);
  // More than 18 integer digits cannot be placed from 18 significant digits, so General at full
  // precision is written instead.
  if (d.exponent > kMaxSignificantDigits) return General(value, kMaxSignificantDigits, 0);
  std::string text = PlaceDigits(d, d.exponent, decimals);
  return WithSign(d, thousands ? GroupThousands(text) : text);
}

}  // namespace

std::string FloatToStrF(Extended value, FloatFormat format, int precision, int digits) {
  switch (format) {
    case FloatFormat::General:
      return General(value, std::clamp(precision, 2, kMaxSignificantDigits),
                     std::clamp(digits, 0, kMaxExponentDigits));
    case FloatFormat::Exponent:
      return Exponent(value, std::clamp(precision, 2, kMaxSignificantDigits),
                      std::clamp(digits, 0, kMaxExponentDigits));
    case FloatFormat::Fixed:
      return Fixed(value, std::clamp(digits, 0, kMaxSignificantDigits), false);
    case FloatFormat::Number:
      return Fixed(value, std::clamp(digits, 0, kMaxSignificantDigits), true);
  }
  // Reached only for a value outside the four enumerators, which gives empty text.
  return {};
}

std::string FloatToStr(Extended value) {
  // A whole number of at most 15 digits is written as the integer it is
  // (what the general format gives, -0 included), without the digit walk:
  // most values a calculation writes are whole millimetres.
  if (std::fabs(value) < 1e15L && value == std::trunc(value)) {
    char buffer[24];
    // The magnitude is below 1E15, so the int64 conversion is exact, and 24 bytes hold any int64
    // with its sign.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<int64_t>(value)).ptr;
    return std::string(buffer, end);
  }
  return FloatToStrF(value, FloatFormat::General, 15, 0);
}

std::string StrFloat(Extended value, int width, int decimals) {
  std::string text;
  if (decimals >= 0) {
    text = FloatToStrF(value, FloatFormat::Fixed, kMaxSignificantDigits, decimals);
  } else {
    // With the default width 23 this gives 15 significant digits: one before the point and 14
    // after it.
    const int precision = std::clamp(width - 8, 2, kMaxSignificantDigits);
    text = FloatToStrF(value, FloatFormat::Exponent, precision, kMaxExponentDigits);
    // Non-negative finite texts get a leading blank in the sign's place; "NAN" and "INF" texts do
    // not.
    if (text[0] != '-' && text[0] != 'N' && text[0] != 'I') text.insert(text.begin(), ' ');
  }
  // Only pads; a text longer than width is returned whole.
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace vornak
