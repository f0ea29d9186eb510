// Records from the new-component dialog and the beam wizard.
#include <gtest/gtest.h>

#include "model_fixture.h"
#include "persist/text/errors.h"
#include "project/records_from_dialog.h"

namespace vornak {
namespace {

struct WizardCase {
  const char* what;
  BeamWizardValues wizard;
  int32_t pflIniType;
  int32_t lx;
  const char* templateId;
  const char* srsm;
  std::vector<std::string> spans;
};

TEST(BeamWizard, OutcomesBecomeBeamRecords) {
  const WizardCase cases[] = {
      {"single span", {1, false, false, 'A'}, 0, 2, "单跨梁", "单跨梁", {}},
      {"lone left cantilever", {0, true, false, 'B'}, 0, 2, "悬臂梁B", "悬臂梁", {}},
      {"lone right cantilever", {0, false, true, 'B'}, 0, 2, "悬臂梁B", "悬臂梁", {}},
      {"lone cantilever, 03 standard", {0, false, true, 'C'}, 2, 2, "悬臂梁03C", "悬臂梁", {}},
      {"three spans, left cantilever", {3, true, false, 'A'}, 0, 3, "连续梁", "3跨梁",
       {"1:悬臂梁A", "2:左边跨", "3:中跨", "4:右边跨"}},
      {"two spans", {2, false, false, 'A'}, 0, 3, "连续梁", "2跨梁", {"1:左边跨", "2:右边跨"}},
      {"single span, secondary beam", {1, false, false, 'A', true}, 0, 3, "连续梁", "1跨梁",
       {"1:单跨梁", "1:次梁及腰筋"}},
  };
  for (const WizardCase& c : cases) {
    BeamRecordPlan plan = PlanBeamRecord(c.wizard, c.pflIniType);
    EXPECT_EQ(plan.lx, c.lx) << c.what;
    EXPECT_EQ(plan.templateId, c.templateId) << c.what;
    EXPECT_EQ(plan.srsm, c.srsm) << c.what;
    std::vector<std::string> names;
    for (const BeamSpanItem& span : plan.spans) names.push_back(span.name);
    EXPECT_EQ(names, c.spans) << c.what;
  }
}

TEST(BeamWizard, EndBendSwitchesGoToTheEndSpans) {
  BeamWizardValues wizard{3, false, false, 'A'};
  wizard.leftEndBend = false;
  BeamRecordPlan plan = PlanBeamRecord(wizard, 0);
  ASSERT_EQ(plan.spans.size(), 3u);
  EXPECT_FALSE(plan.spans.front().bendLeft);
  EXPECT_TRUE(plan.spans.back().bendRight);
  EXPECT_TRUE(plan.spans[1].bendLeft);
}

TEST(DialogRecords, OrdinaryKindsTakeTheirDescription) {
  struct Case {
    const char* kind;
    int32_t lx;
    const char* mbbh;
    const char* srsm;
  };
  TGjProject project;
  test::PrepareProject(project);
  for (const Case& c : {Case{"1:G1", 1, "G1", "箍筋"}, Case{"4:KZ-A", 4, "KZ-A", "KZ-A"},
                        Case{"0:F12", 0, "F12", "说明"}}) {
    TGjsjkItem& record = test::AddRecord(project, {"1", "1", "X", "", "0:"});
    FillRecordFromDialog(record, {"2", "1", "KZ3", 2, 30, 3, 1, c.kind, "说明"});
    EXPECT_EQ(record.Csh(), 2);
    EXPECT_EQ(record.GjBh(), "KZ3");
    EXPECT_EQ(record.Xtgs(), 2);
    EXPECT_EQ(record.Bhchd(), 30);
    EXPECT_EQ(record.Djlx(), 3);
    EXPECT_EQ(record.KzLx(), 1);
    EXPECT_EQ(record.Lx(), c.lx) << c.kind;
    EXPECT_EQ(record.ZElement().Mbbh(), c.mbbh) << c.kind;
    EXPECT_EQ(record.Srsm(), c.srsm) << c.kind;
  }
}

TEST(DialogRecords, BeamWizardFollowsTheProjectsBeamStandard) {
  TGjProject project;
  test::PrepareProject(project);
  project.SysData().SetPFLIniType(2);
  TGjsjkItem& record = test::AddRecord(project, {"1", "2", "L1", "", "0:"});
  BeamWizardValues wizard{0, false, true, 'A'};
  FillRecordFromDialog(record, {"1", "2", "XL1", 1, 0, 0, 0, "3:", ""}, &wizard);
  EXPECT_EQ(record.Lx(), 2);
  EXPECT_EQ(record.ZElement().Mbbh(), "悬臂梁03A");
  EXPECT_EQ(record.Srsm(), "悬臂梁");
}

// Every refused value names its field, and the record stays as it was.
TEST(DialogRecords, RefusedValuesNameTheirFieldAndChangeNothing) {
  TGjProject project;
  test::PrepareProject(project);
  TGjsjkItem& record = test::AddRecord(project, {"1", "1", "X", "", "0:"});
  const std::string before = test::Snapshot(record);
  const struct {
    NewRecordValues values;
    const char* message;
  } cases[] = {
      {{"3F", "1", "KZ1", 1, 0, 0, 0, "4:KZ-A", ""}, "层号\"3F\"不对"},
      {{"1", "", "KZ1", 1, 0, 0, 0, "4:KZ-A", ""}, "分项号\"\"不对"},
      {{"1", "1", "KL1,2", 1, 0, 0, 0, "4:KZ-A", ""}, "构件编号\"KL1,2\"不能含逗号\",\""},
      {{"1", "1", " ", 1, 0, 0, 0, "4:KZ-A", ""}, "构件编号不能为空"},
      {{"1", "1", "KZ1", 0, 0, 0, 0, "4:KZ-A", ""}, "个数\"0\"不对,应为正整数"},
      {{"1", "1", "KZ1", 1, 0, 0, 0, "A:KZ-A", ""}, "类型\"A:KZ-A\"不对"},
      {{"99999999", "1", "KZ1", 1, 0, 0, 0, "4:KZ-A", ""}, "层号99999999超出范围(-99999..9999999)"},
  };
  for (const auto& c : cases) {
    try {
      FillRecordFromDialog(record, c.values);
      ADD_FAILURE() << c.message << ": accepted";
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_EQ(test::Snapshot(record), before) << c.message;
  }
}

TEST(DialogRecords, NumberAndCountStaySeparate) {
  TGjProject project;
  test::PrepareProject(project);
  TGjsjkItem& record = test::AddRecord(project, {"1", "1", "X", "", "0:"});
  FillRecordFromDialog(record, {"0000002", "1", " KL1 ", 3, 0, 0, 0, "0:", "说明"});
  EXPECT_EQ(record.Csh(), 2);
  EXPECT_EQ(record.GjBh(), "KL1");
  EXPECT_EQ(record.Xtgs(), 3);
  EXPECT_TRUE(record.NeedsCalculation());
}

}  // namespace
}  // namespace vornak
