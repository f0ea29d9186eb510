// Format: one pass over the format string; each placeholder is read, its
// argument fetched and converted, and the text padded to the width.
#include "persist/text/format.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "persist/text/float_text.h"
#include "persist/text/integer_text.h"
#include "persist/text/number_parse.h"
#include "persist/text/number_texts.h"
#include "persist/text/rounding.h"
#include "persist/text/text_codec.h"

namespace vornak {
namespace {

constexpr int kMaxCount = 65535;       // widths, precisions and indexes
constexpr size_t kMessageBytes = 31;   // bytes of the format quoted in the error

// In these patterns "$" stands for currencyString, "1" for the unsigned number, and every other
// byte is copied. The index is CurrencySettings' format number.
constexpr std::array<std::string_view, 4> kPositiveCurrency = {"$1", "1$", "$ 1", "1 $"};
constexpr std::array<std::string_view, 16> kNegativeCurrency = {
    "($1)", "-$1",  "$-1",  "$1-",  "(1$)", "-1$",  "1-$",   "1$-",
    "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};

// The first bytes of the format, cut on a character boundary (UTF-8 when the
// format is UTF-8, GBK otherwise).
std::string_view MessagePrefix(std::string_view format) {
  const bool utf8 = IsValidUtf8(format);
  size_t end = 0;
  while (end < format.size()) {
    const auto byte = static_cast<unsigned char>(format[end]);
    size_t length = 1;
    if (utf8) {
      // The UTF-8 length comes from the lead byte; continuation bytes 0x80..0xBF count as one byte
      // each.
      length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    } else if (byte >= 0x81) {
      // In GBK a byte of 0x81 or more starts a two-byte character.
      length = 2;
    }
    // Stops before any character that would cross the 31-byte limit, so the quote never ends
    // inside a character.
    if (end + length > kMessageBytes) break;
    end += length;
  }
  // end can pass the format's size when a lead byte near the end claims more bytes than remain;
  // min keeps the cut inside the text.
  return format.substr(0, std::min(end, format.size()));
}

struct Placeholder {
  bool left = false;
  int width = -1;      // -1: none
  int precision = -1;  // -1: the type's default
  char type = 0;       // upper case
};

// Keeps the read position in the arguments and the output while one format is walked. Run moves
// out_, so each instance serves one Run, as Format uses it.
class Formatter {
 public:
  Formatter(std::string_view format, std::span<const FormatArg> args, FormatArgConversion conversion,
            const CurrencySettings& currency)
      : format_(format), args_(args), variant_(conversion == FormatArgConversion::Variant),
        currency_(currency) {}

  std::string Run() {
    for (size_t pos = 0; pos < format_.size();) {
      const char c = format_[pos++];
      if (c != '%') {
        out_ += c;
      } else if (At(pos) == '%') {
        out_ += '%';
        ++pos;
      } else {
        // The placeholder is read before its argument is taken, so "*" and index arguments come
        // first: "%*d" with (5, 42) gives "   42".
        Placeholder p = ReadPlaceholder(pos);
        Append(p, Convert(p, NextArg()));
      }
    }
    return std::move(out_);
  }

 private:
  [[noreturn]] void Fail() const {
    throw EConvertError(NumberMessage(number_texts::kInvalidFormat, MessagePrefix(format_)));
  }

  // '\0' past the end is neither a digit nor a type letter, so every parse loop stops on it.
  char At(size_t pos) const { return pos < format_.size() ? format_[pos] : '\0'; }

  const FormatArg& NextArg() {
    // A placeholder with no argument left is the format error.
    if (nextArg_ >= args_.size()) Fail();
    return args_[nextArg_++];
  }

  // count := digits | "*"; -1 when neither is there.
  int ReadCount(size_t& pos) {
    if (At(pos) == '*') {
      ++pos;
      // "*" takes an integer from the next argument. A negative value means none (-1), and a value
      // above 65535 fails.
      const int64_t value = IntegerOf(NextArg());
      if (value > kMaxCount) Fail();
      return value < 0 ? -1 : static_cast<int>(value);
    }
    if (At(pos) < '0' || At(pos) > '9') return -1;
    int value = 0;
    for (; At(pos) >= '0' && At(pos) <= '9'; ++pos) {
      value = value * 10 + (At(pos) - '0');
      // Checked at each digit, so a long digit run fails before it can overflow int.
      if (value > kMaxCount) Fail();
    }
    return value;
  }

  // placeholder := "%" [index ":"] ["-"] [width] ["." precision] type
  Placeholder ReadPlaceholder(size_t& pos) {
    Placeholder p;
    int count = ReadCount(pos);
    // A count followed by ":" is an index. It moves nextArg_, and later unindexed placeholders
    // continue from it: "%1:s %s" with ("a","b","c") gives "b c". An index past the arguments
    // fails only in NextArg.
    if (count >= 0 && At(pos) == ':') {
      nextArg_ = static_cast<size_t>(count);
      ++pos;
      count = -1;
    }
    // "-" is accepted only before the width. In "%5-d" the "-" is read as the type and fails.
    if (count < 0) {
      if (At(pos) == '-') {
        p.left = true;
        ++pos;
      }
      count = ReadCount(pos);
    }
    p.width = count;
    if (At(pos) == '.') {
      ++pos;
      // "." with no digits, or a negative "*" value, gives precision 0.
      p.precision = std::max(ReadCount(pos), 0);
    }
    p.type = UpperAscii(At(pos));
    if (std::string_view("DUXPSEFGNM").find(p.type) == std::string_view::npos || p.type == '\0') Fail();
    ++pos;
    return p;
  }

  int64_t IntegerOf(const FormatArg& arg) const {
    const auto& value = arg.Get();
    // Strict mode accepts only integers. In Variant mode reals are rounded, pointers give their
    // address, and text (or one byte via TextOf) is read first as an integer, then as a real that
    // is rounded.
    if (auto* integer = std::get_if<int64_t>(&value)) return *integer;
    if (!variant_) Fail();
    if (auto* real = std::get_if<Extended>(&value)) return RoundOrFail(*real);
    if (auto* pointer = std::get_if<FormatPointer>(&value)) return static_cast<int64_t>(pointer->address);
    const std::string text = TextOf(arg);
    if (auto integer = ParseInteger(text)) return *integer;
    if (auto real = ParseExtended(text)) return RoundOrFail(*real);
    Fail();
  }

  int64_t RoundOrFail(Extended value) const {
    try {
      // Round's EInvalidOp becomes the format error, so callers see only EConvertError.
      return Round(value);
    } catch (const EInvalidOp&) {
      Fail();
    }
  }

  Extended FloatOf(const FormatArg& arg) const {
    const auto& value = arg.Get();
    if (auto* real = std::get_if<Extended>(&value)) return *real;
    if (!variant_) Fail();
    // In Variant mode integers widen and pointers are refused; text and bytes are parsed as reals.
    if (auto* integer = std::get_if<int64_t>(&value)) return static_cast<Extended>(*integer);
    if (std::holds_alternative<FormatPointer>(value)) Fail();
    if (auto real = ParseExtended(TextOf(arg))) return *real;
    Fail();
  }

  std::string TextOf(const FormatArg& arg) const {
    const auto& value = arg.Get();
    if (auto* text = std::get_if<std::string>(&value)) return *text;
    if (auto* byte = std::get_if<char>(&value)) return std::string(1, *byte);
    // Strings and single bytes pass in both modes; a pointer is never accepted as text.
    if (!variant_ || std::holds_alternative<FormatPointer>(value)) Fail();
    if (auto* integer = std::get_if<int64_t>(&value)) return IntToStr(*integer);
    return FloatToStr(std::get<Extended>(value));
  }

  uintptr_t PointerOf(const FormatArg& arg) const {
    if (auto* pointer = std::get_if<FormatPointer>(&arg.Get())) return pointer->address;
    if (!variant_) Fail();
    return static_cast<uintptr_t>(IntegerOf(arg));
  }

  std::string Convert(const Placeholder& p, const FormatArg& arg) const {
    switch (p.type) {
      case 'D':
        return Decimal(IntegerOf(arg), p.precision);
      case 'U':
        return Unsigned(IntegerOf(arg), p.precision);
      case 'X':
        return IntToHex(IntegerOf(arg), p.precision);
      case 'P':
        // The precision is ignored for "p"; at least 8 hex digits are always written.
        return IntToHex(static_cast<int64_t>(PointerOf(arg)), 8);
      case 'S': {
        std::string text = TextOf(arg);
        // The precision cuts bytes: "%.3s" of "abcdef" gives "abc".
        if (p.precision >= 0 && text.size() > static_cast<size_t>(p.precision)) text.resize(p.precision);
        return text;
      }
      case 'E':
        // "e" and "g" always ask for at least three exponent digits; "f" and "n" use the precision
        // as decimals.
        return FloatToStrF(FloatOf(arg), FloatFormat::Exponent, p.precision < 0 ? 15 : p.precision, 3);
      case 'F':
        return FloatToStrF(FloatOf(arg), FloatFormat::Fixed, 18, p.precision < 0 ? 2 : p.precision);
      case 'G':
        return FloatToStrF(FloatOf(arg), FloatFormat::General, p.precision < 0 ? 15 : p.precision, 3);
      case 'N':
        return FloatToStrF(FloatOf(arg), FloatFormat::Number, 18, p.precision < 0 ? 2 : p.precision);
      default:
        // "M" is the only type reaching the default branch; without a precision it takes
        // currencyDecimals.
        return Currency(FloatOf(arg), p.precision < 0 ? currency_.currencyDecimals : p.precision);
    }
  }

  static std::string PadDigits(std::string digits, int precision) {
    // Zeros go in front of the digits only; callers add any sign, and a precision at or below the
    // digit count changes nothing.
    if (precision > static_cast<int>(digits.size())) digits.insert(0, precision - digits.size(), '0');
    return digits;
  }

  static std::string Decimal(int64_t value, int precision) {
    // Negating in unsigned arithmetic keeps INT64_MIN from overflowing: its magnitude becomes
    // 2^63.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string text(value < 0 ? "-" : "");
    text += PadDigits(std::to_string(magnitude), precision);
    return text;
  }

  static std::string Unsigned(int64_t value, int precision) {
    uint64_t pattern = static_cast<uint64_t>(value);
    // Negative values in int32 range show their 32-bit pattern (-1 gives "4294967295"); more
    // negative values keep the 64-bit pattern (-2^40 gives "18446742974197923840").
    if (value < 0 && value >= INT32_MIN) pattern &= 0xFFFFFFFFu;
    return PadDigits(std::to_string(pattern), precision);
  }

  std::string Currency(Extended value, int decimals) const {
    // Non-finite values get the Number format's text, with no currency pattern.
    if (!std::isfinite(value)) return FloatToStrF(value, FloatFormat::Number, 18, decimals);
    const std::string signed_ = FloatToStrF(value, FloatFormat::Number, 18, decimals);
    // The sign is stripped and the pattern supplies it: -1234.5 with negCurrFormat 2 becomes
    // "$-1,234.50", with currencyString in place of "$".
    const bool negative = signed_[0] == '-';
    const std::string number = negative ? signed_.substr(1) : signed_;
    // Settings outside their ranges are clamped to the nearest pattern.
    const std::string_view pattern =
        negative ? kNegativeCurrency[std::clamp(currency_.negCurrFormat, 0, 15)]
                 : kPositiveCurrency[std::clamp(currency_.currencyFormat, 0, 3)];
    std::string text;
    for (char c : pattern) {
      if (c == '$') {
        text += currency_.currencyString;
      } else if (c == '1') {
        text += number;
      } else {
        text += c;
      }
    }
    return text;
  }

  void Append(const Placeholder& p, const std::string& text) {
    // Width counts bytes; a text already at least that long is not padded or cut.
    const size_t pad = p.width > static_cast<int>(text.size()) ? p.width - text.size() : 0;
    if (!p.left) out_.append(pad, ' ');
    out_ += text;
    if (p.left) out_.append(pad, ' ');
  }

  // format_ and args_ are views and currency_ is a reference, so the format text, the arguments
  // and the settings must outlive the Formatter.
  std::string_view format_;
  std::span<const FormatArg> args_;
  bool variant_;
  const CurrencySettings& currency_;
  // Index of the next argument; NextArg and an index placeholder move it.
  size_t nextArg_ = 0;
  std::string out_;
};

}  // namespace

std::string Format(std::string_view format, std::span<const FormatArg> args, FormatArgConversion conversion,
                   const CurrencySettings& currency) {
  return Formatter(format, args, conversion, currency).Run();
}

}  // namespace vornak
