// Records from the new-component dialog and its beam panel.
#include <gtest/gtest.h>

#include "model_fixture.h"
#include "persist/text/errors.h"
#include "project/records_from_dialog.h"

namespace vornak {
namespace {

// The kind text "N:text" sets Lx to N and Mbbh to the text. The expected Srsm depends on the kind:
// "箍筋" for kind 1, the Mbbh for kind 4, and the dialog's "说明" for kind 0.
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
    // Each pass adds a fresh record, so one case cannot leak into the next.
    TGjsjkItem& record = test::AddRecord(project, {"1", "1", "X", "", "0:"});
    // The checks below map the dialog values, in order, to Csh, GjBh, Xtgs, Bhchd, Djlx and KzLx;
    // the second value is not checked here.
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

TEST(DialogRecords, BeamPanelFollowsTheProjectsBeamStandard) {
  TGjProject project;
  test::PrepareProject(project);
  // This sets the project's beam setting that the expected template name below depends on.
  project.SysData().SetPFLIniType(2);
  TGjsjkItem& record = test::AddRecord(project, {"1", "2", "L1", "", "0:"});
  const BeamLayoutValues beam{.spanCount = 1, .rightCantilever = true, .rightUnequal = true};
  // The kind text is "3:", yet Lx ends as 2 with a cantilever template and Srsm, so the beam panel
  // decides the record's kind and template.
  FillRecordFromDialog(record, {"1", "2", "XL1", 1, 0, 0, 0, "3:", ""}, &beam);
  EXPECT_EQ(record.Lx(), 2);
  EXPECT_EQ(record.ZElement().Mbbh(), "悬臂梁03A");
  EXPECT_EQ(record.Srsm(), "悬臂梁");
}

TEST(DialogRecords, RefusedBeamLayoutChangesNothing) {
  TGjProject project;
  test::PrepareProject(project);
  TGjsjkItem& record = test::AddRecord(project, {"1", "2", "L1", "", "0:"});
  const std::string before = test::Snapshot(record);
  // Two spans with cantilevers on both sides are refused. The unchanged snapshot shows that no
  // field was written before the refusal.
  const BeamLayoutValues beam{.spanCount = 2, .leftCantilever = true, .rightCantilever = true};
  EXPECT_THROW(FillRecordFromDialog(record, {"3", "2", "KL9", 1, 0, 0, 0, "3:", ""}, &beam), Error);
  EXPECT_EQ(test::Snapshot(record), before);
}

// Every refused value names its field, and the record stays as it was.
TEST(DialogRecords, RefusedValuesNameTheirFieldAndChangeNothing) {
  TGjProject project;
  test::PrepareProject(project);
  TGjsjkItem& record = test::AddRecord(project, {"1", "1", "X", "", "0:"});
  const std::string before = test::Snapshot(record);
  // Each case breaks exactly one field: a non-numeric floor, an empty class number, a comma in the
  // number, a blank number, a zero count, a kind without a numeric prefix, and a floor outside the
  // key range.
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
      // If the values are accepted, the case fails and names its message.
      FillRecordFromDialog(record, c.values);
      ADD_FAILURE() << c.message << ": accepted";
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    // The same record is reused across all cases, so a partial write in one case would also show
    // up here.
    EXPECT_EQ(test::Snapshot(record), before) << c.message;
  }
}

// The zero-padded key "0000002" reads as floor 2, the number is trimmed, and the count 3 stays
// apart from the floor.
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
