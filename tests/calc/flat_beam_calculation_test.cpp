// The flat-method beam calculation as a pure function: beams given as
// annotations, and the bar groups they give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/flat_beam_annotation.h"
#include "calc/flat_beam_calculation.h"
#include "calc/flat_beam_span.h"
#include "persist/text/float_text.h"

namespace vornak {
namespace {

using Texts = std::vector<std::string>;

// The shipped common parameters that matter here, the floor's anchorage of
// grade C (group 4) 40d, cover 25.
FlatBeamSettings Settings() {
  FlatBeamSettings s;
  s.c = 25;
  s.CMgcd[2] = 35;
  s.CMgcd[4] = 40;
  s.tieBars = "A6@400";
  return s;
}

// One group as "span figure count+bar remark params [piece kind/mode]".
std::string Describe(const FlatBeamBar& bar) {
  std::string text = std::to_string(bar.span) + " " + bar.figure + " " + std::to_string(bar.count) +
                     GradeLetter(bar.grade) + FloatToStr(bar.diameter) + " " + bar.remark;
  for (const FlatBeamParam& p : bar.params) text += " " + p.name + "=" + FloatToStr(p.value);
  if (bar.piece) text += " piece " + std::to_string(bar.kind) + "/" + std::to_string(bar.mode);
  return text;
}

Texts Describe(const FlatBeamResult& result) {
  Texts texts;
  for (const FlatBeamBar& bar : result.bars) texts.push_back(Describe(bar));
  return texts;
}

// The groups of one figure, described.
Texts Only(const FlatBeamResult& result, const std::string& figure) {
  Texts texts;
  for (const FlatBeamBar& bar : result.bars) {
    if (bar.figure == figure) texts.push_back(Describe(bar));
  }
  return texts;
}

struct Annotation {
  int32_t target;
  int32_t field;
  const char* text;
};

// A beam of the span count given, every span with supports of 300 | 300
// and the lengths Ln given (target 3 is span 1), and the annotations.
FlatBeamState Beam(const char* spanCount, const std::vector<int32_t>& lengths,
                   const std::vector<Annotation>& annotations, int mode = 2) {
  FlatBeamState state;
  state.Init(mode, 0);
  ParseFlatBeamAnnotation(state, spanCount, 0, kFieldSpanCount);
  for (size_t i = 0; i < lengths.size(); ++i) {
    const int32_t target = static_cast<int32_t>(i) + 3;
    state.SetValue("Ln", lengths[i], target);
    for (const char* name : {"a1", "a2", "a3", "a4"}) state.SetValue(name, 300, target);
  }
  for (const Annotation& a : annotations) ParseFlatBeamAnnotation(state, a.text, a.target, a.field);
  return state;
}

TEST(FlatBeamCalculation, SupportBarLengthsDefaultToAThirdAndAQuarterOfTheLargerClearSpan) {
  // Clear spans 6000 and 4500 with supports 250 | 250.
  FlatBeamRecord left, right;
  left.Ln = 6500;
  right.Ln = 5000;
  for (FlatBeamRecord* r : {&left, &right}) r->a1 = r->a2 = r->a3 = r->a4 = 250;
  right.Lf32 = 1234;  // entered: kept
  std::vector<FlatBeamRecord*> present = {&left, &right};
  flat_beam::FillSupportBarLengths(present, false, false, Extended(1) / 3);
  EXPECT_EQ(right.Lf21, 2250);  // 250 + 6000 / 3
  EXPECT_EQ(right.Lf22, 1750);  // 250 + 6000 / 4
  EXPECT_EQ(left.Lf41, 2250);
  EXPECT_EQ(left.Lf31, 2250);
  EXPECT_EQ(left.Lf21, 2250);   // its own clear span at the end support
  EXPECT_EQ(right.Lf31, 1750);  // 250 + 4500 / 3
  EXPECT_EQ(right.Lf32, 1234);
}

TEST(FlatBeamCalculation, EndAnchorageIsStraightWhereTheSupportAllowsElseBent) {
  const struct {
    int mode;
    int32_t outer, inner;
    int64_t u;
    int64_t e, bend;
    bool alarm;
  } cases[] = {
      // C25, u = 35d = 875, c = 25, k = 15: support 400 (150 | 250): hc - c =
      // 375 < 875, so to the outer face less cover and a 15d bend.
      {2, 150, 250, 875, 125, 375, false},
      // Support 800 (400 | 400): 775 < 875, bent; 775 >= 0.4 u.
      {2, 400, 400, 875, 375, 375, false},
      // Support 1200: 1175 >= 875, straight max(875, 600 + 125) from the face.
      {2, 600, 600, 875, 275, 0, false},
      // Straight, with 0.5 hc + 5d governing: 1000 | 1000, u 875: 1125.
      {2, 1000, 1000, 875, 125, 0, false},
      // Support 300: 275 < 0.4 x 875 = 350, an alarm; 355 is enough in mode
      // 2, not in mode 0 (0.45 u = 394).
      {2, 150, 150, 875, 125, 375, true},
      {2, 190, 190, 875, 165, 375, false},
      {0, 190, 190, 875, 165, 375, true},
      {0, 220, 220, 875, 195, 375, false},
      // No anchorage at all: an alarm.
      {2, 300, 300, 0, 125, 0, true},
  };
  for (const auto& c : cases) {
    FlatBeamResult result;
    flat_beam::Output out(result);
    const FlatBeamSettings settings = Settings();
    FlatBeamRecord record;
    flat_beam::Span span;
    span.record = &record;
    span.settings = &settings;
    span.mode = c.mode;
    span.number = 1;
    const BarSpec bar{4, 3, 25, -1, -1, -1};
    const flat_beam::EndAnchorage end =
        flat_beam::AnchorAtEnd(span, bar, c.u, c.outer, c.inner, flat_beam::BarPlace::Top, out);
    EXPECT_EQ(end.e, c.e) << c.outer << " " << c.inner;
    EXPECT_EQ(end.bend, c.bend) << c.outer << " " << c.inner;
    EXPECT_EQ(!result.alarms.empty(), c.alarm) << c.outer << " " << c.inner;
  }
}

TEST(FlatBeamCalculation, StirrupZones) {
  const struct {
    const char* stirrups;
    int32_t Ln;  // supports 300 | 300 each side
    Texts groups;
  } cases[] = {
      // Dense zones 900 (1.5 H) at 100: 2 (ceil(850 / 100) + 1); the middle
      // 4200 at 200: 21 - 1.
      {"A8@100/200(2)", 6600,
       {"1 401 20A8 箍筋@100 _H=550 _B=250", "1 401 20A8 箍筋@200 _H=550 _B=250"}},
      // A count of dense stirrups: 13 at each end, u = 12 x 150 + 50 = 1850;
      // the middle 6000 - 3700 = 2300: ceil(11.5) - 1.
      {"13A10@150/200(2)", 6600,
       {"1 401 26A10 箍筋@150 _H=550 _B=250", "1 401 11A10 箍筋@200 _H=550 _B=250"}},
      // One spacing: ceil(5900 / 100) + 1.
      {"A8@100(2)", 6600, {"1 401 60A8 箍筋@100 _H=550 _B=250"}},
      // A short span whose dense zones meet: one zone at the dense spacing.
      {"A8@100/200(2)", 2100, {"1 401 15A8 箍筋@100 _H=550 _B=250"}},
      // Four legs: an inner stirrup (250 + 10) / 3 + 10; three legs: a tie
      // around the stirrup, 550 + 2d.
      {"A10@100/200(4)", 6600,
       {"1 401 20A10 箍筋@100 _H=550 _B=250", "1 402 20A10 箍筋@100 _H=550 _B=96.6666666666667",
        "1 401 20A10 箍筋@200 _H=550 _B=250", "1 402 20A10 箍筋@200 _H=550 _B=96.6666666666667"}},
      {"A8@200(3)", 4600, {"1 401 21A8 箍筋@200 _H=550 _B=250", "1 410 21A8 拉结筋@200 _L=566 _H1=80 _H2=80"}},
      // Six legs: three stirrups a set, (250 + 8) x 3 / 5 + 8.
      {"A8@200(6)", 4600, {"1 403 63A8 箍筋@200 _H=550 _B=162.8"}},
  };
  for (const auto& c : cases) {
    const FlatBeamState state =
        Beam("(1)", {c.Ln}, {{0, kFieldSectionAndBars, "300*600"}, {0, kFieldStirrups, c.stirrups}});
    Texts groups;
    for (const FlatBeamBar& bar : CalculateFlatBeam(state, Settings()).bars) {
      if (bar.stirrup) groups.push_back(Describe(bar));
    }
    EXPECT_EQ(groups, c.groups) << c.stirrups;
  }
}

TEST(FlatBeamCalculation, DenseZonesAreAtLeast500) {
  // H 300: 1.5 H = 450 < 500, so 2 (ceil(450 / 100) + 1) and ceil(2000 / 200) - 1.
  const FlatBeamState state =
      Beam("(1)", {3600}, {{0, kFieldSectionAndBars, "250*300"}, {0, kFieldStirrups, "A8@100/200(2)"}});
  const FlatBeamResult result = CalculateFlatBeam(state, Settings());
  ASSERT_EQ(result.bars.size(), 2u);
  EXPECT_EQ(result.bars[0].count, 12);
  EXPECT_EQ(result.bars[1].count, 9);
}

TEST(FlatBeamCalculation, BottomRowsWithBarsNotAnchored) {
  // 6C25 2(-2)/4 on a single span, clear 6000: the inner row's 2 bars stop
  // at 0.8 x 6000; the outer row's 4 are anchored at both ends (e = 300 -
  // 25, bends 15d).
  const FlatBeamState state = Beam("(1)", {6600},
                                   {{0, kFieldSectionAndBars, "300*600"}, {3, kFieldBottomBars, "6C25 2(-2)/4"}});
  const FlatBeamResult result = CalculateFlatBeam(state, Settings());
  EXPECT_EQ(Only(result, "201"), (Texts{"1 201 4C25 下部筋 _L=7150 _H1=375 _H2=375",
                                        "1 201 2C25 下部筋(不入支座) _L=4800 _H1=0 _H2=0"}));
  EXPECT_TRUE(result.bars[1].params[0].real);
}

// Two spans and a right cantilever, mode 2, f = 1/3, C25 anchorage u =
// 40d = 1000, supports 300 | 300, cover 25, H 600 everywhere.
//   span 1: Ln 6600, clear 6000; span 2: Ln 5100, clear 4500;
//   cantilever: Ln 1500 from the dividing line, root 300 | 300 (span 2's
//   a3 | a4), clear 1200.
// Support-bar lengths from the dividing lines (R1 = ln* / 3, R2 = ln* / 4):
//   span 1: Lf21 = 300 + 2000 = 2300; Lf31 = Lf41 = 2300, Lf32 = Lf42 = 1800
//   span 2: Lf21 = 2300; Lf31 = 300 + 1500 = 1800, Lf41 = 1800 limited to
//           the cantilever's 1500 - 25 = 1475
//   cantilever: Lf11 = 300 + 1500 = 1800, Lf21 = 1475
// End anchorage at span 1's left end: hc - c = 575 < 1000, so e = 300 - 25 =
// 275 and a bend of 15 x 25 = 375 (575 >= 0.4 x 1000: no alarm).
TEST(FlatBeamCalculation, TwoSpansAndARightCantilever) {
  const FlatBeamState state = [] {
    FlatBeamState s = Beam("KL1(2A)", {6600, 5100},
                           {{0, kFieldSectionAndBars, "300×600 G2C12"},
                            {0, kFieldStirrups, "A8@100/200(2)"},
                            {0, kFieldTopBars, "2C25+(2C12)"},
                            {3, kFieldLeftSupport, "4C25"},
                            {3, kFieldRightSupport, "6C25 4/2"},
                            {3, kFieldBottomBars, "4C25"},
                            {4, kFieldBottomBars, "4C25"},
                            {4, kFieldRightSupport, "4C25"}});
    s.SetValue("Ln", 1500, 2);
    return s;
  }();
  const FlatBeamResult result = CalculateFlatBeam(state, Settings());
  EXPECT_EQ(result.alarms, Texts{});
  EXPECT_EQ(Describe(result), (Texts{
      // Span 1.  Through top bars: 6600 + 275 - 300, continuing u = 1000.
      "1 221 2C25 上部通长筋 _L=6575 _H1=375 _H2=1000 piece 3/0",
      // Bottom bars: anchored at the end, reaching u = 1000 past the middle
      // support's face (not joined: 6575 + 1000).
      "1 201 4C25 下部筋 _L=7575 _H1=375 _H2=0",
      // Ties of the side bars: 2 bars, 1 row; ceil(5900 / 400) + 1; 2 x 6 +
      // 300 - 50; hooks max(10d, 75).
      "1 405 16A6 拉结筋@400 _L=262 _H1=75 _H2=75",
      // Side bars G2C12: 15d = 180 past both faces: 6000 + 360.
      "1 201 2C12 侧筋 _L=6360 _H1=0 _H2=0",
      // Erection bars: 6600 - 2300 - 2300, lapped 150 at both ends.
      "1 004 2C12 架立筋 _L=2300",
      // Left support 4C25 less the 2 through bars: 275 + 2300.
      "1 221 2C25 支座负筋 _L=2575 _H1=375 _H2=0",
      // Right support 6C25 4/2: row 1 less the through bars, 2300 + 2300;
      // row 2 1800 + 1800.
      "1 221 2C25 支座负筋 _L=4600 _H1=0 _H2=0",
      "1 221 2C25 支座负筋 _L=3600 _H1=0 _H2=0",
      "1 401 20A8 箍筋@100 _H=550 _B=250",
      "1 401 20A8 箍筋@200 _H=550 _B=250",
      // Span 2 (next to the cantilever: the last span).  Through bars
      // continue at both ends: 5100 - 600.
      "2 221 2C25 上部通长筋 _L=4500 _H1=1000 _H2=1000 piece 3/2",
      // Bottom bars: 1000 past the middle support's face, and straight
      // max(u, 0.5hc + 5d) = 1000 past the face of the cantilever's root
      // (no end support: the bar may pass its far face): 5100 - 600 + 2000.
      "2 201 4C25 下部筋 _L=6500 _H1=0 _H2=0",
      "2 405 12A6 拉结筋@400 _L=262 _H1=75 _H2=75",
      "2 201 2C12 侧筋 _L=4860 _H1=0 _H2=0",
      // 5100 - 2300 - 1800 + 300.
      "2 004 2C12 架立筋 _L=1300",
      // Right support into the cantilever: from 1800 - 300 past the face,
      // continuing 1475 + 300.
      "2 221 2C25 支座负筋 _L=1500 _H1=0 _H2=1775 piece 5/0",
      // Dense zones 20; the middle ceil(2700 / 200) - 1.
      "2 401 20A8 箍筋@100 _H=550 _B=250",
      "2 401 13A8 箍筋@200 _H=550 _B=250",
      // Cantilever: 1200 < 4 x 600, so every bar runs to the tip: 1500 -
      // 300 - 25, bent down 600 - 50.
      "3 221 2C25 上部通长筋 _L=1175 _H1=1000 _H2=550 piece 3/1",
      // Its own top bars, taken from the support bars over its root, less
      // the through bars; reaching 300 + 1800 back over the root.
      "3 221 2C25 上部负筋 _L=1175 _H1=2100 _H2=550 piece 5/1",
      // Ties ceil(1100 / 400) + 1; side bars 1175 + 15d.
      "3 405 4A6 拉结筋@400 _L=262 _H1=75 _H2=75",
      "3 001 2C12 悬臂侧筋 _L=1355",
      // One zone: 2 x 900 >= 1200; ceil(1100 / 100) + 1.
      "3 401 12A8 箍筋@100 _H=550 _B=250",
  }));
  // Calculated again, the same beam gives the same bars.
  EXPECT_EQ(Describe(CalculateFlatBeam(state, Settings())), Describe(result));
}

TEST(FlatBeamCalculation, MendedFaults) {
  const FlatBeamSettings settings = Settings();
  // No span count, or one out of range: an alarm, no bars.
  EXPECT_EQ(CalculateFlatBeam(Beam("", {}, {}), settings).alarms,
            Texts{" 平法梁没有跨数标注(如(3)、(2A)),没有计算"});
  EXPECT_EQ(CalculateFlatBeam(Beam("(100)", {}, {}), settings).alarms, Texts{" 平法梁跨数100超出1至99,没有计算"});
  // A span without length is skipped with an alarm; its neighbours are calculated.
  {
    const FlatBeamResult result =
        CalculateFlatBeam(Beam("(2)", {0, 6600}, {{0, kFieldSectionAndBars, "300*600"},
                                                  {0, kFieldStirrups, "A8@200(2)"}}),
                          settings);
    EXPECT_EQ(result.alarms, Texts{" 平法梁第1跨净跨长度不大于0,没有计算"});
    ASSERT_EQ(result.bars.size(), 1u);
    EXPECT_EQ(result.bars[0].span, 2);
  }
  // A stirrup zone without a spacing.
  EXPECT_EQ(CalculateFlatBeam(Beam("(1)", {6600}, {{0, kFieldSectionAndBars, "300*600"},
                                                   {0, kFieldStirrups, "A8(2)"}}),
                              settings)
                .alarms,
            Texts{" 平法梁第1跨箍筋A8的间距不大于0,没有计算"});
  // No anchorage length at an anchored end.
  {
    FlatBeamSettings none = settings;
    none.CMgcd[4] = 0;
    const FlatBeamResult result = CalculateFlatBeam(
        Beam("(1)", {6600}, {{0, kFieldSectionAndBars, "300*600"}, {0, kFieldTopBars, "2C25"},
                             {0, kFieldStirrups, "A8@200(2)"}}),
        none);
    EXPECT_EQ(result.alarms, Texts{" 平法梁第1跨钢筋2C25在端支座的锚固长度为0"});
  }
  // Left support bars of span 2 are the right support bars of span 1.
  {
    const FlatBeamResult result = CalculateFlatBeam(
        Beam("(2)", {6600, 6600}, {{0, kFieldSectionAndBars, "300*600"}, {4, kFieldLeftSupport, "4C25(2000)"}}),
        settings);
    EXPECT_EQ(Only(result, "221"), Texts{"1 221 4C25 支座负筋 _L=4300 _H1=0 _H2=0"});  // 2000 + 300 + 2000
  }
  // Support bars given twice for one support, and at a cantilever's end.
  {
    FlatBeamState state = Beam("(2A)", {6600, 6600}, {{0, kFieldSectionAndBars, "300*600"},
                                                      {0, kFieldStirrups, "A8@200(2)"},
                                                      {3, kFieldRightSupport, "2C25"},
                                                      {4, kFieldLeftSupport, "4C25"},
                                                      {2, kFieldRightSupport, "2C20"}});
    state.SetValue("Ln", 1500, 2);
    EXPECT_EQ(CalculateFlatBeam(state, settings).alarms,
              (Texts{" 平法梁第2跨左支座负筋4C25与前一跨右支座负筋重复标注,按前一跨右支座负筋计算",
                     " 平法梁第3跨悬臂端没有支座,支座负筋2C20没有计算"}));
  }
  // A cantilever length without "A" or "B" in the span count.
  {
    FlatBeamState state = Beam("(1)", {6600}, {{0, kFieldSectionAndBars, "300*600"}});
    state.SetValue("Ln", 1500, 2);
    EXPECT_EQ(CalculateFlatBeam(state, settings).alarms,
              (Texts{" 平法梁悬臂长度1500已输入,但跨数标注没有悬臂(A或B),悬臂没有计算",
                     " 平法梁第1跨没有箍筋标注,箍筋没有计算"}));
  }
}

TEST(FlatBeamCalculation, CantileverBottomBarsSlopeToTheTip) {
  // Right cantilever 2000 long, root 300 | 300, H 600 to H2 400: the bottom
  // bar runs sqrt((2000 - 300 - 25)^2 + 200^2) + 15d = 1686.9 + 240.
  FlatBeamState state = Beam("(1A)", {6600}, {{0, kFieldSectionAndBars, "300*600"}, {2, kFieldBottomBars, "2C16"},
                                              {2, kFieldSectionAndBars, "300*600/400"}});
  state.SetValue("Ln", 2000, 2);
  EXPECT_EQ(Only(CalculateFlatBeam(state, Settings()), "005"), Texts{"2 005 2C16 悬臂下部筋 _L=1927"});
  // A central section of two heights: the cantilever tapers, the span does
  // not (its stirrups 600 - 50 high; the cantilever's (600 + 400) / 2 - 50).
  FlatBeamState central = Beam("(1A)", {6600}, {{0, kFieldSectionAndBars, "300*600/400"},
                                                {0, kFieldStirrups, "A8@100(2)"}});
  central.SetValue("Ln", 2000, 2);
  EXPECT_EQ(Only(CalculateFlatBeam(central, Settings()), "401"),
            (Texts{"1 401 60A8 箍筋@100 _H=550 _B=250", "2 401 17A8 箍筋@100 H=400 ->600 _H=450 _B=250"}));
}

TEST(FlatBeamCalculation, LeftCantileverIsTheFirstSpan) {
  // A left cantilever 1500 long: its through bars come from the tip (mode
  // 0), the span's end at the right end support.
  FlatBeamState state = Beam("(1A)", {6600}, {{0, kFieldSectionAndBars, "300*600"}, {0, kFieldTopBars, "2C25"}});
  state.SetValue("Ln", 1500, 1);
  EXPECT_EQ(Only(CalculateFlatBeam(state, Settings()), "221"),
            (Texts{"1 221 2C25 上部通长筋 _L=1175 _H2=1000 _H1=550 piece 3/0",
                   "2 221 2C25 上部通长筋 _L=6575 _H1=1000 _H2=375 piece 3/1"}));
  // The span's bottom bars run straight past the cantilever's root, u =
  // 1000 from its face (beyond the far face, 600 - 25), and anchor at the
  // end support with a bend: 6600 + 700 + 275.  With a root of 1000 | 1000,
  // 0.5hc + 5d = 1125 governs: 6600 + 125 + 275.
  for (const auto& [root, row] : {std::pair{300, "2 201 4C25 下部筋 _L=7575 _H1=0 _H2=375"},
                                  std::pair{1000, "2 201 4C25 下部筋 _L=7000 _H1=0 _H2=375"}}) {
    FlatBeamState bottom = Beam("(1A)", {6600}, {{0, kFieldSectionAndBars, "300*600"},
                                                 {0, kFieldStirrups, "A8@100/200(2)"},
                                                 {3, kFieldBottomBars, "4C25"}});
    bottom.SetValue("Ln", 1500, 1);
    bottom.SetValue("a1", root, 3);
    bottom.SetValue("a2", root, 3);
    const FlatBeamResult result = CalculateFlatBeam(bottom, Settings());
    EXPECT_EQ(Only(result, "201"), Texts{row}) << root;
    EXPECT_EQ(result.alarms, Texts{}) << root;
  }
}

TEST(FlatBeamCalculation, LongCantileverBendsHalfItsTopBarsDown) {
  // Right cantilever 3000 long, root 300: 2700 >= 4 x 600, so 2 of the 4
  // bars run to the tip (3000 - 300 - 25) and 2 bend down at 45 degrees:
  // _L2 = max(0 - 25 + 50, 10d), _C2 = 550 x 1.414, _L = 25 + 2700 - 250 - 600.
  // The second row reaches 0.75 x 2700.
  const auto beam = [](int mode, int32_t tip) {
    FlatBeamState state = Beam("(1A)", {6600}, {{0, kFieldSectionAndBars, "300*600"}, {0, kFieldTopBars, "6C25 4/2"}},
                               mode);
    state.SetValue("Ln", 3000, 2);
    state.SetValue("a3", tip, 2);
    return CalculateFlatBeam(state, Settings());
  };
  const FlatBeamResult bent = beam(2, 0);
  Texts cantilever;
  for (const FlatBeamBar& bar : bent.bars) {
    if (bar.span == 2 && !bar.stirrup) cantilever.push_back(Describe(bar));
  }
  EXPECT_EQ(cantilever, (Texts{"2 221 2C25 上部通长筋 _L=2675 _H1=1000 _H2=550 piece 3/1",
                               "2 317 2C25 上部通长筋 _L=1875 _H1=1000 _H2=0 _C2=778 _L2=250 piece 3/1",
                               "2 221 2C25 上部通长筋 _L=2025 _H1=1000 _H2=0 piece 4/1"}));
  // Mode 1: every bar to the tip; with an edge beam at the tip (200) the
  // tip detail of 521: _L1 = 200 - 25, _L2 = 20d, _C = (600 - 50 - 50) x 1.414.
  EXPECT_EQ(Only(beam(1, 0), "221")[2], "2 221 4C25 上部通长筋 _L=2675 _H1=1000 _H2=550 piece 3/1");
  EXPECT_EQ(Only(beam(1, 200), "521")[0],
            "2 521 4C25 上部通长筋 _L=2675 _H1=550 _H2=1000 _L1=175 _L2=500 _C=707 piece 3/1");
  // Erection bars only in the span (6600 - 2300 - 2300 + 2 x 150): the
  // cantilever's top bars reach its tip.
  FlatBeamState erection =
      Beam("(1A)", {6600}, {{0, kFieldSectionAndBars, "300*600"}, {0, kFieldTopBars, "2C25+(2C12)"}});
  erection.SetValue("Ln", 3000, 2);
  EXPECT_EQ(Only(CalculateFlatBeam(erection, Settings()), "004"), Texts{"1 004 2C12 架立筋 _L=2300"});
}

TEST(FlatBeamCalculation, ProjectSettingsOfSupportBarsAndBottomBars) {
  // Support-bar lengths entered from the support face (PFLFjCsType 1) get
  // the support part added: 275 + 2000 + 300 instead of 275 + 2000.
  const FlatBeamState support =
      Beam("(1)", {6600}, {{0, kFieldSectionAndBars, "300*600"}, {3, kFieldLeftSupport, "4C25(1000/2000)"}});
  FlatBeamSettings fromFace = Settings();
  fromFace.PFLFjCsType = 1;
  EXPECT_EQ(Only(CalculateFlatBeam(support, Settings()), "221"), Texts{"1 221 4C25 支座负筋 _L=2275 _H1=375 _H2=0"});
  EXPECT_EQ(Only(CalculateFlatBeam(support, fromFace), "221"), Texts{"1 221 4C25 支座负筋 _L=2575 _H1=375 _H2=0"});
  // Span bottom bars joined through the supports (PFLDjTcType 1) are pieces.
  const FlatBeamState bottom = Beam("(2)", {6600, 6600}, {{0, kFieldSectionAndBars, "300*600"},
                                                          {3, kFieldBottomBars, "4C25"},
                                                          {4, kFieldBottomBars, "4C25"}});
  FlatBeamSettings joined = Settings();
  joined.PFLDjTcType = 1;
  EXPECT_EQ(Only(CalculateFlatBeam(bottom, joined), "201"),
            (Texts{"1 201 4C25 下部筋 _L=6575 _H1=375 _H2=1000 piece 1/0",
                   "2 201 4C25 下部筋 _L=6575 _H1=1000 _H2=375 piece 1/1"}));
  EXPECT_EQ(Only(CalculateFlatBeam(bottom, Settings()), "201"),
            (Texts{"1 201 4C25 下部筋 _L=7575 _H1=375 _H2=0", "2 201 4C25 下部筋 _L=7575 _H1=0 _H2=375"}));
}

}  // namespace
}  // namespace vornak
