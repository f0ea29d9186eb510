// Completing a calculated component: floor repeats, loss factors, bar
// statistics, joint names and quota rows, weight alarms, and the results
// the element keeps.
#include "calc_fixture.h"

#include "calc/component_completion.h"
#include "calc/gj_node.h"
#include "project/csbh_entry.h"
#include "project/fxgck_entry.h"
#include "project/gjsjk_item.h"

namespace vornak::test {
namespace {

// This node_ is a TCustomGjNodeItem and hides CalcTest's RecordingNode of the same name.
// Completion reads and writes this one.
class Completion : public CalcTest {
 protected:
  // A component of floor 1, class 1 (柱), two alike, and its node.
  Completion() : record_(AddRecord({"1", "1", "KZ1,2,0,0", "上部", "4:KZ-A"})) { node_.SetData(&record_); }

  TCustomGjsjElement& Element() { return ElementOf(record_); }
  void Complete() { CompleteComponent(node_, record_, Element(), context_); }

  TGjsjkItem& record_;
  TCustomGjNodeItem node_;
};

// A row with count 24, factor 2, joint count 24, weight zl (default 100) and joint weight 5. Lx 0
// uses figure 201, any other value 700; the tests pass -1 for stirrups.
GjylbRowValues Bar(Extended zj, int32_t lx = 0, Extended zl = 100) {
  GjylbRowValues v;
  v.Lx = lx, v.Gh = 1, v.Zj = zj, v.Gs = 24, v.Gsxs = 2, v.Djcd = 35, v.Dlcd = 12100;
  v.Gjtbh = lx == 0 ? "201" : "700";
  v.GjBz = 0.617L, v.ZL = zl, v.DjGs = 24, v.DjZL = 5;
  return v;
}

JointValues Joints(Extended zj, int32_t djcd, int32_t gs, Extended zl) {
  JointValues j;
  j.Gh = 3, j.Djfs = 1, j.Zj = zj, j.Djcd = djcd, j.Gs = gs, j.ZL = zl;
  return j;
}

// Floor 1 repeats 3 times, so factor 2 becomes 6, count 24 becomes 72, weight 100 becomes 300 and
// joint weight 5 becomes 15. The statistic length is 12.1 m × 24 × 3. Joint counts are 4×3 = 12
// from the figure plus the row's 72.
TEST_F(Completion, AFloorRepeatedThreeTimesCountsThreeTimes) {
  project_.SysData().Csbhk().FindFloor(1)->SetXtcs(3);
  node_.AddBar(Bar(25));
  node_.AddJoint(Joints(25, 0, 4, 2));
  Complete();
  ASSERT_EQ(node_.Gjylb().Count(), 1);
  const TGjylbEntry& row = *node_.Gjylb().Row(0);
  EXPECT_EQ(row.Csh(), 1);
  EXPECT_EQ(row.ChSm(), "第一层");
  EXPECT_EQ(row.FxSm(), "柱");
  EXPECT_EQ(row.Gjbh(), "KZ1");
  EXPECT_EQ(row.Bz(), "上部");  // an empty remark takes the input description
  EXPECT_EQ(row.Gsxs(), 6);
  EXPECT_EQ(row.Gs(), 72);
  EXPECT_EQ(row.DjGs(), 72);
  EXPECT_DOUBLE_EQ(static_cast<double>(row.ZL()), 300);
  EXPECT_DOUBLE_EQ(static_cast<double>(row.DjZL()), 15);
  EXPECT_DOUBLE_EQ(static_cast<double>(node_.TotalWeight()), 300);
  ASSERT_EQ(node_.Gjtjb().Count(), 1);
  EXPECT_NEAR(static_cast<double>(node_.Gjtjb().Entry(0)->Cd()), 12.1 * 24 * 3, 1e-9);
  // The figure's joints (Djfs 1) and the row's (Djfs 0), both three times.
  ASSERT_EQ(node_.Djtjb().Count(), 2);
  EXPECT_EQ(node_.Djtjb().Entry(0)->Gs() + node_.Djtjb().Entry(1)->Gs(), 12 + 72);
  // The element keeps a copy.
  ASSERT_EQ(Element().Gjylb().Count(), 1);
  EXPECT_DOUBLE_EQ(static_cast<double>(Element().Gjylb().Row(0)->ZL()), 300);
  EXPECT_NE(&Element().Gjylb(), &node_.Gjylb());
}

// Diameter 10 takes ShxsL10 (1.05) and 12 takes ShxsG10 (1.1). Diameter 6.5 with a zero ShxsL10
// gets factor 1. The loss weight and the quota row are 100 times the factor.
TEST_F(Completion, LossFactorsByDiameter) {
  struct Case {
    Extended zj;
    double below10, above10;
    double expected;
  };
  for (const Case& c : std::vector<Case>{{10, 1.05, 1.1, 1.05}, {12, 1.05, 1.1, 1.1}, {6.5, 0, 1.1, 1}}) {
    TCustomGjNodeItem node;
    Element().SetParamVar("ShxsL10", Variant(c.below10));
    Element().SetParamVar("ShxsG10", Variant(c.above10));
    node.AddBar(Bar(c.zj));
    CompleteComponent(node, record_, Element(), context_);
    ASSERT_EQ(node.Gjtjb().Count(), 1);
    EXPECT_NEAR(static_cast<double>(node.Gjtjb().Entry(0)->ShXs()), c.expected, 1e-15) << c.zj;
    EXPECT_NEAR(static_cast<double>(node.Gjtjb().Entry(0)->ShZL()), 100 * c.expected, 1e-12) << c.zj;
    EXPECT_NEAR(static_cast<double>(node.GjTdeb().Entry(0)->ZL()), 100 * c.expected, 1e-12) << c.zj;
  }
}

// With GjTjType set, the stirrup gets its own statistic row, giving 2 rows instead of 1.
TEST_F(Completion, StirrupsHaveTheirOwnStatisticsOnlyWhenCountedApart) {
  for (bool apart : {true, false}) {
    TCustomGjNodeItem node;
    context_.settings.GjTjType = apart;
    node.AddBar(Bar(10));
    node.AddStirrup(Bar(10, -1));
    CompleteComponent(node, record_, Element(), context_);
    EXPECT_EQ(node.Gjtjb().Count(), apart ? 2 : 1) << apart;
  }
}

TEST_F(Completion, JointNamesAndQuotaRows) {
  struct Case {
    const char* name;
    int32_t componentType;  // the record's joint type, 0: its class's
    int32_t classType;
    Extended zj;
    int32_t djcd;
    const char* jointName;
    const char* quotaCode;  // "" for none
    const char* quotaName;
  };
  // With no type set, the join length picks the joint: 35 is lapped and has no quota row, 0 is
  // electroslag and 8 is welded. A record type other than 0 comes before the class's. Class type 2
  // welds 25 but laps 16.
  const std::vector<Case> cases = {
      {"lapped", 0, 0, 25, 35, "绑扎", "", ""},
      {"electroslag", 0, 0, 25, 0, "电渣压力焊", "4-4-43", "电渣压力焊"},
      {"welded", 0, 0, 25, 8, "电焊接头", "4-4-42", "电焊接头"},
      {"the component's type", 3, 0, 16, 35, "电渣压力焊", "4-4-43", "电渣压力焊"},
      {"the class's type", 0, 2, 25, 35, "电焊接头", "4-4-42", "电焊接头"},
      {"thinner than the class's threshold", 0, 2, 16, 35, "绑扎", "", ""},
      // Couplers and flash butt welds have their own codes: never quoted as
      // electroslag welds.
      {"a coupler", 5, 0, 25, 0, "直螺纹连接", "4-4-45", "直螺纹连接"},
      {"a flash butt weld", 4, 0, 25, 0, "闪光对焊", "4-4-44", "闪光对焊"},
  };
  TFXGCKEntry& cls = *project_.SysData().Fxgck().FindClass(1);
  for (const Case& c : cases) {
    // The record's type is set before the class's each round. A record type of 0 lets the class
    // type decide.
    record_.SetDjlx(c.componentType);
    cls.SetDjlx(c.classType);
    TCustomGjNodeItem node;
    node.AddJoint(Joints(c.zj, c.djcd, 2, 1));
    CompleteComponent(node, record_, Element(), context_);
    ASSERT_EQ(node.Djtjb().Count(), 1) << c.name;
    EXPECT_EQ(node.Djtjb().Entry(0)->DjMc(), c.jointName) << c.name;
    if (std::string(c.quotaCode).empty()) {
      EXPECT_EQ(node.GjTdeb().Count(), 0) << c.name;
      continue;
    }
    ASSERT_EQ(node.GjTdeb().Count(), 1) << c.name;
    const TGjTdeEntry& quota = *node.GjTdeb().Entry(0);
    EXPECT_EQ(quota.Dedh(), c.quotaCode) << c.name;
    EXPECT_EQ(quota.DeMc(), c.quotaName) << c.name;
    EXPECT_EQ(quota.Dedw(), "只") << c.name;
    // Every quota row is counted in "只". For these two joints the amount is expected to be 2000.
    EXPECT_DOUBLE_EQ(static_cast<double>(quota.ZL()), 2000) << c.name;
  }
}

TEST_F(Completion, WeightAlarms) {
  struct Case {
    Extended zl;
    Lines alarms;
  };
  // Weight 5 is too small, 500 gives no alarm and 20000 is over the limit. The alarm text joins
  // Gjbh and the remark, "KZ1上部".
  for (const Case& c : std::vector<Case>{{5, {"KZ1上部 重量太小！"}}, {500, {}}, {20000, {"KZ1上部 重量超标！"}}}) {
    // Alarms are cleared and a new component begun each round, so one case's alarm does not appear
    // in the next.
    context_.alarms.clear();
    context_.BeginComponent();
    TCustomGjNodeItem node;
    node.AddBar(Bar(25, 0, c.zl));
    CompleteComponent(node, record_, Element(), context_);
    EXPECT_EQ(AlarmTexts(), c.alarms) << c.zl;
  }
}

}  // namespace
}  // namespace vornak::test
