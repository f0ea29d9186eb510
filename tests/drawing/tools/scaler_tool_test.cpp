// The rotate-and-scale tool and its guide, driven by event scripts against a
// figures document whose model units are logical units.
#include "drawing/tools/scaler_tool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drawing/shapes/shape_classes.h"
#include "drawing/shapes/tx_line.h"
#include "drawing/tools/select_tool.h"
#include "drawing/tools/tool_texts.h"
#include "event_script.h"
#include "figure_test_support.h"
#include "persist/object/snapshot.h"

namespace vornak {
namespace {

// The line runs from (1000,0) to (2000,0). Undo is cleared after adding it, so UndoCount counts
// only scaler steps. Each test starts in the select tool with the line selected.
struct ScalerToolTest : ::testing::Test {
  void SetUp() override {
    testing::RegisterFigureTestClasses();
    RegisterShapeClasses();
    doc.UndoStack().SetEnabled(true);
    doc.RegisterTool(tool_texts::kSelectToolName, "选择", std::make_unique<TSelectTool>());
    auto scaler = std::make_unique<TScalerTool>();
    tool = scaler.get();
    doc.RegisterTool(tool_texts::kScalerToolName, "None", std::move(scaler));
    view.SetDocument(&doc);
    auto added = std::make_unique<TTxLine>();
    added->SetLine({1000, 0}, {2000, 0});
    line = testing::AddTo(doc, std::move(added));
    doc.UndoStack().Clear();
    view.SetTool(tool_texts::kSelectToolName);
    view.Select(line, false);
  }
  void Use(uint8_t mode) {
    view.SetTool(tool_texts::kScalerToolName);
    view.SetToolMode(mode);
  }
  // Counts every document item, to show that the guide never becomes one.
  size_t ItemCount() const {
    std::vector<TDocItem*> all;
    doc.GetAllItems(all);
    return all.size();
  }

