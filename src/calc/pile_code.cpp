// Decoding pile codes.
#include "calc/pile_code.h"

#include <array>
#include <vector>

#include "persist/text/number_parse.h"
#include "persist/text/text_codec.h"

namespace vornak {
namespace {

constexpr std::array<std::string_view, 6> kPrefixes = {"ZH", "AZH", "JZHa", "JAZHa", "JZHb", "JAZHb"};

struct Parts {
  std::string_view prefix, second, third;
};

std::optional<Parts> Split(std::string_view code) {
  const size_t first = code.find('-');
  if (first == std::string_view::npos) return std::nullopt;
  const size_t second = code.find('-', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  return Parts{TrimBlanks(code.substr(0, first)), TrimBlanks(code.substr(first + 1, second - first - 1)),
               TrimBlanks(code.substr(second + 1))};
}

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// A number of one or two digits.
std::optional<int32_t> SmallNumber(std::string_view s) {
  if (!AllDigits(s) || s.size() > 2) return std::nullopt;
  return ParseInt32(s);
}

// Reads the third part into the length digits, the variant and the flag.
// Digits after a letter are refused: they belong to no length.
bool ReadThird(std::string_view third, std::string& digits, PileCode& code) {
  std::string collected;
  bool letterSeen = false;
  for (char c : third) {
    if (c >= '0' && c <= '9') {
      if (letterSeen) return false;
      collected += c;
      continue;
    }
    if (c != 'A' && c != 'B' && c != 'C' && c != 'G') return false;
    if (!letterSeen) digits = collected;
    letterSeen = true;
    if (c == 'G') {
      code.flag = true;
      break;
    }
    code.variant = c - 'A';
  }
  return true;
}

// The digit groups of a jointed pile's lengths, upper to lower ("" for a
// segment the count does not have); empty when k does not fit the count.
std::vector<std::string_view> SplitLengths(int32_t segments, std::string_view d) {
  const size_t k = d.size();
  const bool one = k > 0 && d[0] == '1';
  if (segments == 2) {
    if (k == 2) return {d.substr(0, 1), "", d.substr(1, 1)};
    if (k == 3) return one ? std::vector{d.substr(0, 2), std::string_view(), d.substr(2, 1)}
                           : std::vector{d.substr(0, 1), std::string_view(), d.substr(1, 2)};
    if (k == 4) return {d.substr(0, 2), "", d.substr(2, 2)};
  } else if (segments == 3) {
    if (k == 3) return {d.substr(0, 1), d.substr(1, 1), d.substr(2, 1)};
    if (k == 4) {
      if (one) return {d.substr(0, 2), d.substr(2, 1), d.substr(3, 1)};
      if (d[1] == '1') return {d.substr(0, 1), d.substr(1, 2), d.substr(3, 1)};
      return {d.substr(0, 1), d.substr(1, 1), d.substr(2, 2)};
    }
    if (k == 5) {
      if (!one) return {d.substr(0, 1), d.substr(1, 2), d.substr(3, 2)};
      if (d[2] == '1') return {d.substr(0, 2), d.substr(2, 2), d.substr(4, 1)};
      return {d.substr(0, 2), d.substr(2, 1), d.substr(3, 2)};
    }
    if (k == 6) return {d.substr(0, 2), d.substr(2, 2), d.substr(4, 2)};
  }
  return {};
}

// A jointed segment's length: one digit, or two starting with "1".
std::optional<int32_t> SegmentLength(std::string_view digits) {
  if (digits.empty()) return 0;
  if (digits.size() == 2 && digits[0] != '1') return std::nullopt;
  return SmallNumber(digits);
}

bool DecodeWholePile(const Parts& parts, const std::string& digits, PileCode& code) {
  std::optional<int32_t> section = SmallNumber(parts.second);
  std::optional<int32_t> length = SmallNumber(digits);
  if (!section || !length) return false;
  code.section = *section;
  code.lower = *length;
  return true;
}

bool DecodeJointedPile(const Parts& parts, const std::string& digits, PileCode& code) {
  if (parts.second.empty() || !AllDigits(parts.second.substr(0, 1))) return false;
  code.segments = parts.second[0] - '0';
  std::optional<int32_t> section = SmallNumber(parts.second.substr(1));
  if (!section) return false;
  code.section = *section;
  const std::vector<std::string_view> groups = SplitLengths(code.segments, digits);
  if (groups.empty()) return false;
  std::optional<int32_t> upper = SegmentLength(groups[0]);
  std::optional<int32_t> middle = SegmentLength(groups[1]);
  std::optional<int32_t> lower = SegmentLength(groups[2]);
  if (!upper || !middle || !lower) return false;
  code.upper = *upper;
  code.middle = *middle;
  code.lower = *lower;
  return true;
}

}  // namespace

std::optional<PileCode> Decode(std::string_view text) {
  std::optional<Parts> parts = Split(text);
  if (!parts) return std::nullopt;
  PileCode code;
  std::string digits;
  if (!ReadThird(parts->third, digits, code)) return std::nullopt;
  std::string_view prefix;
  for (std::string_view known : kPrefixes) {
    if (SameText(known, parts->prefix)) prefix = known;
  }
  if (prefix.empty()) return std::nullopt;
  code.key = std::string(prefix) + "-" + std::string(parts->second);
  const bool whole = prefix == "ZH" || prefix == "AZH";
  if (!(whole ? DecodeWholePile(*parts, digits, code) : DecodeJointedPile(*parts, digits, code))) return std::nullopt;
  if (code.upper <= 0 && code.middle <= 0 && code.lower <= 0) return std::nullopt;
  return code;
}

std::string VariantLetter(int32_t variant) {
  return variant >= 0 && variant <= 2 ? std::string(1, static_cast<char>('A' + variant)) : std::string("?");
}

}  // namespace vornak
