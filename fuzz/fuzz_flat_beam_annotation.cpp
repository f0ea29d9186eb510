// Parses arbitrary annotations into a flat-method beam.  The first byte
// chooses the field (0..7), the second the target (0..7); the rest is the
// text, parsed first as a span count, then into the chosen field.  The
// parser must end, keep the span records within 1..99 spans, and leave
// every row it made non-empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "calc/flat_beam_annotation.h"

namespace {

void CheckRows(const vornak::FlatBeamRows& rows) {
  for (const vornak::FlatBeamRow& row : rows) {
    if (row.empty()) std::abort();
  }
}

void CheckRecord(const vornak::FlatBeamRecord& r) {
  for (const vornak::FlatBeamRows* rows : {&r.topBars, &r.bottomBars, &r.sideBars, &r.leftSupportBars,
                                           &r.rightSupportBars, &r.erectionBars}) {
    CheckRows(*rows);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int32_t field = data[0] % 8;
  const int32_t target = data[1] % 8;
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
  vornak::FlatBeamState state;
  vornak::ParseFlatBeamAnnotation(state, text, 0, vornak::kFieldSpanCount);
  vornak::ParseFlatBeamAnnotation(state, text, target, field);
  const size_t records = state.spans.size();
  if (records != 0 && (records < 3 || records > vornak::kMaxFlatBeamSpans + 2)) std::abort();
  CheckRecord(state.common);
  for (const vornak::FlatBeamRecord& r : state.spans) CheckRecord(r);
  return 0;
}
