// The bars of one record of a flat-method beam, in their order: through top
// bars, the span's own top bars, through and own bottom bars, side bars
// with their ties, erection bars, left and right support bars, stirrups.
// A bar whose end continues into the neighbouring span becomes a piece of
// the through-bar stack (mode 0: its right end continues, 1: its left end,
// 2: both); one anchored at both ends is saved.
#include <cmath>

#include "calc/calc_texts.h"
#include "calc/flat_beam_span.h"
#include "persist/text/format.h"

namespace vornak::flat_beam {

namespace t = calc_texts;

namespace {

constexpr int32_t kBottomKind = 1;   // 1 first row, 2 further rows
constexpr int32_t kThroughKind = 3;  // through top bars: 3, 4
constexpr int32_t kOwnKind = 5;      // a span's own top bars and support bars: 5, 6

int32_t RowKind(int32_t base, size_t row) { return base + (row > 0 ? 1 : 0); }

// The first row's support-bar lengths, or the second row's (and further).
int32_t Lf(size_t row, int32_t first, int32_t second) { return row == 0 ? first : second; }

bool NotAnchored(const BarSpec& bar) { return bar.Fbc < 0 && bar.Mgcd == kNotAnchoredMark; }

// How the ends of a longitudinal bar end: anchored at an end support, or
// continuing with the value the piece gives that end (its reach past the
// support face).
struct BarEnds {
  bool leftAnchored = false;
  bool rightAnchored = false;
  int64_t leftValue = 0;
  int64_t rightValue = 0;
  bool joined = true;  // continuing ends make pieces; else they reach their value and are saved
  bool leftPasses = false;  // anchored ends beside a cantilever: straight, past the support if need be
  bool rightPasses = false;
};

void LongBar(const Span& span, const BarSpec& bar, int32_t count, BarPlace place, const BarEnds& ends,
             std::string_view figure, std::string_view remark, int32_t kind, Output& out) {
  const int64_t u = AnchorageLength(bar, place, *span.settings);
  int64_t length = span.r().Ln, h1 = ends.leftValue, h2 = ends.rightValue;
  if (ends.leftAnchored) {
    const EndAnchorage end = ends.leftPasses ? PassLeft(span, bar, u) : AnchorLeft(span, bar, u, place, out);
    length += end.e;
    h1 = end.bend;
  } else {
    length -= span.r().a2;
  }
  if (ends.rightAnchored) {
    const EndAnchorage end = ends.rightPasses ? PassRight(span, bar, u) : AnchorRight(span, bar, u, place, out);
    length += end.e;
    h2 = end.bend;
  } else {
    length -= span.r().a3;
  }
  const bool piece = !(ends.leftAnchored && ends.rightAnchored) && ends.joined;
  if (!ends.joined) {  // continuing ends reach on instead, without bends
    if (!ends.leftAnchored) length += h1, h1 = 0;
    if (!ends.rightAnchored) length += h2, h2 = 0;
  }
  FlatBeamBar& group = out.Add(span, bar, count, figure, remark);
  SetInt(group, "_L", length);
  SetInt(group, "_H1", h1);
  SetInt(group, "_H2", h2);
  if (!piece) return;
  const int32_t mode = ends.leftAnchored ? kRightContinues : ends.rightAnchored ? kLeftContinues : kBothContinue;
  MakePiece(group, kind, mode);
}

// Top bars: anchored at the beam's ends, continuing elsewhere.
BarEnds TopEnds(const Span& span, int64_t leftValue, int64_t rightValue) {
  return {!span.previous, !span.next, leftValue, rightValue, true};
}

// Bottom bars: anchored at the beam's ends, next to a cantilever (straight
// into the cantilever's root support, which is no end support), and where
// the neighbouring span is lower.
BarEnds BottomEnds(const Span& span, int64_t u, bool joined) {
  BarEnds ends;
  ends.leftAnchored = !span.previous || span.previousIsCantilever || span.previous->H < span.r().H;
  ends.rightAnchored = !span.next || span.nextIsCantilever || span.next->H < span.r().H;
  ends.leftPasses = span.previous && span.previousIsCantilever;
  ends.rightPasses = span.next && span.nextIsCantilever;
  ends.leftValue = ends.rightValue = u;
  ends.joined = joined;
  return ends;
}

// Bars marked not anchored (2(-2)) reach 0.8 of the clear span; the rest
// of the entry is returned.
int32_t NotAnchoredBars(const Span& span, const BarSpec& bar, int32_t count, std::string_view remark, Output& out) {
  if (!NotAnchored(bar)) return count;
  const int32_t marked = static_cast<int32_t>(std::min<Extended>(std::fabs(bar.Fbc), count));
  if (marked < 1) return count;
  FlatBeamBar& group = out.Add(span, bar, marked, "201", remark);
  SetReal(group, "_L", 0.8L * span.ClearSpan());
  SetInt(group, "_H1", 0);
  SetInt(group, "_H2", 0);
  return count - marked;
}

void BottomBar(const Span& span, const BarSpec& bar, int32_t count, size_t row, bool joined, std::string_view remark,
               Output& out) {
  if (!Usable(span, bar, count, out)) return;
  if (span.type == SpanType::Cantilever) return CantileverBottomBar(span, bar, count, "悬臂下部筋", out);
  count = NotAnchoredBars(span, bar, count, "下部筋(不入支座)", out);
  if (count < 1) return;
  const int64_t u = AnchorageLength(bar, BarPlace::Bottom, *span.settings);
  LongBar(span, bar, count, BarPlace::Bottom, BottomEnds(span, u, joined), "201", remark,
          RowKind(kBottomKind, row), out);
}

// Side bars: "侧筋" (anchorage 15d, G) reach 15d past the support faces;
// "抗扭腰筋" (N) anchor at end supports as bottom bars and reach u past the
// inner supports' faces.
void SideBar(const Span& span, const BarSpec& bar, int32_t count, Output& out) {
  const FlatBeamSettings& s = *span.settings;
  if (span.type == SpanType::Cantilever) return CantileverBottomBar(span, bar, count, "悬臂侧筋", out);
  count = NotAnchoredBars(span, bar, count, "侧筋(不入支座)", out);
  if (count < 1) return;
  const bool construction = AnchorageValue(bar, BarPlace::Bottom, s) == 15;
  const int64_t u = AnchorageLength(bar, BarPlace::Bottom, s);
  const FlatBeamRecord& r = span.r();
  const bool leftAnchored = !span.previous || span.previousIsCantilever;
  const bool rightAnchored = !span.next || span.nextIsCantilever;
  int64_t length = r.Ln, h1 = 0, h2 = 0;
  if (leftAnchored && !construction) {
    const EndAnchorage end = AnchorLeft(span, bar, u, BarPlace::Bottom, out);
    length += end.e, h1 = end.bend;
  } else {
    length += u - r.a2;
  }
  if (rightAnchored && !construction) {
    const EndAnchorage end = AnchorRight(span, bar, u, BarPlace::Bottom, out);
    length += end.e, h2 = end.bend;
  } else {
    length += u - r.a3;
  }
  FlatBeamBar& group = out.Add(span, bar, count, "201", construction ? "侧筋" : "抗扭腰筋");
  SetInt(group, "_L", length);
  SetInt(group, "_H1", h1);
  SetInt(group, "_H2", h2);
}

void ErectionBars(const Span& span, const FlatBeamRows& rows, Output& out) {
  const FlatBeamSettings& s = *span.settings;
  const FlatBeamRecord& r = span.r();
  for (size_t row = 0; row < rows.size(); ++row) {
    const int64_t gap = int64_t{r.Ln} - Lf(row, r.Lf21, r.Lf22) - Lf(row, r.Lf31, r.Lf32);
    if (gap <= 0) continue;
    for (const FlatBeamEntry& entry : rows[row]) {
      if (!Usable(span, entry.bar, entry.bar.Gs, out)) continue;
      const Extended lap = s.Ld >= 1 ? s.Ld : s.JLjDjcd;
      const int64_t v = RoundLength(lap <= 80 ? lap * entry.bar.Zj : lap);
      FlatBeamBar& group = out.Add(span, entry.bar, entry.bar.Gs, "004", "架立筋");
      SetInt(group, "_L", gap + 2 * v);
    }
  }
}

// The rows of the through top bars and the span's top bars at one row, the
// bars a support bar of that row is counted against.
std::vector<FlatBeamRow*> SameRow(FlatBeamRows& central, FlatBeamRows& own, size_t row) {
  return {row < central.size() ? &central[row] : nullptr, row < own.size() ? &own[row] : nullptr};
}

FlatBeamBar& SupportBar(const Span& span, const BarSpec& bar, int32_t count, int64_t length, int64_t h1, int64_t h2,
                        Output& out) {
  FlatBeamBar& group = out.Add(span, bar, count, "221", "支座负筋");
  SetInt(group, "_L", length);
  SetInt(group, "_H1", h1);
  SetInt(group, "_H2", h2);
  return group;
}

void LeftSupportBars(const Span& span, const FlatBeamRows& rows, FlatBeamRows& central, FlatBeamRows& own,
                     Output& out) {
  const FlatBeamRecord& r = span.r();
  for (size_t row = 0; row < rows.size(); ++row) {
    for (const FlatBeamEntry& entry : rows[row]) {
      const int32_t count = Deduct(span, entry.bar, entry.bar.Gs, SameRow(central, own, row));
      if (!Usable(span, entry.bar, count, out)) continue;
      const int64_t lf1 = Lf(row, r.Lf11, r.Lf12), lf2 = Lf(row, r.Lf21, r.Lf22);
      if (!span.previous) {
        const int64_t u = AnchorageLength(entry.bar, BarPlace::Top, *span.settings);
        const EndAnchorage end = AnchorLeft(span, entry.bar, u, BarPlace::Top, out);
        SupportBar(span, entry.bar, count, end.e + lf2, end.bend, 0, out);
      } else if (span.mode == 1) {
        SupportBar(span, entry.bar, count, lf1 + lf2, 0, 0, out);
      } else {
        FlatBeamBar& piece = SupportBar(span, entry.bar, count, lf2 - r.a2, lf1 + r.a2, 0, out);
        MakePiece(piece, RowKind(kOwnKind, row), kLeftContinues);
      }
    }
  }
}

void RightSupportBars(const Span& span, const FlatBeamRows& rows, FlatBeamRows& central, FlatBeamRows& own,
                      Output& out) {
  const FlatBeamRecord& r = span.r();
  for (size_t row = 0; row < rows.size(); ++row) {
    for (const FlatBeamEntry& entry : rows[row]) {
      const int32_t count = Deduct(span, entry.bar, entry.bar.Gs, SameRow(central, own, row));
      if (!Usable(span, entry.bar, count, out)) continue;
      const int64_t lf3 = Lf(row, r.Lf31, r.Lf32), lf4 = Lf(row, r.Lf41, r.Lf42);
      if (span.nextIsCantilever && span.mode != 1) {
        FlatBeamBar& piece = SupportBar(span, entry.bar, count, lf3 - r.a3, 0, lf4 + r.a3, out);
        MakePiece(piece, RowKind(kOwnKind, row), kRightContinues);
      } else if (!span.next) {
        const int64_t u = AnchorageLength(entry.bar, BarPlace::Top, *span.settings);
        const EndAnchorage end = AnchorRight(span, entry.bar, u, BarPlace::Top, out);
        SupportBar(span, entry.bar, count, lf3 + end.e, 0, end.bend, out);
      } else {
        SupportBar(span, entry.bar, count, lf3 + lf4, 0, 0, out);
      }
    }
  }
}

// The deducted counts of the span's own top bars, for the cantilever rules.
FlatBeamRows DeductedRows(const Span& span, const FlatBeamRows& own, FlatBeamRows& central) {
  FlatBeamRows rows = own;
  std::vector<FlatBeamRow*> all;
  for (FlatBeamRow& row : central) all.push_back(&row);
  for (FlatBeamRow& row : rows) {
    for (FlatBeamEntry& entry : row) entry.bar.Gs = Deduct(span, entry.bar, entry.bar.Gs, all);
  }
  return rows;
}

}  // namespace

void CalculateSpan(const Span& span, SpanRows rows, Output& out) {
  const FlatBeamRecord& r = span.r();
  const FlatBeamRecord& common = *span.common;
  const FlatBeamSettings& s = *span.settings;
  FlatBeamRows& central = *rows.centralTop;
  ResetRemaining(central);
  ResetRemaining(*rows.centralBottom);
  FlatBeamRows own = r.topBars;
  ResetRemaining(own);
  const bool cantilever = span.type == SpanType::Cantilever;

  // Through top bars, then the span's own top bars less those.
  bool tipRuleUsed = false;
  if (cantilever) {
    CantileverTopBars(span, central, false, tipRuleUsed, out);
    CantileverTopBars(span, DeductedRows(span, own, central), true, tipRuleUsed, out);
  } else {
    for (size_t row = 0; row < central.size(); ++row) {
      for (const FlatBeamEntry& entry : central[row]) {
        if (!Usable(span, entry.bar, entry.bar.Gs, out)) continue;
        const int64_t u = AnchorageLength(entry.bar, BarPlace::Top, s);
        LongBar(span, entry.bar, entry.bar.Gs, BarPlace::Top, TopEnds(span, u, u), "221", "上部通长筋",
                RowKind(kThroughKind, row), out);
      }
    }
    const FlatBeamRows deducted = DeductedRows(span, own, central);
    for (size_t row = 0; row < deducted.size(); ++row) {
      for (const FlatBeamEntry& entry : deducted[row]) {
        if (!Usable(span, entry.bar, entry.bar.Gs, out)) continue;
        const BarEnds ends = TopEnds(span, int64_t{r.a2} + Lf(row, r.Lf11, r.Lf12),
                                     int64_t{r.a3} + Lf(row, r.Lf41, r.Lf42));
        LongBar(span, entry.bar, entry.bar.Gs, BarPlace::Top, ends, "221", "上部负筋", RowKind(kOwnKind, row), out);
      }
    }
  }

  // Through bottom bars, then the span's own bottom bars less those.
  FlatBeamRows& centralBottom = *rows.centralBottom;
  for (size_t row = 0; row < centralBottom.size(); ++row) {
    for (const FlatBeamEntry& entry : centralBottom[row]) {
      BottomBar(span, entry.bar, entry.bar.Gs, row, true, "下部通长筋", out);
    }
  }
  std::vector<FlatBeamRow*> allBottom;
  for (FlatBeamRow& row : centralBottom) allBottom.push_back(&row);
  for (size_t row = 0; row < r.bottomBars.size(); ++row) {
    for (const FlatBeamEntry& entry : r.bottomBars[row]) {
      const int32_t count = Deduct(span, entry.bar, entry.bar.Gs, allBottom);
      BottomBar(span, entry.bar, count, row, s.PFLDjTcType != 0, "下部筋", out);
    }
  }

  // Side bars with their ties, erection bars.
  const FlatBeamRows& side = r.sideBars.empty() ? common.sideBars : r.sideBars;
  for (const FlatBeamRow& row : side) {
    for (const FlatBeamEntry& entry : row) {
      if (!Usable(span, entry.bar, entry.bar.Gs, out)) continue;
      SideBarTies(span, entry.bar.Gs, out);
      SideBar(span, entry.bar, entry.bar.Gs, out);
    }
  }
  // A cantilever's top bars reach its tip: it has no erection bars.
  if (!cantilever) ErectionBars(span, r.erectionBars.empty() ? common.erectionBars : r.erectionBars, out);

  // Support bars: the left ones at the beam's first support, the right ones
  // at every other support; a cantilever's free end has none.
  const FlatBeamRows& left = r.leftSupportBars.empty() ? common.leftSupportBars : r.leftSupportBars;
  if (span.type == SpanType::First || span.type == SpanType::Single) {
    LeftSupportBars(span, left, central, own, out);
  } else if (cantilever && span.leftCantileverRecord && !r.leftSupportBars.empty()) {
    out.Alarm(span, Format(t::kFlatBeamTipSupportBars, {RowsText(r.leftSupportBars)}));
  }
  ResetRemaining(central);
  ResetRemaining(own);
  const FlatBeamRows& right = r.rightSupportBars.empty() ? common.rightSupportBars : r.rightSupportBars;
  if (cantilever && !span.leftCantileverRecord) {
    if (!r.rightSupportBars.empty()) out.Alarm(span, Format(t::kFlatBeamTipSupportBars, {RowsText(right)}));
  } else {
    RightSupportBars(span, right, central, own, out);
  }

  Stirrups(span, out);
}

}  // namespace vornak::flat_beam
