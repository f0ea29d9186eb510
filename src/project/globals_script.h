// The project's globals script: the common parameters (lines of
// "{description}name=value") as Pascal assignments between "Begin" and "End;".
#pragma once

#include <string>
#include <vector>

namespace vornak {

// "Begin", one line per parameter line, "End;".  A line is trimmed; unless it
// holds ":=", everything up to and including the first "}" goes and ":" is
// put before the first "=", and a value beginning with "@" (a spacing: "@",
// "@/2") is quoted as a text; a non-empty line ending in neither ";" nor "}"
// gets ";".
std::vector<std::string> GlobalsScriptLines(const std::vector<std::string>& cysz);

}  // namespace vornak
