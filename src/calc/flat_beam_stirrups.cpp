// Stirrups of a flat-method beam record and the ties of its side bars.
//
// Dense zones at both ends, u = max(1.5 H (or H15), 500) long, or given by
// the count of the dense zone's bar data (13A10@150/200: 13 stirrups at each
// end, u = 12 x 150 + 50); the first stirrup 50 from the support face; the
// counts rounded up so that no gap exceeds the spacing (22G101-1):
//   dense zones   2 (ceil((u - 50) / s1) + 1)
//   middle zone   ceil((ln - 2u) / s2) - 1
//   one zone      ceil((ln - 100) / s) + 1
// Outer stirrups B - 2c by H - 2c (cover to the stirrup); the legs choose the
// inner stirrup (4), a tie (3) or a set of overlapping stirrups (6, 8, 10).
#include <cmath>

#include "calc/calc_texts.h"
#include "calc/flat_beam_span.h"
#include "persist/text/float_text.h"
#include "persist/text/format.h"

namespace vornak::flat_beam {

namespace t = calc_texts;

namespace {

// More bars than this in one group is a typing error (a spacing of 0.001).
constexpr Extended kMostBars = 1e6L;

bool HasGrade(const BarSpec& bar) { return bar.Gh >= 1; }

// Integer quantities stay integers; others are rounded when written.
void SetLength(FlatBeamBar& bar, std::string_view name, Extended value) {
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) <= 1e9L) {
    SetInt(bar, name, static_cast<int64_t>(value));
  } else {
    SetReal(bar, name, std::isfinite(value) ? value : 0);
  }
}

// ceil of x, with what floating point leaves above a whole number taken as
// that number.
Extended Ceil(Extended x) { return std::ceil(x - 1e-9L); }

// A tie's hook: k d, at least 75 mm (GB 50204-2015 5.3.3).
Extended TieHook(Extended k, Extended d) { return std::max(k * d, Extended{75}); }

// The count of a group, or nothing (with an alarm) when it cannot be one.
bool Count(const Span& span, const BarSpec& bar, Extended n, int32_t& count, Output& out) {
  if (!(n < kMostBars)) {
    out.Alarm(span, Format(t::kFlatBeamTooMany, {BarText(bar)}));
    return false;
  }
  count = n > 0 ? static_cast<int32_t>(n) : 0;
  return count > 0;
}

struct StirrupShape {
  Extended t = 0;      // height base: H, or the mean of H and H2
  Extended y = 0;      // twice the cover to the stirrup
  std::string suffix;  // " H=H2 ->H" for a record of two heights
};

StirrupShape ShapeOf(const Span& span) {
  const FlatBeamRecord& r = span.r();
  const FlatBeamSettings& s = *span.settings;
  StirrupShape shape;
  shape.t = r.H2 != r.H ? (static_cast<Extended>(r.H) + r.H2) / 2 : r.H;
  shape.y = 2 * std::max(s.c, s.GjMinBhchd);
  if (r.H2 != r.H) shape.suffix = " H=" + std::to_string(r.H2) + " ->" + std::to_string(r.H);
  return shape;
}

FlatBeamBar& StirrupBar(const Span& span, const BarSpec& bar, int32_t count, std::string_view figure,
                        std::string_view remark, Extended spacing, Output& out) {
  FlatBeamBar& group = out.Add(span, bar, count, figure, remark);
  group.stirrup = true;
  group.spacing = spacing;
  return group;
}

// One stirrup group: n stirrup sets of a zone at spacing s.
void StirrupGroup(const Span& span, const BarSpec& zone, const BarSpec& inner, int32_t n, Extended s, Output& out) {
  const FlatBeamRecord& r = span.r();
  const FlatBeamSettings& settings = *span.settings;
  const StirrupShape shape = ShapeOf(span);
  const std::string remark = "箍筋@" + std::to_string(RoundLength(s)) + shape.suffix;
  const Extended d = zone.Zj;
  const Extended height = shape.t - shape.y, width = r.B - shape.y;
  const int64_t legs = zone.Fbc > 0 ? RoundLength(zone.Fbc) : 0;
  if (legs == 6 || legs == 8 || legs == 10) {
    const int64_t k = legs / 2;
    FlatBeamBar& set = StirrupBar(span, zone, static_cast<int32_t>(n * k), "403", remark, s, out);
    SetLength(set, "_H", height);
    SetLength(set, "_B", (width + d) * k / (2 * k - 1) + d);
    return;
  }
  FlatBeamBar& outer = StirrupBar(span, zone, n, "401", remark, s, out);
  SetLength(outer, "_H", height);
  SetLength(outer, "_B", width);
  if (legs == 4 && Usable(span, inner, n, out)) {
    FlatBeamBar& middle = StirrupBar(span, inner, n, "402", remark, s, out);
    SetLength(middle, "_H", height);
    SetLength(middle, "_B", (width + d) / 3 + inner.Zj);
  } else if (legs == 3 && Usable(span, inner, n, out)) {
    FlatBeamBar& tie = StirrupBar(span, inner, n, "410", "拉结筋@" + std::to_string(RoundLength(s)), s, out);
    SetLength(tie, "_L", height + 2 * inner.Zj);  // around the stirrup, as the side bars' ties
    SetMinimum(tie, "_H1", TieHook(settings.GjLjH1, inner.Zj));
    SetMinimum(tie, "_H2", TieHook(settings.GjLjH2, inner.Zj));
  }
}