  testing::TSetDoc doc;
  testing::TPlainView view;
  TScalerTool* tool = nullptr;
  TTxLine* line = nullptr;
};

void ExpectNear(ModelPoint actual, ModelPoint expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-6);
  EXPECT_NEAR(actual.y, expected.y, 1e-6);
}

// Centre at the origin, the guide's handle on the line's start, then the
// handle dragged: the line follows the change since the last applied step.
TEST_F(ScalerToolTest, DraggingTheHandleRotatesOrScalesTheSelectionAboutTheCentre) {
  // Rotate: the handle goes from (1000,0) to (0,1000) about the origin, so (1000,0) → (0,1000) and
  // (2000,0) → (0,2000). Going via (707,707) gives two 45-degree steps with the same result.
  // Scale: handle distance 1000 → 1500 → 2000 means factors 1.5 then 4/3, so the ends reach
  // (2000,0) and (4000,0).
  struct Case {
    const char* what;
    uint8_t mode;
    const char* drag;
    ModelPoint start, end;
    size_t undo;
  } cases[] = {
      {"rotate by 90 degrees", TScalerTool::kRotateMode, "down 1000 0\nmove 0 1000\nup 0 1000",
       {0, 1000}, {0, 2000}, 1},
      {"rotate in two steps", TScalerTool::kRotateMode, "down 1000 0\nmove 707 707\nmove 0 1000\nup 0 1000",
       {0, 1000}, {0, 2000}, 1},
      {"scale by 2 in two steps", TScalerTool::kScaleMode, "down 1000 0\nmove 1500 0\nmove 2000 0\nup 2000 0",
       {2000, 0}, {4000, 0}, 1},
      {"a drag of 1 unit applies nothing", TScalerTool::kScaleMode, "down 1000 0\nmove 1001 1\nup 1001 1",
       {1000, 0}, {2000, 0}, 1},
      {"moving the guide applies nothing", TScalerTool::kScaleMode, "down 500 0\nmove 800 300\nup 800 300",
       {1000, 0}, {2000, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    line->SetLine({1000, 0}, {2000, 0});
    doc.UndoStack().Clear();
    Use(c.mode);
    // The first click sets the centre at the origin. The second puts the handle on the line's
    // start (1000,0) and sets the drag state for the mode.
    test::Replay(view, "click 0 0\nclick 1000 0");
    ASSERT_TRUE(tool->Guide().Visible());
    EXPECT_EQ(tool->DragState(), c.mode == TScalerTool::kRotateMode ? TScalerTool::kRotating : TScalerTool::kScaling);
    test::Replay(view, c.drag);
    ExpectNear(line->Qd().Point(), c.start);
    ExpectNear(line->Zd().Point(), c.end);
    EXPECT_EQ(doc.UndoStack().UndoCount(), c.undo);  // one snapshot when the guide was set up
    view.SetTool(tool_texts::kSelectToolName);
  }
}

// After a scale there is still one item. The guide's Document is doc, yet its class name
// "TTxScaler" is absent from the snapshot. (200,0) lies on the ray from the centre through the
// handle.
TEST_F(ScalerToolTest, TheGuideNeverEntersTheDocumentOrItsFile) {
  Use(TScalerTool::kScaleMode);
  test::Replay(view, "click 0 0\nclick 1000 0\ndown 1000 0\nmove 3000 0\nup 3000 0");
  EXPECT_EQ(ItemCount(), 1u);
  EXPECT_EQ(tool->Guide().Document(), &doc);
  EXPECT_EQ(TakeSnapshot(doc).find("TTxScaler"), std::string::npos);
  EXPECT_EQ(view.Selection(), std::vector<TDocItem*>{line});
  view.ClearSelection();
  test::Replay(view, "click 200 0");  // on the guide's ray: moves it, selects nothing
  EXPECT_TRUE(view.Selection().empty());
  EXPECT_TRUE(tool->Guide().Visible());
}

// Without a selection the guide can be set up but takes no snapshot.
TEST_F(ScalerToolTest, SettingUpWithoutASelectionTakesNoSnapshot) {
  view.ClearSelection();
  Use(TScalerTool::kRotateMode);
  // The handle is at (0,1000), 90 degrees, and is dragged to (−1000,0), so YJd becomes 180. With
  // nothing selected, the line stays put and no undo step appears.
  test::Replay(view, "click 0 0\nclick 0 1000\ndown 0 1000\nmove -1000 0\nup -1000 0");
  EXPECT_EQ(doc.UndoStack().UndoCount(), 0u);
  EXPECT_NEAR(tool->Guide().YJd(), 180, 1e-9);
  ExpectNear(line->Qd().Point(), {1000, 0});
}

// After the centre click, the move to (700,300) is bounded by the move mode. AlongX keeps (700,0)
// and AlongY keeps (0,300). Oblique at 45 projects onto the diagonal: (700 + 300) / 2 = 500,
// giving (500,500). The next click then places handle 1 at that same point.
TEST_F(ScalerToolTest, TheRubberLineFollowsTheMoveModeFromTheCentre) {
  struct Case {
    MoveMode mode;
    LogicalPoint end;
  } cases[] = {
      {MoveMode::Free, {700, 300}},
      {MoveMode::AlongX, {700, 0}},
      {MoveMode::AlongY, {0, 300}},
      {MoveMode::Oblique, {500, 500}},  // at 45 degrees
  };
  view.SetObliqueAngle(45);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    view.SetMoveMode(c.mode);
    Use(TScalerTool::kScaleMode);
    test::Replay(view, "click 0 0\nmove 700 300");
    ASSERT_EQ(tool->DragState(), TScalerTool::kCentrePicked);
    auto rubber = tool->RubberLine(view);
    ASSERT_TRUE(rubber);
    EXPECT_EQ(rubber->first, (LogicalPoint{0, 0}));
    EXPECT_EQ(rubber->second, c.end);
    test::Replay(view, "click 700 300");
    EXPECT_EQ(tool->Guide().GetHandlePoint(1), c.end);
    view.SetTool(tool_texts::kSelectToolName);
  }
}

// A right press, or a press off the guide, falls back to the select tool. Escape keeps the scaler.
// In each case the guide is hidden, detached from its view and document, and the tool is idle with
// the line unmoved.
TEST_F(ScalerToolTest, RightClickPressOffTheGuideAndCancelLetTheGuideGo) {
  struct Case {
    const char* events;
    const char* toolAfter;
  } cases[] = {
      {"right 0 0", tool_texts::kSelectToolName},
      {"click 5000 5000", tool_texts::kSelectToolName},
      {"key escape", tool_texts::kScalerToolName},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.events);
    Use(TScalerTool::kRotateMode);
    test::Replay(view, "click 0 0\nclick 1000 0");
    ASSERT_TRUE(tool->Guide().Visible());
    test::Replay(view, c.events);
    EXPECT_FALSE(tool->Guide().Visible());
    EXPECT_EQ(tool->Guide().AttachedView(), nullptr);
    EXPECT_EQ(tool->Guide().Document(), nullptr);
    EXPECT_EQ(tool->DragState(), TDocTool::kIdle);
    EXPECT_EQ(view.CurrentToolName(), c.toolAfter);
    ExpectNear(line->Qd().Point(), {1000, 0});
    view.SetTool(tool_texts::kSelectToolName);
  }
}

// The published values keep to their ranges; those of the current handle
// apply to the selection once the guide belongs to a view.
TEST(ScalerGuide, SettersKeepTheirRangesAndMoveTheHandles) {
  // Defaults: RefBj 100, with handle 1 at (100,0). The refused values (RefBj 1, scales 0 and −1)
  // leave 100 and 1. Then 200 · 1.5 = 300 for YBj. YJd 270 becomes −90, so ZDeltaJd = −90 − 30 =
  // −120. 30 + 60 = 90. With the centre at (10,20), handle 1 sits 300 at 90 degrees, (10,320), and
  // handle 2 sits 200 at 30 degrees, (10 + 173, 20 + 100).
  TTxScaler guide;
  EXPECT_EQ(guide.RefBj(), 100);
  EXPECT_EQ(guide.GetHandlePoint(1), (LogicalPoint{100, 0}));
  guide.SetRefBj(1);  // not above 1
  guide.SetZScale(0);
  guide.SetZXScale(-1);
  guide.SetZYScale(0);
  EXPECT_EQ(guide.RefBj(), 100);
  EXPECT_EQ(guide.YBj(), 100);
  EXPECT_EQ(guide.ZXScale(), 1);
  EXPECT_EQ(guide.ZYScale(), 1);
  guide.SetRefBj(200);
  EXPECT_EQ(guide.YBj(), 200);
  guide.SetZScale(1.5);
  EXPECT_EQ(guide.YBj(), 300);
  EXPECT_EQ(guide.ZScale(), 1.5);
  guide.SetRefJd(30);
  EXPECT_EQ(guide.YJd(), 30);
  guide.SetYJd(270);
  EXPECT_EQ(guide.YJd(), -90);
  EXPECT_EQ(guide.ZDeltaJd(), -120);
  guide.SetZDeltaJd(60);
  EXPECT_EQ(guide.YJd(), 90);
  guide.SetCentre({10, 20});
  EXPECT_EQ(guide.GetHandlePoint(1), (LogicalPoint{10, 320}));
  EXPECT_EQ(guide.GetHandlePoint(2), (LogicalPoint{10 + 173, 20 + 100}));
  guide.MoveHandle(2, {10, 120}, nullptr);  // the reference takes the current handle along
  EXPECT_EQ(guide.RefBj(), 100);
  EXPECT_EQ(guide.YBj(), 100);
  EXPECT_EQ(guide.GetHandlePoint(1), (LogicalPoint{10, 120}));
}

// ZXScale 2 doubles x, sending the end from 2000 to 4000. Setting 3 applies only 3/2 more, so 4000
// → 6000 and the start 2000 → 3000. ZYScale 3 leaves points with y = 0 where they are.
TEST_F(ScalerToolTest, AxisScalesApplyTheirChangeOnce) {
  Use(TScalerTool::kScaleMode);
  test::Replay(view, "click 0 0\nclick 1000 0");
  TTxScaler& guide = tool->Guide();
  guide.SetZXScale(2);
  ExpectNear(line->Zd().Point(), {4000, 0});
  guide.SetZXScale(3);  // 3 / 2 more
  ExpectNear(line->Zd().Point(), {6000, 0});
  guide.SetZYScale(3);  // a line on the x axis stays
  ExpectNear(line->Qd().Point(), {3000, 0});
}

}  // namespace
}  // namespace vornak
