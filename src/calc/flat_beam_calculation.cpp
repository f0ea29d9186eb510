// 计算平法梁 as a pure function: the records prepared, then each present
// record calculated in its place (cantilever, single, first, last or middle
// span).
#include "calc/flat_beam_calculation.h"

#include "calc/calc_texts.h"
#include "calc/flat_beam_span.h"
#include "persist/text/format.h"

namespace vornak {

// The first parameter with that name wins. The Set functions only append, so a name set twice
// still reads its earlier value.
Extended FlatBeamBar::Param(std::string_view name) const {
  for (const FlatBeamParam& p : params) {
    if (p.name == name) return p.value;
  }
  return 0;
}

namespace flat_beam {
namespace {

// A cantilever neighbour counts as no neighbour. For records [cantilever, span, span], span 2 has
// previousIsCantilever and so is First, and span 3 has no next and so is Last.
SpanType TypeOf(const Span& span, bool cantilever) {
  if (cantilever) return SpanType::Cantilever;
  const bool first = !span.previous || span.previousIsCantilever;
  const bool last = !span.next || span.nextIsCantilever;
  if (first && last) return SpanType::Single;
  if (first) return SpanType::First;
  return last ? SpanType::Last : SpanType::Middle;
}

}  // namespace
}  // namespace flat_beam

FlatBeamResult CalculateFlatBeam(FlatBeamState state, const FlatBeamSettings& settings) {
  using namespace flat_beam;
  FlatBeamResult result;
  Output out(result);
  PreparedBeam beam;
  // When preparation fails, no span is calculated.
  if (!PrepareBeam(state, settings, beam, out)) return result;
  // These point into this call's copy of the state. The remaining counts that deduction lowers
  // carry from span to span, but never into another calculation.
  SpanRows rows{&state.common.topBars, &state.common.bottomBars};
  const size_t n = beam.records.size();
  for (size_t i = 0; i < n; ++i) {
    Span span;
    span.record = &beam.records[i];
    span.common = &state.common;
    span.previous = i > 0 ? &beam.records[i - 1] : nullptr;
    span.next = i + 1 < n ? &beam.records[i + 1] : nullptr;
    span.number = static_cast<int32_t>(i + 1);
    // Only the first record can be a left cantilever, and only when the prepared beam has one.
    span.leftCantileverRecord = beam.cantilever[i] && i == 0 && beam.leftCantilever;
    span.previousIsCantilever = i > 0 && beam.cantilever[i - 1];
    span.nextIsCantilever = i + 1 < n && beam.cantilever[i + 1];
    span.mode = state.mode;
    span.settings = &settings;
    span.type = TypeOf(span, beam.cantilever[i]);
    // A span with no clear length is reported and skipped. The spans after it are still
    // calculated.
    if (span.ClearSpan() <= 0) {
      out.Alarm(span, calc_texts::kFlatBeamClearSpan);
      continue;
    }
    CalculateSpan(span, rows, out);
  }
  return result;
}

}  // namespace vornak
