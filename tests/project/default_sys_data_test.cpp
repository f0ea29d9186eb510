// The built-in system data: usable multiples for every grade group, and the
// same classes, weights and splice types as the shipped "sysdata.ini".
#include <gtest/gtest.h>

#include <string>

#include "persist/value_stream.h"
#include "project/default_sys_data.h"
#include "project/sys_ini_data.h"

namespace vornak {
namespace {

std::string Snapshot(const TRvPersistent& obj) {
  std::string bytes;
  ValueWriter writer(bytes);
  obj.WriteData(writer);
  return bytes;
}

TEST(BuiltInSysData, UnitWeightTable) {
  const std::pair<Extended, Extended> cases[] = {
      {3, 0.056L}, {4, 0.1L},   {5, 0.154L},  {6, 0.222L},    {6.5L, 0.261L},
      {8, 0.395L}, {10, 0.617L}, {12, 0.888L}, {25, 3.856L},  {40, 9.872L}, {50, 15.425L}};
  for (auto [d, w] : cases) EXPECT_EQ(UnitWeight(d), w) << static_cast<double>(d);
}

TEST(BuiltInSysData, EveryGradeGroupHasUsableMultiples) {
  TSysIniData data;
  FillBuiltInSysData(data);
  ASSERT_EQ(data.Csbhk().Count(), 10);
  for (int i = 0; i < data.Csbhk().Count(); ++i) {
    const TCSBHEntry* floor = data.Csbhk().Entry(i);
    EXPECT_EQ(floor->Cg(), 3300);
    for (int g = 1; g <= kGradeGroupCount; ++g) {
      EXPECT_GT(floor->CMgCd(g), 0) << "floor " << floor->Csh() << " grade " << g;
      EXPECT_GT(floor->CDjCd(g), 0) << "floor " << floor->Csh() << " grade " << g;
    }
  }
  EXPECT_EQ(data.Csbhk().FindFloor(1)->CMgCd(1), 35);
  EXPECT_EQ(data.Csbhk().FindFloor(1)->CDjCd(2), 20);
  EXPECT_EQ(data.Csbhk().FindFloor(1)->CMgCd(4), 36);
}

TEST(BuiltInSysData, MatchesTheShippedTables) {
  TSysIniData builtIn;
  FillBuiltInSysData(builtIn);
  TSysIniData shipped;
  shipped.LoadFromIni(std::string(VORNAK_SOURCE_DIR) + "/data/sysdata.ini");
  EXPECT_EQ(Snapshot(builtIn.Fxgck()), Snapshot(shipped.Fxgck()));
  EXPECT_EQ(Snapshot(builtIn.Gjbzbk()), Snapshot(shipped.Gjbzbk()));
  EXPECT_EQ(Snapshot(builtIn.NGjbzbk()), Snapshot(shipped.NGjbzbk()));
  EXPECT_EQ(Snapshot(builtIn.Djlxk()), Snapshot(shipped.Djlxk()));
}

TEST(BuiltInSysData, FillingTwiceAddsNothing) {
  TSysIniData data;
  FillBuiltInSysData(data);
  std::string once = Snapshot(data);
  FillBuiltInSysData(data);
  EXPECT_EQ(Snapshot(data), once);
}

}  // namespace
}  // namespace vornak