// The dense zones' length from H15.
Extended DenseZone(const Span& span) {
  const Extended h15 = span.settings->H15;
  const Extended h = span.r().H;
  const Extended u = h15 >= 10 ? h15 : h15 > 0 ? h * h15 : 1.5L * h;
  return std::max<Extended>(RoundLength(u), 500);
}

bool SpacingPositive(const Span& span, const BarSpec& zone, Output& out) {
  if (zone.Jj > 0) return true;
  out.Alarm(span, Format(t::kFlatBeamStirrupSpacing, {BarText(zone)}));
  return false;
}

}  // namespace

void Stirrups(const Span& span, Output& out) {
  const FlatBeamRecord& r = span.r();
  if (!HasGrade(r.zone1) && !HasGrade(r.zone2)) return out.Alarm(span, t::kFlatBeamNoStirrups);
  if (r.B < 1 || r.H < 1) return out.Alarm(span, t::kFlatBeamNoSection);
  const Extended clear = span.ClearSpan();
  const BarSpec& z1 = r.zone1;
  const BarSpec& z2 = r.zone2;
  Extended u = DenseZone(span);
  const bool leadingCount = z1.Gs > 0;
  const bool sameZones = z1.Jj == z2.Jj && z1.Gh == z2.Gh && z1.Zj == z2.Zj;
  int32_t n = 0;
  if (HasGrade(z1) && !leadingCount && (2 * u >= clear || sameZones)) {
    if (SpacingPositive(span, z1, out) && Usable(span, z1, 1, out) &&
        Count(span, z1, Ceil((clear - 100) / z1.Jj) + 1, n, out)) {
      StirrupGroup(span, z1, r.inner1, n, z1.Jj, out);
    }
    return;
  }
  if (HasGrade(z1) && SpacingPositive(span, z1, out) && Usable(span, z1, 1, out)) {
    Extended sets = 0;
    if (leadingCount) {
      sets = 2 * static_cast<Extended>(z1.Gs);
      u = (z1.Gs - 1) * z1.Jj + 50;
    } else {
      sets = 2 * (Ceil((u - 50) / z1.Jj) + 1);
    }
    if (Count(span, z1, sets, n, out)) StirrupGroup(span, z1, r.inner1, n, z1.Jj, out);
  }
  if (HasGrade(z2) && SpacingPositive(span, z2, out) && Usable(span, z2, 1, out) &&
      Count(span, z2, Ceil((clear - 2 * u) / z2.Jj) - 1, n, out)) {
    StirrupGroup(span, z2, r.inner2, n, z2.Jj, out);
  }
}

void SideBarTies(const Span& span, int32_t count, Output& out) {
  const FlatBeamSettings& s = *span.settings;
  const FlatBeamRecord& r = span.r();
  if (s.tieBars.empty() || count / 2 < 1 || r.B < 1) return;
  const ParsedBarSpec parsed = ParseBarSpec(s.tieBars);
  const BarSpec& tie = parsed.bar;
  if (parsed.faulty || tie.Gh < 1 || !(tie.Zj > 0) || tie.Zj > t::kMaxBarDiameter || !(tie.Jj > 0)) {
    return out.Alarm(span, Format(t::kFlatBeamTieData, {s.tieBars}));
  }
  int32_t n = 0;
  const Extended perRow = Ceil((span.ClearSpan() - 100) / tie.Jj) + 1;
  if (!Count(span, tie, perRow * (count / 2), n, out)) return;
  FlatBeamBar& group = out.Add(span, tie, n, "405", "拉结筋@" + std::to_string(RoundLength(tie.Jj)));
  group.spacing = tie.Jj;
  SetLength(group, "_L", 2 * tie.Zj + r.B - 2 * s.c);
  SetMinimum(group, "_H1", TieHook(s.GjLjH1, tie.Zj));
  SetMinimum(group, "_H2", TieHook(s.GjLjH2, tie.Zj));
}

}  // namespace vornak::flat_beam
