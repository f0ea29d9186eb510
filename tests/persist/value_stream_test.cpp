/*
 * These tests round-trip values through ValueWriter and ValueReader and compare the exact bytes
 * written for integers, strings and extended floats. Integers are checked at the edges of the 8-,
 * 16- and 32-bit ranges, and each is read back to the end of its bytes. A nested value is then cut
 * at every length to show that a short stream always throws Error. A long run of one repeated byte
 * must be refused as nesting too deep.
 */
#include "persist/stream/value_stream.h"

#include <gtest/gtest.h>

#include "persist/text/errors.h"

namespace vornak {
namespace {

// Runs write against a fresh writer over an empty string and returns what it wrote.
std::string Encode(void (*write)(ValueWriter&)) {
  std::string out;
  ValueWriter w(out);
  write(w);
  return out;
}

TEST(ValueStream, IntegersUseTheSmallestType) {
  // Each value sits just inside or just outside the int8 and int16 ranges: 127 and -128 fit in 8
  // bits, 200 and -129 need 16, and ±40000 need 32.
  struct Case {
    int32_t value;
    std::string bytes;
  } cases[] = {
      {0, std::string("\x02\x00", 2)},          {127, "\x02\x7F"},
      {-128, "\x02\x80"},                       {200, std::string("\x03\xC8\x00", 3)},
      {-129, "\x03\x7F\xFF"},                   {40000, std::string("\x04\x40\x9C\x00\x00", 5)},
      {-40000, "\x04\xC0\x63\xFF\xFF"},
  };
  for (const auto& c : cases) {
    std::string out;
    ValueWriter(out).WriteInteger(c.value);
    EXPECT_EQ(out, c.bytes) << c.value;
    ValueReader r(out);
    EXPECT_EQ(r.ReadInteger(), c.value);
    // AtEnd confirms that the reader consumed exactly the bytes written.
    EXPECT_TRUE(r.AtEnd());
  }
}

TEST(ValueStream, CaptionSnapshotBytes) {
  std::string out = Encode([](ValueWriter& w) {
    w.WriteString("编号");
    w.WriteString("");
  });
  EXPECT_EQ(out, std::string("\x06\x04\xB1\xE0\xBA\xC5\x06\x00", 8));
  ValueReader r(out);
  EXPECT_EQ(r.ReadString(), "编号");
  EXPECT_EQ(r.ReadString(), "");
}

TEST(ValueStream, LongStringsUseFourByteLength) {
  std::string text(300, 'x');
  std::string out;
  ValueWriter(out).WriteString(text);
  EXPECT_EQ(out.substr(0, 5), std::string("\x0C\x2C\x01\x00\x00", 5));
  EXPECT_EQ(ValueReader(out).ReadString(), text);
}

TEST(ValueStream, ExtendedIsBitExact) {
  std::string out;
  ValueWriter(out).WriteExtended(0.1L);
  EXPECT_EQ(out, "\x05\xCD\xCC\xCC\xCC\xCC\xCC\xCC\xCC\xFB\x3F");
  EXPECT_EQ(ValueReader(out).ReadExtended(), 0.1L);
}

TEST(ValueStream, TruncatedValuesFailAtEveryCut) {
  std::string out = Encode([](ValueWriter& w) {
    w.WriteListBegin();
    w.WriteString(std::string(300, 'y'));
    w.WriteExtended(2.5L);
    w.WriteIdent("vaPersistent");
    w.WriteListBegin();
    w.WriteSignature();
    w.WriteShortStr("TFoo");
    w.WriteListEnd();
    w.WriteBinary("abc");
    w.WriteListEnd();
  });
  ValueReader whole(out);
  whole.SkipValue();
  EXPECT_TRUE(whole.AtEnd());
  // Every prefix shorter than the whole, from empty to one byte short, must throw. No partial
  // list, string, float or binary may read as complete.
  for (size_t cut = 0; cut < out.size(); ++cut) {
    ValueReader r(std::string_view(out).substr(0, cut));
    EXPECT_THROW(r.SkipValue(), Error) << cut;
  }
}

TEST(ValueStream, DeepNestingIsRefused) {
  std::string out(100000, '\x01');
  ValueReader r(out);
  EXPECT_THROW(r.SkipValue(), EReadError);
}

}  // namespace
}  // namespace vornak
