// The beam routines (计算梁配筋, 计算通长钢筋, 上一跨参数, 下一跨参数) and the
// flat-method beam routines (初始化平法梁, ParsePfL, SetPfLCs, 计算平法梁).
// They belong to the beam elements, which are not built yet: until then the
// scripts may call them and nothing happens.
#include "calc/param_values.h"
#include "calc/routine_support.h"
#include "persist/text/text_codec.h"

namespace vornak::routines {

void ThroughBar(NativeCall&) {}

// The result stays unset.
void FlatBeamStub(NativeCall&) {}

}  // namespace vornak::routines
