// FormatFloat: a picture section is read into a layout (placeholder counts,
// thousands flag, exponent), the value's digits are fitted to it, and the
// section is walked again to place digits and copy literals.
#include "persist/text/format_float.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "persist/text/decimal_digits.h"
#include "persist/text/float_text.h"

namespace vornak {
namespace {

// Splits the picture at ";" outside quotes.
std::vector<std::string_view> Sections(std::string_view picture) {
  // The string_views point into the picture, which must outlive them.
  std::vector<std::string_view> sections;
  size_t start = 0;
  char quote = 0;
  for (size_t i = 0; i < picture.size(); ++i) {
    const char c = picture[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';' && sections.size() < 2) {
      sections.push_back(picture.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(picture.substr(start));
  return sections;
}

bool IsExponentAt(std::string_view s, size_t i) {
  // "E" or "e" counts as an exponent only when a sign follows; otherwise it is a literal byte.
  return (s[i] == 'E' || s[i] == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-');
}

// Index just past a quoted literal starting at i (or the end when unclosed).
size_t SkipQuoted(std::string_view s, size_t i) {
  const size_t close = s.find(s[i], i + 1);
  return close == std::string_view::npos ? s.size() : close + 1;
}

struct Layout {
  int intPlaces = 0;    // "0"/"#" before the decimal point
  int intZeros = 0;     // integer digits always shown (from the first "0")
  int fracPlaces = 0;   // "0"/"#" after the point
  int fracZeros = 0;    // fraction digits always shown (up to the last "0")
  bool thousands = false;
  bool scientific = false;
  int expZeros = 0;
};

Layout ReadLayout(std::string_view s) {
  Layout layout;
  bool afterPoint = false;
  int firstIntZero = -1;
  for (size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (c == '\'' || c == '"') {
      i = SkipQuoted(s, i);
      continue;
    }
    if (c == '0' || c == '#') {
      if (afterPoint) {
        ++layout.fracPlaces;
        // fracZeros is the position of the last "0" after the point: "0.#0#" gives fracPlaces 3
        // and fracZeros 2.
        if (c == '0') layout.fracZeros = layout.fracPlaces;
      } else {
        // intZeros counts the integer placeholders from the first "0" to the point: "#0#" gives
        // firstIntZero 1 and intPlaces 3, so intZeros is 2.
        if (c == '0' && firstIntZero < 0) firstIntZero = layout.intPlaces;
        ++layout.intPlaces;
      }
    } else if (c == '.') {
      afterPoint = true;
    } else if (c == ',') {
      layout.thousands = true;
    } else if (IsExponentAt(s, i) && !layout.scientific) {
      layout.scientific = true;
      // Only the first exponent counts. Its "0"s are counted as exponent digits and skipped, so
      // they are not taken as digit placeholders.
      for (i += 2; i < s.size() && s[i] == '0'; ++i) ++layout.expZeros;
      continue;
    }
    ++i;
  }
  if (firstIntZero >= 0) layout.intZeros = layout.intPlaces - firstIntZero;
  return layout;
}

// The digits to show: integer part, fraction part and the exponent.
struct Shown {
  std::string intDigits;
  std::string fracDigits;
  int exponent = 0;
  bool AllZero() const {
    // Used by FormatFloat to drop "-" when every shown digit is zero.
    return (intDigits + fracDigits).find_first_not_of('0') == std::string::npos;
  }
};

Shown FitDigits(Extended magnitude, const Layout& layout) {
  Shown shown;
  DecimalDigits d;
  int pointAt = 0;  // digits of d before the decimal point
  if (layout.scientific) {
    // Scientific pictures round to as many significant digits as there are placeholders, and the
    // first intPlaces of them go before the point. "0.00E+00" of 1234.5 gives digits "123",
    // d.exponent 4 and exponent 3, written "1.23E+03".
    d = ToDecimalDigits(magnitude, std::max(layout.intPlaces + layout.fracPlaces, 1));
    pointAt = layout.intPlaces;
    shown.exponent = d.IsZero() ? 0 : d.exponent - layout.intPlaces;
  } else {
    // A fixed picture rounds to fracPlaces decimals, and the point falls where the value's own
    // exponent puts it.
    d = ToDecimalDigits(magnitude, kMaxSignificantDigits, layout.fracPlaces);
    pointAt = d.exponent;
  }
  const int count = static_cast<int>(d.digits.size());
  // Zero has no integer digits of its own; only intZeros padding shows any.
  if (!d.IsZero() && pointAt > 0) {
    shown.intDigits = d.digits.substr(0, std::min(pointAt, count));
    shown.intDigits.append(std::max(0, pointAt - count), '0');
  }
  if (static_cast<int>(shown.intDigits.size()) < layout.intZeros)
    shown.intDigits.insert(0, layout.intZeros - shown.intDigits.size(), '0');
  if (!d.IsZero()) {
    if (pointAt < 0) shown.fracDigits.append(-pointAt, '0');
    if (count > pointAt) shown.fracDigits += d.digits.substr(std::max(pointAt, 0));
  }
  // At most fracPlaces fraction digits are kept, then padding brings them up to fracZeros: "0.00"
  // shows at least two.
  shown.fracDigits.resize(std::min<size_t>(shown.fracDigits.size(), layout.fracPlaces));
  if (static_cast<int>(shown.fracDigits.size()) < layout.fracZeros)
    shown.fracDigits.append(layout.fracZeros - shown.fracDigits.size(), '0');
  return shown;
}

// Walks the section, placing the digits at the placeholders.
class SectionWriter {
 public:
  SectionWriter(const Layout& layout, const Shown& shown) : layout_(layout), shown_(shown) {}

  std::string Write(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
      const char c = s[i];
      if (c == '\'' || c == '"') {
        const size_t close = s.find(c, i + 1);
        // Quoted text is copied without its quotes; an unclosed quote copies the rest of the
        // section.
        out_.append(s.substr(i + 1, close == std::string_view::npos ? std::string_view::npos : close - i - 1));
        i = close == std::string_view::npos ? s.size() : close + 1;
        continue;
      }
      if (c == '0' || c == '#') {
        pointSeen_ ? FractionPlaceholder() : IntegerPlaceholder();
      } else if (c == '.') {
        Point();
      } else if (IsExponentAt(s, i) && !exponentDone_) {
        i = Exponent(s, i);
        continue;
      } else if (c != ',') {
        out_ += c;
      }
      ++i;
    }
    return std::move(out_);
  }

 private:
  // Integer digit at right-position r (0 = units), with its thousands separator.
  void EmitIntegerDigit(int r) {
    const int size = static_cast<int>(shown_.intDigits.size());
    // A placeholder with no digit at its position writes nothing, so "#" stays blank; zeros come
    // only from the intZeros padding in FitDigits.
    if (r >= size) return;
    out_ += shown_.intDigits[size - 1 - r];
    // A comma follows each digit whose position above the units is a multiple of three: "1234567"
    // writes "1," at r=6 and "4," at r=3.
    if (layout_.thousands && r > 0 && r % 3 == 0) out_ += ',';
  }

  // All integer digits from right-position `from - 1` down.
  void EmitIntegerDigits(int from) {
    for (int r = from - 1; r >= 0; --r) EmitIntegerDigit(r);
    intDone_ = true;
  }

  void IntegerPlaceholder() {
    const int r = layout_.intPlaces - 1 - intSeen_++;
    if (intSeen_ == 1) {
      // The first integer placeholder also writes every digit above its own position. "#0" of
      // 12345 gives r=1, writing "123" then "4" here, and "5" at the second placeholder.
      for (int above = static_cast<int>(shown_.intDigits.size()) - 1; above > r; --above) EmitIntegerDigit(above);
    }
    EmitIntegerDigit(r);
    if (r == 0) intDone_ = true;
  }

  void Point() {
    if (pointSeen_) return;
    // When no placeholder reached the units (a picture such as ".00"), all integer digits are
    // written before the point.
    if (!intDone_) EmitIntegerDigits(static_cast<int>(shown_.intDigits.size()));
    pointSeen_ = true;
    // A second "." is ignored, and the point itself appears only when fraction digits exist.
    if (!shown_.fracDigits.empty()) out_ += '.';
  }

  void FractionPlaceholder() {
    // Placeholders past the shown fraction digits write nothing.
    if (fracSeen_ < shown_.fracDigits.size()) out_ += shown_.fracDigits[fracSeen_];
    ++fracSeen_;
  }

  size_t Exponent(std::string_view s, size_t i) {
    exponentDone_ = true;
    out_ += s[i];
    if (shown_.exponent < 0) {
      out_ += '-';
    } else if (s[i + 1] == '+') {
      out_ += '+';
    }
    std::string digits = std::to_string(std::abs(shown_.exponent));
    if (static_cast<int>(digits.size()) < layout_.expZeros) digits.insert(0, layout_.expZeros - digits.size(), '0');
    out_ += digits;
    // The exponent's "0"s are passed over, so the returned index is after them.
    for (i += 2; i < s.size() && s[i] == '0'; ++i) {
    }
    return i;
  }

  const Layout& layout_;
  const Shown& shown_;
  std::string out_;
  int intSeen_ = 0;
  size_t fracSeen_ = 0;
  bool intDone_ = false;
  bool pointSeen_ = false;
  bool exponentDone_ = false;
};

}  // namespace

std::string FormatFloat(std::string_view picture, Extended value) {
  if (!std::isfinite(value) || picture.empty()) return FloatToStr(value);
  const std::vector<std::string_view> sections = Sections(picture);
  std::string_view section = sections[0];
  bool minus = value < 0;
  // A non-empty negative section is written as is, with no "-" added.
  if (value < 0 && sections.size() >= 2 && !sections[1].empty()) {
    section = sections[1];
    minus = false;
  } else if (value == 0 && sections.size() >= 3 && !sections[2].empty()) {
    section = sections[2];
  }
  // Reached when the first section is empty and no other section was chosen, e.g. ";0" with a
  // positive value.
  if (section.empty()) return FloatToStr(value);
  const Layout layout = ReadLayout(section);
  if (!layout.scientific && ToDecimalDigits(value, kMaxSignificantDigits).exponent > kMaxSignificantDigits)
    return FloatToStr(value);  // more integer digits than an Extended carries
  // Digits come from the magnitude; the sign is added only at the end, and only when some shown
  // digit is non-zero.
  const Shown shown = FitDigits(std::fabs(value), layout);
  std::string text = SectionWriter(layout, shown).Write(section);
  return minus && !shown.AllZero() ? '-' + text : text;
}

}  // namespace vornak
