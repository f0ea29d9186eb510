// Beams calculated end to end through the shipped beam templates: the
// cutting list of vornak-cli calc --rows compared with rows worked by hand
// from the frame-beam rules of the library (docs/library.md, 单跨梁 and the
// cantilevers; rebar-rules.md 6.2, 6.5, E3, E4).
//
// Every project: floor 1, class 梁 (welded from 20 mm, so C25 bars take
// joints without lap length), the record's own cover c = 20, method 0
// (no bend deductions), C25 anchorage u = 40d = 1000 (the floor's CMgcd),
// C22 880, C18 720, stock length TCDJ 9000, 300 x 600 beams on 600 x 600
// columns centred on the axes (a1 = a2 = a3 = a4 = 300), axes 6000 apart,
// so the clear span ln = 6000 - 300 - 300 = 5400.
//
// An end support: hc - c = 600 - 20 = 580 < u, so the bars run 580 into the
// column and bend 15d (C25 375, C22 330); 580 >= 0.4u, no mark.
// Support bars reach ln*/3 = 1800 (row 2 ln*/4 = 1350) from the face.
// Stirrups C8@100/200 (2x2): dense zones max(1.5 x 600, 500) = 900,
// 2 x (ceil(850/100) + 1) = 20 and ceil((5400 - 1800)/200) - 1 = 17 between,
// 37 a span; 2 x (260 + 560) + 2 x 10 x 8 = 1800 each, a row per zone
// ("箍筋@100", "箍筋@200").
#include <gtest/gtest.h>

#include "cli_run.h"

