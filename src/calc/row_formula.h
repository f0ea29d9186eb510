// Reading a figure's length formula as the library writes it
// ("Dlcd:=MakeInt(_L+2*WGCD*Zj);"): the argument of its MakeInt, the names
// in it, its terms (the parts joined by + and - outside parentheses) and
// their values from the values the calculation used.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornak {

// The argument of the first MakeInt(...) of a line, or none.
std::optional<std::string> MakeIntArgument(std::string_view line);

// The names an expression reads, each once, in order (not the functions it
// calls, nor pi).
std::vector<std::string> FormulaNames(std::string_view expression);

// A term of a sum: its sign and its text.
struct FormulaTerm {
  char sign = '+';
  std::string text;
};
std::vector<FormulaTerm> SplitTerms(std::string_view expression);

// The expression with each name replaced by its value (parenthesised when
// negative).
using NameValue = std::function<std::optional<double>(std::string_view name)>;
std::string Substitute(std::string_view expression, const NameValue& value);

// The value of an expression of numbers, names, + - * /, parentheses and
// the functions SQRT, SQR, SIN, COS, TAN, ABS, NZ and the constant pi;
// none when it holds anything else or a name without a value.
std::optional<double> EvaluateFormula(std::string_view expression, const NameValue& value);

}  // namespace vornak
