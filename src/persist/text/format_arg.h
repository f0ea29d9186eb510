// The argument of Format: an integer, an Extended, a byte string, one byte or
// a pointer.  Strings are bytes in whatever encoding the caller uses (UTF-8
// in the data model, GBK in scripts); Format never converts them.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "persist/text/extended.h"

namespace vornak {

struct FormatPointer {
  uintptr_t address = 0;
};

class FormatArg {
 public:
  using Value = std::variant<int64_t, Extended, std::string, char, FormatPointer>;
  enum class Kind { Integer, Float, Text, Char, Pointer };  // the variant's order

  template <std::integral T>
    requires(!std::same_as<T, char>)
  FormatArg(T value) : value_(static_cast<int64_t>(value)) {}
  FormatArg(char value) : value_(value) {}
  FormatArg(double value) : value_(static_cast<Extended>(value)) {}
  FormatArg(Extended value) : value_(value) {}
  FormatArg(std::string value) : value_(std::move(value)) {}
  FormatArg(std::string_view value) : value_(std::string(value)) {}
  FormatArg(const char* value) : value_(std::string(value)) {}
  FormatArg(FormatPointer value) : value_(value) {}

  Kind GetKind() const { return static_cast<Kind>(value_.index()); }
  const Value& Get() const { return value_; }

 private:
  Value value_;
};

// How Format treats an argument whose kind the placeholder does not take.
enum class FormatArgConversion {
  // Integers for d u x p and "*", reals for e f g n m, text or a byte for s;
  // anything else is the format error.
  Strict,
  // Each argument is a variant converted as the placeholder requires: reals
  // round (halves to even) to integers, integers widen to reals, numbers
  // become their text (IntToStr, FloatToStr), texts are read as numbers.
  Variant,
};

// The locale-bound parts of %m.  The decimal point is always "." and the
// thousands separator ",".  The default currency sign is "￥" in GBK bytes,
// as script strings are GBK.
struct CurrencySettings {
  std::string currencyString = "\xA3\xA4";
  int currencyFormat = 0;     // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
  int negCurrFormat = 2;      // 0 "($1)" ... 15 "(1 $)", the platform's numbering
  int currencyDecimals = 2;
};

}  // namespace vornak
