// The process-wide host name hooks.
#include "script/out_vars.h"

namespace vornak {

TOutVars& OutVars() {
  static TOutVars* vars = new TOutVars;
  return *vars;
}

}  // namespace vornak
