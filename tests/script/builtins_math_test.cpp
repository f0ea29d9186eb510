// Mathematical built-ins called through the function table by name.
#include <gtest/gtest.h>

#include <cmath>

#include "native_call_helper.h"
#include "script/builtins.h"
#include "script/script_errors.h"

namespace vornak {
namespace {

using test::Call;
using test::Describe;
using test::Outcome;
using test::T;

// ROUND rounds halves to even: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. It returns an Integer,
// except that 1e10 does not fit 32 bits and stays a Double. TRUNC, CEIL and FLOOR return Integers,
// while Int and FRAC return Doubles. Max of two texts compares them as text, so '9' beats '10'. A
// mixed pair keeps the winner's own kind, and on a tie Min keeps its first argument. Domain errors
// come back as floating point error messages; LOGN with base 1 divides by ln 1 = 0.
TEST(MathBuiltins, RoundingAndKinds) {
  const struct {
    const char* label;
    const char* name;
    std::vector<Variant> args;
    // Doubles are described with 15 significant digits and no trailing zeros, so sqrt(2) prints as
    // 1.4142135623731.
    std::string expected;
  } cases[] = {
      {"ROUND(2.5)", "ROUND", {2.5}, "Integer:2"},
      {"ROUND(3.5)", "ROUND", {3.5}, "Integer:4"},
      {"ROUND(-2.5)", "ROUND", {-2.5}, "Integer:-2"},
      {"ROUND('7.5')", "ROUND", {T("7.5")}, "Integer:8"},
      {"ROUND(1e10) stays exact", "ROUND", {1e10}, "Double:10000000000"},
      {"TRUNC(-2.7)", "TRUNC", {-2.7}, "Integer:-2"},
      {"Int(-2.7)", "Int", {-2.7}, "Double:-2"},
      {"FRAC(-2.7)", "FRAC", {-2.7}, "Double:-0.7"},
      {"CEIL(-1.5)", "CEIL", {-1.5}, "Integer:-1"},
      {"FLOOR(-1.5)", "FLOOR", {-1.5}, "Integer:-2"},
      {"CEIL(2)", "CEIL", {2}, "Integer:2"},
      {"Max(3, 5)", "Max", {3, 5}, "Integer:5"},
      {"Min(3, 5)", "Min", {3, 5}, "Integer:3"},
      {"Max('10', '9')", "Max", {T("10"), T("9")}, "String:9"},
      {"Max(2.5, 2)", "Max", {2.5, 2}, "Double:2.5"},
      {"Min equal keeps a", "Min", {3, 3.0}, "Integer:3"},
      {"Abs(-3)", "Abs", {-3}, "Double:3"},
      {"SQR(3)", "SQR", {3}, "Double:9"},
      {"SQRT(16)", "SQRT", {16}, "Double:4"},
      {"LOGN(2, 8)", "LOGN", {2, 8}, "Double:3"},
      {"LOG10(1000)", "LOG10", {1000}, "Double:3"},
      {"LOG2(8)", "LOG2", {8}, "Double:3"},
      {"INTPOWER(2, 10)", "INTPOWER", {2, 10}, "Double:1024"},
      {"POWER(2, 0.5)", "POWER", {2, 0.5}, "Double:1.4142135623731"},
      {"LDEXP(3, 4)", "LDEXP", {3, 4}, "Double:48"},
      {"HYPOT(3, 4)", "HYPOT", {3, 4}, "Double:5"},
      {"RADTODEG(pi)", "RADTODEG", {kScriptPi}, "Double:180"},
      {"GRADTORAD(200)", "GRADTORAD", {200}, "Double:3.14159265358979"},
      {"CYCLETORAD(0.5)", "CYCLETORAD", {0.5}, "Double:3.14159265358979"},
      {"SQRT(-1)", "SQRT", {-1}, "error: Invalid floating point operation"},
      {"LN(0)", "LN", {0}, "error: Floating point division by zero"},
      {"LN(-1)", "LN", {-1}, "error: Invalid floating point operation"},
      {"EXP(1000)", "EXP", {1000}, "error: Floating point overflow"},
      {"COTAN(0)", "COTAN", {0}, "error: Floating point division by zero"},
      {"ARCSIN(2)", "ARCSIN", {2}, "error: Invalid floating point operation"},
      {"LOGN(1, 8)", "LOGN", {1, 8}, "error: Floating point division by zero"},
      {"SQRT('x')", "SQRT", {T("x")},
       "error: Could not convert variant of type (String) into type (Double)"},
  };
  // Each case runs independently, so one failing row does not hide the later ones.
  for (const auto& c : cases) EXPECT_EQ(Outcome(c.name, c.args), c.expected) << c.label;
}

// These compare with a 1e-12 tolerance because the results come from floating point library calls.
// ARCTAN2(1, 0) giving pi/2 shows that the first argument is the y coordinate.
TEST(MathBuiltins, AnglesAndFunctionsMatchTheLibrary) {
  const struct {
    const char* name;
    std::vector<Variant> args;
    double expected;
  } cases[] = {
      {"ARCTAN2", {1, 0}, M_PI / 2},   {"ARCTAN2", {0, -1}, M_PI}, {"SIN", {M_PI / 6}, 0.5},
      {"COS", {0}, 1},                 {"TAN", {M_PI / 4}, 1},     {"COTAN", {M_PI / 4}, 1},
      {"DEGTORAD", {180}, M_PI},       {"EXP", {1}, M_E},          {"LN", {M_E}, 1},
      {"ARCCOS", {-1}, M_PI},          {"COSH", {0}, 1},           {"SINH", {0}, 0},
      {"TANH", {0}, 0},                {"ARCCOSH", {1}, 0},        {"ARCSINH", {0}, 0},
      {"ARCTANH", {0}, 0},             {"LNXP1", {0}, 0},          {"RADTOCYCLE", {M_PI}, 0.5},
      {"RADTOGRAD", {M_PI}, 200},
  };
  for (const auto& c : cases) {
    Variant result = Call(c.name, c.args);
    // ASSERT stops this row before RealValue is read when the result is not a Double.
    ASSERT_TRUE(result.IsReal()) << c.name;
    EXPECT_NEAR(result.RealValue(), c.expected, 1e-12) << c.name;
  }
}

TEST(MathBuiltins, RandomizeIsAProcedureWithoutParameters) {
  // The lookup is by name without regard to case: the entry is found as "Randomize" and then
  // called as "RANDOMIZE". Dereferencing assumes the name is registered.
  const TFunListItem& item = FunList().Item(*FunList().IndexOfUtf8("Randomize"));
  EXPECT_EQ(item.kind, NativeKind::Procedure);
  EXPECT_EQ(item.paramCount, 0);
  // A procedure call produces an empty Variant, not a value.
  EXPECT_TRUE(Call("RANDOMIZE", {}).IsEmpty());
}

}  // namespace
}  // namespace vornak
