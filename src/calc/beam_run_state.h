// What a beam calculation keeps between the routine calls of one component:
// the span counter and the span being run (计算梁配筋), the through-bar stack
// (计算通长钢筋) and the flat-method beam (初始化平法梁 ... 计算平法梁).
// The calculation context holds one; it is cleared at the start of every
// component, so nothing of one component reaches the next.
#pragma once

#include <cstdint>

#include "calc/flat_beam_record.h"
#include "calc/through_bar_stack.h"

namespace vornak {

struct BeamRunState {
  int32_t spanNumber = 0;  // spans run so far (LiaKh of the current span)
  int32_t spanIndex = -1;  // the span entry being run; -1 outside a span run
  TLiaTcGjStack stack;
  FlatBeamState flat;

  void Clear() { *this = BeamRunState(); }
};

}  // namespace vornak
