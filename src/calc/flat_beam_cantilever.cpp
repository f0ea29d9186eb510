// The top and bottom bars of a cantilever of a flat-method beam.  A right
// cantilever's root is its left support (a2 the support's part inside the
// cantilever, a3 the part at the tip); a left cantilever is its mirror, a3
// at the root and a2 at the tip.  Top bars continue over the root into the
// span as pieces (mode 1 on the right, 0 on the left); bottom bars are
// saved.
//
//   first row, l >= 4 H2:  half the bars (at least 2) to the tip, bent down
//                          H2 - 2c; the rest bent down at 45 degrees (317,
//                          mirrored 316)
//   first row, l < 4 H2:   all to the tip
//   second row:            to 0.75 l
#include <cmath>

#include "calc/flat_beam_span.h"

namespace vornak::flat_beam {

namespace {

constexpr int32_t kThroughKind = 3;
constexpr int32_t kOwnKind = 5;

// The cantilever's parts by side: root the support part inside the
// cantilever, tip the part at its end; the value names of the root and
// tip ends.
struct Side {
  bool right = true;
  int32_t root = 0, tip = 0;
  const char* rootEnd = "_H1";
  const char* tipEnd = "_H2";
  int32_t mode = kLeftContinues;
};

Side SideOf(const Span& span) {
  Side side;
  const FlatBeamRecord& r = span.r();
  if (span.leftCantileverRecord) {
    side = {false, r.a3, r.a2, "_H2", "_H1", kRightContinues};
  } else {
    side = {true, r.a2, r.a3, "_H1", "_H2", kLeftContinues};
  }
  return side;
}

FlatBeamBar& Piece(const Span& span, const BarSpec& bar, int32_t count, std::string_view figure,
                   std::string_view remark, int32_t kind, const Side& side, Output& out) {
  FlatBeamBar& group = out.Add(span, bar, count, figure, remark);
  MakePiece(group, kind, side.mode);
  return group;
}

// A bar to the tip (221) with its root value and tip bend.
void ToTip(const Span& span, const BarSpec& bar, int32_t count, std::string_view remark, int32_t kind,
           const Side& side, int64_t rootValue, int64_t length, int64_t tipBend, Output& out) {
  FlatBeamBar& group = Piece(span, bar, count, "221", remark, kind, side, out);
  SetInt(group, "_L", length);
  SetInt(group, side.right ? "_H1" : "_H2", rootValue);
  SetInt(group, side.right ? "_H2" : "_H1", tipBend);
}

// The first row's bars bent down at 45 degrees before the tip.
void BentDown(const Span& span, const BarSpec& bar, int32_t count, std::string_view remark, int32_t kind,
              const Side& side, int64_t rootValue, Output& out) {
  const FlatBeamRecord& r = span.r();
  const Extended c = span.settings->c;
  const int64_t slopeEnd = std::max(RoundLength(side.tip - c + 50), RoundLength(10 * bar.Zj));
  const int64_t slope = RoundLength((r.H2 - 2 * c) * 1.414L);
  const int64_t length = RoundLength(c + r.Ln - side.root - slopeEnd - r.H2);
  FlatBeamBar& group = Piece(span, bar, count, side.right ? "317" : "316", remark, kind, side, out);
  SetInt(group, "_L", length);
  SetInt(group, side.rootEnd, rootValue);
  SetInt(group, side.tipEnd, 0);
  SetInt(group, side.right ? "_C2" : "_C1", slope);
  SetInt(group, side.right ? "_L2" : "_L1", slopeEnd);
}

// Mode 1: to the tip, with the tip detail of figure 521 where the tip has
// an edge beam.
void ModeOneBar(const Span& span, const BarSpec& bar, int32_t count, std::string_view remark, int32_t kind,
                const Side& side, int64_t rootValue, Output& out) {
  const FlatBeamRecord& r = span.r();
  const Extended c = span.settings->c;
  const int64_t length = RoundLength(r.Ln - side.root - c);
  const int64_t drop = RoundLength(r.H2 - 2 * c);
  if (side.tip < 11) return ToTip(span, bar, count, remark, kind, side, rootValue, length, drop, out);
  FlatBeamBar& group = Piece(span, bar, count, "521", remark, kind, side, out);
  SetInt(group, "_L", length);
  SetInt(group, side.right ? "_H1" : "_H2", drop);
  SetInt(group, side.right ? "_H2" : "_H1", rootValue);
  SetInt(group, "_L1", RoundLength(side.tip - c));
  SetInt(group, "_L2", RoundLength(20 * bar.Zj));
  SetInt(group, "_C", RoundLength((r.H2 - 2 * c - 2 * bar.Zj) * 1.414L));
}

// How many bars of the first row run to the tip.
int32_t BarsToTip(const Span& span, int32_t count, int32_t fewest, const Side& side) {
  const FlatBeamRecord& r = span.r();
  if (int64_t{r.Ln} - side.root < 4 * int64_t{r.H2}) return count;
  int32_t p = count / 2;
  if (fewest == 2 && count > 1 && p < 2) p = 2;
  if (fewest == 1 && count > 0 && p < 1) p = 1;
  return p;
}

}  // namespace

void CantileverTopBars(const Span& span, const FlatBeamRows& rows, bool own, bool& tipRuleUsed, Output& out) {
  const FlatBeamRecord& r = span.r();
  const Side side = SideOf(span);
  const std::string_view remark = own ? "上部负筋" : "上部通长筋";
  for (size_t row = 0; row < rows.size(); ++row) {
    for (const FlatBeamEntry& entry : rows[row]) {
      const BarSpec& bar = entry.bar;
      const int32_t count = bar.Gs;
      if (!Usable(span, bar, count, out)) continue;
      const int32_t kind = (own ? kOwnKind : kThroughKind) + (row > 0 ? 1 : 0);
      const int64_t u = AnchorageLength(bar, BarPlace::Top, *span.settings);
      const int64_t rootValue = !own ? u
                                : side.right ? int64_t{r.a2} + (row == 0 ? r.Lf11 : r.Lf12)
                                             : int64_t{r.a3} + (row == 0 ? r.Lf41 : r.Lf42);
      if (span.mode == 1) {
        ModeOneBar(span, bar, count, remark, kind, side, rootValue, out);
      } else if (row > 0) {
        ToTip(span, bar, count, remark, kind, side, rootValue, RoundLength((r.Ln - side.root) * 0.75L), 0, out);
      } else {
        const int32_t tip = BarsToTip(span, count, own && tipRuleUsed ? 1 : 2, side);
        if (!own) tipRuleUsed = true;
        const Extended c = span.settings->c;
        if (tip > 0) {
          ToTip(span, bar, tip, remark, kind, side, rootValue, RoundLength(r.Ln - side.root - c),
                RoundLength(r.H2 - 2 * c), out);
        }
        if (count - tip > 0) BentDown(span, bar, count - tip, remark, kind, side, rootValue, out);
      }
    }
  }
}

void CantileverBottomBar(const Span& span, const BarSpec& bar, int32_t count, std::string_view remark,
                         Output& out) {
  const FlatBeamRecord& r = span.r();
  const Side side = SideOf(span);
  const Extended c = span.settings->c;
  const Extended value = bar.Mgcd >= 0 ? bar.Mgcd : 15;
  const Extended v = value <= 80 ? value * bar.Zj : value;
  const Extended run = static_cast<Extended>(r.Ln) - side.root - c;
  const Extended drop = static_cast<Extended>(r.H) - r.H2;
  FlatBeamBar& group = out.Add(span, bar, count, r.H2 == r.H ? "001" : "005", remark);
  SetInt(group, "_L", RoundLength(std::sqrt(run * run + drop * drop) + v));
}

}  // namespace vornak::flat_beam
