// The shipped beam templates calculated alone (自定义组件输入), with the
// shipped system data: the rules docs/library.md gives for 单跨梁, the
// cantilevers and 次梁及腰筋 where the worked examples do not reach.
// c = 20 (the record's cover), C25 u = 40d = 1000, columns 600 (a1 … a4
// 300) unless said otherwise: an end support takes 580 and a 15d bend.
#include <string>
#include <vector>

#include "shipped_calc_fixture.h"

namespace vornak::test {
namespace {

using BeamTemplates = ShippedCalcTest;

// The rows' figure, count, parameters and remark, one text a row.
Lines Rows(const std::vector<GjylbRowValues>& rows) {
  Lines texts;
  for (const GjylbRowValues& row : rows) {
    std::string text = row.Gjtbh + " " + std::to_string(row.Gs) + " " + std::to_string(row.Dlcd);
    for (const std::string& line : row.TxCs) text += " " + line;
    texts.push_back(text + " " + row.Bz);
  }
  return texts;
}

const std::string kNoBars = "S@=,ZF@1=,ZF@2=,YF@1=,YF@2=,X@1=,X@2=,XB@=,JL@=,G@1=,";

// Bars a span computes besides its through and support bars: the erection
// bars lap 150 with the row-1 support bars (5400 - 1800 - 1800 + 300), the
// bottom bars not anchored are 0.8 ln; `La` in d or, above 80, in mm.
TEST_F(BeamTemplates, SpanBarsOfTheirOwn) {
  CalculateRecord("2:单跨梁", kNoBars + "JL@=2C14,XB@=2C25", "1", 20);
  EXPECT_EQ(Rows(node_.bars), (Lines{"201 2 4320 _L=4320 _H1=0 _H2=0 下部筋(不入支座)",
                                     "004 2 2100 _L=2100 架立筋"}));
  const struct {
    const char* la;
    const char* bar;  // the straight bar at a 1200 support: max(u, 600 + 5d)
  } anchorages[] = {{"La=35", "221 2 7750 _L=7750 _H1=0 _H2=0 上部通长筋"},    // 6000 + 2 x 875
                    {"La=900", "221 2 7800 _L=7800 _H1=0 _H2=0 上部通长筋"},   // 6000 + 2 x 900
                    {"La=0", "221 2 8000 _L=8000 _H1=0 _H2=0 上部通长筋"}};    // 6000 + 2 x 1000
  for (const auto& c : anchorages) {
    node_.bars.clear();
    CalculateRecord("2:单跨梁", kNoBars + "Ln=7200,a1=600,a2=600,a3=600,a4=600,S@=2C25," + c.la, "1", 20);
    EXPECT_EQ(Rows(node_.bars), Lines{c.bar}) << c.la;
  }
}

// Supports of 200: hc - c = 180 < 0.4u, so the bar runs 180 into each and
// bends 15d (5800 + 2 x 180, legs 375), its row marked once whatever the
// number of short ends.
TEST_F(BeamTemplates, ShortAnchorageIsMarkedOnTheRow) {
  CalculateRecord("2:单跨梁", kNoBars + "Ln=6000,a1=100,a2=100,a3=100,a4=100,S@=2C25", "1", 20);
  EXPECT_EQ(Rows(node_.bars), Lines{"221 2 6910 _L=6160 _H1=375 _H2=375 上部通长筋(锚固不足)"});
}

// The dense zones over ln 5400: a leading count fixes them (13 at each end
// over 12 x 150 + 50, then ceil((5400 - 3700)/200) - 1 = 8 between); H15 of
// 10 or more is their length in mm (1000: 11 + 16 + 11), 0 or less counts as
// absent (1.5h = 900: 10 + 17 + 10), and they are at least 500 long
// (H15 0.5: 300 -> 500, 6 + 21 + 6).
TEST_F(BeamTemplates, DenseZones) {
  // Each zone is a row of its own, named by its spacing as the flat-method
  // beam names them.
  const struct {
    const char* stirrups;
    Lines rows;
  } cases[] = {{"G@1=13C10@150,G@2=C10@200", {"26 箍筋@150", "8 箍筋@200"}},
               {"H15=1000,G@1=C10@100,G@2=C10@200", {"22 箍筋@100", "16 箍筋@200"}},
               {"H15=0,G@1=C10@100,G@2=C10@200", {"20 箍筋@100", "17 箍筋@200"}},
               {"H15=0.5,G@1=C10@100,G@2=C10@200", {"12 箍筋@100", "21 箍筋@200"}}};
  for (const auto& c : cases) {
    node_.stirrups.clear();
    CalculateRecord("2:单跨梁", kNoBars + c.stirrups, "1", 20);
    Lines rows;
    for (const GjylbRowValues& row : node_.stirrups) rows.push_back(std::to_string(row.Gs) + " " + row.Bz);
    EXPECT_EQ(rows, c.rows) << c.stirrups;
  }
}

// Cantilevers alone are left cantilevers anchored in their root support
// (300 + 300, so 580 and a 15d bend): l = 1800 - 300 = 1500.
//   悬臂梁A (h2 400): l < 4h, all 4C25 to the tip, 12d down: 1480 + 580, legs
//   300 and 375; row 2 2C22 0.75 l + 580, bend 330; bottom C18 along the
//   slope √(1480² + 200²) + 15d; 15 stirrups of the mean height 500.
//   悬臂梁C: the bottom bar straight, 1480 + 270; stirrups of h 600.
//   悬臂梁B, L 3000 (l 2700 ≥ 4h): 2 bars to the tip, 2 bent down at 45°
//   (316): bottom 10d = 250, slope 560 x 1.414 = 792, top 2700 + 20 - 600 -
//   250 + 580.
TEST_F(BeamTemplates, CantileversAlone) {
  const std::string bars = "S@1=4C25,S@2=2C22,X@=2C18,G@1=C8@100,";
  CalculateRecord("2:悬臂梁A", bars + "L=1800,H2=400", "1", 20);
  EXPECT_EQ(Rows(node_.bars), (Lines{"221 4 2735 _L=2060 _H1=300 _H2=375 上部负筋",
                                     "221 2 2035 _L=1705 _H1=0 _H2=330 上部负筋",
                                     "005 2 1763 _L=1763 悬臂下部筋"}));
  ASSERT_EQ(node_.stirrups.size(), 1u);
  EXPECT_EQ(node_.stirrups[0].Gs, 15);
  EXPECT_EQ(node_.stirrups[0].Dlcd, 1600);  // 2 x (260 + 460) + 20 x 8
  EXPECT_EQ(node_.stirrups[0].Bz, "箍筋@100 H=400 ->600");

  node_.bars.clear();
  node_.stirrups.clear();
  CalculateRecord("2:悬臂梁C", bars + "L=1800,H2=400", "1", 20);  // H2 is not used
  EXPECT_EQ(Rows(node_.bars).back(), "001 2 1750 _L=1750 悬臂下部筋");
  EXPECT_EQ(node_.stirrups[0].Dlcd, 1800);
  EXPECT_EQ(node_.stirrups[0].Bz, "箍筋@100");

  node_.bars.clear();
  CalculateRecord("2:悬臂梁B", "S@1=4C25,S@2=,X@=,G@1=,L=3000", "1", 20);
  EXPECT_EQ(Rows(node_.bars), (Lines{"221 2 3935 _L=3260 _H1=300 _H2=375 上部负筋",
                                     "316 2 3867 _L1=250 _C1=792 _L=2450 _H1=0 _H2=375 上部负筋"}));
}

// Alone, 次梁及腰筋 has no span before it and makes nothing.
TEST_F(BeamTemplates, SideBarsNeedTheSpanBefore) {
  CalculateRecord("2:次梁及腰筋", "Y@=G4C12,CLs=1,FJ@=6C8,DJ@=2C18", "1", 20);
  EXPECT_EQ(Rows(node_.bars), Lines{});
  EXPECT_TRUE(node_.stirrups.empty());
}

}  // namespace
}  // namespace vornak::test
