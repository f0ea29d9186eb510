// The calculation script of a template, generated from its text: the line
// "Var I,J,K:Integer;", the line "钢筋计算", then every line after the
// calculation header (the first header other than "构件参数") through the
// last line, each passed through the template's line transform.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vornak {

using LineTransform = std::function<std::string(std::string_view line)>;

// The script of the text; without a calculation header only the two lines.
std::vector<std::string> GenerateScript(const std::vector<std::string>& lines, const LineTransform& transform);

// The line transform of rebar and bar figures, where a parameter assignment
// may be written with "=": a line without ":=" whose text before its first
// "=" is one bare identifier, and whose "=" is not part of "<=" or ">=",
// gets ":" before that "=" (「Dlcd=_L+_H1+_H2;」 becomes
// 「Dlcd:=_L+_H1+_H2;」).  Every other line, such as 「if A=B then」, stays.
std::string AssignmentLine(std::string_view line);

}  // namespace vornak
