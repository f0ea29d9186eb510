// Saving bars and stirrups: counts over identical components, joints from
// stock lengths, weights, the joint threshold, and the alarm checks.
#include "calc_fixture.h"

#include "calc/calc_texts.h"
#include "persist/text/float_text.h"
#include "project/gjsjk_item.h"

namespace vornak::test {
namespace {

namespace t = calc_texts;

class SaveBars : public CalcTest {
 protected:
  SaveBars() {
    AddFigure("R1", {"构件参数", "_L=0;", "钢筋计算", "Dlcd=_L;", "结束;"});
    AddFigure("460", {"构件参数", "_L=0;", "钢筋计算", "Dlcd=_L;", "结束;"});
    // Class 1 (柱) welds from 25 mm on, so that the 20 mm bars below lap.
    project_.SysData().Fxgck().FindClass(1)->SetDjZj(25);
  }
};

// A bar of grade B (group 2), 20 mm, cut to 20000 from 8000 mm stock with a
// 35 d splice: t = 8000 - 700 = 7300, k = 12000 div 7300 + 1 = 2.
const Lines kLongBar = {"TcDj:=8000;", "CDjcd2:=35;", "Gh:=2;", "Zj:=20;", "Gs:=1;", "Dlcd:=20000;"};

Lines With(Lines statements, const Lines& more) {
  statements.insert(statements.end(), more.begin(), more.end());
  return statements;
}

TEST_F(SaveBars, StockLengthsGiveJointsAndSpliceLengths) {
  CalculateScript(With(kLongBar, {"Gjtbh:='R1';", "Bz:='长筋';", "保存钢筋;"}));
  ASSERT_EQ(node_.bars.size(), 1u);
  const GjylbRowValues& row = node_.bars[0];
  EXPECT_EQ(row.Dlcd, 21400);
  EXPECT_EQ(row.DjGs, 2);
  EXPECT_EQ(row.Djcd, 35);
  EXPECT_EQ(row.Gs, 1);
  EXPECT_EQ(row.Gsxs, 1);
  EXPECT_EQ(row.Gh, 2);
  EXPECT_EQ(row.Zj, 20);
  EXPECT_EQ(row.Gjtbh, "R1");
  EXPECT_EQ(row.TxCs, Lines{"_L=0"});
  EXPECT_EQ(row.Bz, "长筋");
  EXPECT_DOUBLE_EQ(static_cast<double>(row.GjBz), 2.47);
  EXPECT_DOUBLE_EQ(static_cast<double>(row.ZL), 2.47 * 21.4);
  EXPECT_DOUBLE_EQ(static_cast<double>(row.DjZL), 2 * 35 * 20 * 2.47 * 0.001);
  EXPECT_EQ(row.Csh, 0);
  EXPECT_EQ(row.Gjbh, "");
  EXPECT_TRUE(node_.joints.empty());
  EXPECT_EQ(AlarmTexts(), Lines{});
}

TEST_F(SaveBars, JointCountsByCase) {
  struct Case {
    const char* name;
    Lines statements;
    Lines fields;  // Csh, Fxgcdh, Gjbh (with Xtgs, Bhchd, Djlx), Srsm
    int32_t dlcd;
    int32_t gs;
    int32_t djgs;
  };
  const Case cases[] = {
      {"figure 460 never gets joints", With(kLongBar, {"Gjtbh:='460';", "保存钢筋;"}), {"1", "1", "KZ1", ""}, 20000, 1, 0},
      {"a short bar", With(kLongBar, {"Dlcd:=8000;", "保存钢筋;"}), {"1", "1", "KZ1", ""}, 8000, 1, 0},
      {"identical components", With(kLongBar, {"Gs:=2;", "保存钢筋;"}), {"1", "1", "KZ1,3", ""}, 21400, 6, 12},
      // The record's 电渣压力焊 (0 d) applies from 0 mm: joints, no length.
      {"a welded joint", With(kLongBar, {"保存钢筋;"}), {"1", "1", "KZ1,1,0,3", ""}, 20000, 1, 2},
      {"stock 0 reads as 8000", With(kLongBar, {"TcDj:=0;", "保存钢筋;"}), {"1", "1", "KZ1", ""}, 21400, 1, 2},
      {"stock text reads as 8000", With(kLongBar, {"TcDj:='x';", "保存钢筋;"}), {"1", "1", "KZ1", ""}, 21400, 1, 2},
      {"stock below 1000 reads as 8000", With(kLongBar, {"TcDj:=700;", "保存钢筋;"}), {"1", "1", "KZ1", ""}, 21400, 1, 2},
      // 1000 - 50 × 20 leaves nothing of a stock bar beyond its lap.
      {"no usable stock", With(kLongBar, {"TcDj:=1000;", "CDjcd2:=50;", "保存钢筋;"}), {"1", "1", "KZ1", ""}, 20000, 1, 0},
  };
  for (const Case& c : cases) {
    node_.bars.clear();
    CalculateScript(c.statements, c.fields);
    ASSERT_EQ(node_.bars.size(), 1u) << c.name;
    EXPECT_EQ(node_.bars[0].Dlcd, c.dlcd) << c.name;
    EXPECT_EQ(node_.bars[0].Gs, c.gs) << c.name;
    EXPECT_EQ(node_.bars[0].DjGs, c.djgs) << c.name;
  }
  EXPECT_EQ(AlarmTexts(), Lines{});
}

TEST_F(SaveBars, AFigureThatCountsOneJointPerBar) {
  CalculateScript(With(kLongBar, {"Djcd:=10;", "Gs:=3;", "Gjtbh:='R1';", "_L:=2000;", "计算钢筋图(1);"}));
  ASSERT_EQ(node_.bars.size(), 1u);
  EXPECT_EQ(node_.bars[0].Dlcd, 2000);
  ASSERT_EQ(node_.joints.size(), 1u);
  const JointValues& joint = node_.joints[0];
  EXPECT_EQ(joint.Gh, 2);
  EXPECT_EQ(joint.Djfs, 1);
  EXPECT_EQ(joint.Zj, 20);
  EXPECT_EQ(joint.Djcd, 10);
  EXPECT_EQ(joint.Gs, 3);
  EXPECT_DOUBLE_EQ(static_cast<double>(joint.ZL), 3 * 10 * 20 * 2.47 * 0.001);
}

TEST_F(SaveBars, AWeightlessBarGivesNoRowButItsAlarms) {
  // No weight for L 12; a parameter above 最大参数值 and a diameter above 最大直径.
  CalculateScript({"Gjtbh:='R1';", "_L:=60000;", "Gh:=6;", "Zj:=12;", "Gs:=1;", "Dlcd:=1000;", "保存钢筋;",
                   "Gh:=2;", "Zj:=40;", "保存钢筋;"});
  ASSERT_EQ(node_.bars.size(), 1u);
  EXPECT_EQ(node_.bars[0].Zj, 40);
  EXPECT_EQ(context_.alarmFlags, t::kAlarmParameter | t::kAlarmDiameter);
}

// A diameter the project's weight table lacks takes the standard weight;
// only a twisted bar the twisted-bar table lacks stays weightless.
TEST_F(SaveBars, ADiameterTheWeightTableLacksTakesTheStandardWeight) {
  project_.SysData().Gjbzbk().Clear();
  struct Case {
    int32_t gh;
    Extended zj;
    Extended gjbz;  // 0: no row
  } const cases[] = {{3, 25, 3.85L}, {1, 6.5L, 0.26L}, {4, 14, 1.21L}, {6, 12, 0}};
  for (const Case& c : cases) {
    node_.bars.clear();
    CalculateScript({"Gjtbh:='R1';", "Gh:=" + std::to_string(c.gh) + ";", "Zj:=" + FloatToStr(c.zj) + ";", "Gs:=2;",
                     "Dlcd:=1000;", "保存钢筋;"});
    if (c.gjbz == 0) {
      EXPECT_TRUE(node_.bars.empty()) << c.zj;
      continue;
    }
    ASSERT_EQ(node_.bars.size(), 1u) << c.zj;
    EXPECT_EQ(node_.bars[0].GjBz, c.gjbz) << c.zj;
    EXPECT_DOUBLE_EQ(static_cast<double>(node_.bars[0].ZL), static_cast<double>(c.gjbz * 2)) << c.zj;
  }
}

TEST_F(SaveBars, AlarmChecksByCase) {
  struct Case {
    Lines statements;
    uint16_t flags;
  };
  const Case cases[] = {
      {{"Gh:=7;", "Zj:=20;", "Gs:=1;"}, t::kAlarmGrade},
      {{"Gh:=0;", "Zj:=20;", "Gs:=1;"}, t::kAlarmGrade},
      {{"Gh:=2;", "Zj:=0;", "Gs:=1;"}, t::kAlarmDiameter},
      {{"Gh:=2;", "Zj:=20;", "Gs:=1;", "Jj:=601;"}, t::kAlarmSpacing},
      {{"Gh:=2;", "Zj:=20;", "Gs:=0;", "Jj:=600;"}, 0},
      {{"Gh:=0;", "Zj:=0;", "Gs:=1;"}, 0},
  };
  for (const Case& c : cases) {
    context_.BeginComponent();
    CalculateScript(With(c.statements, {"Dlcd:=1000;", "保存钢筋;"}));
    EXPECT_EQ(context_.alarmFlags, c.flags) << c.statements[0] << c.statements[1];
  }
}

TEST_F(SaveBars, StirrupsSpliceByStockLengthWithoutChecks) {
  // 20000 from 8000 mm stock: f = 2 splices of 35 d per stirrup.
  CalculateScript(With(kLongBar, {"Gjtbh:='R1';", "Gjlx:=True;", "Gs:=2;", "Jj:=900;", "保存箍筋;"}),
                  {"1", "1", "KZ1,2", ""});
  ASSERT_EQ(node_.stirrups.size(), 1u);
  const GjylbRowValues& row = node_.stirrups[0];
  EXPECT_EQ(row.Lx, -1);
  EXPECT_EQ(row.Gs, 4);
  EXPECT_EQ(row.Gsxs, 2);
  EXPECT_EQ(row.DjGs, 8);
  EXPECT_EQ(row.Dlcd, 20000 + 2 * 35 * 20);
  EXPECT_DOUBLE_EQ(static_cast<double>(row.DjZL), 20.0 * 8 * 35 * 2.47 * 0.001);
  EXPECT_TRUE(node_.bars.empty());
  EXPECT_EQ(context_.alarmFlags, 0);
}

// From the class's smallest jointed diameter on, a class without a joint
// type welds: joints counted, no lap length (GB 50010-2010 8.4.2); thinner
// bars lap.  A 12 m C32 bar from 9 m stock is not lengthened by 56d.
TEST_F(SaveBars, AClassWithoutAJointTypeWeldsFromItsSmallestDiameter) {
  const struct {
    const char* zj;
    int32_t dlcd, djcd, djgs;
  } cases[] = {
      {"32", 12000, 0, 2},         // 32 >= 25: welded, one joint per bar
      {"25", 12000, 0, 2},         // from the smallest diameter itself
      {"18", 12000 + 1008, 56, 2}  // 18 < 25: lapped 56d = 1008
  };
  for (const auto& c : cases) {
    node_.bars.clear();
    CalculateScript({"TcDj:=9000;", "CDjcd4:=56;", "Gh:=3;", std::string("Zj:=") + c.zj + ";", "Gs:=2;",
                     "Gjtbh:='R1';", "Dlcd:=12000;", "保存钢筋;"});
    ASSERT_EQ(node_.bars.size(), 1u) << c.zj;
    EXPECT_EQ(node_.bars[0].Dlcd, c.dlcd) << c.zj;
    EXPECT_EQ(node_.bars[0].Djcd, c.djcd) << c.zj;
    EXPECT_EQ(node_.bars[0].DjGs, c.djgs) << c.zj;
  }
  EXPECT_EQ(AlarmTexts(), Lines{});
}

// A bar asked for that gives no row is an alarm line naming it; a diameter
// that is no bar's is refused before anything is computed with it.
TEST_F(SaveBars, ABarAskedForThatGivesNoRowIsAnAlarm) {
  const struct {
    Lines statements;
    Lines alarms;
  } cases[] = {
      {{"Gh:=6;", "Zj:=12;", "Bz:='外箍';"}, {"KZ1 钢筋L12(外箍)在钢筋比重表中没有比重,没有计算"}},
      {{"Gh:=2;", "Zj:=20;", "Gs:=-2;"}, {"KZ1 钢筋B20的根数或长度为负数,没有计算"}},
      {{"Gh:=2;", "Zj:=20;", "Dlcd:=-1000;"}, {"KZ1 钢筋B20的根数或长度为负数,没有计算"}},
      {{"Gh:=3;", "Zj:=2222222;"}, {"KZ1 钢筋C2222222的直径超出范围(0至100mm),没有计算"}},
      {{"Gh:=3;", "Zj:=-8;"}, {"KZ1 钢筋C-8的直径超出范围(0至100mm),没有计算"}},
      // The bar data that overflowed the unit weight's arithmetic.
      {{"GSGHZJJJFBC:='B25C2222222222222222222222222210@@#$';"},
       {"KZ1 钢筋\"B25C2222222222222222222222222210@@#$\"的直径超出范围(0至100mm),没有计算",
        "KZ1 钢筋\"B25C2222222222222222222222222210@@#$\"的间距为0或负数"}},
  };
  for (const auto& c : cases) {
    context_.alarms.clear();
    context_.BeginComponent();
    node_.bars.clear();
    node_.stirrups.clear();
    Lines statements = {"Gjtbh:='R1';", "Gs:=2;", "Dlcd:=1000;"};
    statements.insert(statements.end(), c.statements.begin(), c.statements.end());
    CalculateScript(With(statements, {"保存钢筋;", "Gjlx:=True;", "保存箍筋;"}));
    EXPECT_TRUE(node_.bars.empty() && node_.stirrups.empty()) << c.alarms[0];
    EXPECT_EQ(AlarmTexts(), c.alarms) << c.alarms[0];
  }
}

// A script that saves bars without end stops at the bound of one
// component, in moments, instead of running out of memory.
TEST_F(SaveBars, AComponentSavingWithoutEndStopsAtTheBound) {
  EXPECT_THROW(CalculateScript({"Gjtbh:='R1';", "Gh:=2;", "Zj:=20;", "Gs:=1;", "I:=0;",
                                "while True do begin I:=I+1; Dlcd:=I; 保存钢筋; end;"}),
               ECalcLimit);
  EXPECT_EQ(context_.savedBars, t::kMaxSavedBars + 1);
}

TEST_F(SaveBars, ValuesBeyondTheTablesStopTheComponent) {
  CalculateScript({"Gh:=2;", "Zj:=20;", "Gs:=2000000000;", "Dlcd:=1000;", "保存钢筋;"}, {"1", "1", "KZ9,2", ""});
  EXPECT_TRUE(node_.bars.empty());
  EXPECT_EQ(AlarmTexts(), Lines{"KZ9 计算T1出错: 钢筋数据超出范围"});
}

}  // namespace
}  // namespace vornak::test
