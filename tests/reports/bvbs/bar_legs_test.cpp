// A bar's legs and bends read from figures built here: lengths from the
// row's values, bends from the drawing, hooks by style and grade, stirrup
// sides and hook tails, and the bars that are left out with their reason.
#include <gtest/gtest.h>

#include <memory>

#include "calc/calc_classes.h"
#include "library/figure_items/bar_line.h"
#include "library/library_state.h"
#include "library/mb_space.h"
#include "reports/bvbs/bar_legs.h"

namespace vornak {
namespace {

using S = TGjHeadStyle;

struct Vertex {
  ModelPoint at;
  std::string caption;  // the parameter of the segment starting here
  bool arc = false;     // that segment is an arc
};

struct Heads {
  S start = S::gsNone;
  S end = S::gsNone;
  bool startLeft = false;  // Fx
  bool endLeft = true;
};

std::unique_ptr<TGjSpace> Figure(const std::vector<Vertex>& vertices, Heads heads = {}, int lines = 1) {
  auto space = std::make_unique<TGjSpace>();
  for (int n = 0; n < lines; ++n) {
    auto line = std::make_unique<TGjLine>();
    for (const Vertex& v : vertices) {
      TTxPolygonBxdy& vertex = line->AddVertex(v.at);
      vertex.SetCaption(v.caption);
      if (v.arc) vertex.SetArc({v.at.x + 50, v.at.y - 200}, 210, false);
    }
    line->HStart().SetStyle(heads.start);
    line->HStart().SetFx(heads.startLeft);
    line->HXLast().SetStyle(heads.end);
    line->HXLast().SetFx(heads.endLeft);
    line->Changed();
    space->AddFigure(std::move(line));
  }
  return space;
}

struct LegsCase {
  const char* name;
  std::vector<Vertex> vertices;
  Heads heads;
  BarLegsInput input;
  std::vector<BvbsLeg> legs;  // expected, or
  std::string problem;        // the expected reason
};

std::string Text(const std::vector<BvbsLeg>& legs) {
  std::string text;
  for (const BvbsLeg& leg : legs)
    text += std::to_string(static_cast<double>(leg.length)) + "/" + std::to_string(static_cast<double>(leg.bend)) + " ";
  return text;
}

// The closed stirrup of the shipped figure 401: a hook tail, the labelled
// sides B and H, the two sides drawn opposite to them, the other tail.
const std::vector<Vertex> kClosedStirrup = {
    {{179, 87}, ""}, {{156, 110}, "_B"}, {{350, 110}, "_H"}, {{350, 18}, ""},
    {{150, 18}, ""}, {{150, 104}, ""},   {{173, 81}, ""},
};

struct BarLegsTest : ::testing::Test {
  static void SetUpTestSuite() {
    RegisterLibraryClasses();
    RegisterCalcClasses();
  }
};

TEST_F(BarLegsTest, LegsAndBendsOfDrawnBars) {
  const std::vector<Vertex> straight = {{{40, 75}, "_L"}, {{460, 75}, ""}};
  const std::vector<Vertex> uShape = {
      {{40, 120}, "_H1"}, {{40, 30}, "_L"}, {{460, 30}, "_H2"}, {{460, 120}, ""}};
  const Heads plainHooks{S::gsOption, S::gsOption, false, true};
  const LegsCase cases[] = {
      {"straight", straight, {}, {{"_L=3000"}, 3, 25, false}, {{3000, 0}}, ""},
      {"L turning left", {{{40, 30}, "_L"}, {{440, 30}, "_H"}, {{440, 120}, ""}}, {},
       {{"_L=1660", "_H=150"}, 3, 25, false}, {{1660, 90}, {150, 0}}, ""},
      {"down then right turns left", {{{40, 120}, "_H"}, {{40, 30}, "_L"}, {{460, 30}, ""}}, {},
       {{"_H=200", "_L=900"}, 3, 12, false}, {{200, 90}, {900, 0}}, ""},
      {"45 degrees down to the right", {{{30, 35}, "_L1"}, {{100, 35}, "_C1"}, {{170, 105}, ""}}, {},
       {{"_L1=500", "_C1=707"}, 3, 20, false}, {{500, 45}, {707, 0}}, ""},
      // Hooks: the start hook turns back over the bar from above, the end
      // hook likewise: both counter-clockwise.
      {"plain hooks on grade 1", straight, plainHooks, {{"_L=3000"}, 1, 8, false},
       {{24, 180}, {3000, 180}, {24, 0}}, ""},
      {"plain hooks not on grade 3", straight, plainHooks, {{"_L=3000"}, 3, 8, false}, {{3000, 0}}, ""},
      {"hooks always", straight, {S::gsHave, S::gsHave, true, false}, {{"_L=1000"}, 3, 10, false},
       {{30, -180}, {1000, -180}, {30, 0}}, ""},
      {"zero end legs are not the bar's", uShape, {}, {{"_L=3900", "_H1=0", "_H2=0"}, 3, 10, false},
       {{3900, 0}}, ""},
      {"one end leg", uShape, {}, {{"_L=3900", "_H1=0", "_H2=120"}, 3, 10, false}, {{3900, 90}, {120, 0}}, ""},
      {"hooks sit at the legs the bar has", uShape, plainHooks, {{"_L=3900", "_H1=0", "_H2=120"}, 1, 10, false},
       {{30, 180}, {3900, 90}, {120, 180}, {30, 0}}, ""},
      {"a zero step between two legs joins them",
       {{{0, 0}, "a"}, {{100, 0}, "b"}, {{100, 50}, "c"}, {{200, 50}, ""}}, {},
       {{"a=1000", "b=0", "c=500"}, 3, 10, false}, {{1500, 0}}, ""},
      {"closed stirrup", kClosedStirrup, {}, {{"_B=550", "_H=190"}, 3, 10, true},
       {{100, -135}, {550, -90}, {190, -90}, {550, -90}, {190, -135}, {100, 0}}, ""},
      {"stirrup hook tails of thin bars", kClosedStirrup, {}, {{"_B=300", "_H=200"}, 1, 6, true},
       {{75, -135}, {300, -90}, {200, -90}, {300, -90}, {200, -135}, {75, 0}}, ""},
      {"closed shape of a bar has no tails", kClosedStirrup, {}, {{"_B=550", "_H=190"}, 3, 10, false}, {},
       "第1段没有长度参数"},
      {"arc", {{{60, 122}, "_H1"}, {{60, 95}, "_C", true}, {{440, 95}, "_H2"}, {{440, 122}, ""}}, {},
       {{"_C=3000", "_H1=100", "_H2=100"}, 3, 10, false}, {}, "钢筋有弧段"},
      {"a sketched angle",
       {{{30, 110}, "_L1"}, {{120, 110}, "_H"}, {{190, 30}, "_L"}, {{310, 30}, ""}}, {},
       {{"_L1=200", "_H=300", "_L=2000"}, 3, 20, false}, {}, "图中的弯折角度48.8度只是示意"},
      {"negative length", straight, {}, {{"_L=-5"}, 3, 10, false}, {}, "第1段的长度为负"},
      {"no value", straight, {}, {{"_L=abc"}, 3, 10, false}, {}, "参数_L没有数值"},
      {"too long", straight, {}, {{"_L=1e300"}, 3, 10, false}, {}, "第1段的长度超出范围"},
      {"nothing to bend", straight, {}, {{"_L=0"}, 3, 10, false}, {}, "钢筋没有长度"},
      {"coincident points", {{{40, 75}, "_L"}, {{40, 75}, ""}}, {}, {{"_L=10"}, 3, 10, false}, {},
       "图中第1段没有长度(两点重合)"},
  };
  for (const LegsCase& c : cases) {
    const std::unique_ptr<TGjSpace> space = Figure(c.vertices, c.heads);
    const BarLegs legs = BarLegsOf(*space, c.input);
    EXPECT_EQ(legs.problem, c.problem) << c.name;
    EXPECT_EQ(Text(legs.legs), Text(c.legs)) << c.name;
  }
}

TEST_F(BarLegsTest, AFigureNeedsExactlyOneBarLine) {
  const std::vector<Vertex> straight = {{{40, 75}, "_L"}, {{460, 75}, ""}};
  const BarLegsInput input{{"_L=3000"}, 3, 25, false};
  EXPECT_EQ(BarLegsOf(*Figure(straight, {}, 0), input).problem, "图形中没有钢筋线");
  EXPECT_EQ(BarLegsOf(*Figure(straight, {}, 2), input).problem, "图形中有2根钢筋线");
}

// A parameter the row does not list takes the figure's declared value.
TEST_F(BarLegsTest, AMissingValueIsTheFiguresDefault) {
  std::unique_ptr<TGjSpace> space = Figure({{{40, 75}, "_L"}, {{460, 75}, ""}});
  space->SetText({"构件参数", "{长度mm}     _L=2500{缺省值:0};", "钢筋计算", "Dlcd:=_L;", "结束;"});
  const BarLegs legs = BarLegsOf(*space, {{"_X=1"}, 3, 25, false});
  EXPECT_EQ(legs.problem, "");
  EXPECT_EQ(Text(legs.legs), Text({{2500, 0}}));
}

}  // namespace
}  // namespace vornak
