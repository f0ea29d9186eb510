// The flat-method beam's records.
#include "calc/flat_beam_record.h"

#include "persist/text/text_codec.h"

namespace vornak {

void FlatBeamState::Init(int32_t newMode, int32_t newFraction) {
  mode = newMode == 0 || newMode == 1 ? newMode : 2;
  if (newFraction == 0) fraction = Extended(1) / 3;
  else if (newFraction == 1) fraction = Extended(1) / 4;
  common = FlatBeamRecord();
  spans.clear();
  cantileverKind = 0;
  leftCantilever = rightCantilever = false;
  spanCountRead.reset();
}

// Stores the count before the range check, so PrepareBeam can name a bad count in its alarm, and
// clears the spans first, so a count outside 1..99 leaves none; a count of 3 gives 5 records, with
// slots 0 and 4 for the cantilevers.
void FlatBeamState::MakeSpans(int32_t count, int kind) {
  spanCountRead = count;
  spans.clear();
  cantileverKind = kind;
  if (count < 1 || count > kMaxFlatBeamSpans) return;
  spans.resize(static_cast<size_t>(count) + 2);
}

FlatBeamRecord* FlatBeamState::Target(int32_t target) {
  if (target == 0) return &common;
  if (spans.empty() || target < 0) return nullptr;
  if (target == 1) return &spans.front();
  if (target == 2) return &spans.back();
  // Target 3 maps to index 1, the first span; with 5 records, target 6 reaches index 4 and target
  // 7 gives null.
  const size_t index = static_cast<size_t>(target) - 2;
  return index < spans.size() ? &spans[index] : nullptr;
}

FlatBeamSet FlatBeamState::SetValue(std::string_view name, int32_t value, int32_t target) {
  FlatBeamRecord* record = Target(target);
  if (!record) return FlatBeamSet::NoRecord;
  const struct {
    const char* name;
    int32_t FlatBeamRecord::*field;
  } kFields[] = {{"Ln", &FlatBeamRecord::Ln},     {"a1", &FlatBeamRecord::a1},     {"a2", &FlatBeamRecord::a2},
                 {"a3", &FlatBeamRecord::a3},     {"a4", &FlatBeamRecord::a4},     {"Lf11", &FlatBeamRecord::Lf11},
                 {"Lf12", &FlatBeamRecord::Lf12}, {"Lf21", &FlatBeamRecord::Lf21}, {"Lf22", &FlatBeamRecord::Lf22},
                 {"Lf31", &FlatBeamRecord::Lf31}, {"Lf32", &FlatBeamRecord::Lf32}, {"Lf41", &FlatBeamRecord::Lf41},
                 {"Lf42", &FlatBeamRecord::Lf42}};
  for (const auto& f : kFields) {
    if (!SameText(name, f.name)) continue;
    // The sign is checked only after a name matches, so an unknown name reports UnknownName even
    // with a negative value.
    if (value < 0) return FlatBeamSet::Negative;
    record->*f.field = value;
    // Only Ln sets these flags, only on the end slots, never on the common record, and only Init
    // clears them again.
    if (f.field == &FlatBeamRecord::Ln && value > 0 && record != &common) {
      if (record == &spans.front()) leftCantilever = true;
      if (record == &spans.back()) rightCantilever = true;
    }
    return FlatBeamSet::Stored;
  }
  return FlatBeamSet::UnknownName;
}

}  // namespace vornak
