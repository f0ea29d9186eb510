// Conversion and formatting built-ins.
#include "script/builtins.h"

namespace vornak {

void RegisterConvertBuiltins(TFunList&) {}

}  // namespace vornak
