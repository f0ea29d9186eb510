// The alarm text of a script error: the engine's run-time messages in the
// system's own words, and a text that is not a number named by the
// parameter that held it ("参数B的值\"abc\"不是数字").  The engine keeps its
// own texts (scripts see them as they are); this is where users get theirs.
#pragma once

#include <string>
#include <string_view>

namespace vornak {

// message: the engine's text; lastTextName and lastTextValue: the last
// parameter read as a text where a number was expected (empty: none).
// Texts the table does not know (already the system's own: compile errors
// with their line, spent budgets) are returned as they are.
std::string ScriptErrorText(std::string_view message, std::string_view lastTextName,
                            std::string_view lastTextValue);

}  // namespace vornak
