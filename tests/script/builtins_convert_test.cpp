// Conversion and formatting built-ins called through the function table.
#include <gtest/gtest.h>

#include "native_call_helper.h"
#include "script/script_errors.h"

namespace vornak {
namespace {

using test::Call;
using test::CallNative;
using test::Describe;
using test::Outcome;
using test::OpenArray;
using test::T;

TEST(ConvertBuiltins, NumbersToTextAndBack) {
  const struct {
    const char* label;
    const char* name;
    std::vector<Variant> args;
    std::string expected;
  } cases[] = {
      {"IntToHex(255, 4)", "IntToHex", {255, 4}, "String:00FF"},
      {"IntToHex(-1, 1)", "IntToHex", {-1, 1}, "String:FFFFFFFF"},
      {"IntToHex('26', 0)", "IntToHex", {T("26"), 0}, "String:1A"},
      {"IntToStr(2.5) rounds to even", "IntToStr", {2.5}, "String:2"},
      {"IntToStr(-7)", "IntToStr", {-7}, "String:-7"},
      {"FloatToStr(0.1)", "FloatToStr", {0.1}, "String:0.1"},
      {"FloatToStr(1e20)", "FloatToStr", {1e20}, "String:1E20"},
      {"FloatToStr(3)", "FloatToStr", {3}, "String:3"},
      {"FloatToStr(1/3)", "FloatToStr", {1.0 / 3}, "String:0.333333333333333"},
      {"FormatFloat('0.00', 3.14159)", "FormatFloat", {T("0.00"), 3.14159}, "String:3.14"},
      {"FormatFloat('#,##0.0', 1234.56)", "FormatFloat", {T("#,##0.0"), 1234.56}, "String:1,234.6"},
      {"FormatFloat('0', 2.5)", "FormatFloat", {T("0"), 2.5}, "String:3"},
      {"StrToInt('42')", "StrToInt", {T("42")}, "Integer:42"},
      {"StrToInt('$1F')", "StrToInt", {T("$1F")}, "Integer:31"},
      {"StrToInt('4.5')", "StrToInt", {T("4.5")}, "error: '4.5' is not a valid integer value"},
      {"StrToInt('钢')", "StrToInt", {T("钢")}, "error: '钢' is not a valid integer value"},
      {"StrToFloat('2.5')", "StrToFloat", {T(" 2.5 ")}, "Double:2.5"},
      {"StrToFloat('abc')", "StrToFloat", {T("abc")}, "error: 'abc' is not a valid floating point value"},
      {"StrToFloat('1e400')", "StrToFloat", {T("1e400")}, "error: '1e400' is not a valid floating point value"},
  };
  for (const auto& c : cases) EXPECT_EQ(Outcome(c.name, c.args), c.expected) << c.label;
}

TEST(ConvertBuiltins, FormatFillsPlaceholdersFromTheOpenArray) {
  const struct {
    const char* format;
    std::vector<Variant> args;
    std::string expected;
  } cases[] = {
      {"%d-%s", {3, T("A")}, "String:3-A"},
      {"%.2f", {2.5}, "String:2.50"},
      {"%d", {2.5}, "String:2"},
      {"%s", {12.5}, "String:12.5"},
      {"%s", {true}, "String:True"},
      {"%x", {255}, "String:FF"},
      {"%5.1f|%-4s|", {3.14159, T("ab")}, "String:  3.1|ab  |"},
      {"%s根%s", {T("4"), T("B25")}, "String:4根B25"},
      {"%d", {}, "error: Format '%d' invalid or incompatible with argument"},
      {"%d", {T("x")}, "error: Format '%d' invalid or incompatible with argument"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Outcome("Format", {T(c.format), OpenArray(c.args)}), c.expected) << c.format;
}

TEST(ConvertBuiltins, FormatRefusesMoreArgumentsThanItTakes) {
  std::vector<Variant> fifty(50, Variant(1));
  EXPECT_EQ(Call("Format", {T("%d"), OpenArray(fifty)}).ToUtf8(), "1");
  std::vector<Variant> fiftyOne(51, Variant(1));
  EXPECT_EQ(Outcome("Format", {T("%d"), OpenArray(fiftyOne)}),
            "error: Too many arguments for format '%d'");
}

TEST(ConvertBuiltins, StrAndValWriteTheirVarParameters) {
  EXPECT_EQ(CallNative("Str", {1.25, Variant()}).args[1].ToUtf8(), " 1.25000000000000E+0000");
  EXPECT_EQ(CallNative("Str", {-2, Variant()}).args[1].ToUtf8(), "-2.00000000000000E+0000");

  const struct {
    const char* text;
    std::string value;
    int code;
  } cases[] = {
      {"12.5", "Double:12.5", 0}, {"12", "Integer:12", 0}, {"1e3", "Integer:1000", 0},
      {" -7", "Integer:-7", 0},   {"12a", "", 3},          {"", "", 1},
      {"1e10", "Double:10000000000", 0},
  };
  for (const auto& c : cases) {
    auto outcome = CallNative("Val", {T(c.text), Variant(), Variant()});
    EXPECT_EQ(Describe(outcome.args[2]), "Integer:" + std::to_string(c.code)) << c.text;
    if (!c.value.empty()) {
      EXPECT_EQ(Describe(outcome.args[1]), c.value) << c.text;
    }
  }
}

}  // namespace
}  // namespace vornak
