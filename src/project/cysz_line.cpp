// Splitting and joining common-parameter lines.
#include "project/cysz_line.h"

#include "persist/text/text_codec.h"

namespace vornak {
namespace {

std::string Trimmed(std::string_view s) { return std::string(TrimBlanks(s)); }

}  // namespace

CyszLine SplitCyszLine(std::string_view line) {
  CyszLine parts;
  std::string_view rest = line;
  size_t close = line.find('}');
  if (close != std::string_view::npos) {
    size_t open = line.find('{');
    // A "{" counts only if it comes before the "}". In "a}b=1" the description is "a", taken from
    // the start of the line.
    size_t from = open != std::string_view::npos && open < close ? open + 1 : 0;
    parts.Description = Trimmed(line.substr(from, close - from));
    rest = line.substr(close + 1);
  }
  size_t eq = rest.find('=');
  // With no "=", the rest becomes the name and the value stays empty.
  if (eq == std::string_view::npos) {
    parts.Name = Trimmed(rest);
    return parts;
  }
  parts.Name = Trimmed(rest.substr(0, eq));
  std::string_view value = rest.substr(eq + 1);
  // With no ";", the value runs to the end. In "{x} n=1;2" the value is "1".
  parts.Value = Trimmed(value.substr(0, value.find(';')));
  return parts;
}

std::string JoinCyszLine(const CyszLine& line) {
  std::string text;
  if (!line.Description.empty()) text = "{" + line.Description + "}     ";
  // A name without a value is dropped, so splitting and then joining "n=" loses the name.
  if (!line.Name.empty() && !line.Value.empty()) text += line.Name + "=" + line.Value + ";";
  return text;
}

}  // namespace vornak
