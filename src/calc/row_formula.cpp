// Reading a length formula: a small tokenizer and a recursive-descent
// evaluator for the arithmetic the figure formulas use.
#include "calc/row_formula.h"

#include <cctype>
#include <cmath>
#include <numbers>

#include "persist/text/float_text.h"
#include "persist/text/text_codec.h"

namespace vornak {

namespace {

bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A name at i: its end.
size_t NameEnd(std::string_view s, size_t i) {
  while (i < s.size() && IsNameChar(s[i])) ++i;
  return i;
}

size_t SkipBlanks(std::string_view s, size_t i) {
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return i;
}

bool IsConstantPi(std::string_view name) { return SameText(name, "pi"); }

class Evaluator {
 public:
  Evaluator(std::string_view s, const NameValue& value) : s_(s), value_(value) {}

  std::optional<double> Whole() {
    std::optional<double> v = Sum();
    if (!v || SkipBlanks(s_, i_) != s_.size()) return std::nullopt;
    return v;
  }

 private:
  bool Take(char c) {
    i_ = SkipBlanks(s_, i_);
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }

  std::optional<double> Sum() {
    std::optional<double> v = Product();
    while (v) {
      if (Take('+')) {
        const std::optional<double> r = Product();
        if (!r) return std::nullopt;
        *v += *r;
      } else if (Take('-')) {
        const std::optional<double> r = Product();
        if (!r) return std::nullopt;
        *v -= *r;
      } else {
        break;
      }
    }
    return v;
  }

  std::optional<double> Product() {
    std::optional<double> v = Factor();
    while (v) {
      if (Take('*')) {
        const std::optional<double> r = Factor();
        if (!r) return std::nullopt;
        *v *= *r;
      } else if (Take('/')) {
        const std::optional<double> r = Factor();
        if (!r || *r == 0) return std::nullopt;
        *v /= *r;
      } else {
        break;
      }
    }
    return v;
  }

  std::optional<double> Factor() {
    if (Take('-')) {
      const std::optional<double> v = Factor();
      return v ? std::optional<double>(-*v) : std::nullopt;
    }
    if (Take('+')) return Factor();
    if (Take('(')) {
      const std::optional<double> v = Sum();
      return v && Take(')') ? v : std::nullopt;
    }
    i_ = SkipBlanks(s_, i_);
    if (i_ >= s_.size()) return std::nullopt;
    if (std::isdigit(static_cast<unsigned char>(s_[i_])) || s_[i_] == '.') return Number();
    if (!IsNameStart(s_[i_])) return std::nullopt;
    const size_t end = NameEnd(s_, i_);
    const std::string_view name = s_.substr(i_, end - i_);
    i_ = end;
    if (Take('(')) return Function(name);
    if (IsConstantPi(name)) return std::numbers::pi;
    return value_(name);
  }

  std::optional<double> Number() {
    const size_t start = i_;
    while (i_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[i_])) || s_[i_] == '.')) ++i_;
    if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
      size_t j = i_ + 1;
      if (j < s_.size() && (s_[j] == '+' || s_[j] == '-')) ++j;
      if (j < s_.size() && std::isdigit(static_cast<unsigned char>(s_[j]))) {
        i_ = j;
        while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
      }
    }
    try {
      return std::stod(std::string(s_.substr(start, i_ - start)));
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

  std::optional<double> Function(std::string_view name) {
    const std::optional<double> x = Sum();
    if (!x || !Take(')')) return std::nullopt;
    const std::string upper = UpperCaseAscii(name);
    if (upper == "SQRT") return *x >= 0 ? std::optional<double>(std::sqrt(*x)) : std::nullopt;
    if (upper == "SQR") return *x * *x;
    if (upper == "SIN") return std::sin(*x);
    if (upper == "COS") return std::cos(*x);
    if (upper == "TAN") return std::tan(*x);
    if (upper == "ABS") return std::fabs(*x);
    if (upper == "NZ") return *x != 0 ? 1.0 : 0.0;
    return std::nullopt;
  }

  std::string_view s_;
  const NameValue& value_;
  size_t i_ = 0;
};

}  // namespace

