// Script generation and the figures' assignment rewrite.
#include "library/template_script.h"

#include <optional>

#include "library/library_texts.h"
#include "library/template_text.h"
#include "persist/text/text_codec.h"

namespace vornak {

std::vector<std::string> GenerateScript(const std::vector<std::string>& lines, const LineTransform& transform) {
  std::vector<std::string> script{std::string(library_texts::kScriptVarLine),
                                  std::string(library_texts::kCalcSection)};
  std::optional<Statement> header;
  ReadParameterSection(lines, &header);
  if (!header) return script;
  for (size_t i = header->lastLine + 1; i < lines.size(); ++i) {
    script.push_back(transform ? transform(lines[i]) : lines[i]);
  }
  return script;
}

std::string AssignmentLine(std::string_view line) {
  std::string out(line);
  if (line.find(":=") != std::string_view::npos) return out;
  const size_t sign = line.find('=');
  if (sign == std::string_view::npos || sign == 0) return out;
  const char before = line[sign - 1];
  if (before == '<' || before == '>' || before == ':') return out;
  if (!IsIdentifier(TrimBlanks(line.substr(0, sign)))) return out;
  out.insert(sign, ":");
  return out;
}

}  // namespace vornak
