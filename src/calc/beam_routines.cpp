// The through-bar routine 计算通长钢筋 and the flat-method beam routines
// (初始化平法梁, ParsePfL, SetPfLCs, 计算平法梁; until the flat-method beam is
// built the scripts may call them and nothing happens).  The span routines
// are in beam_span_routines.cpp.
#include "calc/param_values.h"
#include "calc/routine_support.h"
#include "calc/through_bar_saving.h"
#include "persist/text/text_codec.h"

namespace vornak::routines {

// 计算通长钢筋(kind, mode): the current bar as a piece of the current span.
void ThroughBar(NativeCall& call) {
  if (TCustomGjsjElement* e = Current()) PushThroughBar(*e, call.Arg(0).ToInteger(), call.Arg(1).ToInteger());
}

// The result stays unset.
void FlatBeamStub(NativeCall&) {}

}  // namespace vornak::routines
