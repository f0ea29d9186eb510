/*
 * Checks the mapping between 32-bit integers and seven-character keys whose string order follows
 * numeric order. It also checks a reader that takes either a key or a plain integer, testing round
 * trips, sorting and rejected texts case by case.
 */
#include "drawing/sortable_key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vornak {
namespace {

TEST(SortableKey, KeysAndBack) {
  const struct {
    int32_t n;
    const char* key;
  } cases[] = {
      {42, "0000042"}, {-42, "0/99958"}, {0, "0000000"},   {-1, "0/99999"},
      {-90000, "0/10000"}, {-99999, "00000/1"}, {9999999, "9999999"},
      {100, "0000100"}, {-100, "0/99900"},
  };
  // A negative n becomes zeros, a slash and 100000 + n, seven characters in all; for example, -42
  // gives 99958, written "0/99958". Since '/' sorts below '0' in ASCII, negative keys sort first.
  for (const auto& c : cases) {
    EXPECT_EQ(IntToSortableKey(c.n), c.key) << c.n;
    EXPECT_EQ(SortableKeyToInt(c.key), c.n) << c.key;
  }
}

TEST(SortableKey, KeysSortLikeTheNumbers) {
  std::vector<int32_t> numbers = {5, -3, 0, 120, -90000, 7, -100, 99999, -1};
  std::vector<std::string> keys;
  for (int32_t n : numbers) keys.push_back(IntToSortableKey(n));
  std::sort(numbers.begin(), numbers.end());
  std::sort(keys.begin(), keys.end());
  for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(SortableKeyToInt(keys[i]), numbers[i]);
}

// Plain integers, even negative ones, are no keys: "-1" is not the key of
// -99999.
TEST(SortableKey, TextThatIsNoKey) {
  // "0/09999" fails because the digits after the slash may not start with 0, and "00000012" fails
  // because it has eight characters.
  for (const char* text : {"", "abc", "12x", "0/-1", "-1", "-99999", "12", "/99999", "0/09999",
                           "00000012", "0000/12x", " 0000012"}) {
    EXPECT_FALSE(SortableKeyToInt(text).has_value()) << text;
  }
}

TEST(SortableKey, KeyOrPlainInteger) {
  const struct {
    const char* text;
    int32_t n;
  } cases[] = {{"-1", -1},       {"-99999", -99999}, {"0/99999", -1}, {"00000/1", -99999},
               {"12", 12},       {"0000012", 12},     {" -3 ", -3},    {" 0/99998 ", -2},
               {"12345678", 12345678}};
  for (const auto& c : cases) EXPECT_EQ(KeyOrIntegerToInt(c.text), c.n) << c.text;
  for (const char* text : {"", "abc", "0/-1", "1 2"}) {
    EXPECT_FALSE(KeyOrIntegerToInt(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace vornak
