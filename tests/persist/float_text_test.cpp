/*
 * Tests the text conversions of Extended values: FloatToStr's general 15-digit form, FloatToStrF's
 * four formats driven by precision and digits, StrFloat's fixed-width forms, and ToDecimalDigits,
 * which yields rounded significant digits with a decimal exponent and a sign. Most tests are
 * tables that pair a value with its expected text and pass the case name into the failure message.
 * The whole-number test checks ToDecimalDigits against the C library's %.17Le output for random
 * values, then checks a few general-format results built from the same digits.
 */
#include "persist/text/float_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "persist/text/decimal_digits.h"

namespace vornak {
namespace {

// Non-finite inputs, used to check that they print as NAN, INF and -INF in every format.
constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended kInf = std::numeric_limits<Extended>::infinity();

// One table row: name labels a failing expectation, value is converted and text is the exact
// result expected.
struct Case {
  const char* name;
  Extended value;
  const char* text;
};

TEST(FloatToStr, GeneralFormatWith15Digits) {
  // Negative zero prints as "0". Fifteen integer digits stay fixed, but 1E15 needs sixteen and
  // switches to scientific. 999999999999999.9 rounds at 15 digits to 1000000000000000, which has
  // sixteen digits, so it also prints as 1E15. On the small side, 1E-4 stays fixed while 1E-5 goes
  // scientific.
  const Case cases[] = {
      {"zero", 0, "0"},
      {"negative zero", -0.0L, "0"},
      {"one tenth", 0.1L, "0.1"},
      {"one tenth as double", 0.1, "0.1"},
      {"double sum", 0.1 + 0.2, "0.3"},
      {"one third", 1.0L / 3, "0.333333333333333"},
      {"two thirds rounds up", 2.0L / 3, "0.666666666666667"},
      {"negative", -2.5L, "-2.5"},
      {"whole", 100, "100"},
      {"15 integer digits stay fixed", 123456789012345.0L, "123456789012345"},
      {"1E15 is scientific", 1e15L, "1E15"},
      {"rounding carries into the exponent", 999999999999999.9L, "1E15"},
      {"1E20", 1e20L, "1E20"},
      {"18 digits", 123456789012345678.0L, "1.23456789012346E17"},
      {"1E-4 stays fixed", 0.0001L, "0.0001"},
      {"1E-5", 1e-5L, "1E-5"},
      {"1.5E-7", 1.5e-7L, "1.5E-7"},
      {"negative exponent and sign", -2.5e-10L, "-2.5E-10"},
      {"1.005 as double", 1.005, "1.005"},
      {"NaN", kNaN, "NAN"},
      {"infinity", kInf, "INF"},
      {"negative infinity", -kInf, "-INF"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text) << c.name;
}

TEST(FloatToStrF, TheFourFormats) {
  // precision counts significant digits. digits counts decimals for Fixed and Number and the
  // minimum exponent digits for Exponent and General: 100 with digits 3 gives "E+002", and 123 in
  // General at precision 2 gives "1.2E002". Precision 1 gives the same results as 2 here, so 10
  // stays "10" and 6.5 stays "6.5". Fixed at 1E20 falls back to the general form "1E20".
  struct FCase {
    const char* name;
    Extended value;
    FloatFormat format;
    int precision;
    int digits;
    const char* text;
  } cases[] = {
      {"exponent default", 100, FloatFormat::Exponent, 15, 3, "1.00000000000000E+002"},
      {"exponent zero", 0, FloatFormat::Exponent, 15, 3, "0.00000000000000E+000"},
      {"exponent negative", -0.00123L, FloatFormat::Exponent, 4, 2, "-1.230E-03"},
      {"exponent rounds half up", 2.5L, FloatFormat::Exponent, 2, 0, "2.5E+0"},
      {"general precision 2", 6.5L, FloatFormat::General, 2, 3, "6.5"},
      {"general two digits", 36, FloatFormat::General, 2, 3, "36"},
      {"general too many integer digits", 123, FloatFormat::General, 2, 3, "1.2E002"},
      {"general small", 0.00001234L, FloatFormat::General, 2, 3, "1.2E-005"},
      {"general precision below 2", 6.5L, FloatFormat::General, 1, 3, "6.5"},
      {"general precision 1 keeps 10", 10, FloatFormat::General, 1, 0, "10"},
      {"fixed half up", 2.25L, FloatFormat::Fixed, 18, 1, "2.3"},
      {"fixed no decimals", 0.5L, FloatFormat::Fixed, 18, 0, "1"},
      {"fixed pads", 3, FloatFormat::Fixed, 18, 2, "3.00"},
      {"fixed small", 0.004L, FloatFormat::Fixed, 18, 2, "0.00"},
      {"fixed no negative zero", -0.001L, FloatFormat::Fixed, 18, 2, "0.00"},
      {"fixed small fraction", 0.05L, FloatFormat::Fixed, 18, 3, "0.050"},
      {"fixed huge falls back", 1e20L, FloatFormat::Fixed, 18, 2, "1E20"},
      {"number", 1234567.891L, FloatFormat::Number, 18, 2, "1,234,567.89"},
      {"number negative", -1234.5L, FloatFormat::Number, 18, 2, "-1,234.50"},
      {"number carry", 999.999L, FloatFormat::Number, 18, 2, "1,000.00"},
      {"number small", 123, FloatFormat::Number, 18, 0, "123"},
      {"fixed NaN", kNaN, FloatFormat::Fixed, 18, 2, "NAN"},
  };
  // Each case is reported by name, so one failing row does not hide the others.
  for (const auto& c : cases) EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), c.text) << c.name;
}

// With no width or decimals, StrFloat writes scientific form with a space in place of a plus sign
// and a four-digit exponent. Width 12 gives " 1.235E+0004": one space, five mantissa characters
// and six exponent characters. With decimals it writes fixed form right-aligned to the width, so
// 2.5 with width 8 and 2 decimals becomes four spaces and "2.50". -2.5 with 0 decimals rounds away
// from zero to -3.
TEST(StrFloat, ScientificByDefaultFixedWithDecimals) {
  EXPECT_EQ(StrFloat(1), " 1.00000000000000E+0000");
  EXPECT_EQ(StrFloat(-0.1L), "-1.00000000000000E-0001");
  EXPECT_EQ(StrFloat(12345.678L, 12), " 1.235E+0004");
  EXPECT_EQ(StrFloat(2.5L, 8, 2), "    2.50");
  EXPECT_EQ(StrFloat(-2.5L, 0, 0), "-3");
}

// The decimal point sits before the first digit, so value = 0.digits × 10^exponent. For example,
// 0.125 at 2 digits rounds half up to "13" with exponent 0, which is 0.13. -99.96 limited to 1
// decimal rounds to 100.0 and is stored as "1" with exponent 3, which is 0.1×10^3. 0.5 at 0
// decimals becomes "1" with exponent 1, while 0.4 rounds to zero.
TEST(DecimalDigits, RoundsHalfAwayFromZeroOnEighteenDigits) {
  DecimalDigits d = ToDecimalDigits(0.125L, 2);
  EXPECT_EQ(d.digits, "13");
  EXPECT_EQ(d.exponent, 0);
  d = ToDecimalDigits(-99.96L, 18, 1);
  EXPECT_EQ(d.digits, "1");
  EXPECT_EQ(d.exponent, 3);
  EXPECT_TRUE(d.negative);
  d = ToDecimalDigits(0.4L, 18, 0);
  EXPECT_TRUE(d.IsZero());
  d = ToDecimalDigits(0.5L, 18, 0);
  EXPECT_EQ(d.digits, "1");
  EXPECT_EQ(d.exponent, 1);
  // The double nearest 0.3 has 18 digits 0.299999999999999989: no artefact
  // survives at 15 digits, and the 18th is what an Extended shows.
  EXPECT_EQ(ToDecimalDigits(0.3, 18).digits, "299999999999999989");
}

// Whole numbers below 10^18 are written without the C library: the same
// digits as its 18-digit conversion, at every precision.
TEST(DecimalDigits, WholeNumbersAsTheCLibraryWritesThem) {
  // A fixed seed keeps the 20000 values the same on every run.
  std::mt19937_64 random(18);
  for (int i = 0; i < 20000; ++i) {
    // The digit count runs from 1 to 18.
    const int length = 1 + static_cast<int>(random() % 18);
    Extended value = static_cast<Extended>(random() % 1'000'000'000'000'000'000ULL);
    // Dividing by ten 18 - length times truncates the value to at most length digits. For example,
    // length 5 takes thirteen divisions.
    for (int j = length; j < 18; ++j) value = std::trunc(value / 10);
    if (random() % 2) value = -value;
    // Zero has no significant digit to compare, so it is skipped.
    if (value == 0) continue;
    char text[64];
    // %.17Le writes 18 significant digits as "d.dddddddddddddddddde±XX".
    std::snprintf(text, sizeof text, "%.17Le", std::fabs(value));
    // Keeps the first digit and the 17 after the point, skipping text[1], the point. Trailing
    // zeros are then stripped because ToDecimalDigits drops them: 1200 becomes "12".
    std::string expected = std::string(1, text[0]) + std::string(text + 2, 17);
    while (expected.back() == '0') expected.pop_back();
    const DecimalDigits d = ToDecimalDigits(value, 18);
    EXPECT_EQ(d.digits, expected) << text;
    // The exponent starts at text[20], just after the 'e'. One is added because the point sits
    // before the first digit, so 1234 = 1.234e3 has exponent 4.
    EXPECT_EQ(d.exponent, std::atoi(text + 20) + 1) << text;
    EXPECT_EQ(d.negative, value < 0);
  }
  const struct {
    Extended value;
    int precision;
    const char* text;
  } cases[] = {{1234, 15, "1234"}, {-1200, 15, "-1200"}, {999999999999999999.0L, 15, "1E18"},
               {123456789012345678.0L, 15, "1.23456789012346E17"}, {1e17L, 18, "100000000000000000"}, {5, 2, "5"}, {-0.0L, 15, "0"}};
  // At precision 15, 999999999999999999 rounds up to 1E18. 1E17 at precision 18 fits in 18 digits
  // and stays fixed.
  for (const auto& c : cases) EXPECT_EQ(FloatToStrF(c.value, FloatFormat::General, c.precision, 0), c.text) << c.text;
}

}  // namespace
}  // namespace vornak
