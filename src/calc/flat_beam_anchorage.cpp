// Anchorage of the flat-method beam's bars: the anchorage length u of an
// entry and the anchorage at an end support (22G101-1: straight max(u,
// 0.5hc + 5d) when hc - c reaches u, else to hc - c and a 15d bend, the
// straight part at least 0.4 u).
#include <algorithm>

#include "calc/calc_texts.h"
#include "calc/flat_beam_span.h"
#include "persist/text/float_text.h"
#include "persist/text/format.h"

namespace vornak::flat_beam {

namespace t = calc_texts;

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

namespace {

EndAnchorage PassSupport(const BarSpec& bar, int64_t u, int32_t outer, int32_t inner) {
  const int64_t hc = int64_t{outer} + inner;
  EndAnchorage end;
  end.e = std::max(u, RoundLength(0.5L * hc + 5 * bar.Zj)) - inner;
  return end;
}

}  // namespace

EndAnchorage PassLeft(const Span& span, const BarSpec& bar, int64_t u) {
  return PassSupport(bar, u, span.r().a1, span.r().a2);
}

EndAnchorage PassRight(const Span& span, const BarSpec& bar, int64_t u) {
  return PassSupport(bar, u, span.r().a4, span.r().a3);
}

}  // namespace vornak::flat_beam
