// Text built-ins called through the function table by name, as the runner
// calls them.
#include <gtest/gtest.h>

#include "native_call_helper.h"
#include "script/script_errors.h"

namespace vornak {
namespace {

using test::Call;
using test::CallNative;
using test::Describe;
using test::T;

// One row for ExpectResults; the label names the row in a failure message.
struct FunctionCase {
  const char* label;
  const char* name;
  std::vector<Variant> args;
  std::string expected;  // Describe() of the result
};

// This catches vornak Error itself, so a failing call records "error: " plus its message and the
// remaining rows still run.
void ExpectResults(const std::vector<FunctionCase>& cases) {
  for (const FunctionCase& c : cases) {
    std::string got;
    try {
      got = Describe(Call(c.name, c.args));
    } catch (const Error& e) {
      got = std::string("error: ") + e.what();
    }
    EXPECT_EQ(got, c.expected) << c.label;
  }
}

// Positions and lengths count GBK bytes, so '钢筋' has length 4 and its second character starts at
// byte 3. Copy treats start 0 as 1, and gives an empty text past the end or for a negative count.
// Numbers are converted to text first: 12.5 becomes "12.5". Pos of an empty text is 0. UPCASE
// returns only the first character, uppercased. AnsiCompareStr sorts lowercase before uppercase,
// and AnsiCompareText ignores case. Trim also removes tabs, CR and LF.
TEST(TextBuiltins, FunctionsCountGbkBytes) {
  ExpectResults({
      {"Copy('abcdef', 2, 3)", "Copy", {T("abcdef"), 2, 3}, "String:bcd"},
      {"Copy past the end", "Copy", {T("abcdef"), 5, 10}, "String:ef"},
      {"Copy from 0", "Copy", {T("abcdef"), 0, 2}, "String:ab"},
      {"Copy beyond", "Copy", {T("abc"), 4, 1}, "String:"},
      {"Copy negative count", "Copy", {T("abc"), 1, -1}, "String:"},
      {"Copy of a number", "Copy", {12.5, 1, 2}, "String:12"},
      {"Copy('钢筋', 3, 2)", "Copy", {T("钢筋"), 3, 2}, "String:筋"},
      {"Pos('cd', 'abcdef')", "Pos", {T("cd"), T("abcdef")}, "Integer:3"},
      {"Pos absent", "Pos", {T("x"), T("abcdef")}, "Integer:0"},
      {"Pos of ''", "Pos", {T(""), T("abc")}, "Integer:0"},
      {"Pos('筋', '钢筋')", "Pos", {T("筋"), T("钢筋")}, "Integer:3"},
      {"Length(12.5)", "Length", {12.5}, "Integer:4"},
      {"Length('钢筋')", "Length", {T("钢筋")}, "Integer:4"},
      {"Length('')", "Length", {T("")}, "Integer:0"},
      {"UPCASE('abc')", "UPCASE", {T("abc")}, "String:A"},
      {"UPCASE('')", "UPCASE", {T("")}, "String:"},
      {"upcase is case-blind by name", "upcase", {T("z")}, "String:Z"},
      {"AnsiUpperCase", "AnsiUpperCase", {T("ab钢筋c")}, "String:AB钢筋C"},
      {"AnsiLowerCase", "AnsiLowerCase", {T("AB钢筋C")}, "String:ab钢筋c"},
      {"AnsiCompareStr('a','B')", "AnsiCompareStr", {T("a"), T("B")}, "Integer:-1"},
      {"AnsiCompareStr('a','A')", "AnsiCompareStr", {T("a"), T("A")}, "Integer:-1"},
      {"AnsiCompareStr('A','a')", "AnsiCompareStr", {T("A"), T("a")}, "Integer:1"},
      {"AnsiCompareStr equal", "AnsiCompareStr", {T("abc"), T("abc")}, "Integer:0"},
      {"AnsiCompareText('a','A')", "AnsiCompareText", {T("a"), T("A")}, "Integer:0"},
      {"AnsiCompareText('b','A')", "AnsiCompareText", {T("b"), T("A")}, "Integer:1"},
      {"Trim", "Trim", {T(" \t ab c \r\n")}, "String:ab c"},
      {"TrimLeft", "TrimLeft", {T("  ab ")}, "String:ab "},
      {"TrimRight", "TrimRight", {T("  ab ")}, "String:  ab"},
      {"Trim('')", "Trim", {T("")}, "String:"},
  });
}

// A GBK trail byte can look like an ASCII letter (81 61 ends in "a").
TEST(TextBuiltins, CaseChangesLeaveDoubleByteCharactersAlone) {
  // Only the final single-byte 'a' may change; the trail byte 0x61 inside the two-byte character
  // must stay as it is.
  Variant text = Variant::Text("\x81\x61" "a");
  EXPECT_EQ(Call("AnsiUpperCase", {text}).Gbk(), "\x81\x61" "A");
  // For lowering, the trail byte 0x41 looks like 'A' but belongs to the two-byte character.
  EXPECT_EQ(Call("AnsiLowerCase", {Variant::Text("\x81\x41" "A")}).Gbk(), "\x81\x41" "a");
}

// CallNative returns the arguments after the call, so Var parameters are read from args.
TEST(TextBuiltins, ProceduresWriteTheirVarParameters) {
  // SetLength truncates, pads with zero bytes when it grows, gives an empty text for a negative
  // length, and throws EVariantError for a length near the int32 maximum.
  auto setLength = CallNative("SetLength", {T("abcdef"), 3});
  EXPECT_EQ(Describe(setLength.args[0]), "String:abc");
  auto extended = CallNative("SetLength", {T("ab"), 4});
  EXPECT_EQ(extended.args[0].Gbk(), std::string("ab\0\0", 4));  // zero-filled
  EXPECT_EQ(CallNative("SetLength", {T("ab"), -1}).args[0].Gbk(), "");
  EXPECT_THROW(CallNative("SetLength", {T("ab"), 2147483647}), EVariantError);

  // Insert writes into its second argument and also returns the new text. A position past the end
  // appends, and a negative position prepends.
  auto insert = CallNative("Insert", {T("XY"), T("abc"), 2});
  EXPECT_EQ(Describe(insert.args[1]), "String:aXYbc");
  EXPECT_EQ(Describe(insert.result), "String:aXYbc");
  EXPECT_EQ(CallNative("Insert", {T("XY"), T("abc"), 99}).args[1].Gbk(), "abcXY");
  EXPECT_EQ(CallNative("Insert", {T("XY"), T("abc"), -5}).args[1].Gbk(), "XYabc");

  // Delete with a count past the end stops at the end. Start 0 or a start past the end, such as 7
  // for a six-byte text, leaves the text unchanged.
  EXPECT_EQ(CallNative("Delete", {T("abcdef"), 2, 3}).args[0].Gbk(), "aef");
  EXPECT_EQ(CallNative("Delete", {T("abcdef"), 5, 99}).args[0].Gbk(), "abcd");
  EXPECT_EQ(CallNative("Delete", {T("abcdef"), 0, 2}).args[0].Gbk(), "abcdef");
  EXPECT_EQ(CallNative("Delete", {T("abcdef"), 7, 1}).args[0].Gbk(), "abcdef");
}

// The lookup is case-blind, but the entry keeps its canonical spelling. paramKinds lists each
// parameter in order: SetLength's text is Var and its length is Value.
TEST(TextBuiltins, EntriesCarryTheirKindsAndParameters) {
  const TFunList& list = FunList();
  const TFunListItem& setLength = list.Item(*list.IndexOfUtf8("SETLENGTH"));
  EXPECT_EQ(setLength.name, "SetLength");
  EXPECT_EQ(setLength.kind, NativeKind::Procedure);
  EXPECT_EQ(setLength.paramKinds, (std::vector<ParamKind>{ParamKind::Var, ParamKind::Value}));
  const TFunListItem& copy = list.Item(*list.IndexOfUtf8("copy"));
  EXPECT_EQ(copy.kind, NativeKind::Function);
  EXPECT_EQ(copy.paramCount, 3);
}

}  // namespace
}  // namespace vornak