namespace vornak::test {
namespace {

std::string Data(const std::string& name) { return VORNAK_SOURCE_DIR "/tests/cli/data/beam_calc/" + name; }

void ExpectRows(const std::string& project) {
  ProgramRun run = RunCli({"calc", Data(project + ".txt"), "--rows"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, ReadBytes(Data(project + ".expected")));
}

// KL1, a single-span frame beam (自定义组件输入, 单跨梁): 2C25 through,
// 4C25 / 2C22 over each support, 4C25 + 2C22 at the bottom.
//   上部通长筋 2C25: 5400 + 2 x 580 = 6560, legs 375 + 375     7310
//   支座负筋 row 1: 4 - 2 through = 2 C25: 580 + 1800 + 375     2755 (each end)
//   支座负筋 row 2: 2C22: 580 + 1350 + 330                      2260 (each end)
//   下部筋 4C25: as the through bars                           7310
//   下部筋 2C22: 5400 + 2 x 580 + 2 x 330                      7220
//   箍筋@100 C8: 20 x 1800, 箍筋@200 C8: 17 x 1800
// The left and right support bars stay apart: their legs are at opposite
// ends.  Every length is a whole mm although GjQzms is 10.
TEST(CliShippedBeams, SingleSpanFrameBeam) { ExpectRows("single_span"); }

// KL3, a single span with its side bars and a secondary beam (单梁、连续梁
// with 1:单跨梁 and 1:次梁及腰筋): the span's 2C25 through bars and 4C25
// bottom bars as KL1 (7310), 37 stirrups; 次梁及腰筋 reads the span's ln,
// b, h and middle stirrups through 上一跨参数:
//   侧筋 G4C12: 5400 + 2 x 15 x 12                             5760
//   拉结筋 A6 (b <= 350) @ 2 x 200: 2 rows x (ceil(5300/400) + 1) = 30,
//     300 - 40 + 2 x 6 = 272 with hooks max(10 x 6, 75) = 75    422
//   附加箍筋 6C8 at the one secondary beam, 2 x (260 + 560) + 20 x 8  1800
//   吊筋 2C18: bottom 250 + 100, 45° over 560, tops 20d = 360:
//     360 + 350 + 360 + 2 x 560 x √2 = 2653.9                   2654
TEST(CliShippedBeams, SideBarsAndASecondaryBeam) { ExpectRows("single_span_side_bars"); }

// KL2, two spans and a right cantilever as a continuous beam (单梁、连续梁):
// 1:左边跨, 2:右边跨 (BYdWz False), 3:悬臂梁C (L 1800 from axis C, so
// l = 1500 < 4h and every top bar of row 1 runs to the tip).
//   span 1  ZF@1 4C25 - 2 through: 580 + 1800 + 375              2755
//           YF@1 4C25 - 2 at B: 1800 + 600 + 1800 (ln* = 5400)   4200
//           X@1 4C25: 580 + 5400 + 1000 (straight max(u, 0.5hc + 5d)
//           into B), left leg 375                                7355
//           S@ 2C25: piece kind 3 mode 0, _L 5980 (_H1 375, _H2 u)
//   span 2  S@ 2C25: piece mode 2, _L 5400; joined: 5980 + 5400 + 300 + 300 = 11980
//           YF@1 4C25 - 2 at C: piece kind 5 mode 0, _L 1800,
//           _H2 300 + 300 + min(1800, 1800 - 300 - 25)
//           X@1 4C25: 1000 + 5400 + 1000, straight at B and at the
//           cantilever's support                                 7400
//   cantilever  S@1 4C25: 2 continue span 2's through bars (kind 3, mode 1):
//           _L 1480 (l - c), tip 12d = 300: 11980 + 1480 + 300 + 300 = 14060,
//           with the legs 375 and 300                            14735, 1 joint a bar
//           the other 2 (kind 5) join span 2's support bars: 1800 + 1480 + 300 + 300
//           + tip 300                                            4180
//           X@ 2C18: 1480 + 15 x 18                              1750
//   stirrups 箍筋@100: 20 + 20 + 15 (ceil(1400/100) + 1 over the
//   cantilever) = 55, 箍筋@200: 17 + 17 = 34, all 1800
// Identical rows are one row where the first of them was saved (the
// stirrups after span 1's bars); the joined bars are saved when the beam is
// finished, with "(通长)".
TEST(CliShippedBeams, TwoSpansWithARightCantilever) { ExpectRows("two_spans_cantilever"); }

// KL4, its mirror: 1:悬臂梁C (a left cantilever: span number 1), 2:左边跨
// (BZdWz False), 3:右边跨.  The cantilever's pieces come first (mode 0) and
// the spans' join them:
//   through 2C25: 1480 + 300 + 300 + 5400 + 300 + 300 + 5980 = 14060,
//   tip 300, right end 375                                     14735
//   span 2's ZF@1 4C25 - 2 (mode 1, _L 1800) joins the cantilever's other
//   2 bars: 1480 + 300 + 300 + 1800, tip 300                    4180
//   (the remark is the first piece's, the cantilever's 上部负筋)
//   span 2: 4200 at the inner support, bottom 1000 + 5400 + 1000 = 7400;
//   span 3: 2755 at the end support, bottom 1000 + 5400 + 580 + 375 = 7355
//   (箍筋@100 is first saved with the cantilever, 箍筋@200 with span 2)
TEST(CliShippedBeams, LeftCantileverAndTwoSpans) { ExpectRows("left_cantilever_two_spans"); }

// The same beam as a flat-method annotation (平法梁04, KL2(2A) 300*600
// C8@100/200(2) 2C25; NZ0, NZ1, NZ2 4C25; NX1, NX2 4C25; XBR 1800 with XYS
// 4C25 and XYX 2C18).  The same rows as the continuous beam, span 2's
// bottom bars included (the cantilever's support is no end support: 1000 +
// 5400 + 1000 = 7400), except where the flat-method calculation keeps its
// own rule:
//   - the cantilever's top bars bend down h2 - 2c = 560 at the tip, not 12d:
//     14060 + 375 + 560                                          14995 (14735)
//     3880 + 560                                                  4440 (4180)
// Its stirrups are the same rows, 箍筋@100 (20 + 20 + 15) and 箍筋@200
// (17 + 17), saved in another order.
TEST(CliShippedBeams, FlatMethodTwoSpansWithARightCantilever) { ExpectRows("flat_two_spans_cantilever"); }

}  // namespace
}  // namespace vornak::test
