// Pile codes: how each form splits into section, segment lengths, variant
// and flag, and the codes that must be refused.
#include <gtest/gtest.h>

#include "calc/pile_code.h"

namespace vornak::test {
namespace {

TEST(PileCode, DecodesEachForm) {
  const struct {
    const char* code;
    PileCode expected;
  } cases[] = {
      {"ZH-35-11B", {"ZH-35", 0, 35, 0, 0, 11, 1, false}},
      {" zh - 35 - 11B ", {"ZH-35", 0, 35, 0, 0, 11, 1, false}},  // prefix case and blanks
      {"AZH-40-9A", {"AZH-40", 0, 40, 0, 0, 9, 0, false}},
      {"ZH-50-27CG", {"ZH-50", 0, 50, 0, 0, 27, 2, true}},        // G ends the code
      {"ZH-35-11G", {"ZH-35", 0, 35, 0, 0, 11, 0, true}},
      {"JZHa-240-98A", {"JZHa-240", 2, 40, 9, 0, 8, 0, false}},
      {"jzha-240-198A", {"JZHa-240", 2, 40, 19, 0, 8, 0, false}},  // a leading 1 opens two digits
      {"JZHa-240-918A", {"JZHa-240", 2, 40, 9, 0, 18, 0, false}},
      {"JZHa-240-1918C", {"JZHa-240", 2, 40, 19, 0, 18, 2, false}},
      {"JZHa-340-1098A", {"JZHa-340", 3, 40, 10, 9, 8, 0, false}},
      {"JZHb-335-987B", {"JZHb-335", 3, 35, 9, 8, 7, 1, false}},
      {"JZHb-335-1110B", {"JZHb-335", 3, 35, 11, 1, 0, 1, false}},  // lower 0 m
      {"JZHb-335-9110A", {"JZHb-335", 3, 35, 9, 11, 0, 0, false}},
      {"JZHb-335-9812A", {"JZHb-335", 3, 35, 9, 8, 12, 0, false}},
      {"JAZHb-335-12111A", {"JAZHb-335", 3, 35, 12, 11, 1, 0, false}},
      {"JAZHb-335-12915A", {"JAZHb-335", 3, 35, 12, 9, 15, 0, false}},
      {"JAZHa-350-91213B", {"JAZHa-350", 3, 50, 9, 12, 13, 1, false}},
      {"JAZHa-350-151616B", {"JAZHa-350", 3, 50, 15, 16, 16, 1, false}},
  };
  for (const auto& c : cases) {
    std::optional<PileCode> code = Decode(c.code);
    ASSERT_TRUE(code) << c.code;
    const PileCode& e = c.expected;
    EXPECT_EQ(code->key, e.key) << c.code;
    EXPECT_EQ(code->segments, e.segments) << c.code;
    EXPECT_EQ(code->section, e.section) << c.code;
    EXPECT_EQ((std::array{code->upper, code->middle, code->lower}), (std::array{e.upper, e.middle, e.lower}))
        << c.code;
    EXPECT_EQ(code->variant, e.variant) << c.code;
    EXPECT_EQ(code->flag, e.flag) << c.code;
  }
}

TEST(PileCode, RefusesCodesOutsideTheGrammar) {
  for (const char* code : {
           "", "ZH35-11B", "ZH-35", "ZH-35-11",  // a missing "-", no letter
           "XX-1-1A",                              // unknown prefix: no length either
           "ZH-35-0A", "JZHb-335-000A",            // no segment longer than 0
           "ZH-350-11B", "ZH--11B", "ZH-3a-11B",   // sections of 1-2 digits only
           "ZH-35-100B", "ZH-35-$1B",              // lengths 1-99, digits only
           "JZHa-240-2818A", "JZHa-240-928A",      // a two-digit length starts with 1
           "JZHb-335-9291A",                        // lower "91"
           "JZHa-440-111A", "JZHa-140-11A",        // 2 or 3 segments
           "JZHa-240-1A", "JZHa-240-12345A", "JZHa-340-1234567A", "JZHa-3-111A",
           "ZH-35-11X", "ZH-35-11b", "ZH-35-1-1B", "ZH-35-11B2", "ZH-35-1 1B",
       }) {
    EXPECT_FALSE(Decode(code)) << code;
  }
}

}  // namespace
}  // namespace vornak::test
