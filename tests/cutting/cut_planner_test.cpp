// The cutting planner: small instances whose optimum is known by hand, the
// plan's bookkeeping (offcuts, kerf, kept offcuts, limits, pieces too long),
// and random instances checked against first-fit decreasing.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "cutting/cut_planner.h"
#include "cutting/knapsack.h"
#include "persist/text/errors.h"

namespace vornak::cutting {
namespace {

CutOptions Stock(std::vector<int32_t> lengths, int32_t kerf = 0, int32_t minOffcut = 500) {
  CutOptions options;
  for (int32_t length : lengths) options.stock.push_back({length, std::nullopt, std::nullopt, false});
  options.kerf = kerf;
  options.minOffcut = minOffcut;
  return options;
}

// Pieces the plan cuts, per length.
std::map<int32_t, int64_t> CutPieces(const CutPlan& plan) {
  std::map<int32_t, int64_t> cut;
  for (const CutPattern& p : plan.patterns)
    for (int32_t piece : p.pieces) cut[piece] += p.times;
  return cut;
}

std::map<int32_t, int64_t> Asked(const std::vector<CutPiece>& demand) {
  std::map<int32_t, int64_t> asked;
  for (const CutPiece& piece : demand)
    if (piece.count > 0) asked[piece.length] += piece.count;
  return asked;
}

// Every pattern fits its bar with the kerfs, and its offcut is what is left.
void ExpectPatternsFit(const CutPlan& plan, int32_t kerf) {
  for (const CutPattern& p : plan.patterns) {
    int64_t cut = 0;
    for (int32_t piece : p.pieces) cut += piece;
    const int64_t n = static_cast<int64_t>(p.pieces.size());
    EXPECT_LE(cut + (n - 1) * kerf, p.stockLength);
    EXPECT_EQ(p.offcut, std::max<int64_t>(0, p.stockLength - cut - n * kerf));
  }
}

struct KnownCase {
  const char* name;
  std::vector<int32_t> stock;
  std::vector<CutPiece> demand;
  int64_t bars;
  int64_t waste;
};

TEST(CutPlanner, SmallInstancesReachTheirKnownOptimum) {
  const KnownCase cases[] = {
      {"two halves", {9000}, {{4500, 4}}, 2, 0},
      {"pairs of 6000 and 3000", {9000}, {{6000, 3}, {3000, 3}}, 3, 0},
      {"three 6000 and three 3000 with two stock lengths", {9000, 12000}, {{6000, 3}, {3000, 3}}, 3, 0},
      {"twelve metre bars for 4000", {9000, 12000}, {{4000, 6}}, 2, 0},
      {"4 x 2955 from 12 m", {12000}, {{2955, 4}}, 1, 180},
      // First-fit decreasing needs 3 bars: 4000 + 4000, 3000 x 3, 3000.
      {"4000 + 3000 + 3000 twice", {10000}, {{4000, 2}, {3000, 4}}, 2, 0},
      {"one short piece", {9000, 12000}, {{1000, 1}}, 1, 8000},
      // Rounding the LP's 16/3 bars of 12 m gives five of them and a 9 m
      // bar (69 m); four and two cost 66 m.
      {"16 x 3300 from 12 m and 9 m", {9000, 12000}, {{3300, 16}}, 6, 13200},
      {"nothing asked", {9000}, {}, 0, 0},
  };
  for (const KnownCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CutOptions options = Stock(c.stock);
    const CutPlan plan = PlanCuts(c.demand, options);
    EXPECT_EQ(plan.bars, c.bars);
    EXPECT_EQ(plan.waste, c.waste);
    EXPECT_EQ(CutPieces(plan), Asked(c.demand));
    EXPECT_TRUE(plan.unplaced.empty());
    ExpectPatternsFit(plan, options.kerf);
  }
}

TEST(CutPlanner, PlanBookkeeping) {
  const CutPlan plan = PlanCuts({{6000, 3}, {3000, 3}}, Stock({9000}));
  ASSERT_EQ(plan.patterns.size(), 1u);
  EXPECT_EQ(plan.patterns[0].stockLength, 9000);
  EXPECT_EQ(plan.patterns[0].pieces, (std::vector<int32_t>{6000, 3000}));
  EXPECT_EQ(plan.patterns[0].times, 3);
  ASSERT_EQ(plan.stock.size(), 1u);
  EXPECT_EQ(plan.stock[0].bars, 3);
  EXPECT_EQ(plan.stockTotal, 27000);
  EXPECT_EQ(plan.pieceTotal, 27000);
  EXPECT_DOUBLE_EQ(plan.WasteShare(), 0.0);
  ASSERT_TRUE(plan.lowerBound);
  EXPECT_NEAR(*plan.lowerBound, 27000, 1e-6);
}

TEST(CutPlanner, KerfIsLostAtEveryCutButNotAfterAPieceEndingTheBar) {
  // Two pieces of 4500 fill 9000 only without a kerf between them.
  EXPECT_EQ(PlanCuts({{4500, 2}}, Stock({9000}, 5)).bars, 2);
  // Two of 4495 fill it exactly with one kerf of 10 between them.
  const CutPlan exact = PlanCuts({{4495, 2}}, Stock({9000}, 10));
  EXPECT_EQ(exact.bars, 1);
  EXPECT_EQ(exact.patterns[0].offcut, 0);
  EXPECT_EQ(exact.waste, 10);
  // Three of 2990 with kerf 3: 8970 + 9 leaves 21 after the last cut.
  const CutPlan three = PlanCuts({{2990, 3}}, Stock({9000}, 3));
  EXPECT_EQ(three.patterns[0].offcut, 21);
  EXPECT_EQ(three.waste, 30);
}

TEST(CutPlanner, KeptOffcutsAreStockForLaterAndNotWaste) {
  CutOptions options = Stock({9000}, 0, 500);
  options.keepOffcuts = true;
  // 7000 leaves 2000 (kept); 8600 leaves 400 (scrap, under 500).
  const CutPlan plan = PlanCuts({{7000, 2}, {8600, 1}}, options);
  EXPECT_EQ(plan.bars, 3);
  ASSERT_EQ(plan.keptOffcuts.size(), 1u);
  EXPECT_EQ(plan.keptOffcuts[0].length, 2000);
  EXPECT_EQ(plan.keptOffcuts[0].count, 2);
  EXPECT_EQ(plan.keptTotal, 4000);
  EXPECT_EQ(plan.waste, 400);

  // The next floor cuts its 1800s from those offcuts before new bars.
  CutOptions later = Stock({9000});
  later.stock.push_back({2000, std::nullopt, 2, true});
  // Five 1800s fill a 9000; the other two come from the offcuts instead of
  // a second 9000.
  const CutPlan next = PlanCuts({{1800, 7}}, later);
  int64_t fromOffcut = 0, fresh = 0;
  for (const StockUse& use : next.stock) (use.fromOffcut ? fromOffcut : fresh) += use.bars;
  EXPECT_EQ(fromOffcut, 2);
  EXPECT_EQ(fresh, 1);
  EXPECT_EQ(CutPieces(next), (std::map<int32_t, int64_t>{{1800, 7}}));
}

// A short stock length (a kept offcut) whose only fitting piece sets the
// knapsack's unit once let a longer piece round down into it.
TEST(CutPlanner, APieceLongerThanAStockLengthNeverGoesIntoIt) {
  const KnapsackFill fill = BestFill({2400, 1680}, {2400, 1680}, {5, 5}, 1700);
  EXPECT_EQ(fill.counts, (std::vector<int64_t>{0, 1}));
  CutOptions options = Stock({9500});
  options.keepOffcuts = true;
  for (auto [length, count] : {std::pair{3200, 2}, {1700, 2}, {800, 22}, {620, 14}})
    options.stock.push_back({length, std::nullopt, count, true});
  const CutPlan plan = PlanCuts({{2400, 360}, {1680, 720}}, options);
  ExpectPatternsFit(plan, 0);
  EXPECT_EQ(CutPieces(plan), (std::map<int32_t, int64_t>{{1680, 720}, {2400, 360}}));
}

TEST(CutPlanner, LimitedStockAndPiecesTooLongAreReportedNotDropped) {
  CutOptions options = Stock({9000, 12000});
  options.stock[1].limit = 1;  // one 12 m bar to be had
  const CutPlan plan = PlanCuts({{11000, 2}, {13000, 1}, {5000, 2}}, options);
  EXPECT_EQ(CutPieces(plan), (std::map<int32_t, int64_t>{{11000, 1}, {5000, 2}}));
  ASSERT_EQ(plan.unplaced.size(), 2u);
  EXPECT_EQ(plan.unplaced[0].length, 13000);
  EXPECT_EQ(plan.unplaced[1].length, 11000);
  EXPECT_EQ(plan.unplaced[1].count, 1);
  ASSERT_EQ(plan.messages.size(), 2u);
  EXPECT_EQ(plan.messages[0], "断料长度 13000 mm 超过最长定尺 12000 mm，1 根未排料");
  EXPECT_EQ(plan.messages[1], "可用定尺钢筋数量不足，断料长度 11000 mm 有 1 根未排料");
}

TEST(CutPlanner, PricesChooseTheCheaperSteel) {
  // 12 m bars cost far more a tonne: 4000s come from 9 m bars (1000 left)
  // rather than two to a 12 m bar.
  CutOptions options = Stock({9000, 12000});
  options.stock[0].pricePerTonne = 4000;
  options.stock[1].pricePerTonne = 6000;
  const CutPlan plan = PlanCuts({{4000, 6}}, options);
  ASSERT_EQ(plan.stock.size(), 1u);
  EXPECT_EQ(plan.stock[0].length, 9000);
  EXPECT_EQ(plan.bars, 3);
}

TEST(CutPlanner, BadOptionsAreRefusedInTheSystemsWords) {
  CutOptions none;
  EXPECT_THROW(PlanCuts({{1000, 1}}, none), Error);
  try {
    PlanCuts({{1000, 1}}, Stock({0}));
    FAIL();
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "定尺长度无效: 0");
  }
  EXPECT_THROW(PlanCuts({{1000, 1}}, Stock({9000}, -1)), Error);
  try {
    PlanCuts({{1000, 600000}, {2000, 400001}}, Stock({9000}));
    FAIL();
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "同一钢号直径的下料根数超过 1000000 根，不能优化");
  }
}

