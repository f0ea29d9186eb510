// The rebar lines: negative-bar geometry, range and arc defaults, hooks by
// layer and grade, break points and their spacing rule, mirroring.
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/figures_view.h"
#include "drawing/recording_canvas.h"
#include "persist/object/scripted_prompt.h"
#include "persist/object/snapshot.h"
#include "slab/slab_texts.h"
#include "slab_test_support.h"

namespace vornak {
namespace {

using namespace test;

void ExpectPoint(ModelPoint actual, ModelPoint expected, Extended tolerance = 0.5) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

struct RebarTest : ::testing::Test {
  static void SetUpTestSuite() { RegisterSlabTestClasses(); }
  void SetUp() override { SetCurrentPrompt(&prompt); }
  void TearDown() override { SetCurrentPrompt(nullptr); }
  ScriptedPrompt prompt;
  TGclFiguresDoc doc;
  TGclSpace& sheet = doc.Sheet();
};

TEST_F(RebarTest, ANegativeBarCrossesTheMiddleOfItsLineWithHooksTowardsZd) {
  auto bar = MakeBar<TPjLineFj>({0, 0}, {4000, 0});
  NegativeBarShape s = bar->Shape();
  ExpectPoint(s.bar[0], {2300, 500});
  ExpectPoint(s.bar[1], {2000, 500});
  ExpectPoint(s.bar[2], {2000, -500});
  ExpectPoint(s.bar[3], {2300, -500});
  ExpectPoint(s.qdArrow[0], {260, 150});
  ExpectPoint(s.qdArrow[1], {0, 0});
  ExpectPoint(s.qdArrow[2], {260, -150});
  ExpectPoint(s.qdArrow[3], {-100, 0});
  EXPECT_TRUE(bar->IsOnPoint({2000, 300}, 1));
  EXPECT_FALSE(bar->IsOnPoint({1000, 0}, 1));
}

TEST_F(RebarTest, TheDistributionFormResetsTheRangeAndAnArcStartsAsAQuarterCircle) {
  auto bar = MakeBar<TPjLineDj>({0, 0}, {2000, 0});
  bar->SetDPjLx(kEqualAngle);
  EXPECT_EQ(bar->LengthA(), 30);
  EXPECT_EQ(bar->LengthB(), -30);
  EXPECT_EQ(bar->YxLength(), 1000);
  bar->SetDPjLx(kEqualSpacing);
  EXPECT_EQ(bar->LengthA(), 1000);
  EXPECT_EQ(bar->LengthB(), 1000);
  bar->SetDPjLx(kEqualAngle);
  bar->SetBLx(TBxlx::blArc);
  EXPECT_EQ(bar->DPjLx(), kEqualSpacing);
  ExpectPoint(bar->BYx().Point(), {1000, -1000}, 1e-9);
  EXPECT_NEAR(bar->BYBj(), 1414.2, 0.05);
  ArcRecord arc = bar->GetArc();
  EXPECT_NEAR(arc.Span(), kPi / 2, 1e-9);
  EXPECT_EQ(bar->LengthB(), -30);  // the lengths are kept
  // LengthB stays 10 inside the radius, also when the radius shrinks.
  bar->SetLengthB(1000);
  bar->SetLengthB(1410);
  EXPECT_EQ(bar->LengthB(), 1000);
  bar->SetBYBj(800);
  EXPECT_EQ(bar->LengthB(), 790);
}

TEST_F(RebarTest, HooksFollowLayerGradeAndBends) {
  struct Case {
    const char* what;
    bool top;
    const char* barData;
    Extended wzZ;
    ModelPoint start, end;  // the hooks' free ends for a bar (0,0)-(4000,0)
  };
  const Extended r = 200 / std::sqrt(2.0L);
  const Case cases[] = {
      {"plain round bottom bar", false, "A10@150", 0, {r, r}, {4000 - r, r}},
      {"ribbed bottom bar", false, "B10@150", 0, {0, 0}, {4000, 0}},
      {"bent round bottom bar", false, "A10@150", 150, {0, 150}, {4000 - r, r}},
      {"top bar", true, "A10@150", 150, {0, -300}, {4000, -300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<TCustomPjLineZj> bar;
    if (c.top) {
      bar = MakeBar<TPjLineMj>({0, 0}, {4000, 0});
    } else {
      bar = MakeBar<TPjLineDj>({0, 0}, {4000, 0});
    }
    bar->GhZj = c.barData;
    bar->WzZ = c.wzZ;
    MainBarShape s = bar->Shape();
    ExpectPoint(s.startHook, c.start, 1e-6);
    ExpectPoint(s.endHook, c.end, 1e-6);
  }
}

TEST_F(RebarTest, BreakPointsKeep500ApartAndFromTheStart) {
  auto* bar = Put(sheet, MakeBar<TPjLineDj>({0, 0}, {6000, 0}));
  ASSERT_NE(bar->PlaceBreak({1000, 0}, 0), nullptr);
  ASSERT_NE(bar->PlaceBreak({3000, 20}, 0), nullptr);
  struct Case {
    Extended x;
    bool placed;
  };
  for (Case c : {Case{1400, false}, Case{300, false}, Case{1600, true}}) {
    SCOPED_TRACE(c.x);
    int before = bar->Djds().Count();
    TPjLineDjd* b = bar->PlaceBreak({c.x, 50}, 0);
    EXPECT_EQ(b != nullptr, c.placed);
    EXPECT_EQ(bar->Djds().Count(), before + (c.placed ? 1 : 0));
    if (b) {
      EXPECT_NEAR(b->Position(), c.x, 1e-9);
    }
  }
  EXPECT_EQ(prompt.Shown(), (std::vector<std::string>{slab_texts::kBreakTooClose, slab_texts::kBreakTooClose}));
  // The setter and dragging refuse silently and keep the old place.
  TPjLineDjd& last = bar->Djds().Break(2);
  last.SetPosition(2800);
  EXPECT_EQ(last.Position(), 1600);
  last.PlaceAt(nullptr, {5000, -10});
  EXPECT_EQ(last.Position(), 5000);
  last.SetPosition(-1);
  EXPECT_EQ(last.Position(), 5000);
  // One undo takes back the last placing.
  doc.Undo(nullptr);
  EXPECT_EQ(doc.Sheet().ListDj().At(0).Djds().Count(), 2);
}

TEST_F(RebarTest, BreakPointsOnArcsMeasureFromQdAndDegenerateArcsPlaceNothing) {
  auto* bar = Put(sheet, MakeBar<TPjLineDj>({0, 0}, {2000, 0}));
  bar->SetBLx(TBxlx::blArc);
  bar->NotifyChanged();
  Extended quarter = bar->GetArc().Length();
  std::optional<Extended> middle = bar->PositionOf(bar->PointAtPosition(quarter / 2));
  ASSERT_TRUE(middle);
  EXPECT_NEAR(*middle, quarter / 2, 1e-6);
  ExpectPoint(bar->PointAtPosition(0), bar->Qd().Point(), 1e-6);
  EXPECT_FALSE(bar->PositionOf({1000, -2000}).has_value());  // beyond the arc
  bar->SetBYBj(0);
  EXPECT_FALSE(bar->PositionOf({1000, 400}).has_value());
  EXPECT_EQ(bar->PlaceBreak({1000, 400}, 0), nullptr);
  EXPECT_TRUE(prompt.Shown().empty());
}

TEST_F(RebarTest, MirrorCarriesEndBoundValuesWithTheExchangedEnds) {
  auto* bar = Put(sheet, MakeBar<TPjLineDj>({0, 0}, {6000, 0}));
  bar->WzZ = 150;
  bar->PlaceBreak({1000, 0}, 0);
  bar->SetLengthA(800);
  bar->SetLengthB(1200);
  ModelPoint breakBefore = bar->Djds().Break(0).PointOnBar();
  MainBarShape before = bar->Shape();
  bar->Mirror({0, -5000}, {0, 5000}, nullptr);  // about the y axis
  ExpectPoint(bar->Qd().Point(), {-6000, 0}, 1e-9);
  ExpectPoint(bar->Zd().Point(), {0, 0}, 1e-9);
  EXPECT_EQ(bar->WzZ, 0);
  EXPECT_EQ(bar->WzY, 150);
  ExpectPoint(bar->Djds().Break(0).PointOnBar(), {-breakBefore.x, breakBefore.y}, 1e-6);
  MainBarShape after = bar->Shape();
  ExpectPoint(after.endHook, {-before.startHook.x, before.startHook.y}, 1e-6);
  ExpectPoint(after.rangeStart, {-before.rangeStart.x, before.rangeStart.y}, 1e-6);
  ExpectPoint(after.rangeEnd, {-before.rangeEnd.x, before.rangeEnd.y}, 1e-6);
  // Axis points that (nearly) coincide mirror nothing.
  bar->Mirror({10, 10}, {10.5, 10.5}, nullptr);
  ExpectPoint(bar->Qd().Point(), {-6000, 0}, 1e-9);
}

TEST_F(RebarTest, AMainBarsTextNamesCaptionBarDataAndSlab) {
  auto* bar = Put(sheet, MakeBar<TPjLineDj>({0, 0}, {4000, 0}));
  bar->SetCaption("底筋2");
  bar->GhZj = "A8@200";
  bar->BBh = "B1";
  auto texts = [&] {
    TTxFigureSetView view;
    RecordingCanvas canvas;
    bar->PaintNormal(canvas, view, {});
    std::vector<std::string> found;
    for (const std::string& line : canvas.Lines()) {
      if (line.starts_with("text")) found.push_back(line.substr(line.find('"')));
    }
    return found;
  };
  EXPECT_TRUE(texts().empty());
  bar->SetShowText(true);
  EXPECT_EQ(texts(), std::vector<std::string>{"\"[底筋2]A8@200(B1)\""});
}

TEST_F(RebarTest, MainBarSnapshotsReadBackEqual) {
  auto* bar = Put(sheet, MakeBar<TPjLineMj>({0, 0}, {5000, 1000}));
  bar->BBh = "B1";
  bar->GhZj = "B10@200";
  bar->Remark = "中";
  bar->SetDPjLx(kEqualAngle);
  bar->PlaceBreak({2500, 500}, 2);
  TPjLineMj copy;
  RestoreSnapshot(TakeSnapshot(*bar), copy);
  EXPECT_EQ(TakeSnapshot(copy), TakeSnapshot(*bar));
  EXPECT_EQ(copy.Layer(), kTopLayer);
  EXPECT_EQ(copy.Remark, "中");
  EXPECT_EQ(copy.Djds().Break(0).Lx(), 2);
}

}  // namespace
}  // namespace vornak
