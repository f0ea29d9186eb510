// Anchorage of the flat-method beam's bars: the anchorage length u of an
// entry, the anchorage at an end support (22G101-1: straight max(u, 0.5hc +
// 5d) when hc - c reaches u, else to hc - c and a 15d bend, the straight
// part at least 0.4 u), and the deduction of bars already in place; with
// the collector of bar groups the parts share.
#include <algorithm>
#include <cmath>

#include "calc/calc_texts.h"
#include "calc/flat_beam_span.h"
#include "persist/text/float_text.h"
#include "persist/text/format.h"
#include "persist/text/rounding.h"

namespace vornak::flat_beam {

namespace t = calc_texts;

// ---- Groups and alarms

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

void Output::Alarm(const Span& span, std::string_view text) {
  Alarm(Format(t::kFlatBeamSpan, {std::to_string(span.number), std::string(text)}));
}

void Output::Alarm(std::string text) {
  if (std::find(result_.alarms.begin(), result_.alarms.end(), text) == result_.alarms.end()) {
    result_.alarms.push_back(std::move(text));
  }
}

void SetInt(FlatBeamBar& bar, std::string_view name, int64_t value) {
  bar.params.push_back({std::string(name), static_cast<Extended>(value), false});
}

void SetReal(FlatBeamBar& bar, std::string_view name, Extended value) {
  bar.params.push_back({std::string(name), value, true});
}

void MakePiece(FlatBeamBar& bar, int32_t kind, int32_t mode) {
  bar.piece = true;
  bar.kind = kind;
  bar.mode = mode;
}

int64_t RoundLength(Extended value) {
  constexpr Extended kLimit = 1e9L;
  if (std::isnan(value)) return 0;
  return Round(std::clamp(value, -kLimit, kLimit));
}

namespace {
std::string BarText(const BarSpec& bar) {
  BarSpec shown = bar;
  shown.Jj = shown.Fbc = shown.Mgcd = -1;
  return FormatBarSpec(shown);
}
}  // namespace

bool Usable(const Span& span, const BarSpec& bar, int32_t count, Output& out) {
  if (count < 1 || bar.Gh < 1 || !(bar.Zj > 0)) return false;
  if (bar.Zj > t::kMaxBarDiameter) {
    out.Alarm(span, Format(t::kFlatBeamDiameter, {BarText(bar)}));
    return false;
  }
  return true;
}

// ---- Anchorage

Extended AnchorageValue(const BarSpec& bar, BarPlace place, const FlatBeamSettings& s) {
  if (bar.Mgcd >= 0) return bar.Mgcd;
  if (place == BarPlace::Bottom && s.Lad >= 1) return s.Lad;
  if (s.La >= 1) return s.La;
  return s.CMgcd[GradeGroup(bar.Gh)];
}

int64_t AnchorageLength(const BarSpec& bar, BarPlace place, const FlatBeamSettings& s) {
  const Extended value = AnchorageValue(bar, place, s);
  return RoundLength(value <= 80 ? value * bar.Zj : value);
}

namespace {

// The bend at an end support in d; 15 (22G101-1) when the project has none.
Extended BendMultiple(BarPlace place, const FlatBeamSettings& s) {
  const Extended k = place == BarPlace::Top ? s.ZLSBWZCD : s.ZLXBWZCD;
  return k > 0 ? k : 15;
}

// The part of u the straight part of a bent anchorage must reach: 0.4
// (ZLMINMGXS) under the current atlas, 0.45 under the older one (modes 0, 1).
Extended MinimumPart(const Span& span) {
  if (span.mode != 2) return 0.45L;
  return span.settings->ZLMINMGXS > 0 ? span.settings->ZLMINMGXS : 0.4L;
}

}  // namespace

EndAnchorage AnchorAtEnd(const Span& span, const BarSpec& bar, int64_t u, int32_t outer, int32_t inner,
                         BarPlace place, Output& out) {
  const FlatBeamSettings& s = *span.settings;
  const int64_t hc = int64_t{outer} + inner;
  const int64_t reach = RoundLength(static_cast<Extended>(hc) - s.c);  // hc - c
  if (u < 1) out.Alarm(span, Format(t::kFlatBeamNoAnchorage, {BarText(bar)}));
  EndAnchorage end;
  if (reach >= u) {
    const int64_t straight = std::max(u, RoundLength(0.5L * hc + 5 * bar.Zj));
    end.e = std::min(straight, reach) - inner;
    return end;
  }
  end.e = RoundLength(static_cast<Extended>(outer) - s.c);
  end.bend = RoundLength(BendMultiple(place, s) * bar.Zj);
  const Extended part = MinimumPart(span);
  if (reach < part * u) {
    out.Alarm(span, Format(t::kFlatBeamShortAnchorage, {BarText(bar), std::to_string(reach),
                                                         std::to_string(RoundLength(part * u)),
                                                         std::to_string(u), FloatToStr(part)}));
  }
  return end;
}

EndAnchorage AnchorLeft(const Span& span, const BarSpec& bar, int64_t u, BarPlace place, Output& out) {
  return AnchorAtEnd(span, bar, u, span.r().a1, span.r().a2, place, out);
}

EndAnchorage AnchorRight(const Span& span, const BarSpec& bar, int64_t u, BarPlace place, Output& out) {
  return AnchorAtEnd(span, bar, u, span.r().a4, span.r().a3, place, out);
}

// ---- Deduction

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
