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
      {"A[1]=2;", "A[1]=2;"},
      {"=1;", "=1;"},
      {"结束;", "结束;"},
  };
  for (const auto& [line, expected] : cases) EXPECT_EQ(AssignmentLine(line), expected) << line;
}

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
  OutVars().SetHooks([](std::string_view) { return Variant(int32_t{0}); },
                     [&](std::string_view name, const Variant& value) { set[AnsiUpperCaseGbk(name)] = value.ToUtf8(); });
  struct Clear {
    ~Clear() { OutVars().ClearHooks(); }
  } clear;
  space.Host().Compile();
  space.Host().Run();
  return set;
}

TEST(GenerateScript, ComparisonsOfARebarFigureStillCompile) {
  TGjSpace figure;
  figure.SetText({"构件参数", "钢筋计算", "Gs=2;", "if Gs=2 then Ln:=5;", "if Gs<=2 then Ln:=6;", "结束;"});
  std::map<std::string, std::string> set = RunScript(figure);
  EXPECT_EQ(set["GS"], "2");
  EXPECT_EQ(set["LN"], "6");
}

TEST(GenerateScript, AComponentTemplateKeepsItsLines) {
  TMbSpace component;
  component.SetText({"构件参数", "钢筋计算", "Gs=2;", "结束;"});
  EXPECT_EQ(component.ScriptLines()[2], "Gs=2;");
  EXPECT_THROW(component.Host().Compile(), ECompilerError);
}

}  // namespace
}  // namespace vornak
