// Date built-ins.
#include "script/builtins.h"

namespace vornak {

void RegisterDateBuiltins(TFunList&) {}

}  // namespace vornak
