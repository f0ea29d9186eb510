// Preparing the records of a flat-method beam for the calculation: the
// cantilevers' root supports taken from their neighbours, support-bar
// lengths measured from the support face made whole, left support bars of
// an inner support moved to the span before it, stirrups, sections and
// support-bar lengths filled in, and the slots of absent cantilevers
// removed.
#include "calc/calc_texts.h"
#include "calc/flat_beam_span.h"
#include "persist/text/format.h"

namespace vornak::flat_beam {

namespace t = calc_texts;

namespace {

bool HasGrade(const BarSpec& bar) { return bar.Gh >= 1; }

void BeamAlarm(Output& out, std::string_view text) { out.Alarm(" 平法梁" + std::string(text)); }

// A cantilever's root support is the support of the span beside it.
void CopyCantileverRoots(std::vector<FlatBeamRecord>& records) {
  FlatBeamRecord& left = records.front();
  left.a3 = records[1].a1;
  left.a4 = records[1].a2;
  FlatBeamRecord& right = records.back();
  right.a1 = records[records.size() - 2].a3;
  right.a2 = records[records.size() - 2].a4;
}

// Support-bar lengths entered from the support face reach from its
// dividing line.
void AddSupportParts(FlatBeamRecord& r) {
  const auto add = [](int32_t& lf, int32_t part) {
    if (lf > 0) lf = static_cast<int32_t>(std::min<int64_t>(int64_t{lf} + part, INT32_MAX));
  };
  add(r.Lf11, r.a1), add(r.Lf12, r.a1), add(r.Lf21, r.a2), add(r.Lf22, r.a2);
  add(r.Lf31, r.a3), add(r.Lf32, r.a3), add(r.Lf41, r.a4), add(r.Lf42, r.a4);
}

// Left support bars of an inner support belong to the right support of the
// span before it, where the calculation takes them from.  first is the
// record at position 1.
void MoveLeftSupportBars(std::vector<FlatBeamRecord>& records, size_t first, size_t last, Output& out) {
  for (size_t k = 2; k <= last; ++k) {
    FlatBeamRecord& r = records[k];
    if (r.leftSupportBars.empty()) continue;
    FlatBeamRecord& before = records[k - 1];
    if (before.rightSupportBars.empty()) {
      before.rightSupportBars = std::move(r.leftSupportBars);
      if (before.Lf31 < 1) before.Lf31 = r.Lf11;
      if (before.Lf32 < 1) before.Lf32 = r.Lf12;
      if (before.Lf41 < 1) before.Lf41 = r.Lf21;
      if (before.Lf42 < 1) before.Lf42 = r.Lf22;
    } else {
      out.Alarm(Format(t::kFlatBeamSpan,
                       {std::to_string(k - first + 1),
                        Format(t::kFlatBeamSupportBarsTwice, {RowsText(r.leftSupportBars)})}));
    }
    r.leftSupportBars.clear();
  }
}

void LegsFromCount(BarSpec& bar) {
  if (bar.Gs > 0) bar.Fbc = bar.Gs;
  bar.Gs = 0;
}

// Stirrups, section and second height a record does not give.
void FillRecord(FlatBeamRecord& r, const FlatBeamRecord& common, int mode) {
  if (!HasGrade(r.zone2) && HasGrade(r.zone1)) r.zone2 = r.zone1;
  if (!HasGrade(r.zone1)) r.zone1 = common.zone1;
  if (!HasGrade(r.zone2)) r.zone2 = common.zone2;
  if (!HasGrade(r.zone2)) r.zone2 = r.zone1;
  if (mode == 1) LegsFromCount(r.zone1), LegsFromCount(r.zone2);
  if (!HasGrade(r.inner2)) r.inner2 = r.zone2;
  if (!HasGrade(r.inner1)) r.inner1 = common.inner1;
  if (!HasGrade(r.inner1)) r.inner1 = r.zone1;
  if (!HasGrade(r.inner2)) r.inner2 = common.inner2;
  if (!HasGrade(r.inner2)) r.inner2 = r.zone2;
  if (mode == 1) LegsFromCount(r.inner1), LegsFromCount(r.inner2);
  if (r.B < 1) r.B = common.B;
  if (r.H < 1) r.H = common.H;
  if (r.H2 < 1) r.H2 = common.H2;
  if (r.H2 < 1) r.H2 = r.H;
}

}  // namespace

bool PrepareBeam(FlatBeamState& state, const FlatBeamSettings& settings, PreparedBeam& beam, Output& out) {
  if (state.spans.size() < 3) {
    if (state.spanCountRead && (*state.spanCountRead < 1 || *state.spanCountRead > kMaxFlatBeamSpans)) {
      out.Alarm(Format(t::kFlatBeamSpanCount, {std::to_string(*state.spanCountRead)}));
    } else {
      out.Alarm(std::string(t::kFlatBeamNoSpans));
    }
    return false;
  }
  std::vector<FlatBeamRecord>& records = state.spans;
  const size_t last = records.size() - 1;
  const int kind = state.cantileverKind;
  beam.leftCantilever = kind == 2 || (kind == 1 && !state.rightCantilever);
  beam.rightCantilever = kind == 2 || (kind == 1 && state.rightCantilever);
  if (!beam.leftCantilever && records.front().Ln > 0) {
    BeamAlarm(out, Format(t::kFlatBeamCantileverIgnored, {std::to_string(records.front().Ln)}));
  }
  if (!beam.rightCantilever && records.back().Ln > 0) {
    BeamAlarm(out, Format(t::kFlatBeamCantileverIgnored, {std::to_string(records.back().Ln)}));
  }
  CopyCantileverRoots(records);
  if (settings.PFLFjCsType == 1) {
    for (FlatBeamRecord& r : records) AddSupportParts(r);
  }
  const size_t first = beam.leftCantilever ? 0 : 1;
  const size_t end = beam.rightCantilever ? last : last - 1;
  MoveLeftSupportBars(records, first, end, out);
  for (FlatBeamRecord& r : records) FillRecord(r, state.common, state.mode);

  std::vector<FlatBeamRecord*> present;
  for (size_t i = first; i <= end; ++i) present.push_back(&records[i]);
  FillSupportBarLengths(present, beam.leftCantilever, beam.rightCantilever, state.fraction);
  // A cantilever without top bars of its own takes the support bars over
  // its root (the current atlas's cantilever mode).
  if (state.mode == 2) {
    if (beam.leftCantilever && records[0].topBars.empty()) records[0].topBars = records[1].leftSupportBars;
    if (beam.rightCantilever && records[last].topBars.empty()) {
      records[last].topBars = records[last - 1].rightSupportBars;
    }
  }
  for (FlatBeamRecord* r : present) {
    const bool cantilever = r == &records[0] || r == &records[last];
    beam.records.push_back(*r);
    beam.cantilever.push_back(cantilever);
    // The second height is a cantilever's free end ("300*700/500"); a span
    // that takes the central section keeps one height.
    if (!cantilever) beam.records.back().H2 = beam.records.back().H;
  }
  return true;
}

}  // namespace vornak::flat_beam
