// Building the globals script from the common parameters.
#include "project/globals_script.h"

#include "persist/text/text_codec.h"

namespace vornak {

namespace {
// A value in terms of a bar's spacing ("@", "@/2": the wall's edge distance
// of vertical bars) is a text for the calculation to read, not an
// expression: it is quoted.
std::string QuotedSpacingValue(std::string_view value) {
  std::string_view text = TrimBlanks(value);
  const bool semicolon = !text.empty() && text.back() == ';';
  if (semicolon) text.remove_suffix(1);
  text = TrimBlanks(text);
  if (text.empty() || text.front() != '@') return std::string(value);
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("''") : std::string(1, c);
  return quoted + "'" + (semicolon ? ";" : "");
}

std::string ScriptLine(std::string_view parameterLine) {
  std::string line(TrimBlanks(parameterLine));
  if (line.find(":=") == std::string::npos) {
    if (size_t brace = line.find('}'); brace != std::string::npos) line.erase(0, brace + 1);
    if (size_t eq = line.find('='); eq != std::string::npos) {
      line = line.substr(0, eq) + ":=" + QuotedSpacingValue(std::string_view(line).substr(eq + 1));
    }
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
