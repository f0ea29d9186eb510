/*
 * Checks the text-to-number parsers against fixed cases and against the C library. ParseExtended,
 * ParseInteger and ParseInt32 return an empty optional on text they reject, while StrToFloat,
 * StrToInt and StrToInt64 throw EConvertError with the text quoted in the message. Val returns a
 * code that is 0 on success and otherwise the 1-based position of the first bad byte. Float
 * results are compared through ExtendedToBytes, so they must match bit for bit.
 */
#include "persist/text/number_parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "persist/text/number_texts.h"

namespace vornak {
namespace {

TEST(ParseExtended, DecimalTextIsCorrectlyRoundedToTheTenBytes) {
  auto value = ParseExtended("0.1");
  ASSERT_TRUE(value.has_value());
  const ExtendedBytes expected = {0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F};
  EXPECT_EQ(ExtendedToBytes(*value), expected);
  EXPECT_NE(*value, static_cast<Extended>(0.1));  // not the rounded double
  EXPECT_EQ(ParseExtended("3.14159265358979323846"), 3.14159265358979323846L);
  EXPECT_EQ(ParseExtended("1.1"), 1.1L);
}

// Short decimals are converted without the C library; they must give the
// very bits it gives, for every length up to 18 digits and past it.
TEST(ParseExtended, ShortDecimalsGiveTheCLibrarysBits) {
  // A fixed seed makes every run draw the same 20000 texts, so a failing text can be reproduced.
  std::mt19937_64 random(20);
  for (int i = 0; i < 20000; ++i) {
    // From 1 to 20 digits, reaching past the 18-digit limit named above.
    const int length = 1 + static_cast<int>(random() % 20);
    std::string digits;
    for (int j = 0; j < length; ++j) digits += static_cast<char>('0' + random() % 10);
    const size_t point = random() % (digits.size() + 1);
    std::string text = (random() % 3 == 0 ? "-" : "") + digits.substr(0, point);
    // A point goes in whenever digits follow it, and half the time at the very end, so texts such
    // as "12.", "12" and ".34" all occur.
    if (point < digits.size() || random() % 2) text += '.' + digits.substr(point);
    const Extended expected = std::strtold(text.c_str(), nullptr);
    const auto value = ParseExtended(text);
    ASSERT_TRUE(value.has_value()) << text;
    EXPECT_EQ(ExtendedToBytes(*value), ExtendedToBytes(expected)) << text;
  }
  // EXPECT_EQ cannot tell -0 from 0, so the sign bit is checked directly.
  EXPECT_TRUE(std::signbit(*ParseExtended("-0")));
  EXPECT_TRUE(std::signbit(*ParseExtended("-0.000")));
  EXPECT_EQ(ParseExtended("+12.5"), 12.5L);
  // An 18-digit whole number must equal the compiler's own rounding of the same literal.
  EXPECT_EQ(ParseExtended("999999999999999999"), 999999999999999999.0L);
}

TEST(ParseExtended, FollowsTheStrToFloatRules) {
  struct Case {
    const char* name;
    const char* text;
    std::optional<Extended> expected;
  } cases[] = {
      {"integer", "42", 42.0L},
      {"exponent", "1E5", 1e5L},
      {"lower-case exponent with sign", "1e-2", 0.01L},
      {"leading point with sign and blanks", " -.5 ", -0.5L},
      {"trailing point", "5.", 5.0L},
      {"plus sign", "+3", 3.0L},
      {"tab and blanks", "\t2.25  ", 2.25L},
      {"underflow is zero", "1e-5000", 0.0L},
      {"comma is not a decimal point", "12,5", std::nullopt},
      {"no thousands separators", "1,000", std::nullopt},
      {"empty", "", std::nullopt},
      {"blanks only", "   ", std::nullopt},
      {"letters", "abc", std::nullopt},
      {"point alone", ".", std::nullopt},
      {"exponent without mantissa", "e5", std::nullopt},
      {"exponent without digits", "1e", std::nullopt},
      {"infinity text", "inf", std::nullopt},
      {"nan text", "nan", std::nullopt},
      {"hexadecimal", "0x10", std::nullopt},
      {"inner blank", "1 2", std::nullopt},
      {"overflow", "1e5000", std::nullopt},
  };
  // Blanks around the number are allowed and underflow gives 0, but a comma, a special word, hex,
  // an inner blank or an overflowing exponent gives an empty result.
  for (const auto& c : cases) EXPECT_EQ(ParseExtended(c.text), c.expected) << c.name;
}

TEST(ParseExtended, StrToFloatRaisesThePlatformMessage) {
  // StrToFloat accepts the same leading blank as ParseExtended and throws only where it rejects
  // the text.
  EXPECT_EQ(StrToFloat(" 2.5"), 2.5L);
  try {
    StrToFloat("12a");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'12a' is not a valid floating point value");
  }
  try {
    StrToFloat("\xB1\xE0");  // GBK text shows as UTF-8 in the message
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'编' is not a valid floating point value");
  }
}

TEST(ParseInteger, DecimalAndDollarHex) {
  struct Case {
    const char* name;
    const char* text;
    std::optional<int64_t> expected;
  } cases[] = {
      {"decimal", "42", 42},
      {"leading blanks and sign", "  -42", -42},
      {"plus", "+7", 7},
      {"dollar hex", "$FF", 255},
      {"lower-case hex", "$ff", 255},
      {"0x hex", "0x1F", 31},
      {"x hex", "x10", 16},
      {"negative hex", "-$10", -16},
      {"hex pattern", "$FFFFFFFFFFFFFFFF", -1},
      {"largest", "9223372036854775807", INT64_MAX},
      {"smallest", "-9223372036854775808", INT64_MIN},
      {"too large", "9223372036854775808", std::nullopt},
      {"too many hex digits", "$10000000000000000", std::nullopt},
      {"trailing blank", "12 ", std::nullopt},
      {"fraction", "1.5", std::nullopt},
      {"empty", "", std::nullopt},
      {"sign alone", "-", std::nullopt},
      {"dollar alone", "$", std::nullopt},
      {"bad hex digit", "$1G", std::nullopt},
  };
  // Hex may start with $, 0x or x; sixteen hex digits are taken as a 64-bit pattern, so
  // $FFFFFFFFFFFFFFFF is -1, while a decimal past INT64_MAX is refused. Unlike ParseExtended, a
  // trailing blank is refused.
  for (const auto& c : cases) EXPECT_EQ(ParseInteger(c.text), c.expected) << c.name;
}

TEST(ParseInteger, Int32KeepsThePlatformIntegerRange) {
  // The 32-bit form keeps the same rule: eight hex F's wrap to -1, and one past INT32_MAX or a
  // ninth hex digit is refused. StrToInt64 takes values outside the 32-bit range.
  EXPECT_EQ(ParseInt32("$FFFFFFFF"), -1);
  EXPECT_EQ(ParseInt32("2147483647"), INT32_MAX);
  EXPECT_EQ(ParseInt32("-2147483648"), INT32_MIN);
  EXPECT_EQ(ParseInt32("2147483648"), std::nullopt);
  EXPECT_EQ(ParseInt32("$100000000"), std::nullopt);
  EXPECT_EQ(StrToInt("$FF"), 255);
  EXPECT_EQ(StrToInt64("-9000000000"), -9000000000);
  try {
    StrToInt("1x");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'1x' is not a valid integer value");
  }
}

TEST(Val, GivesTheNumberOrThePositionOfTheOffendingByte) {
  struct Case {
    const char* name;
    const char* text;
    Extended value;
    int code;
  } cases[] = {
      {"real", "12.5", 12.5L, 0},
      {"integer", "12", 12, 0},
      {"leading blank", " 7", 7, 0},
      {"hex", "$1F", 31, 0},
      {"exponent", "-1.5E2", -150, 0},
      {"trailing letter", "12a", 0, 3},
      {"trailing blank", "12 ", 0, 3},
      {"second point", "1.2.3", 0, 4},
      {"empty", "", 0, 1},
      {"sign alone", "-", 0, 2},
      {"exponent without digits", "1E", 0, 3},
      {"bad hex", "$1G", 0, 3},
  };
  // The code points at the first byte that cannot continue the number: in "12a" the 'a' is byte 3,
  // in "1.2.3" the second point is byte 4, and "", "-" and "1E" fail at the byte just past their
  // end.
  for (const auto& c : cases) {
    const ValResult result = Val(c.text);
    EXPECT_EQ(result.code, c.code) << c.name;
    // The value is only compared when parsing succeeded.
    if (c.code == 0) {
      EXPECT_EQ(result.value, c.value) << c.name;
    }
  }
}

}  // namespace
}  // namespace vornak
