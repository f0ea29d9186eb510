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

// The line transform of rebar and bar figures, where an assignment may be
// written with "=".  Where a statement starts on the line (at its start,
// after ";", and after the words then, else, do, begin, repeat and for), a
// bare identifier followed by "=" gets ":" before that "=": 「Dlcd=_L+_H1;」
// becomes 「Dlcd:=_L+_H1;」 and 「if _L>0 then Gs=2;」 becomes
// 「if _L>0 then Gs:=2;」.  An "=" inside a condition (「if A=B then」,
// 「while X=1 do」, 「until A=B」), a string or a comment stays.  The line
// is read alone: a condition continued from the line above counts as a
// statement start, as before.
std::string AssignmentLine(std::string_view line);

}  // namespace vornak
