// The starting values of a template's parameters and the parameter section
// handed to a component record.  Three defaults and the bar-number table
// come from the open project; the project layer supplies them through
// TemplateProjectValues, so the library does not depend on the project.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vornak {

// What templates read of the open project's system data.
class TemplateProjectValues {
 public:
  virtual ~TemplateProjectValues() = default;
  // 平法梁初始值: the default of "TJH" in a statement marked "标注法".
  virtual int32_t PFLIniType() const = 0;
  // 集水坑初始值: the default of "JskWjLx" in a statement marked "底部弯筋布置".
  virtual int32_t JSKIniType() const = 0;
  // 分批搭接初始值: "FpDj" in a statement marked "分批搭接" is "True" for 0,
  // "False" otherwise.
  virtual int32_t FpDjIniType() const = 0;
  // 钢筋编号转换表: "name=value" lines; "(name)" in the parameter section
  // becomes "(value)".
  virtual std::vector<std::string> GjbhDyb() const = 0;
};

// The open project's values, or null when no project is open.  The project
// layer installs it (library_state.h); without one there is no project.
using TemplateProjectProvider = std::function<const TemplateProjectValues*()>;

// name=default for each parameter statement of the parameter section whose
// name is not listed yet, in order.  With a project, the three marked
// statements (the mark anywhere in the statement's lines as written,
// comments included) take the project's value instead.
std::vector<std::string> ParameterDefaults(const std::vector<std::string>& lines,
                                           const TemplateProjectValues* project);

// The text up to and including the header that ends the parameter section
// (the whole text when there is none); with a project, every "(" name ")"
// whose name is in GjbhDyb (ASCII case folded) becomes "(" value ")".
std::vector<std::string> ExtractParameterSection(const std::vector<std::string>& lines,
                                                 const TemplateProjectValues* project);

}  // namespace vornak
