// Floor by floor: the offcuts a floor keeps are stock of the floors after
// it, of the same grade and diameter only, each offcut used once; the
// totals count new bars alone; the text form of the floors.
#include <gtest/gtest.h>

#include "cutting/cut_plan_text.h"
#include "cutting/floor_plans.h"

namespace vornak::cutting {
namespace {

CutOptions Keeping9000() {
  CutOptions options;
  options.stock.push_back({9000, std::nullopt, std::nullopt, false});
  options.keepOffcuts = true;
  return options;
}

FloorPlan Floor(std::string path, std::vector<CutGroup> groups) { return {std::move(path), std::move(groups)}; }

CutGroup Group(int32_t zj10, std::vector<CutPiece> demand) { return {3, zj10, std::move(demand), {}}; }

TEST(FloorPlans, OffcutsOfEarlierFloorsAreCutBeforeNewBars) {
  const struct {
    const char* name;
    std::vector<FloorPlan> floors;
    int64_t bought;       // new 9000s over all floors
    int64_t offcutsUsed;  // kept offcuts cut again
    KeptOffcuts left;
  } cases[] = {
      // 7000s leave 2000s; the second floor's 1800s take both instead of a
      // second new bar (apart: 2 + 2 bars).
      {"carried on", {Floor("1", {Group(200, {{7000, 2}})}), Floor("2", {Group(200, {{1800, 7}})})}, 3, 2, {}},
      // Another diameter does not take them: both stay to the end, beside
      // the second floor's own.
      {"other diameter",
       {Floor("1", {Group(200, {{7000, 2}})}), Floor("2", {Group(250, {{1800, 7}})})},
       4,
       0,
       {{{3, 200}, {{2000, 2}}}, {{3, 250}, {{5400, 1}}}}},
      // Each offcut is used once: the third floor's 1900 gets the last one,
      // its 8000 a new bar, whose rest is kept.
      {"used up",
       {Floor("1", {Group(200, {{7000, 2}})}), Floor("2", {Group(200, {{1800, 1}})}),
        Floor("3", {Group(200, {{8000, 1}, {1900, 1}})})},
       3,
       2,
       {{{3, 200}, {{1000, 1}}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<FloorPlan> floors = c.floors;
    KeptOffcuts kept;
    PlanFloors(floors, Keeping9000(), kept);
    const FloorsTotal total = FloorsTotalOf(floors);
    EXPECT_EQ(total.boughtBars, c.bought);
    EXPECT_EQ(total.bought, (decltype(total.bought){{9000, c.bought}}));
    EXPECT_EQ(total.offcutsUsed, c.offcutsUsed);
    ASSERT_EQ(kept.size(), c.left.size());
    for (const auto& [key, pieces] : c.left) {
      ASSERT_TRUE(kept.contains(key));
      ASSERT_EQ(kept.at(key).size(), pieces.size());
      for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(kept.at(key)[i].length, pieces[i].length);
        EXPECT_EQ(kept.at(key)[i].count, pieces[i].count);
      }
    }
    // New stock is the pieces, the waste and the offcuts left.
    int64_t leftTotal = 0;
    for (const auto& [key, pieces] : kept)
      for (const CutPiece& p : pieces) leftTotal += int64_t{p.length} * p.count;
    EXPECT_EQ(total.sum.stockTotal, total.sum.pieceTotal + total.sum.waste + leftTotal);
  }
}

TEST(FloorPlans, TextShowsEveryFloorThenTheFloorsTogether) {
  std::vector<FloorPlan> floors = {Floor("第一层", {Group(200, {{7000, 2}})}),
                                   Floor("第二层", {Group(200, {{1800, 7}}), Group(250, {{4500, 2}})})};
  KeptOffcuts kept;
  const CutOptions options = Keeping9000();
  PlanFloors(floors, options, kept);
  EXPECT_EQ(FloorPlansText(floors, options, "全部工程", kept),
            "下料优化: 全部工程\n"
            "定尺 9000 mm  锯缝 0 mm  最小余料 500 mm  余料留用 是\n"
            "\n"
            "节点: 第一层\n"
            "C20  断料 2 根  用料 9000×2  废料 0.000 m (0.00%)  下界 18.000 m\n"
            "  9000 = 7000  余料 2000  ×2\n"
            "  留用余料 2000×2\n"
            "小计  定尺钢筋 2 根  用余料 0 根  废料 0.000 m (0.00%)\n"
            "\n"
            "节点: 第二层\n"
            "C20  断料 7 根  用料 9000×1 余料2000×2  废料 0.400 m (3.08%)  下界 9.004 m\n"
            "  余料2000 = 1800  余料 200  ×2\n"
            "  9000 = 1800×5  余料 0  ×1\n"
            "\n"
            "C25  断料 2 根  用料 9000×1  废料 0.000 m (0.00%)  下界 9.000 m\n"
            "  9000 = 4500×2  余料 0  ×1\n"
            "小计  定尺钢筋 2 根  用余料 2 根  废料 0.400 m (1.82%)\n"
            "\n"
            "合计  定尺钢筋 4 根  废料 0.400 m (1.11%)\n"
            "  购入定尺 9000×4\n"
            "  用余料 2 根\n"
            "  剩余余料 无\n");
}

}  // namespace
}  // namespace vornak::cutting
