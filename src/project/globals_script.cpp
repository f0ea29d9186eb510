// Building the globals script from the common parameters.
#include "project/globals_script.h"

#include "persist/text/text_codec.h"

namespace vornak {

namespace {
std::string ScriptLine(std::string_view parameterLine) {
  std::string line(TrimBlanks(parameterLine));
  if (line.find(":=") == std::string::npos) {
    if (size_t brace = line.find('}'); brace != std::string::npos) line.erase(0, brace + 1);
    if (size_t eq = line.find('='); eq != std::string::npos) line = line.substr(0, eq) + ":" + line.substr(eq);
  }
  if (!line.empty() && line.back() != ';' && line.back() != '}') line += ';';
  return line;
}
}  // namespace

std::vector<std::string> GlobalsScriptLines(const std::vector<std::string>& cysz) {
  std::vector<std::string> lines{"Begin"};
  for (const std::string& parameterLine : cysz) lines.push_back(ScriptLine(parameterLine));
  lines.push_back("End;");
  return lines;
}

}  // namespace vornak
