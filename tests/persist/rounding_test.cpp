/*
 * Checks the rounding and integer-text helpers. Round sends exact halves to the even neighbour and
 * Trunc cuts toward zero. Both throw EInvalidOp for NaN, infinity and values outside int64.
 * IntToHex pads to the requested width, and IntToStr handles the int64 limit.
 */
#include "persist/text/rounding.h"

#include <gtest/gtest.h>

#include <limits>

#include "persist/text/integer_text.h"

namespace vornak {
namespace {

TEST(Round, HalvesGoToTheEvenNeighbour) {
  struct Case {
    const char* name;
    Extended value;
    int64_t rounded;
  } cases[] = {
      {"2.5", 2.5L, 2},        {"3.5", 3.5L, 4},          {"-2.5", -2.5L, -2},
      {"-3.5", -3.5L, -4},     {"0.5", 0.5L, 0},          {"1.5", 1.5L, 2},
      {"below half", 2.4999L, 2}, {"above half", -2.6L, -3}, {"zero", 0, 0},
      {"large half", 4503599627370497.5L, 4503599627370498},
      {"smallest int64", -9223372036854775808.0L, INT64_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(Round(c.value), c.rounded) << c.name;
}

TEST(Trunc, CutsTowardZero) {
  EXPECT_EQ(Trunc(-2.7L), -2);
  EXPECT_EQ(Trunc(2.7L), 2);
  EXPECT_EQ(Trunc(-0.5L), 0);
}

TEST(Round, OutOfRangeIsAnInvalidOperation) {
  for (Extended value : {1e19L, -1e19L, std::numeric_limits<Extended>::quiet_NaN(),
                         std::numeric_limits<Extended>::infinity()}) {
    EXPECT_THROW(Round(value), EInvalidOp) << value;
    EXPECT_THROW(Trunc(value), EInvalidOp) << value;
  }
  // Halves next to the int64 limit: the even neighbour, or beyond the range.
  EXPECT_EQ(Round(9223372036854775806.5L), 9223372036854775806);
  // The even neighbour here is 2^63, one past INT64_MAX, so rounding throws instead of wrapping.
  EXPECT_THROW(Round(9223372036854775807.5L), EInvalidOp);
}

TEST(IntegerText, IntToHexAndIntToStr) {
  struct Case {
    const char* name;
    int64_t value;
    int digits;
    const char* text;
  } cases[] = {
      {"padded", 255, 4, "00FF"},       {"no padding needed", 255, 1, "FF"},
      {"zero", 0, 0, "0"},              {"minus one is 32-bit", -1, 1, "FFFFFFFF"},
      {"64-bit negative", -(int64_t{1} << 40), 0, "FFFFFF0000000000"},
      {"digits capped", 1, 1000, "00000000000000000000000000000001"},
  };
  // -1 prints as 8 hex digits and -2^40 as 16, and padding stops at 32 digits even when 1000 are
  // requested.
  for (const auto& c : cases) EXPECT_EQ(IntToHex(c.value, c.digits), c.text) << c.name;
  EXPECT_EQ(IntToStr(-5), "-5");
  // INT64_MIN has no positive counterpart, so this case checks sign handling at the limit.
  EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
}

}  // namespace
}  // namespace vornak
