// The script host: compile on demand, one compilation per text, expressions.
#include "script/hal_comp.h"

#include <gtest/gtest.h>

#include "script/script_errors.h"

namespace vornak {
namespace {

// A new host starts with the script begin / end., which compiles and runs without any setup.
TEST(HalComp, NewHostRunsBeginEnd) {
  THalComp host;
  EXPECT_EQ(host.Script(), (std::vector<std::string>{"begin", "end."}));
  host.Compile();
  EXPECT_NO_THROW(host.Run());
}

// Run without an earlier Compile throws Error with a fixed message instead of running an empty
// program.
TEST(HalComp, RunBeforeCompileFails) {
  THalComp host;
  try {
    host.Run();
    FAIL();
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "运行前要编译");
  }
}

struct ExpressionCase {
  const char* expression;
  double result;
};

class HalCompExpression : public testing::TestWithParam<ExpressionCase> {};

// SetExpression takes a bare expression, not a program, and the run leaves its value in the
// process-wide Result. $1F is 31, so a total of 33 means ROUND(2.5) gives 2. An empty expression
// yields 0.
TEST_P(HalCompExpression, LeavesTheValueInResult) {
  THalComp host;
  host.SetExpression(GetParam().expression);
  host.Compile();
  host.Run();
  EXPECT_EQ(InternalVar().Result().ToReal(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Table, HalCompExpression,
                         testing::Values(ExpressionCase{"2*3", 6}, ExpressionCase{"", 0},
                                         ExpressionCase{"7/2;", 3.5}, ExpressionCase{"ROUND(2.5)+$1F", 33}));

// The hook fires during compilation, so an unchanged count shows that Compile on the same text did
// no work. The kept program keeps N between runs (1, then 2), while new text starts N again from 0
// and gives 10.
TEST(HalComp, CompilesOncePerText) {
  THalComp host;
  int tokens = 0;
  host.SetMessageHook([&] { ++tokens; });
  host.SetScript({"Var N:Integer;", "begin", "N:=N+1; Result:=N;", "end."});
  host.Compile();
  const int perCompile = tokens;
  EXPECT_GT(perCompile, 0);
  host.Run();
  host.Compile();
  host.Run();
  EXPECT_EQ(tokens, perCompile);
  EXPECT_EQ(InternalVar().Result().ToInteger(), 2);  // the same program, its slots kept
  host.SetScript({"Var N:Integer;", "begin", "N:=N+10; Result:=N;", "end."});
  host.Compile();
  host.Run();
  EXPECT_EQ(tokens, 2 * perCompile);
  EXPECT_EQ(InternalVar().Result().ToInteger(), 10);  // a new program, fresh slots
}

// After a failed compile, every Run rethrows the same compiler error with its line, instead of the
// compile-first error. Changing the text clears it.
TEST(HalComp, SyntaxErrorIsReportedOnEveryRunUntilTheTextChanges) {
  THalComp host;
  host.SetScript({"begin", "X:=;", "end."});
  EXPECT_THROW(host.Compile(), ECompilerError);
  for (int i = 0; i < 2; ++i) {
    try {
      host.Run();
      FAIL();
    } catch (const ECompilerError& e) {
      EXPECT_STREQ(e.what(), "在(行2)处语法出错: 请检查!.");
    }
  }
  host.SetScript({"begin", "X:=1;", "end."});
  host.Compile();
  EXPECT_NO_THROW(host.Run());
}

// The column is a byte count in GBK. In "甲:=1 Y" the character 甲 takes bytes 1-2, := takes 3-4, 1
// is 5 and the space 6, so Y, the token read last, is at 7.
TEST(HalComp, ASyntaxErrorKnowsItsLineAndColumn) {
  struct Case {
    std::vector<std::string> script;
    int line, column;  // of the token read last; the column counts GBK bytes
  } cases[] = {
      {{"begin", "X:=;", "end."}, 2, 4},
      {{"begin", "  X:=1 +;", "end."}, 2, 9},
      {{"begin", "甲:=1 Y:=2;", "end."}, 2, 7},
      {{"begin", "X:=1", "  Y:=2;", "end."}, 3, 3},
      {{"X:=(;"}, 1, 1},
  };
  for (const Case& c : cases) {
    THalComp host;
    host.SetScript(c.script);
    try {
      host.Compile();
      ADD_FAILURE() << c.script[1];
    } catch (const ECompilerError& e) {
      EXPECT_EQ(e.Line(), c.line) << c.script[0] << " " << e.what();
      EXPECT_EQ(e.Column(), c.column) << c.script[0] << " " << e.what();
    }
  }
}

// The hook runs while Compile is in progress. Both Run and SetScript called from inside it throw
// EScriptRunError, and the script stays unchanged.
TEST(HalComp, CannotBeChangedOrRunFromItsOwnMessageHook) {
  THalComp host;
  std::vector<std::string> errors;
  host.SetMessageHook([&] {
    try {
      host.Run();
    } catch (const EScriptRunError& e) {
      errors.push_back(e.what());
    }
    try {
      host.SetScript({"begin", "end."});
    } catch (const EScriptRunError& e) {
      errors.push_back(e.what());
    }
  });
  host.Compile();
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors[0], "脚本正在编译或运行, 不能重入");
  EXPECT_EQ(host.Script(), (std::vector<std::string>{"begin", "end."}));
}

// Loaded makes this host's callbacks serve script variables: WW maps to id 0 and reads as 5, so WW
// := WW * 2 hands 10 to SetVar. Once the host is destroyed, another host's WW no longer reaches
// that setter.
TEST(HalComp, LoadedHostServesItsOwnScriptsOnly) {
  Variant stored;
  {
    THalComp host;
    host.SetName("TestHost");
    host.SetVarNameTOID([](std::string_view name) { return name == "WW" ? 0 : -1; });
    host.SetGetVar([](int32_t) { return Variant(int32_t{5}); });
    host.SetSetVar([&](int32_t, const Variant& value) { stored = value; });
    host.Loaded();
    host.SetScript({"begin", "WW := WW * 2;", "end."});
    host.Compile();
    host.Run();
  }
  EXPECT_EQ(stored.ToInteger(), 10);
  THalComp other;  // the provider left with its host
  other.SetScript({"begin", "WW := 1;", "end."});
  other.Compile();
  EXPECT_NO_THROW(other.Run());
  EXPECT_EQ(stored.ToInteger(), 10);
}

}  // namespace
}  // namespace vornak
