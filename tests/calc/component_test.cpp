// Whole components calculated through the scripts of a small library: the
// rows they give, and what a component does when its library or its script
// fails (an alarm line, and the run goes on).
#include "calc_fixture.h"
#include "test_library.h"

#include "calc/script_runs.h"
#include "project/gjsjk_item.h"

namespace vornak::test {
namespace {

class Components : public CalcTest {
 protected:
  Components() { UseTestLibrary(project_); }
};

void ExpectRow(const GjylbRowValues& row, const GjylbRowValues& expected) {
  EXPECT_EQ(row.Lx, expected.Lx);
  EXPECT_EQ(row.Gh, expected.Gh);
  EXPECT_EQ(row.Zj, expected.Zj);
  EXPECT_EQ(row.Gs, expected.Gs);
  EXPECT_EQ(row.Gsxs, expected.Gsxs);
  EXPECT_EQ(row.Djcd, expected.Djcd);
  EXPECT_EQ(row.Djlx, expected.Djlx);
  EXPECT_EQ(row.Dlcd, expected.Dlcd);
  EXPECT_EQ(row.Gjtbh, expected.Gjtbh);
  EXPECT_EQ(row.TxCs, expected.TxCs);
  EXPECT_DOUBLE_EQ(static_cast<double>(row.GjBz), static_cast<double>(expected.GjBz));
  EXPECT_NEAR(static_cast<double>(row.ZL), static_cast<double>(expected.ZL), 1e-9);
  EXPECT_EQ(row.DjGs, expected.DjGs);
  EXPECT_NEAR(static_cast<double>(row.DjZL), static_cast<double>(expected.DjZL), 1e-9);
  EXPECT_EQ(row.Bz, expected.Bz);
}

// Column KZ1 on floor 1 (3300 high, C30 multiples), two alike, 600 x 600,
// 12C25 and A10@200, by the geometric method with the shipped parameters.
TEST_F(Components, AColumnGivesItsBarsAndStirrups) {
  TGjsjkItem& record = AddRecord({"1", "1", "KZ1,2,0,0", "上部", "4:KZ-A"});
  TCustomGjsjElement& element = ElementOf(record);
  element.InitInput();
  EXPECT_EQ(element.Data().Lines(), (Lines{"B=600", "H=600", "ZJGH=12C25", "GJGH=A10@200"}));
  element.Calculate(&node_);
  EXPECT_EQ(AlarmTexts(), Lines{});
  ASSERT_EQ(node_.bars.size(), 1u);
  ASSERT_EQ(node_.stirrups.size(), 1u);
  EXPECT_TRUE(node_.joints.empty());
  // Vertical bars: _L = 3 x 3300 + 500, bent 12d = 300 at the top, no bend
  // deduction in the geometric method: 10700.  Longer than the stock 9000
  // (the shipped TCDj), so one joint per bar; 25 mm reaches the class's
  // smallest jointed diameter (20) and the class has no joint type, so the
  // joint is welded and adds no length.
  ExpectRow(node_.bars[0], {.Csh = 0, .Fxgcdh = 0, .Gjbh = "", .Lx = 0, .Gh = 3, .Zj = 25, .Gs = 24, .Gsxs = 2, .Djcd = 0, .Dlcd = 10700,
                            .Gjtbh = "201", .TxCs = {"_L=10400", "_H1=0", "_H2=300"}, .GjBz = 3.85L,
                            .ZL = 3.85L * (10700 * 0.001L * 24), .DjGs = 24, .DjZL = 0, .Bz = "纵筋"});
  // Stirrups: (3300 - 100) / 200 + 1 = 17 per column; 2 x (550 + 550) plus
  // two seismic hooks of 10 d.
  ExpectRow(node_.stirrups[0], {.Csh = 0, .Fxgcdh = 0, .Gjbh = "", .Lx = -1, .Gh = 1, .Zj = 10, .Gs = 34, .Gsxs = 2, .Djcd = 49, .Dlcd = 2400,
                                .Gjtbh = "700", .TxCs = {"_B=550", "_H=550"}, .GjBz = 0.617L,
                                .ZL = 0.617L * (2400 * 0.001L * 34), .DjGs = 0, .DjZL = 0, .Bz = "箍筋"});
  // The node completes the rows with the loss factors the calculation left.
  EXPECT_EQ(element.GetParamVar("ShxsL10").ToUtf8(), "1.01");
}

TEST_F(Components, TheCuttingMethodAndTheEnteredValues) {
  context_.settings.CalcType = 1;
  TGjsjkItem& record = AddRecord({"1", "1", "KZ2", "", "4:KZ-A"});
  TCustomGjsjElement& element = ElementOf(record);
  element.InitInput();
  element.SetInputText("B=500,GJGH=A8@100");
  element.Calculate(&node_);
  ASSERT_EQ(node_.bars.size(), 1u);
  // One 90° bend of grade C: 10700 - 2.29 x 25 = 10642.75, rounded to 10643;
  // the stock-length joint is welded (no length).
  EXPECT_EQ(node_.bars[0].Dlcd, 10643);
  ASSERT_EQ(node_.stirrups.size(), 1u);
  // 2 x (450 + 550) + 16 d (DLGKWGCD1, grade A); (3200 / 100) + 1 = 33.
  EXPECT_EQ(node_.stirrups[0].Dlcd, 2000 + 128);
  EXPECT_EQ(node_.stirrups[0].Gs, 33);
  EXPECT_EQ(node_.stirrups[0].TxCs, (Lines{"_B=450", "_H=550"}));
}

TEST_F(Components, WhatIsMissingBecomesAnAlarmLine) {
  struct Case {
    Lines statements;
    const char* alarm;
  };
  const Case cases[] = {
      {{"Gjtbh:='X9';", "计算钢筋图(0);"}, "KZ1 图形X9没找到"},
      {{"计算箍筋图('G9','A8@100','','');"}, "KZ1 箍筋图形G9没找到"},
      {{"计算组件图('T99');"}, "KZ1 组件图T99没找到"},
      {{"计算箍筋配筋('P1');"}, "KZ1 箍筋配筋P1没找到"},
      // An empty key chose nothing: no alarm.
      {{"Gjtbh:='';", "计算钢筋图(0);"}, ""},
      {{"计算箍筋图('','A8@100','','');"}, ""},
      {{"计算组件图('');", "计算箍筋配筋('');"}, ""},
  };
  for (const Case& c : cases) {
    context_.alarms.clear();
    context_.BeginComponent();
    node_.bars.clear();
    Lines statements = c.statements;
    // The calculation goes on after the missing piece.
    for (const char* more : {"Gjtbh:='201';", "GSGHZJJJFBC:='2C20';", "_L:=1000;", "计算钢筋图(0);"}) {
      statements.push_back(more);
    }
    CalculateScript(statements);
    EXPECT_EQ(AlarmTexts(), *c.alarm ? Lines{c.alarm} : Lines{}) << c.statements[0];
    EXPECT_EQ(node_.bars.size(), 1u) << c.alarm;
  }
  context_.alarms.clear();
  CalculateScript({"Gjtbh:='X9';", "计算钢筋图(0);", "计算钢筋图(0);"}, {"1", "1", "KZ5", "下部"});
  EXPECT_EQ(AlarmTexts(), Lines{"KZ5下部 图形X9没找到"});  // once per component
}

TEST_F(Components, AMissingTemplateOrKindIsAnAlarmLine) {
  ElementOf(AddRecord({"1", "1", "KZ3", "下部", "4:NOPE"})).Calculate(&node_);
  ElementOf(AddRecord({"1", "1", "B7", "", "12:板"})).Calculate(&node_);
  EXPECT_EQ(AlarmTexts(), (Lines{"KZ3下部 组件图NOPE没找到", "B7 构件类型12未定义,没有计算"}));
  EXPECT_TRUE(node_.bars.empty());
}

TEST_F(Components, AScriptErrorIsAnAlarmAndTheNextComponentCalculates) {
  AddTemplate("BAD", {"构件参数", "钢筋计算", "Gs:=;", "结束;"});
  ElementOf(AddRecord({"1", "1", "KZ4", "", "4:BAD"})).Calculate(&node_);
  AddFigure("301", {"构件参数", "钢筋计算", "Dlcd=_L/0;", "结束;"});
  CalculateScript({"Gjtbh:='301';", "计算钢筋图(0);"}, {"1", "1", "KZ6", ""});
  TCustomGjsjElement& next = ElementOf(AddRecord({"1", "1", "KZ7", "", "4:KZ-A"}));
  next.InitInput();
  next.Calculate(&node_);
  const Lines alarms = AlarmTexts();
  ASSERT_EQ(alarms.size(), 2u) << ::testing::PrintToString(alarms);
  EXPECT_EQ(alarms[0].rfind("KZ4 计算BAD出错: ", 0), 0u) << alarms[0];
  EXPECT_NE(alarms[0].find("行3"), std::string::npos) << alarms[0];  // the compiler names the line
  EXPECT_EQ(alarms[1].rfind("KZ6 计算301出错: ", 0), 0u) << alarms[1];  // the script that failed
  EXPECT_EQ(node_.bars.size(), 1u);  // KZ7
}

TEST_F(Components, AnEndlessLoopEndsWithAnAlarm) {
  context_.maxScriptSteps = 1000;
  CalculateScript({"while 1=1 do I:=I+1;"}, {"1", "1", "KZ8", ""});
  ASSERT_EQ(AlarmTexts().size(), 1u);
  EXPECT_NE(AlarmTexts()[0].find("脚本运行步数超过限制(1000步)"), std::string::npos) << AlarmTexts()[0];
}

TEST_F(Components, ACancelEndsTheComponentAtOnce) {
  int asked = 0;
  context_.cancelled = [&asked] { return ++asked > 1; };
  EXPECT_THROW(CalculateScript({"while 1=1 do TmpA:=TmpA+1;"}), ECalcCancelled);
  context_.cancelled = [] { return true; };
  EXPECT_THROW(CalculateScript({"Gjtbh:='201';", "GSGHZJJJFBC:='2C20';", "计算钢筋图(0);"}), ECalcCancelled);
  EXPECT_TRUE(node_.bars.empty());
  EXPECT_EQ(AlarmTexts(), Lines{});
}

TEST_F(Components, ScriptsNestOnlySoDeep) {
  AddTemplate("SELF", {"构件参数", "钢筋计算", "计算组件图('SELF2');", "结束;"});
  AddTemplate("SELF2", {"构件参数", "钢筋计算", "计算组件图('SELF');", "结束;"});
  ElementOf(AddRecord({"1", "1", "KZ9", "", "4:SELF"})).Calculate(&node_);
  ASSERT_EQ(AlarmTexts().size(), 1u);
  EXPECT_EQ(AlarmTexts()[0].rfind("KZ9 计算SELF出错: ", 0), 0u) << AlarmTexts()[0];
}

}  // namespace
}  // namespace vornak::test
