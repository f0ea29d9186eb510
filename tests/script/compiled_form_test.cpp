// The compiled form: exact bytes, round trip and broken input.
#include "script/compiled_form.h"

#include <gtest/gtest.h>

#include "script/script_errors.h"

namespace vornak {
namespace {

// Four constants of different kinds, one label and two 12-byte instructions make 4+5+9+4+2+8+4+24
// = 60 bytes. Both directions are checked: writing must give exactly these bytes, and reading them
// must give an equal form.
TEST(CompiledForm, WritesTheLayoutByteForByte) {
  CompiledForm form;
  form.constants = {int32_t{-2}, 1.5, std::string("AB"), true};
  form.labels = {1};
  form.instructions = {{0, 0, opJump}, {0, 0, opHalt}};
  const std::string expected(
      "\x04\x00\x00\x00"                                          // 4 constants
      "\x01\xFE\xFF\xFF\xFF"                                      // integer -2
      "\x02\x00\x00\x00\x00\x00\x00\xF8\x3F"                      // real 1.5
      "\x03\x02" "AB"                                             // string
      "\x04\x01"                                                  // boolean
      "\x01\x00\x00\x00" "\x01\x00\x00\x00"                       // labels
      "\x02\x00\x00\x00"                                          // 2 instructions
      "\x00\x00\x00\x00\x00\x00\x00\x00\x13\x00\x00\x00"          // opJump L0
      "\x00\x00\x00\x00\x00\x00\x00\x00\x1A\x00\x00\x00",         // opHalt
      4 + 5 + 9 + 4 + 2 + 8 + 4 + 24);
  EXPECT_EQ(WriteCompiledForm(form), expected);
  EXPECT_EQ(ReadCompiledForm(expected), form);
}

// Every strict prefix of a valid encoding, including the empty one, must throw ECompilerError, so
// each field read checks the bytes left.
TEST(CompiledForm, RejectsBrokenBytes) {
  const std::string good = WriteCompiledForm({{int32_t{7}, std::string("x")}, {0}, {{1, 2, 3}}});
  for (size_t cut = 0; cut < good.size(); ++cut)
    EXPECT_THROW(ReadCompiledForm(good.substr(0, cut)), ECompilerError) << cut;
  // Byte 4 follows the 4-byte constant count, so it is the first constant's kind tag; 9 is not a
  // known tag and gives the specific message.
  std::string badTag = good;
  badTag[4] = 9;
  try {
    ReadCompiledForm(badTag);
    FAIL();
  } catch (const ECompilerError& e) {
    EXPECT_STREQ(e.what(), "读方法错");
  }
  // A constant count of 0x7FFFFFFF with no data behind it must also throw.
  EXPECT_THROW(ReadCompiledForm(std::string("\xFF\xFF\xFF\x7F", 4)), ECompilerError);
}

// A string constant's length is written in one byte, so 256 bytes is refused when writing.
TEST(CompiledForm, RefusesAStringConstantOver255Bytes) {
  CompiledForm form;
  form.constants = {std::string(256, 'a')};
  EXPECT_THROW(WriteCompiledForm(form), ECompilerError);
}

}  // namespace
}  // namespace vornak
