// The project's globals script: the common parameters (lines of
// "{description}name=value") as Pascal assignments between "Begin" and "End;".
#pragma once

#include <string>
#include <vector>

namespace vornak {

// "Begin", one line per parameter line, "End;".  A line is trimmed; unless it
// holds ":=", everything up to and including the first "}" goes and ":" is
// put before the first "="; a non-empty line ending in neither ";" nor "}"
// gets ";".
std::vector<std::string> GlobalsScriptLines(const std::vector<std::string>& cysz);

}  // namespace vornak
