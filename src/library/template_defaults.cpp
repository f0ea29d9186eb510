// Parameter defaults and the extracted parameter section.
#include "library/template_defaults.h"

#include <optional>

#include "library/library_texts.h"
#include "library/template_text.h"
#include "persist/text/text_codec.h"

namespace vornak {
namespace {

namespace t = library_texts;

// The project's default for a marked statement, if it has one.
std::optional<std::string> ProjectDefault(const ParameterStatement& ps, const TemplateProjectValues& project) {
  // The mark is searched as a substring of the statement's raw text, comments included, while the
  // name is compared with SameText. The first matching pair returns.
  const std::string& raw = ps.statement.raw;
  const std::string& name = ps.parameter.name;
  auto marked = [&](std::string_view mark, std::string_view wanted) {
    return raw.find(mark) != std::string::npos && SameText(name, wanted);
  };
  if (marked(t::kMarkNotation, t::kNameNotation)) return std::to_string(project.PFLIniType());
  if (marked(t::kMarkSumpBottomBars, t::kNameSumpBottomBars)) return std::to_string(project.JSKIniType());
  if (marked(t::kMarkStaggeredLaps, t::kNameStaggeredLaps)) {
    // A value of 0 gives "True"; any other value, such as 1 or -1, gives "False".
    return project.FpDjIniType() == 0 ? "True" : "False";
  }
  return std::nullopt;
}

// Replaces every "(" name ")" of the table in line; a replaced value is not
// searched again.
void ReplaceBarNumbers(std::string& line, const std::vector<std::string>& table) {
  // For example, with "A(b1)+(x)" and the table line "b1=12", the "b1" is replaced to give
  // "A(12)+(x)", and the search resumes after "12". A "(" with no ")" after it ends the scan.
  size_t open = line.find('(');
  while (open != std::string::npos) {
    const size_t close = line.find(')', open + 1);
    if (close == std::string::npos) return;
    size_t next = open + 1;
    const int entry = FindLineOfName(table, std::string_view(line).substr(open + 1, close - open - 1));
    // Table lines with an empty name are never used for a replacement.
    if (entry >= 0 && !LineName(table[entry]).empty()) {
      const std::string value = LineValue(table[entry]);
      line.replace(open + 1, close - open - 1, value);
      // Skipping past the inserted value keeps a value that contains "(" from being scanned again.
      // With no match, the scan resumes just after the "(".
      next = open + 1 + value.size();
    }
    open = line.find('(', next);
  }
}

}  // namespace

std::vector<std::string> ParameterDefaults(const std::vector<std::string>& lines,
                                           const TemplateProjectValues* project) {
  std::vector<std::string> defaults;
  for (const ParameterStatement& ps : ReadParameterSection(lines)) {
    // When a parameter name repeats, the first statement wins and later ones are dropped.
    if (FindLineOfName(defaults, ps.parameter.name) >= 0) continue;
    std::optional<std::string> fromProject = project ? ProjectDefault(ps, *project) : std::nullopt;
    defaults.push_back(ps.parameter.name + "=" + fromProject.value_or(ps.parameter.defaultValue));
  }
  return defaults;
}

std::vector<std::string> ExtractParameterSection(const std::vector<std::string>& lines,
                                                 const TemplateProjectValues* project) {
  std::optional<Statement> end;
  ReadParameterSection(lines, &end);
  std::vector<std::string> section(lines.begin(),
                                   end ? lines.begin() + end->lastLine + 1 : lines.end());
  if (!project) return section;
  const std::vector<std::string> table = project->GjbhDyb();
  // An empty table leaves the section as written.
  if (table.empty()) return section;
  for (std::string& line : section) ReplaceBarNumbers(line, table);
  return section;
}

}  // namespace vornak
