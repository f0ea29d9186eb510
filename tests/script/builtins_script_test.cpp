// The built-ins as scripts call them: compiled, run, and the value read
// back from the host's "Result".  Covers the argument kinds (Var, open
// array), the resource constant pi and the value rules end to end.
#include <gtest/gtest.h>

#include "native_call_helper.h"
#include "script/dyna_vars.h"
#include "script/hal_comp.h"
#include "script/script_errors.h"

namespace vornak {
namespace {

using test::Describe;

// Each run builds a fresh THalComp, compiles and then runs it. A vornak Error from either step
// becomes "error: " plus its message. On success the value is read from InternalVar().Result(),
// not from the host object.
std::string RunScript(const std::vector<std::string>& lines) {
  THalComp host;
  host.SetScript(lines);
  try {
    host.Compile();
    host.Run();
  } catch (const Error& e) {
    return std::string("error: ") + e.what();
  }
  return Describe(InternalVar().Result());
}

std::string Evaluate(const std::string& expression) {
  // The expression is wrapped as the right side of an assignment to Result inside a begin/end
  // block.
  return RunScript({"begin", "Result := " + expression + ";", "end."});
}

// The rows show the value rules end to end. '1' + 2 converts the text and gives Double 3, while
// two texts concatenate. '/' gives a Double even for integer operands, and Div gives an Integer.
// %.1f turns 2.25 into 2.3. Open array arguments are written with square brackets.
TEST(BuiltinsInScripts, ExpressionsGiveTheirValues) {
  const struct {
    const char* expression;
    const char* expected;
  } cases[] = {
      {"Copy('abcdef', 2, 3)", "String:bcd"},
      {"Pos('cd', 'abcdef')", "Integer:3"},
      {"Length(12.5)", "Integer:4"},
      {"Length('钢筋')", "Integer:4"},
      {"ROUND(2.5)", "Integer:2"},
      {"ROUND(3.5)", "Integer:4"},
      {"TRUNC(-2.7)", "Integer:-2"},
      {"FRAC(-2.7)", "Double:-0.7"},
      {"Max('10', '9')", "String:9"},
      {"Max(3, 5)", "Integer:5"},
      {"IntToHex(255, 4)", "String:00FF"},
      {"Format('%d-%s', [3, 'A'])", "String:3-A"},
      {"Format('%s=%.1f', ['L', 2.25])", "String:L=2.3"},
      {"CEIL(-1.5)", "Integer:-1"},
      {"LOGN(2, 8)", "Double:3"},
      {"ARCTAN2(1, 0) * 2", "Double:3.14159265358979"},
      {"pi", "Double:3.14159265358979"},
      {"7 / 2", "Double:3.5"},
      {"7 Div 2", "Integer:3"},
      {"'ab' + 'cd'", "String:abcd"},
      {"'1' + 2", "Double:3"},
      {"UPCASE('')", "String:"},
      {"FormatDateTime('yyyy-mm-dd', EncodeDate(2024, 2, 29))", "String:2024-02-29"},
      {"StrToInt('x')", "error: 'x' is not a valid integer value"},
  };
  for (const auto& c : cases) EXPECT_EQ(Evaluate(c.expression), c.expected) << c.expression;
}

// Variables declared Integer still hold texts here, so a declared type does not limit the value.
// Each case checks that a Var parameter written by the built-in reaches the script's own variable:
// Delete, Val with value and code, DecodeDate and SetLength.
TEST(BuiltinsInScripts, VarParametersReachTheScriptsVariables) {
  EXPECT_EQ(RunScript({"Var S:Integer;", "begin", "S := 'abcdef';", "Delete(S, 2, 3);",
                       "Result := S;", "end."}),
            "String:aef");
  EXPECT_EQ(RunScript({"Var V, C:Integer;", "begin", "Val('12.5', V, C);",
                       "Result := FloatToStr(V) + '/' + IntToStr(C);", "end."}),
            "String:12.5/0");
  EXPECT_EQ(RunScript({"Var Y, M, D:Integer;", "begin", "DecodeDate('2024-2-29', Y, M, D);",
                       "Result := Y * 10000 + M * 100 + D;", "end."}),
            "Integer:20240229");
  EXPECT_EQ(RunScript({"Var S:Integer;", "begin", "S := 'ab';", "SetLength(S, 4);",
                       "Result := Length(S);", "end."}),
            "Integer:4");
}

TEST(BuiltinsInScripts, TheNegationAndEqualityRules) {
  // Unary minus on an Integer variable gives a Double, -5.
  EXPECT_EQ(RunScript({"Var X:Integer;", "begin", "X := 5;", "Result := -X;", "end."}), "Double:-5");
  const struct {
    const char* bz;
    const char* expected;
  } cases[] = {{"''", "Boolean:False"}, {"0", "Boolean:True"}, {"'0'", "Boolean:True"}};
  for (const auto& c : cases)
    EXPECT_EQ(RunScript({"Var Bz:Integer;", "begin", std::string("Bz := ") + c.bz + ";",
                         "Result := Bz=0;", "end."}),
              c.expected)
        << c.bz;
}

}  // namespace
}  // namespace vornak