TEST(CutPlanner, ManyPiecesArePlannedInBulk) {
  // A million short pieces: first-fit takes them a bar at a time.
  const CutPlan plan = PlanCuts({{900, 999990}, {4500, 10}}, Stock({9000}));
  EXPECT_EQ(plan.bars, 100004);
  EXPECT_EQ(plan.waste, 9000 * 100004 - 900 * 999990 - 45000);
}

TEST(CutPlanner, RandomPlansCutExactlyTheDemandAndBeatFirstFit) {
  std::mt19937 random(20261214);
  for (int trial = 0; trial < 40; ++trial) {
    SCOPED_TRACE(trial);
    const bool twoStocks = trial % 2 == 1;
    const CutOptions options = twoStocks ? Stock({9000, 12000}, trial % 3) : Stock({9000}, trial % 3);
    std::vector<CutPiece> demand;
    const int distinct = 1 + static_cast<int>(random() % 25);
    for (int i = 0; i < distinct; ++i)
      demand.push_back({static_cast<int32_t>(300 + random() % 8700), static_cast<int64_t>(1 + random() % 12)});
    const CutPlan plan = PlanCuts(demand, options);
    const CutPlan ffd = PlanFirstFit(demand, options);
    EXPECT_EQ(CutPieces(plan), Asked(demand));
    EXPECT_TRUE(plan.unplaced.empty());
    ExpectPatternsFit(plan, options.kerf);
    EXPECT_LE(plan.stockTotal, ffd.stockTotal);
    if (!twoStocks) {
      EXPECT_LE(plan.bars, ffd.bars);
    }
    ASSERT_TRUE(plan.lowerBound);
    EXPECT_LE(*plan.lowerBound, plan.cost + 1e-6);
    EXPECT_EQ(plan.waste, plan.stockTotal - plan.pieceTotal);
    // Deterministic.
    const CutPlan again = PlanCuts(demand, options);
    EXPECT_EQ(again.bars, plan.bars);
    ASSERT_EQ(again.patterns.size(), plan.patterns.size());
    for (size_t p = 0; p < plan.patterns.size(); ++p) {
      EXPECT_EQ(again.patterns[p].pieces, plan.patterns[p].pieces);
      EXPECT_EQ(again.patterns[p].times, plan.patterns[p].times);
    }
  }
}

}  // namespace
}  // namespace vornak::cutting
