// The collector of a flat-method beam's bar groups and alarms, and what
// every part uses to make a group: parameters, lengths kept in range, the
// test whether an entry makes bars.
#include <algorithm>
#include <cmath>

#include "calc/calc_texts.h"
#include "calc/flat_beam_span.h"
#include "persist/text/format.h"
#include "persist/text/rounding.h"

namespace vornak::flat_beam {

namespace t = calc_texts;

// The group copies the record's Ln, a2 and a3 for the routine that writes it. The returned
// reference points into a vector, so callers set its parameters before the next Add, which may
// reallocate.
FlatBeamBar& Output::Add(const Span& span, const BarSpec& bar, int32_t count, std::string_view figure,
                         std::string_view remark) {
  FlatBeamBar group;
  group.span = span.number;
  group.figure = std::string(figure);
  group.count = count;
  group.grade = bar.Gh;
  group.diameter = bar.Zj;
  group.remark = std::string(remark);
  group.Ln = span.r().Ln;
  group.a2 = span.r().a2;
  group.a3 = span.r().a3;
  result_.bars.push_back(std::move(group));
  return result_.bars.back();
}

// The span's number is put before the text, so the same message for two spans stays as two alarms.
void Output::Alarm(const Span& span, std::string_view text) {
  Alarm(Format(t::kFlatBeamSpan, {std::to_string(span.number), std::string(text)}));
}

// An alarm text already present is not added again, and the first occurrence keeps its place.
void Output::Alarm(std::string text) {
  if (std::find(result_.alarms.begin(), result_.alarms.end(), text) == result_.alarms.end()) {
    result_.alarms.push_back(std::move(text));
  }
}

void SetInt(FlatBeamBar& bar, std::string_view name, int64_t value) {
  bar.params.push_back({std::string(name), static_cast<Extended>(value), false, false});
}

void SetReal(FlatBeamBar& bar, std::string_view name, Extended value) {
  bar.params.push_back({std::string(name), value, true, false});
}

void SetMinimum(FlatBeamBar& bar, std::string_view name, Extended value) {
  bar.params.push_back({std::string(name), value, true, true});
}

// Marks the group as a piece, so the through-bar stack takes it instead of a saved figure.
void MakePiece(FlatBeamBar& bar, int32_t kind, int32_t mode) {
  bar.piece = true;
  bar.kind = kind;
  bar.mode = mode;
}

// NaN becomes 0, and values are clamped to ±1e9 before rounding. For example, a length of 5e12
// comes out as 1000000000.
int64_t RoundLength(Extended value) {
  constexpr Extended kLimit = 1e9L;
  if (std::isnan(value)) return 0;
  return Round(std::clamp(value, -kLimit, kLimit));
}

// Fbc and Mgcd are set to -1 so the text shows the bar without its count-off and anchorage values.
std::string BarText(const BarSpec& bar) {
  BarSpec shown = bar;
  shown.Fbc = shown.Mgcd = -1;
  return FormatBarSpec(shown);
}

// Rows are joined by "/" and a row's entries by "+". Two rows, one entry then two entries, read as
// first/second+third, each written by BarText.
std::string RowsText(const FlatBeamRows& rows) {
  std::string text;
  for (size_t r = 0; r < rows.size(); ++r) {
    if (r > 0) text += "/";
    for (size_t e = 0; e < rows[r].size(); ++e) text += (e > 0 ? "+" : "") + BarText(rows[r][e].bar);
  }
  return text;
}

// A zero count, a missing grade, or a diameter that is not positive (NaN included) is passed over
// silently. Only a diameter over the maximum raises an alarm.
bool Usable(const Span& span, const BarSpec& bar, int32_t count, Output& out) {
  if (count < 1 || bar.Gh < 1 || !(bar.Zj > 0)) return false;
  if (bar.Zj > t::kMaxBarDiameter) {
    out.Alarm(span, Format(t::kFlatBeamDiameter, {BarText(bar)}));
    return false;
  }
  return true;
}

}  // namespace vornak::flat_beam
