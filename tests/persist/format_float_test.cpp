/*
 * Tests FormatFloat, which renders an Extended through a picture string. Pictures use 0 and #
 * digit placeholders, a comma for thousands, a point for decimals, E+/E-/e+/e- exponents, quoted
 * literals and up to three semicolon-separated sections for positive, negative and zero. The table
 * pins rounding half away from zero on the Extended itself, so the double nearest 1.005, which
 * lies below the half, rounds down to "1". Pictures with more than 18 integer digits, and an empty
 * picture, fall back to the general form.
 */
#include "persist/text/format_float.h"

#include <gtest/gtest.h>

#include <limits>

namespace vornak {
namespace {

TEST(FormatFloat, Pictures) {
  // Integer digits beyond the placeholders are still written: ".00" with 12.5 gives "12.50". A
  // lone "#" with zero gives the empty string. The sign goes before literals: "-$5.00". "00.0E+0"
  // with 1234 chooses the exponent that fills both integer places, giving 12.3E+2. An empty
  // negative section falls back to the first section with a minus sign.
  struct Case {
    const char* name;
    const char* picture;
    Extended value;
    const char* text;
  } cases[] = {
      {"thousands and two decimals", "#,##0.00", 1234567.891L, "1,234,567.89"},
      {"thousands negative", "#,##0.00", -1234.5L, "-1,234.50"},
      {"thousands integer", "#,##0", 1234567, "1,234,567"},
      {"thousands below a thousand", "#,##0", 999, "999"},
      {"thousands at a thousand", "#,##0", 1000, "1,000"},
      {"optional decimals", "0.##", 2.5L, "2.5"},
      {"optional decimals of zero", "0.##", 0, "0"},
      {"optional decimals whole", "0.##", 2, "2"},
      {"optional decimals round", "0.##", -2.456L, "-2.46"},
      {"half away from zero on the Extended", "0.##", 1.005L, "1.01"},
      {"the double 1.005 is below the half", "0.##", 1.005, "1"},
      {"negative rounding to zero has no sign", "0.##", -0.001L, "0"},
      {"five optional decimals", "0.#####", 1.0L / 3, "0.33333"},
      {"four optional decimals", "0.####", 1234.56789L, "1234.5679"},
      {"integer half up", "0", 2.5L, "3"},
      {"integer half", "0", 0.5L, "1"},
      {"integer negative small", "0", -0.4L, "0"},
      {"leading zeros", "000", 7, "007"},
      {"hash of zero is empty", "#", 0, ""},
      {"no integer zero", "#.##", 0.5L, ".5"},
      {"digits beyond placeholders", ".00", 12.5L, "12.50"},
      {"scientific", "0.00E+00", 1234.5L, "1.23E+03"},
      {"scientific small", "0.00E+00", 0.000123L, "1.23E-04"},
      {"scientific zero", "0.00E+00", 0, "0.00E+00"},
      {"scientific minus form", "0.0e-0", 1234.5L, "1.2e3"},
      {"two integer places", "00.0E+0", 1234, "12.3E+2"},
      {"quoted literals", "'Len:' 0.0 'mm'", 12.34L, "Len: 12.3 mm"},
      {"double quotes", "\"x\"0", 5, "x5"},
      {"literal before digits", "$#,##0.00", -5, "-$5.00"},
      {"sections positive", "0.00;(0.00);'zero'", 5, "5.00"},
      {"sections negative", "0.00;(0.00);'zero'", -5, "(5.00)"},
      {"sections zero", "0.00;(0.00);'zero'", 0, "zero"},
      {"empty negative section", "0.0;;z", -1.5L, "-1.5"},
      {"semicolon in quotes", "'a;b'0", 1, "a;b1"},
      {"eighteen integer digits", "0.00", 123456789012345678.0L, "123456789012345678.00"},
      {"more than eighteen integer digits", "#,##0.00", 1e20L, "1E20"},
      {"eighteen decimals", "0.000000000000000000", 0.1L, "0.100000000000000000"},
      {"empty picture", "", 1.5L, "1.5"},
      {"NaN", "0.##", std::numeric_limits<Extended>::quiet_NaN(), "NAN"},
      {"infinity", "0.##", -std::numeric_limits<Extended>::infinity(), "-INF"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.picture, c.value), c.text) << c.name;
}

}  // namespace
}  // namespace vornak
