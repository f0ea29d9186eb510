// The records a summary copies into its target: split over the identical
// floors a floor's Tag lists, or copied once unchanged.
#include <gtest/gtest.h>

#include "calc/gjsj_element.h"
#include "project/gjsjk_item.h"
#include "reports/summary/summary_records.h"
#include "summary_fixture.h"

namespace vornak::test {
namespace {

using Floors = std::optional<std::vector<int32_t>>;

TEST(ListedFloors, AreExactlyNDecimalFloorNumbers) {
  const struct {
    const char* tag;
    int32_t n;
    Floors expected;
  } cases[] = {
      {"5,6,7", 3, std::vector<int32_t>{5, 6, 7}},
      {" 5, 6 ,7 ", 3, std::vector<int32_t>{5, 6, 7}},
      {"-1", 1, std::vector<int32_t>{-1}},
      {"5,6", 3, std::nullopt},
      {"5,6,7,8", 3, std::nullopt},
      {"5,,7", 3, std::nullopt},
      {"5,6,x", 3, std::nullopt},
      {"", 1, std::nullopt},
      {"$10", 1, std::nullopt},
      {"99999999", 1, std::nullopt},  // beyond the floor codes
      {"5", 0, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ListedFloors(c.tag, c.n), c.expected) << c.tag << " / " << c.n;
}

class SummaryRecords : public SummaryTest {
 protected:
  SummaryRecords() {
    AddFloor(1, 1, "");
    AddFloor(2, 3, "5,6,7");
    AddFloor(5, 1, "");
    project_.SysData().Csbhk().FindFloor(5)->SetChsm("第五层");
  }
  void AddFloor(int32_t csh, int32_t xtcs, const std::string& tag) {
    auto floor = std::make_unique<TCSBHEntry>();
    floor->SetCsh(csh);
    floor->SetXtcs(xtcs);
    floor->SetTag(tag);
    project_.SysData().Csbhk().Add(std::move(floor));
  }
  // A calculated record on the floor: one row of gs bars in gsxs
  // components weighing 30 kg, one joint entry of joints joints.
  TGjsjkItem& AddRecord(int32_t csh, int32_t gs, int32_t gsxs, int32_t joints) {
    auto& record = dynamic_cast<TGjsjkItem&>(
        *project_.ZGjsjk().CreateItem({std::to_string(csh), "1", "KZ1", "", "2"}));
    auto& element = dynamic_cast<TCustomGjsjElement&>(record.ZElement());
    element.Gjylb().AddRow(Row(2, 12, gs, gsxs, 30, joints));
    element.Gjtjb().Add(0, 0, 2, 12, 15, 2, 30, 1.02L, 30.6L);
    element.Djtjb().Add(2, 1, 12, 0, 35, "绑扎", joints, 1.5L);
    element.GjTdeb().Add("5-1", "钢筋", 30, "t");
    record.SetCalculated();
    return record;
  }
  static const TCustomGjsjElement& ElementOf(const TGjsjkItem& record) {
    return dynamic_cast<const TCustomGjsjElement&>(record.ZElement());
  }
  TGjProject project_;
};

TEST_F(SummaryRecords, ARecordOnIdenticalFloorsBecomesOneShareCopyPerListedFloor) {
  AddRecord(2, 6, 3, 3);
  RecordCopies copies = SummaryRecordCopies(project_, nullptr);
  ASSERT_EQ(copies.records.size(), 3u);
  for (int32_t i = 0; i < 3; ++i) {
    const TGjsjkItem& copy = *copies.records[i];
    EXPECT_EQ(copy.Csh(), 5 + i);
    EXPECT_FALSE(copy.NeedsCalculation()) << "the share is its result";
    const TCustomGjsjElement& element = ElementOf(copy);
    const TGjylbEntry* row = element.Gjylb().Row(0);
    EXPECT_EQ(row->Csh(), 5 + i);
    EXPECT_EQ(row->Gsxs(), 1);
    EXPECT_EQ(row->Gs(), 2);
    EXPECT_EQ(row->DjGs(), 1);
    EXPECT_NEAR(static_cast<double>(row->ZL()), 10.0, 1e-9);
    const TGjtjbEntry* stats = element.Gjtjb().Entry(0);
    EXPECT_NEAR(static_cast<double>(stats->Cd()), 5.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(stats->ZL()), 10.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(stats->ShZL()), 10.2, 1e-9);
    EXPECT_EQ(element.Djtjb().Entry(0)->Gs(), 1);
    EXPECT_NEAR(static_cast<double>(element.Djtjb().Entry(0)->ZL()), 0.5, 1e-9);
    EXPECT_NEAR(static_cast<double>(element.GjTdeb().Entry(0)->ZL()), 10.0, 1e-9);
  }
  EXPECT_EQ(ElementOf(*copies.records[0]).Gjylb().Row(0)->ChSm(), "第五层");
  // The source keeps its record whole.
  EXPECT_EQ(ElementOf(*project_.ZGjsjk().Records().Record(0)).Gjylb().Row(0)->Gs(), 6);
}

TEST_F(SummaryRecords, ARecordIsCopiedOnceUnchangedWhenItsFloorsOrResultsDoNotSplit) {
  const struct {
    const char* name;
    int32_t csh, gs, gsxs, joints;
    const char* tag;  // floor 2's Tag
  } cases[] = {
      {"a floor without identical floors", 1, 6, 3, 3, "5,6,7"},
      {"a Tag listing two of three floors", 2, 6, 3, 3, "5,6"},
      {"bars not a multiple of 3", 2, 7, 3, 3, "5,6,7"},
      {"components not a multiple of 3", 2, 6, 2, 3, "5,6,7"},
      {"row joints not a multiple of 3", 2, 6, 3, 2, "5,6,7"},
  };
  for (const auto& c : cases) {
    project_.ZGjsjk().Records().Clear();
    project_.SysData().Csbhk().FindFloor(2)->SetTag(c.tag);
    AddRecord(c.csh, c.gs, c.gsxs, c.joints);
    RecordCopies copies = SummaryRecordCopies(project_, nullptr);
    ASSERT_EQ(copies.records.size(), 1u) << c.name;
    EXPECT_EQ(copies.records[0]->Csh(), c.csh) << c.name;
    EXPECT_EQ(ElementOf(*copies.records[0]).Gjylb().Row(0)->Gs(), c.gs) << c.name;
    EXPECT_FALSE(copies.records[0]->NeedsCalculation()) << c.name;
  }
}

TEST_F(SummaryRecords, OnlyTheClassesTheTargetLacksAreCopiedAndAddedOnce) {
  for (int32_t code : {1, 2}) {
    auto entry = std::make_unique<TFXGCKEntry>();
    entry->SetFxgcdh(code);
    project_.SysData().Fxgck().Add(std::move(entry));
  }
  TGjProject target;
  auto one = std::make_unique<TFXGCKEntry>();
  one->SetFxgcdh(1);
  one->SetFxgcmc("目标的柱");
  target.SysData().Fxgck().Add(std::move(one));
  AddRecord(1, 6, 3, 3);
  RecordCopies copies = SummaryRecordCopies(project_, &target);
  ASSERT_EQ(copies.classes.size(), 1u);
  EXPECT_EQ(copies.classes[0]->Fxgcdh(), 2);
  AddRecordCopies(target, std::move(copies));
  AddRecordCopies(target, SummaryRecordCopies(project_, nullptr));  // a second source with the same classes
  EXPECT_EQ(target.SysData().Fxgck().Count(), 2);
  EXPECT_EQ(target.SysData().Fxgck().FindClass(1)->Fxgcmc(), "目标的柱");
  EXPECT_EQ(target.ZGjsjk().Records().Count(), 2);
}

}  // namespace
}  // namespace vornak::test
