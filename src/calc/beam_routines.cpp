// The beam routines (计算梁配筋, 计算通长钢筋, 上一跨参数, 下一跨参数) and the
// flat-method beam routines (初始化平法梁, ParsePfL, SetPfLCs, 计算平法梁).
// They belong to the beam elements, which are not built yet: until then the
// scripts may call them and nothing happens.
#include "calc/param_values.h"
#include "calc/routine_support.h"
#include "calc/through_bar_saving.h"
#include "persist/text/text_codec.h"

namespace vornak::routines {

void BeamSpans(NativeCall&) {}

// 计算通长钢筋(kind, mode): the current bar as a piece of the current span.
void ThroughBar(NativeCall& call) {
  if (TCustomGjsjElement* e = Current()) PushThroughBar(*e, call.Arg(0).ToInteger(), call.Arg(1).ToInteger());
}

// Without a beam span next to the current one the result stays the typed
// empty value of the name (0, or the empty text).
void NeighbourSpanParam(NativeCall& call) {
  if (!Current()) return call.result.SetInteger(0);
  call.result = ValueToVariant(GbkToUtf8(call.ArgText(0)), "");
}

// The result stays unset.
void FlatBeamStub(NativeCall&) {}

}  // namespace vornak::routines
