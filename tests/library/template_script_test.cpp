// The generated script and the figures' assignment rewrite.
#include <gtest/gtest.h>

#include <map>

#include "library/mb_space.h"
#include "library/template_script.h"
#include "script/gbk_case.h"
#include "script/hal_comp.h"
#include "script/out_vars.h"
#include "script/script_errors.h"

namespace vornak {
namespace {

using Lines = std::vector<std::string>;

// Only a bare identifier followed by = is rewritten; an existing :=, a comparison in a condition,
// an indexed target, a missing name and a header line come back unchanged, and = inside quotes is
// left alone.
TEST(AssignmentLine, RewritesOnlyABareAssignment) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"Dlcd=_L+_H1+_H2;", "Dlcd:=_L+_H1+_H2;"},
      {"Gs=2;", "Gs:=2;"},
      {"   Gs = 2;", "   Gs := 2;"},
      {"钢筋长=1;", "钢筋长:=1;"},
      {"S='a=b';", "S:='a=b';"},
      {"if A=B then", "if A=B then"},
      {"if A<=B then", "if A<=B then"},
      {"if A>=B then", "if A>=B then"},
      {"X:=A=B;", "X:=A=B;"},
      {"X:=1; Y=2;", "X:=1; Y:=2;"},
      {"A[1]=2;", "A[1]=2;"},
      {"=1;", "=1;"},
      {"结束;", "结束;"},
  };
  for (const auto& [line, expected] : cases) EXPECT_EQ(AssignmentLine(line), expected) << line;
}

// A statement may also start after then, else, do, begin, repeat and for;
// the "=" of a condition, a string or a comment is never touched.
TEST(AssignmentLine, RewritesEveryStatementOnTheLineButNoCondition) {
  // Keywords count only as whole words: Athen and thenA are plain names, so both of their
  // statements are rewritten.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"if _L>0 then Gs=2;", "if _L>0 then Gs:=2;"},
      {"if a=b then", "if a=b then"},
      {"while x=1 do", "while x=1 do"},
      {"until a=b", "until a=b"},
      {"until a=b;", "until a=b;"},
      {"if A=B then X:=1 else Y=2;", "if A=B then X:=1 else Y:=2;"},
      {"IF A=B THEN Gs=2 ELSE Gs=3;", "IF A=B THEN Gs:=2 ELSE Gs:=3;"},
      {"end else Gs=2;", "end else Gs:=2;"},
      {"while X=1 do X=X-1;", "while X=1 do X:=X-1;"},
      {"begin Gs=2; Ln=3; end;", "begin Gs:=2; Ln:=3; end;"},
      {"repeat I=I+1 until I=3;", "repeat I:=I+1 until I=3;"},
      {"for I=1 to 3 do S=S+I;", "for I:=1 to 3 do S:=S+I;"},
      {"if 长度=0 then 长度=1;", "if 长度=0 then 长度:=1;"},
      {"Athen=1; thenA=2;", "Athen:=1; thenA:=2;"},
      {"Gs=1; {then X=2} Ln=2;", "Gs:=1; {then X=2} Ln:=2;"},
      {"Gs=1; (* then X=2 *) Ln=2;", "Gs:=1; (* then X=2 *) Ln:=2;"},
      {"Gs=1; // then X=2", "Gs:=1; // then X=2"},
      {"S='then X=1'; T=\"do Y=2\";", "S:='then X=1'; T:=\"do Y=2\";"},
      {"if A then {open comment X=1", "if A then {open comment X=1"},
      {"if A<>B then X>=1;", "if A<>B then X>=1;"},
      {"then", "then"},
      {"then =1;", "then =1;"},
  };
  for (const auto& [line, expected] : cases) EXPECT_EQ(AssignmentLine(line), expected) << line;
}

// GenerateScript puts the Var line first, drops everything before the calculation header, keeps
// that header and what follows, blank lines included, and applies the rewrite to each line;
// without the header only the two fixed lines remain.
TEST(GenerateScript, TakesTheLinesAfterTheCalculationHeader) {
  const Lines text = {"构件参数", "Gs=1;", "钢筋计算", "Gs=2;", "  ", "结束;"};
  EXPECT_EQ(GenerateScript(text, AssignmentLine),
            (Lines{"Var I,J,K:Integer;", "钢筋计算", "Gs:=2;", "  ", "结束;"}));
  EXPECT_EQ(GenerateScript(text, nullptr), (Lines{"Var I,J,K:Integer;", "钢筋计算", "Gs=2;", "  ", "结束;"}));
  EXPECT_EQ(GenerateScript({"构件参数", "A=1;"}, nullptr), (Lines{"Var I,J,K:Integer;", "钢筋计算"}));
}

// Runs a space's script with the names it sets captured.
std::map<std::string, std::string> RunScript(TCustomMbSpace& space) {
  std::map<std::string, std::string> set;
  // Reads of unknown names return 0, and each write is recorded under its upper-cased name so
  // lookups like GS match whatever case the script used.
  OutVars().SetHooks([](std::string_view) { return Variant(int32_t{0}); },
                     [&](std::string_view name, const Variant& value) { set[AnsiUpperCaseGbk(name)] = value.ToUtf8(); });
  // Clearing the hooks in a destructor runs even when Compile or Run throws, so no later test
  // writes into this function's dead map.
  struct Clear {
    ~Clear() { OutVars().ClearHooks(); }
  } clear;
  space.Host().Compile();
  space.Host().Run();
  return set;
}

// The rewrite turns only Gs=2; into an assignment: both conditions stay comparisons, both are true
// for 2, and the later one leaves Ln at 6.
TEST(GenerateScript, ComparisonsOfARebarFigureStillCompile) {
  TGjSpace figure;
  figure.SetText({"构件参数", "钢筋计算", "Gs=2;", "if Gs=2 then Ln:=5;", "if Gs<=2 then Ln:=6;", "结束;"});
  std::map<std::string, std::string> set = RunScript(figure);
  EXPECT_EQ(set["GS"], "2");
  EXPECT_EQ(set["LN"], "6");
}

TEST(GenerateScript, AssignmentsAfterThenElseDoBeginCompileAndRun) {
  TGjSpace figure;
  figure.SetText({"构件参数", "钢筋计算", "M=0; if _L=0 then M=1;", "I=2; if I=2 then Ln=5 else Ln=6;",
                  "J=0; while J<4 do J=J+1;", "repeat J=J+1 until J=6;", "K=0; for I=1 to 3 do begin K=K+I; end;",
                  "Gs=J*10+K;", "结束;"});
  std::map<std::string, std::string> set = RunScript(figure);
  EXPECT_EQ(set["M"], "1");
  EXPECT_EQ(set["LN"], "5");
  EXPECT_EQ(set["GS"], "66");
}

TEST(GenerateScript, AComponentTemplateKeepsItsLines) {
  TMbSpace component;
  component.SetText({"构件参数", "钢筋计算", "Gs=2;", "结束;"});
  // A component template's script lines are not rewritten: index 2, after the Var line and the
  // header, still reads Gs=2;, and compiling it throws.
  EXPECT_EQ(component.ScriptLines()[2], "Gs=2;");
  EXPECT_THROW(component.Host().Compile(), ECompilerError);
}

}  // namespace
}  // namespace vornak
