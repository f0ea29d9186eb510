// The through-bar routine 计算通长钢筋.  The span routines are in
// beam_span_routines.cpp, the flat-method beam routines in
// flat_beam_routines.cpp.
#include "calc/routine_support.h"
#include "calc/through_bar_saving.h"

namespace vornak::routines {

// 计算通长钢筋(kind, mode): the current bar as a piece of the current span.
void ThroughBar(NativeCall& call) {
  if (TCustomGjsjElement* e = Current()) PushThroughBar(*e, call.Arg(0).ToInteger(), call.Arg(1).ToInteger());
}

}  // namespace vornak::routines
