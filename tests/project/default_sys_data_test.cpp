// The built-in system data: the default multiples and their rule, and the
// same floors, classes, weights and splice types as the shipped "sysdata.ini".
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "persist/stream/value_stream.h"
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

// The product standards' values where they list the diameter (GB/T
// 1499.1-2017, GB/T 1499.2-2018, GB 1499.1-2008 for 6.5), else the formula.
TEST(BuiltInSysData, UnitWeightTable) {
  const std::pair<Extended, Extended> cases[] = {
      {3, 0.056L},  {4, 0.1L},     {5, 0.154L},  {6, 0.222L},  {6.5L, 0.26L}, {8, 0.395L},
      {10, 0.617L}, {12, 0.888L},  {14, 1.21L},  {18, 2.0L},   {22, 2.98L},   {25, 3.85L},
      {26, 4.171L}, {28, 4.83L},   {32, 6.31L},  {36, 7.99L},  {40, 9.87L},   {50, 15.42L}};
  for (auto [d, w] : cases) EXPECT_EQ(UnitWeight(d), w) << static_cast<double>(d);
  // A diameter that is no bar's weighs nothing, without arithmetic on it.
  for (Extended d : {0.0L, -8.0L, 100.5L, 2.2e27L, std::numeric_limits<Extended>::infinity(),
                     std::numeric_limits<Extended>::quiet_NaN()}) {
    EXPECT_EQ(UnitWeight(d), 0) << static_cast<double>(d);
  }
}

TEST(BuiltInSysData, FloorsTakeTheDefaultMultiples) {
  TSysIniData data;
  FillBuiltInSysData(data);
  ASSERT_EQ(data.Csbhk().Count(), 10);
  for (int i = 0; i < data.Csbhk().Count(); ++i) {
    const TCSBHEntry* floor = data.Csbhk().Entry(i);
    EXPECT_EQ(floor->Cg(), 3300);
    EXPECT_EQ(floor->TBh(), "C30");
    for (int g = 1; g <= kGradeGroupCount; ++g) {
      EXPECT_EQ(floor->CMgCd(g), kDefaultMultiples[g - 1].La) << floor->Csh() << " grade " << g;
      EXPECT_EQ(floor->CDjCd(g), kDefaultMultiples[g - 1].Le) << floor->Csh() << " grade " << g;
    }
  }
}

// The default multiples rebuilt from their rule: laE = 1.15 lab and
// llE = 1.4 laE for C30 (ft 1.43), each rounded half up to whole d; lab =
// a fy / ft with a = 0.16 for plain and 0.14 for ribbed bars.  Group 3 (L)
// has no source and is only held to a lap no shorter than its anchorage.
TEST(BuiltInSysData, DefaultMultiplesFollowTheirRule) {
  auto roundHalfUp = [](double x) { return std::floor(x + 0.5); };
  const struct {
    int group;
    double alpha;
    double fy;
  } steels[] = {{1, 0.16, 270}, {2, 0.14, 300}, {4, 0.14, 360}, {5, 0.14, 435}};
  for (const auto& steel : steels) {
    double lab = roundHalfUp(steel.alpha * steel.fy / 1.43);
    double laE = roundHalfUp(1.15 * lab);
    EXPECT_EQ(kDefaultMultiples[steel.group - 1].La, laE) << steel.group;
    EXPECT_EQ(kDefaultMultiples[steel.group - 1].Le, roundHalfUp(1.4 * laE)) << steel.group;
  }
  for (const GradeMultiples& m : kDefaultMultiples) EXPECT_GE(m.Le, m.La);
}

TEST(BuiltInSysData, MatchesTheShippedTables) {
  TSysIniData builtIn;
  FillBuiltInSysData(builtIn);
  TSysIniData shipped;
  shipped.LoadFromIni(std::string(VORNAK_SOURCE_DIR) + "/data/sysdata.ini");
  EXPECT_EQ(Snapshot(builtIn.Csbhk()), Snapshot(shipped.Csbhk()));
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
