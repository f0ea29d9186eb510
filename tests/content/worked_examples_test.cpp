// The catalogue's worked examples (docs/library.md) calculated through the
// shipped templates with the shipped system data: the default project's
// lengths, and the atlas's with the parameter values the catalogue names.
// C30, seismic grade 2, HRB400 unless said otherwise; c = 20.
#include <string>
#include <vector>

#include "shipped_calc_fixture.h"

namespace vornak::test {
namespace {

using WorkedExamples = ShippedCalcTest;

std::vector<int32_t> CutLengths(const std::vector<GjylbRowValues>& rows) {
  std::vector<int32_t> lengths;
  for (const GjylbRowValues& row : rows) lengths.push_back(row.Dlcd);
  return lengths;
}

// E3: frame-beam support bars, d 25, columns 600 (c 20): 580 < u = 1000, so
// 580 into the column and a 15d bend; row 1 at the end support 6000/3 +
// 955 = 2955, cut less one 90° deduction; at an inner support beside a 7200
// span 2 x 7200/3 + 600 = 5400 (row 2: 2 x 7200/4 + 600 = 4200); with
// hc = 1200 the bar runs straight max(1000, 600 + 125) = 1000.
TEST_F(WorkedExamples, E3FrameBeamSupportBars) {
  const std::string none = "S@=,ZF@1=,ZF@2=,YF@1=,YF@2=,X@1=,X@2=,G@1=,";
  const struct {
    int method;
    const char* parameter;
    int32_t cut;
  } ends[] = {{0, "DLWZTZ390=2.29", 2955}, {1, "DLWZTZ390=2.29", 2898}, {1, "DLWZTZ390=2.07", 2903}};
  for (const auto& c : ends) {
    SetCommonParameter(c.parameter);
    context_.settings.CalcType = c.method;
    node_.bars.clear();
    CalculateRecord("2:单跨梁", none + "Ln=6600,ZF@1=2C25", "1", 20);
    ASSERT_EQ(node_.bars.size(), 1u);
    EXPECT_EQ(node_.bars[0].Gjtbh, "221");
    EXPECT_EQ(node_.bars[0].TxCs, (Lines{"_L=2580", "_H1=375", "_H2=0"}));
    EXPECT_EQ(node_.bars[0].Dlcd, c.cut) << c.method << " " << c.parameter;
  }
  context_.settings.CalcType = 0;
  node_.bars.clear();
  // Alone, the inner support's larger span is the span's own: ln = 7200.
  CalculateRecord("2:左边跨", none + "Ln=7800,YF@1=2C25,YF@2=2C25", "1", 20);
  ASSERT_EQ(node_.bars.size(), 2u);
  EXPECT_EQ(node_.bars[0].Dlcd, 5400);
  EXPECT_EQ(node_.bars[1].Dlcd, 4200);
  node_.bars.clear();
  CalculateRecord("2:单跨梁", none + "Ln=7200,a1=600,a2=600,a3=600,a4=600,ZF@1=2C25", "1", 20);
  ASSERT_EQ(node_.bars.size(), 1u);
  EXPECT_EQ(node_.bars[0].TxCs, (Lines{"_L=3000", "_H1=0", "_H2=0"}));  // 1000 + 6000/3
}

// E4: stirrups of a 300 x 600 beam, C8@100/200, ln 6000: dense zones 900
// (grade 2) with 10 each and 20 between; 1200 (grade 1, H15 2) with 13 each
// and 17 between; @200 alone ceil(5900/200) + 1; 2 x (260 + 560) plus the
// hooks: 10d each by default, 11.9d for the atlas's budget length.
TEST_F(WorkedExamples, E4BeamStirrups) {
  const struct {
    const char* stirrups;
    const char* hooks;
    int32_t count, cut;
  } cases[] = {
      {"H15=1.5,G@1=C8@100,G@2=C8@200", "JHGKWGCD=10", 40, 1800},
      {"H15=1.5,G@1=C8@100,G@2=C8@200", "JHGKWGCD=11.9", 40, 1830},
      {"H15=2,G@1=C8@100,G@2=C8@200", "JHGKWGCD=10", 43, 1800},
      {"G@1=C8@200,G@2=", "JHGKWGCD=10", 31, 1800},
  };
  for (const auto& c : cases) {
    SetCommonParameter(c.hooks);
    node_.stirrups.clear();
    CalculateRecord("2:单跨梁", std::string("Ln=6600,S@=,X@1=,") + c.stirrups, "1", 20);
    // A row per zone, all of one cut length.
    ASSERT_FALSE(node_.stirrups.empty()) << c.stirrups;
    int32_t count = 0;
    for (const GjylbRowValues& row : node_.stirrups) {
      count += row.Gs;
      EXPECT_EQ(row.Dlcd, c.cut) << c.stirrups << " " << c.hooks;
    }
    EXPECT_EQ(count, c.count) << c.stirrups;
  }
}

// E5: the ground-storey bar of a 600 x 600 column embedded at its foot,
// welded: 4500 - 3800/3 + max(3000/6, 600, 500) = 3833.3.
TEST_F(WorkedExamples, E5ColumnBarAboveTheEmbedmentLevel) {
  const std::string column = "QG=True,LG=4500,LH=700,SHN=3000,JJ@=4C25,BJ@=2C25,HJ@=2C25,GJ@=";
  CalculateRecord("4:矩形柱", column, "1", 20);
  EXPECT_EQ(CutLengths(node_.bars), (std::vector<int32_t>{3830, 3830, 3830}));  // rounded to GjQzms 10
  node_.bars.clear();
  SetCommonParameter("GjQzms=1");
  CalculateRecord("4:矩形柱", column, "1", 20);
  EXPECT_EQ(CutLengths(node_.bars), (std::vector<int32_t>{3833, 3833, 3833}));
  ASSERT_EQ(node_.bars.size(), 3u);
  EXPECT_EQ(node_.bars[0].Gs + node_.bars[1].Gs + node_.bars[2].Gs, 12);
}

// E6: a middle storey, H 3600, beam 600: dense zones 600 at the foot and
// 600 + 600 at the top, 7 + 13 + 8 = 28 stirrups; the closed stirrup 2240
// plus the hooks by method and parameter.
TEST_F(WorkedExamples, E6ColumnStirrups) {
  const struct {
    const char* bar;
    int method;
    const char* parameter;  // the common parameter of the hooks
    int32_t cut;
  } cases[] = {
      {"C10@100", 0, "JHGKWGCD=10", 2440},      // 2240 + 2 x 10d, the shipped value
      {"C10@100", 0, "JHGKWGCD=11.9", 2478},    // 2240 + 2 x 11.9d (atlas budget)
      {"C10@100", 1, "DLGKWGCD2=18", 2420},     // the shipped value
      {"C10@100", 1, "DLGKWGCD2=19.56", 2436},  // 2240 - 3 x 2.073d + 2 x 12.89d
      {"A8@100", 0, "JHGKWGCD=10", 2400},
      {"A8@100", 0, "JHGKWGCD=11.9", 2430},
      {"A8@100", 1, "DLGKWGCD1=16", 2368},
      {"A8@100", 1, "DLGKWGCD1=18.49", 2388},
  };
  for (const auto& c : cases) {
    SetCommonParameter(c.parameter);
    context_.settings.CalcType = c.method;
    node_.stirrups.clear();
    CalculateRecord("4:矩形柱", std::string("LG=3600,LH=600,JJ@=,BJ@=,HJ@=,GJTH=2×2,GJ2=200,GJ@=") + c.bar, "1", 20);
    ASSERT_EQ(node_.stirrups.size(), 1u) << c.bar;
    EXPECT_EQ(node_.stirrups[0].Gs, 28) << c.bar;
    EXPECT_EQ(node_.stirrups[0].Dlcd, c.cut) << c.bar << " method " << c.method << " " << c.parameter;
  }
}

// E7: the top storey of a middle column, d 25, H 3600, beam 700: 680 < laE
// 1000, so the bar bends 12d: 3600 - 600 - 20 + 300 = 3280; cut with the
// shipped 90° deduction 2.29d: 3223, with the exact 2.073d: 3228.
TEST_F(WorkedExamples, E7TopStoreyInnerBarBends12d) {
  const struct {
    int method;
    const char* parameter;  // the 90° deduction of grade C
    int32_t cut;
  } cases[] = {{0, "DLWZTZ390=2.29", 3280}, {1, "DLWZTZ390=2.29", 3223}, {1, "DLWZTZ390=2.07", 3228}};
  for (const auto& c : cases) {
    SetCommonParameter(c.parameter);
    context_.settings.CalcType = c.method;
    node_.bars.clear();
    CalculateRecord("4:矩形柱", "DC=True,ZWZ=0,LG=3600,LH=700,JJ@=4C25,BJ@=,HJ@=,GJ@=", "1", 20);
    ASSERT_EQ(node_.bars.size(), 1u);
    EXPECT_EQ(node_.bars[0].Gjtbh, "102");
    EXPECT_EQ(node_.bars[0].TxCs, (Lines{"_L=2980", "_H=300"}));
    EXPECT_EQ(node_.bars[0].Dlcd, c.cut) << c.method << " " << c.parameter;
  }
}

// E8: slab bottom bars over a clear span of 3600 between 300 wide beams,
// max(5d, 150) into each; 40 bars across 6000 with the first at s/2.
TEST_F(WorkedExamples, E8SlabBottomBars) {
  const struct {
    const char* bar;
    int32_t cut;
  } cases[] = {{"C10@150", 3900}, {"A8@150", 4000}};  // A8: + 2 x 6.25d
  for (const auto& c : cases) {
    node_.bars.clear();
    CalculateRecord("6:矩形板", std::string("LX=3600,LY=6000,ZZ=300,ZY=300,DY@=,DX@=") + c.bar, "4");
    ASSERT_EQ(node_.bars.size(), 1u) << c.bar;
    EXPECT_EQ(node_.bars[0].Dlcd, c.cut) << c.bar;
    EXPECT_EQ(node_.bars[0].Gs, 40) << c.bar;
  }
}

// E9: the weight of 4C25 x 2955 with the GB/T 1499.2 unit weight 3.85 kg/m.
TEST_F(WorkedExamples, E9WeightWithTheStandardsUnitWeight) {
  CalculateRecord("0:001", "@=4C25,_L=2955", "1");
  ASSERT_EQ(node_.bars.size(), 1u);
  EXPECT_EQ(node_.bars[0].Dlcd, 2955);
  EXPECT_DOUBLE_EQ(static_cast<double>(node_.bars[0].GjBz), 3.85);
  EXPECT_NEAR(static_cast<double>(node_.bars[0].ZL), 45.507, 1e-9);
}

}  // namespace
}  // namespace vornak::test
