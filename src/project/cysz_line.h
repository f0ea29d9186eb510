// The lines of the common parameters (常用缺省值): "{" description "}",
// five blanks, name "=" value ";" -- or a heading "{" text "}", or empty.
#pragma once

#include <string>
#include <string_view>

namespace vornak {

struct CyszLine {
  std::string Description;  // text between "{" and "}"
  std::string Name;         // script global name
  std::string Value;        // value text, up to the first ";"
};

// With a "}" in the line, the description is the text between "{" and "}"
// and the rest is split at "=" into name and value, the value ending before
// the first ";"; without "}" the whole line is split that way.  All three
// parts are trimmed.
CyszLine SplitCyszLine(std::string_view line);
// "{" description "}     " when there is a description, then name "="
// value ";" when both are present; empty for neither.
std::string JoinCyszLine(const CyszLine& line);

}  // namespace vornak
