/*
 * Tests the conversion between UTF-8 and GBK and the text comparisons built on it. Known text is
 * checked against fixed GBK bytes and must convert back unchanged. Characters GBK lacks must also
 * survive a round trip. The single byte 0x80 is checked in both directions in several positions.
 * CompareText and SameText are checked for byte order, ASCII-only case folding and symmetry.
 */
#include "persist/text/text_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vornak {
namespace {

TEST(TextCodec, GbkRoundTrip) {
  const std::string utf8 = "钢筋翻样 KZ1";
  const std::string gbk = Utf8ToGbk(utf8);
  EXPECT_EQ(gbk, "\xB8\xD6\xBD\xEE\xB7\xAD\xD1\xF9 KZ1");
  EXPECT_EQ(GbkToUtf8(gbk), utf8);
}

TEST(TextCodec, KeepsTextOutsideGbk) {
  const std::string utf8 = "\xF0\x9F\x98\x80 €";  // an emoji and the euro sign
  EXPECT_EQ(GbkToUtf8(Utf8ToGbk(utf8)), utf8);
}

// Code page 936 has the euro sign as the single byte 0x80, which GB18030
// lacks; elsewhere 0x80 is the second byte of a character.
TEST(TextCodec, Byte80IsTheEuroSignBothWays) {
  struct Case {
    std::string gbk;
    std::string utf8;
  } cases[] = {
      {"\x80", "€"},
      {"a\x80" "b", "a€b"},
      {"\xBC\xDB\x80", "价€"},
      {"\x80\x80", "€€"},
      {"\x81\x80", "亐"},
  };
  // Each case is checked in both directions, so reading and writing must agree on where 0x80
  // stands alone and where it follows a lead byte.
  for (const auto& c : cases) {
    EXPECT_EQ(GbkToUtf8(c.gbk), c.utf8) << c.utf8;
    EXPECT_EQ(Utf8ToGbk(c.utf8), c.gbk) << c.utf8;
  }
  EXPECT_EQ(GbkToUtf8("\xA2\xE3"), "€");  // GB18030's own euro reads too
  // A byte that starts no valid character decodes to the Unicode replacement character instead of
  // failing.
  EXPECT_EQ(GbkToUtf8("\xFF"), "\xEF\xBF\xBD");
}

TEST(TextCodec, EncodesTheCaptionDefault) {
  EXPECT_EQ(Utf8ToGbk("编号"), "\xB1\xE0\xBA\xC5");
}

struct OrderCase {
  const char* a;
  const char* b;
  int sign;
};

TEST(CompareText, FollowsGbkBytesWithAsciiFolded) {
  // The pairs around "_" show that folding goes to upper case. "a" compares as "A", which lies
  // below "_", while "Z" also lies below "_". Chinese text sorts above ASCII because its GBK lead
  // bytes are above 0x7F.
  const OrderCase cases[] = {
      {"1", "10", -1},   {"10", "2", -1},   {"abc", "ABC", 0},     {"a", "B", -1},
      {"_", "a", 1},     {"Z", "_", -1},    {"第二层", "第三层", -1}, {"KZ", "KZ1", -1},
      {"钢", "A", 1},    {"", "", 0},       {"ä", "Ä", 1},         {"啊", "钢", -1},
  };
  for (const auto& c : cases) {
    int r = CompareText(c.a, c.b);
    // Only the sign of the result is specified, so it is reduced to -1, 0 or 1. Swapping the
    // arguments must negate it.
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    int back = CompareText(c.b, c.a);
    EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.b << " vs " << c.a;
  }
}

TEST(CompareText, SortsNumbersAsText) {
  std::vector<std::string> v{"2", "10", "1"};
  // Digits compare as characters, not as numbers, so "10" comes before "2" because '1' < '2'.
  std::sort(v.begin(), v.end(), [](auto& x, auto& y) { return CompareText(x, y) < 0; });
  EXPECT_EQ(v, (std::vector<std::string>{"1", "10", "2"}));
}

TEST(SameText, FoldsOnlyAsciiLetters) {
  EXPECT_TRUE(SameText("Gjbh", "GJBH"));
  // Non-ASCII letters are not folded: "ä" and "Ä" differ, and a prefix is never equal to the
  // longer string.
  EXPECT_FALSE(SameText("ä", "Ä"));
  EXPECT_FALSE(SameText("ab", "abc"));
}

}  // namespace
}  // namespace vornak
