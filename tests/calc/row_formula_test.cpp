// Reading a figure's length formula: its MakeInt argument, names, terms and
// their values from the values a calculation used.
#include "calc/row_formula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace vornak {
namespace {

std::optional<double> From(const std::map<std::string, double>& values, std::string_view name) {
  const auto it = values.find(std::string(name));
  return it == values.end() ? std::nullopt : std::optional<double>(it->second);
}

TEST(RowFormula, FindsTheArgumentOfMakeInt) {
  EXPECT_EQ(MakeIntArgument("Dlcd:=MakeInt(_L+2*WGCD*Zj);"), "_L+2*WGCD*Zj");
  EXPECT_EQ(MakeIntArgument("if (_P>0) then Dlcd:=makeint( pi*(_D-Zj)+_DJ );"), "pi*(_D-Zj)+_DJ");
  EXPECT_EQ(MakeIntArgument("Dlcd:=0;"), std::nullopt);
  EXPECT_EQ(MakeIntArgument("Dlcd:=MyMakeInt(3);"), std::nullopt);
  EXPECT_EQ(MakeIntArgument("Dlcd:=MakeInt((_L+1);"), std::nullopt);  // unbalanced
}

TEST(RowFormula, NamesSkipFunctionsNumbersAndPi) {
  EXPECT_EQ(FormulaNames("_L1+_L+2*_H/SIN(J*pi/180)-4*WZTZ45*Zj+2e3*Zj"),
            (std::vector<std::string>{"_L1", "_L", "_H", "J", "WZTZ45", "Zj"}));
}

TEST(RowFormula, TermsAreTheSumsPartsOutsideParentheses) {
  const struct {
    const char* expression;
    std::vector<std::string> terms;  // sign and text
  } cases[] = {
      {"_L+2*WGCD*Zj", {"+_L", "+2*WGCD*Zj"}},
      {"2*(_B+_H)+GJWGCD*Zj", {"+2*(_B+_H)", "+GJWGCD*Zj"}},
      {"-_A - I*WZTZ90*Zj", {"-_A", "-I*WZTZ90*Zj"}},
      {"_L*-2+1.5e-3", {"+_L*-2", "+1.5e-3"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> terms;
    for (const FormulaTerm& t : SplitTerms(c.expression)) terms.push_back(std::string(1, t.sign) + t.text);
    EXPECT_EQ(terms, c.terms) << c.expression;
  }
}

TEST(RowFormula, EvaluatesAndSubstitutesTheValuesUsed) {
  const std::map<std::string, double> values = {{"_L", 3000}, {"WGCD", 6.25}, {"Zj", 10}, {"_D", -2}};
  const NameValue value = [&](std::string_view name) { return From(values, name); };
  EXPECT_EQ(EvaluateFormula("_L+2*WGCD*Zj", value), 3125);
  EXPECT_NEAR(*EvaluateFormula("pi*(Zj-_D)+SQRT(SQR(3)+SQR(4))", value), M_PI * 12 + 5, 1e-9);
  EXPECT_EQ(EvaluateFormula("NZ(_L)+NZ(0)", value), 1);
  EXPECT_EQ(EvaluateFormula("_L+_X", value), std::nullopt);    // a name without a value
  EXPECT_EQ(EvaluateFormula("_L/0", value), std::nullopt);
  EXPECT_EQ(EvaluateFormula("MAX(_L,1)", value), std::nullopt);  // not one of its functions
  EXPECT_EQ(Substitute("2*WGCD*Zj+_D-SIN(pi)", value), "2*6.25*10+(-2)-SIN(pi)");
}

}  // namespace
}  // namespace vornak
