/*
 * Tests Format, which expands %[index:][-][width][.precision]type placeholders against a vector of
 * FormatArg values; * takes a width or precision from the argument list. Under Strict conversion
 * an argument's kind must match the type letter, while Variant converts it as the placeholder
 * needs. A mismatch throws EConvertError. Its message quotes the format cut to 31 bytes on a
 * character boundary and shows it as UTF-8 even when the format bytes are GBK.
 */
#include "persist/text/format.h"

#include <gtest/gtest.h>

#include <vector>

#include "persist/text/number_texts.h"

namespace vornak {
namespace {

struct Case {
  const char* name;
  const char* format;
  std::vector<FormatArg> args;
  std::string text;
};

// Catching Error reports a throwing case by name and lets the remaining cases run.
void ExpectCases(const std::vector<Case>& cases, FormatArgConversion conversion) {
  for (const auto& c : cases) {
    try {
      EXPECT_EQ(Format(c.format, c.args, conversion), c.text) << c.name;
    } catch (const Error& e) {
      ADD_FAILURE() << c.name << ": " << e.what();
    }
  }
}

TEST(Format, Conversions) {
  // %x and %u treat negatives as 32-bit: -1 is FFFFFFFF and -2 is 2^32 - 2 = 4294967294. After an
  // explicit %0:d, the next plain placeholder continues from index 1, giving "1 2 3 1 2". Width
  // counts bytes, so two GBK bytes padded to width 6 get four spaces. %m puts the currency bytes
  // before the sign.
  const std::vector<Case> cases = {
      {"integer and text", "%d-%s", {3, "A"}, "3-A"},
      {"fixed rounds half up", "%5.1f", {2.25}, "  2.3"},
      {"fixed default two decimals", "%f", {1.0}, "1.00"},
      {"fixed as in the page total", "本页小记(kg): %1.2f", {1234.565L}, "本页小记(kg): 1234.57"},
      {"hex", "%x", {255}, "FF"},
      {"hex precision", "%.4x", {255}, "00FF"},
      {"hex of negative", "%x", {-1}, "FFFFFFFF"},
      {"general two digits", "%1.2g, %1.2g", {1500.5, 2.25}, "1.5E003, 2.3"},
      {"general keeps small integers", "%1.2g", {35.0}, "35"},
      {"general one digit counts as two", "%1.1g", {6.5}, "6.5"},
      {"general default", "%g", {0.1}, "0.1"},
      {"general large", "%g", {1e20}, "1E020"},
      {"exponent default", "%e", {100.0}, "1.00000000000000E+002"},
      {"exponent precision", "%.3e", {-12345.0}, "-1.23E+004"},
      {"number", "%n", {1234567.891}, "1,234,567.89"},
      {"number no decimals", "%.0n", {-1234567.5}, "-1,234,568"},
      {"decimal precision", "%.3d", {-5}, "-005"},
      {"width and left", "%5d|%-5d|", {42, 42}, "   42|42   |"},
      {"width smaller than text", "%1d", {12345}, "12345"},
      {"record key", "%1d;%3d;%1d;%1d;%1d", {2, 25, 0, 1, 35}, "2; 25;0;1;35"},
      {"seven-digit key", "%7d", {42}, "     42"},
      {"unsigned of negative", "%u", {-2}, "4294967294"},
      {"int64", "%d", {int64_t{-9000000000}}, "-9000000000"},
      {"text precision", "%.2s", {"abcdef"}, "ab"},
      {"byte as text", "%s%s", {'x', "y"}, "xy"},
      {"text width counts bytes", "%6s|", {"\xB1\xE0"}, "    \xB1\xE0|"},
      {"indexes", "%1:s %0:s", {"a", "b"}, "b a"},
      {"index then continue", "%d %d %d %0:d %d", {1, 2, 3, 4}, "1 2 3 1 2"},
      {"star width", "%*d", {5, 42}, "   42"},
      {"star width and precision", "%-*.*f|", {8, 3, 3.14159}, "3.142   |"},
      {"percent", "100%%", {}, "100%"},
      {"upper-case type", "%D %S", {7, "s"}, "7 s"},
      {"pointer", "%p", {FormatPointer{0x1234}}, "00001234"},
      {"currency", "%m", {1234.5}, "\xA3\xA4" "1,234.50"},
      {"negative currency", "%m", {-2.0}, "\xA3\xA4-2.00"},
      {"NaN", "%f", {std::numeric_limits<double>::quiet_NaN()}, "NAN"},
      {"no placeholders", "plain", {1}, "plain"},
  };
  ExpectCases(cases, FormatArgConversion::Strict);
}

TEST(Format, VariantArgumentsAreConvertedAsThePlaceholderRequires) {
  // Real to integer rounds half to even: 2.5 gives 2 and 3.5 gives 4. The text "2.5" gives 2 by
  // the same rule. The text "1.25" formatted as %.1f gives 1.3.
  const std::vector<Case> cases = {
      {"real to integer, half to even", "%d %d", {2.5, 3.5}, "2 4"},
      {"integer to real", "%f", {3}, "3.00"},
      {"real to text", "%s", {2.5}, "2.5"},
      {"integer to text", "%s", {12}, "12"},
      {"text to integer", "%d", {"12"}, "12"},
      {"real text to integer", "%d", {"2.5"}, "2"},
      {"text to real", "%.1f", {"1.25"}, "1.3"},
      {"real star width", "%*d", {3.0, 1}, "  1"},
  };
  ExpectCases(cases, FormatArgConversion::Variant);
}

TEST(Format, MismatchesRaiseTheFormatError) {
  // The first 31 bytes of the long format are its first 31 characters. In UTF-8 each of the
  // ideographs takes three bytes, so ten of them fill 30 bytes and the eleventh would pass 31.
  const std::vector<Case> strict = {
      {"text for d", "%d", {"A"}, "Format '%d' invalid or incompatible with argument"},
      {"integer for f", "%f", {3}, "Format '%f' invalid or incompatible with argument"},
      {"real for d", "%d", {2.5}, "Format '%d' invalid or incompatible with argument"},
      {"number for s", "%s", {3}, "Format '%s' invalid or incompatible with argument"},
      {"missing argument", "%d %d", {1}, "Format '%d %d' invalid or incompatible with argument"},
      {"index past the end", "%2:d", {1, 2}, "Format '%2:d' invalid or incompatible with argument"},
      {"lone percent", "50%", {}, "Format '50%' invalid or incompatible with argument"},
      {"unknown type", "%q", {1}, "Format '%q' invalid or incompatible with argument"},
      {"width too large", "%99999999d", {1}, "Format '%99999999d' invalid or incompatible with argument"},
      {"long format is cut to 31 bytes", "0123456789012345678901234567890123456789%d", {},
       "Format '0123456789012345678901234567890' invalid or incompatible with argument"},
      {"cut on a character boundary", "一二三四五六七八九十一%d", {},
       "Format '一二三四五六七八九十' invalid or incompatible with argument"},
  };
  const std::vector<Case> variant = {
      {"text that is no number", "%d", {"abc"}, "Format '%d' invalid or incompatible with argument"},
      {"integer out of range", "%d", {1e30}, "Format '%d' invalid or incompatible with argument"},
  };
  // A format that succeeds counts as a failure. Otherwise the message must match exactly, and
  // exception types other than EConvertError leave the test.
  auto expectError = [](const Case& c, FormatArgConversion conversion) {
    try {
      const std::string text = Format(c.format, c.args, conversion);
      ADD_FAILURE() << c.name << " gave " << text;
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), c.text) << c.name;
    }
  };
  for (const auto& c : strict) expectError(c, FormatArgConversion::Strict);
  for (const auto& c : variant) expectError(c, FormatArgConversion::Variant);
}

TEST(Format, GbkFormatErrorIsShownAsUtf8) {
  // "编号%d" in GBK with a text argument.
  try {
    // The GBK-encoded format with a text argument for %d must raise the error, and the message
    // must show the format converted to UTF-8.
    Format("\xB1\xE0\xBA\xC5%d", {"x"});
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "Format '编号%d' invalid or incompatible with argument");
  }
}

}  // namespace
}  // namespace vornak
