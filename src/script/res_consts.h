// The resource constant table: names that the compiler replaces by a value
// ("mbLeft" 0, "pi" 3.14159265358979, ...).  Process-wide; names compare
// upper-cased.
#pragma once

#include <optional>
#include <string_view>

#include "script/compiled_form.h"

namespace vornak {

// Registers (or replaces) a resource constant.  The name is UTF-8; a string
// value holds GBK bytes.
void RegisterResConst(std::string_view name, ConstValue value);

// The value of an upper-cased GBK name, or nullopt.
std::optional<ConstValue> FindResConst(std::string_view upperName);

}  // namespace vornak
