// The deduction of a flat-method beam's bars: an entry of the annotation
// counts the bars of the row in total, so the bars of the same grade and
// diameter already placed (the through bars, the span's top bars) are taken
// off, each counted once (its remaining count goes down).
#include <algorithm>

#include "calc/flat_beam_span.h"

namespace vornak::flat_beam {

int32_t Deduct(const Span& span, const BarSpec& bar, int32_t count, const std::vector<FlatBeamRow*>& rows) {
  if (span.mode == 1) return count;
  int64_t r = count;
  for (FlatBeamRow* row : rows) {
    if (!row) continue;
    for (FlatBeamEntry& entry : *row) {
      if (r <= 0) return 0;
      if (entry.remaining <= 0 || entry.bar.Gh != bar.Gh || entry.bar.Zj != bar.Zj) continue;
      const int64_t had = entry.remaining;
      entry.remaining = static_cast<int32_t>(std::max<int64_t>(had - r, 0));
      r -= had;
    }
  }
  return static_cast<int32_t>(std::max<int64_t>(r, 0));
}

void ResetRemaining(FlatBeamRows& rows) {
  for (FlatBeamRow& row : rows) {
    for (FlatBeamEntry& entry : row) entry.remaining = entry.bar.Gs;
  }
}

}  // namespace vornak::flat_beam
