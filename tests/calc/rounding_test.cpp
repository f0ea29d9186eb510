// MakeInt and the rounding of figure parameters.
#include <gtest/gtest.h>

#include "calc/calc_rounding.h"

namespace vornak {
namespace {

TEST(MakeInt, RoundsAndCarries) {
  struct Case {
    Extended x;
    int32_t type;
    Extended threshold;
    int64_t result;
  };
  const Case cases[] = {
      {2.5, 0, 0.1, 3},      {0.3, 0, 0.1, 1},       {0, 0, 0.1, 0},      {-0.3, 0, 0.1, 0},
      {3.5, 0, 0.1, 4},      {-2.5, 0, 0.1, -2},     {1e-8, 0, 0.1, 0},   {1234.05, 1, 0.1, 1234},
      {1234.5, 1, 0.1, 1235}, {1234.2, 1, 0.1, 1235}, {0.3, 1, 0.1, 1},    {-0.3, 1, 0.1, 0},
      {17, 1, 0, 17},        {17.001, 1, 0, 18},     {17, 1, 0.1, 17},    {16.99, 1, 0.5, 17},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MakeInt(c.x, c.type, c.threshold), c.result) << static_cast<double>(c.x) << " type " << c.type;
  }
}

TEST(FigureRounding, WholeMillimetresThenTheModulus) {
  struct Case {
    Extended value;
    Extended modulus;
    int64_t result;
  };
  const Case cases[] = {
      {1234.5, 10, 1240}, {1234.4, 10, 1230}, {1235, 10, 1240}, {1234.5, 1, 1235}, {1234.4999, 1, 1234},
      {0.5, 1, 1},        {-5, 10, 0},        {2.5, 5, 5},      {12, 2.5, 12},    {44.6, 1, 45},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundToModulus(c.value, c.modulus), c.result) << static_cast<double>(c.value);
  }
}

// A code minimum rounded to the modulus never goes below itself.
TEST(FigureRounding, MinimumsRoundUpToTheModulus) {
  struct Case {
    Extended value, modulus;
    int64_t result;
  };
  const Case cases[] = {
      {144, 10, 150}, {150, 10, 150}, {150.0000000001L, 10, 150}, {140.01L, 10, 150},
      {75, 10, 80},   {375, 10, 380}, {144.2L, 1, 145},           {144, 0, 144},  {-5, 10, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundUpToModulus(c.value, c.modulus), c.result) << static_cast<double>(c.value);
  }
}

}  // namespace
}  // namespace vornak