std::optional<std::string> MakeIntArgument(std::string_view line) {
  const std::string upper = UpperCaseAscii(line);
  size_t at = upper.find("MAKEINT");
  while (at != std::string::npos && at > 0 && IsNameChar(upper[at - 1])) at = upper.find("MAKEINT", at + 1);
  if (at == std::string::npos) return std::nullopt;
  size_t i = SkipBlanks(line, at + 7);
  if (i >= line.size() || line[i] != '(') return std::nullopt;
  const size_t start = ++i;
  int depth = 1;
  for (; i < line.size(); ++i) {
    if (line[i] == '(') ++depth;
    if (line[i] == ')' && --depth == 0) return std::string(TrimBlanks(line.substr(start, i - start)));
  }
  return std::nullopt;
}

std::vector<std::string> FormulaNames(std::string_view expression) {
  std::vector<std::string> names;
  for (size_t i = 0; i < expression.size();) {
    if (std::isdigit(static_cast<unsigned char>(expression[i]))) {
      i = NameEnd(expression, i);  // a number (and an exponent's letters)
      continue;
    }
    if (!IsNameStart(expression[i])) {
      ++i;
      continue;
    }
    const size_t end = NameEnd(expression, i);
    const std::string name(expression.substr(i, end - i));
    const size_t next = SkipBlanks(expression, end);
    const bool function = next < expression.size() && expression[next] == '(';
    i = end;
    if (function || IsConstantPi(name)) continue;
    bool seen = false;
    for (const std::string& n : names) seen = seen || SameText(n, name);
    if (!seen) names.push_back(name);
  }
  return names;
}

std::vector<FormulaTerm> SplitTerms(std::string_view expression) {
  std::vector<FormulaTerm> terms;
  FormulaTerm term;
  int depth = 0;
  auto close = [&] {
    const std::string_view text = TrimBlanks(term.text);
    if (!text.empty()) terms.push_back({term.sign, std::string(text)});
    term = {};
  };
  for (size_t i = 0; i < expression.size(); ++i) {
    const char c = expression[i];
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (depth == 0 && (c == '+' || c == '-')) {
      const std::string_view sofar = TrimBlanks(term.text);
      if (sofar.empty() && terms.empty()) {  // the sign of the first term
        if (c == '-') term.sign = term.sign == '-' ? '+' : '-';
        continue;
      }
      // After * or / it is the sign of a factor; after a number's e, its
      // exponent's.
      const bool ofFactor = !sofar.empty() && (sofar.back() == '*' || sofar.back() == '/');
      const bool ofExponent = sofar.size() >= 2 && (sofar.back() == 'e' || sofar.back() == 'E') &&
                              std::isdigit(static_cast<unsigned char>(sofar[sofar.size() - 2]));
      if (!ofFactor && !ofExponent) {
        close();
        term.sign = c;
        continue;
      }
    }
    term.text += c;
  }
  close();
  return terms;
}

std::string Substitute(std::string_view expression, const NameValue& value) {
  std::string out;
  for (size_t i = 0; i < expression.size();) {
    if (std::isdigit(static_cast<unsigned char>(expression[i]))) {
      const size_t end = NameEnd(expression, i);
      out += expression.substr(i, end - i);
      i = end;
      continue;
    }
    if (!IsNameStart(expression[i])) {
      out += expression[i++];
      continue;
    }
    const size_t end = NameEnd(expression, i);
    const std::string_view name = expression.substr(i, end - i);
    const size_t next = SkipBlanks(expression, end);
    const bool function = next < expression.size() && expression[next] == '(';
    const std::optional<double> v = function || IsConstantPi(name) ? std::nullopt : value(name);
    if (v) {
      const std::string text = FloatToStr(*v);
      out += *v < 0 ? "(" + text + ")" : text;
    } else {
      out += name;
    }
    i = end;
  }
  return out;
}

std::optional<double> EvaluateFormula(std::string_view expression, const NameValue& value) {
  return Evaluator(expression, value).Whole();
}

}  // namespace vornak
