// The coordinate-system and auxiliary-axis tools on a drawing sheet with the
// grid of vertical axes 1, 2, 3 (x = 0, 6000, 12000) and horizontal axes A,
// B (y = 0, 4500).
#include "drawing/tools/axis_tools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawing/figures/aux_axis_definitions.h"
#include "drawing/figures/model_points.h"
#include "drawing/recording_canvas.h"
#include "drawing/shapes/shape_classes.h"
#include "figure_test_support.h"
#include "persist/object/scripted_prompt.h"
#include "persist/object/snapshot.h"

namespace vornak {
namespace {

// Fixture: a sheet document with undo enabled, the seven axis tools registered under the keys that
// Use takes, and the fixture coordinate system "Z1". The undo stack is cleared after the system is
// added, so every UndoCount check counts only the steps the test's own clicks make.
struct AxisToolsTest : ::testing::Test {
  void SetUp() override {
    testing::RegisterFigureTestClasses();
    RegisterShapeClasses();
    doc.UndoStack().SetEnabled(true);
    doc.RegisterTool("点角辅轴", "点角辅轴", std::make_unique<TTxDjFzTool>());
    doc.RegisterTool("圆辅轴", "圆辅轴", std::make_unique<TTxYFzTool>());
    doc.RegisterTool("两点辅轴", "两点辅轴", std::make_unique<TTxLDFzTool>());
    auto arc = std::make_unique<TTxHFzTool>();
    // The raw pointer is taken before the unique_ptr is moved into the document, because the
    // unique_ptr is empty after the move. The tests use these pointers to set the arc mode, read
    // Marked and paint the guides.
    arcTool = arc.get();
    doc.RegisterTool("弧辅轴", "弧辅轴", std::move(arc));
    auto offset = std::make_unique<TTxPzFzTool>();
    offsetTool = offset.get();
    doc.RegisterTool("偏主辅轴", "偏主辅轴", std::move(offset));
    auto cut = std::make_unique<TTxCutFzTool>();
    cutTool = cut.get();
    doc.RegisterTool("剪切辅轴", "剪切辅轴", std::move(cut));
    doc.RegisterTool("TTxFoundZbx", "坐标系", std::make_unique<TTxFoundZbxTool>());
    view.SetDocument(&doc);
    testing::AddTo(doc, testing::FixtureSystem("Z1"));
    // Without this clear, the undo step for adding "Z1" would count in every test, and the "adds
    // nothing" cases could not expect a count of zero.
    doc.UndoStack().Clear();
  }
  void Use(const char* tool) {
    view.SetTool(tool);
    view.SetToolMode(TDocTool::kDrawingMode);
  }
  // Goes from model to logical to device pixels, the same mapping the view applies to real events.
  // It then sends a left press with kLeft held and a release with no button state, which together
  // make one click.
  void ClickAt(ModelPoint p) {
    DevicePoint at = view.LogicalToViewPoint(doc.ModelToLogical(p));
    view.MouseDown(MouseButton::Left, shift::kLeft, at);
    view.MouseUp(MouseButton::Left, 0, at);
  }
  TTxCollectFz& AuxAxes() { return doc.Sheet().FuZx(); }
  // Always removes the first axis until none is left, so the loop does not depend on how removal
  // renumbers the rest. The selection is cleared first so it cannot go on holding removed axes.
  void ClearAuxAxes() {
    view.ClearSelection();  // removing an item does not touch the selection
    while (AuxAxes().Count() > 0) doc.RemoveItem(&AuxAxes().Axis(0));
  }
  // Builds a two-point axis directly, without a tool: it sets the kind first, then both definition
  // points. The casts take DefFz to be a TTxDefFzLdxz once the kind is TwoPoints, which is also
  // how the tool cases read it back.
  TTxFoundFz& AddTwoPointAxis(ModelPoint from, ModelPoint to) {
    auto axis = std::make_unique<TTxFoundFz>();
    axis->SetCFzLx(static_cast<int32_t>(AuxAxisKind::TwoPoints));
    static_cast<TTxDefFzLdxz&>(axis->DefFz()).Qd().SetXY(from);
    static_cast<TTxDefFzLdxz&>(axis->DefFz()).Zd().SetXY(to);
    return *testing::AddTo(doc, std::move(axis));
  }

  testing::TSheetDoc doc;
  testing::TPlainView view;
  TTxHFzTool* arcTool = nullptr;
  TTxPzFzTool* offsetTool = nullptr;
  TTxCutFzTool* cutTool = nullptr;
};

void ExpectNear(ModelPoint actual, ModelPoint expected, Extended tolerance = 1e-6) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Each case clicks the listed points while the prompt gives the listed answers. A kind of -1 means
// no axis and no undo step may appear. Any other kind means exactly one axis of that kind, with a
// carrier and one undo step, and it must become the only selection.
TEST_F(AxisToolsTest, EachToolAddsItsKindOfAuxiliaryAxisOrNothing) {
  using Check = std::function<void(TCustomDefFz&)>;
  struct Case {
    const char* what;
    const char* tool;
    bool arcMode;
    std::vector<ModelPoint> clicks;
    std::vector<ScriptedPrompt::Answer> answers;
    int kind;  // -1: nothing is added
    Check check;
  } cases[] = {
      {"point and angle", "点角辅轴", false, {{3000, 1000}}, {std::string("45")}, 1,
       [](TCustomDefFz& d) {
         // One click gives the reference point and the answer "45" gives the angle Jd.
         auto& t = static_cast<TTxDefFzDjxz&>(d);
         ExpectNear(t.RefPoint().Point(), {3000, 1000});
         EXPECT_EQ(t.Jd(), 45);
       }},
      {"angle cancelled", "点角辅轴", false, {{3000, 1000}}, {std::monostate{}}, -1, nullptr},
      {"circle", "圆辅轴", false, {{3000, 1000}}, {std::string("1500")}, 4,
       [](TCustomDefFz& d) {
         // One click gives the centre Yx and the answer gives the radius Bj. The answer "0" in the
         // next case is refused.
         auto& t = static_cast<TTxDefFzYFz&>(d);
         ExpectNear(t.Yx().Point(), {3000, 1000});
         EXPECT_EQ(t.Bj(), 1500);
       }},
      {"circle of no radius", "圆辅轴", false, {{3000, 1000}}, {std::string("0")}, -1, nullptr},
      {"two points", "两点辅轴", false, {{1000, 1000}, {5000, 3000}}, {}, 2,
       [](TCustomDefFz& d) {
         auto& t = static_cast<TTxDefFzLdxz&>(d);
         ExpectNear(t.Qd().Point(), {1000, 1000});
         ExpectNear(t.Zd().Point(), {5000, 3000});
       }},
      {"two points at one spot", "两点辅轴", false, {{1000, 1000}, {1000, 1000}}, {}, -1, nullptr},
      {"arc through a middle point", "弧辅轴", true, {{0, 2000}, {1000, 3000}, {2000, 2000}}, {std::string("1000")}, 3,
       [](TCustomDefFz& d) {
         // The three clicks lie on one circle: (0,2000) and (2000,2000) are 1000 either side of
         // (1000,2000), and (1000,3000) is 1000 above it. So the centre is (1000,2000) and the
         // radius is 1000. Going from angle 180 through 90 to 0 is clockwise, so the stored start
         // and end are swapped.
         auto& t = static_cast<TTxDefFzHFz&>(d);
         ExpectNear(t.Yx().Point(), {1000, 2000});
         EXPECT_NEAR(t.Bj(), 1000, 1e-6);
         // Drawn clockwise, stored counter-clockwise from the end.
         ExpectNear(t.Qd().Point(), {2000, 2000});
         ExpectNear(t.Zd().Point(), {0, 2000});
       }},
      {"arc with an asked radius", "弧辅轴", false, {{0, 2000}, {3000, 2000}},
       {std::string("2500"), ScriptedPrompt::Choice{1}}, 3,
       [](TCustomDefFz& d) {
         // The chord from (0,2000) to (3000,2000) has a half-length of 1500. With radius 2500 the
         // centre lies sqrt(2500² − 1500²) = 2000 off the chord's midpoint (1500,2000), at either
         // (1500,4000) or (1500,0). The test expects Choice{1} to give the lower one.
         auto& t = static_cast<TTxDefFzHFz&>(d);
         EXPECT_EQ(t.Bj(), 2500);
         ExpectNear(t.Yx().Point(), {1500, 0});  // the lower centre
       }},
  };
  // All cases share the fixture's document, so each case first removes earlier axes and undo
  // steps. The arc mode is set in every case, so no case depends on the setting the previous case
  // left.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearAuxAxes();
    doc.UndoStack().Clear();
    arcTool->SetArcMode(c.arcMode);
    ScriptedPrompt prompt(c.answers);
    PromptScope scope(prompt);
    Use(c.tool);
    for (ModelPoint p : c.clicks) ClickAt(p);
    // Fails when a tool asks fewer questions than the case scripts, because unused answers would
    // remain.
    EXPECT_EQ(prompt.AnswersLeft(), 0u);
    if (c.kind < 0) {
      EXPECT_EQ(AuxAxes().Count(), 0);
      EXPECT_EQ(doc.UndoStack().UndoCount(), 0);
      continue;
    }
    ASSERT_EQ(AuxAxes().Count(), 1);
    TTxFoundFz& axis = AuxAxes().Axis(0);
    EXPECT_EQ(axis.CFzLx(), c.kind);
    EXPECT_NE(axis.Carrier(), nullptr);
    c.check(axis.DefFz());
    EXPECT_EQ(doc.UndoStack().UndoCount(), 1);
    EXPECT_EQ(view.Selection(), std::vector<TDocItem*>{&axis});
  }
}

// The radius 1000 is less than the half-chord 1500, so no centre exists and nothing is added.
// Shown records each prompt text in order: first the radius request, then a message holding the
// error text.
TEST_F(AxisToolsTest, ARadiusTooShortForTheChordShowsTheRadiusError) {
  ScriptedPrompt prompt({std::string("1000")});
  PromptScope scope(prompt);
  arcTool->SetArcMode(false);
  Use("弧辅轴");
  ClickAt({0, 2000});
  ClickAt({3000, 2000});
  EXPECT_EQ(AuxAxes().Count(), 0);
  ASSERT_EQ(prompt.Shown().size(), 2u);
  EXPECT_EQ(prompt.Shown()[0], "请输入半径");
  EXPECT_NE(prompt.Shown()[1].find("半径不合法"), std::string::npos);
}

// The first click lands on fixture axis 2 (x = 6000) and marks it. The second click picks the side
// and clears the mark whatever the answer is. By the case names, the +x side is left of axis 2's
// direction and gives a positive Py, and a zero or cancelled answer adds no axis.
TEST_F(AxisToolsTest, TheOffsetToolOffsetsFromTheSidePressed) {
  struct Case {
    const char* what;
    ModelPoint side;
    ScriptedPrompt::Answer answer;
    std::optional<Extended> py;
  } cases[] = {
      {"on the +x side of axis 2, left of its direction", {7000, 2000}, std::string("500"), 500},
      {"on the -x side", {5000, 2000}, std::string("500"), -500},
      {"zero", {7000, 2000}, std::string("0"), std::nullopt},
      {"cancelled", {7000, 2000}, std::monostate{}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearAuxAxes();
    ScriptedPrompt prompt({c.answer});
    PromptScope scope(prompt);
    Use("偏主辅轴");
    ClickAt({6000, 2000});
    EXPECT_TRUE(offsetTool->Marked());
    ClickAt(c.side);
    EXPECT_FALSE(offsetTool->Marked());
    // Every case, including a cancelled one, is asked exactly one question: the offset.
    EXPECT_EQ(prompt.Shown(), std::vector<std::string>{"偏移值(mm)"});
    if (!c.py) {
      EXPECT_EQ(AuxAxes().Count(), 0);
      continue;
    }
    ASSERT_EQ(AuxAxes().Count(), 1);
    // A dynamic_cast on a reference throws std::bad_cast if the definition has any other type,
    // which fails the test.
    auto& definition = dynamic_cast<TTxDefFzPyZz&>(AuxAxes().Axis(0).DefFz());
    EXPECT_EQ(definition.Zbx(), "Z1");
    EXPECT_EQ(definition.Zxbh(), "2");
    EXPECT_EQ(definition.Py(), *c.py);
    ASSERT_NE(AuxAxes().Axis(0).Carrier(), nullptr);
    // The carrier's start x is the axis x plus the signed offset, for example 6000 + 500 = 6500 or
    // 6000 − 500 = 5500.
    EXPECT_NEAR(AuxAxes().Axis(0).Carrier()->StartPoint().x, 6000 + *c.py, 1e-6);
  }
}

// The offset tool on an arc system centred at (30000, 0): radial axes 1 at
// 0 and 2 at 90 degrees, arcs A (5000) and B (8000).  The offset is typed in
// millimetres; a radial axis turns, by the angle whose arc at the pressed
// radius is that long.
TEST_F(AxisToolsTest, OffsetsFromAnArcSystemAreMillimetresAtThePressedPoint) {
  // The system is added, then its origin point Yd is moved to (30000,0). The centre constant below
  // is used with Polar to place presses on its arcs.
  TTxFoundZbx* wheel = testing::AddTo(doc, testing::ArcSystem("W", {{"1", 0}, {"2", 90}}, {{"A", 5000}, {"B", 3000}}));
  wheel->Yd().SetXY({30000, 0});
  const ModelPoint centre{30000, 0};
  struct Case {
    const char* what;
    ModelPoint press, side;
    const char* axis;
    Extended py;
  } cases[] = {
      {"radial, pressed at 6000, to the left", {36000, 0}, {36000, 500}, "1", 100 / 6000.0L / kDegree},
      {"radial, pressed at 4000, to the right", {34000, 0}, {34000, -500}, "1", -100 / 4000.0L / kDegree},
      {"arc A, outside", Polar(centre, 45, 5000), Polar(centre, 45, 5400), "A", 100},
  };
  // Radial axis 1 pressed at (36000,0) is at radius 6000, so 100 mm of arc is the angle 100 / 6000
  // / kDegree. Pressed at radius 4000 on the other side, it is −100 / 4000 / kDegree. Arc A is
  // offset by the plain 100 because its side press lies 400 outside it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearAuxAxes();
    ScriptedPrompt prompt({std::string("100")});
    PromptScope scope(prompt);
    Use("偏主辅轴");
    ClickAt(c.press);
    ClickAt(c.side);
    ASSERT_EQ(AuxAxes().Count(), 1);
    auto& definition = dynamic_cast<TTxDefFzPyZz&>(AuxAxes().Axis(0).DefFz());
    EXPECT_EQ(definition.Zxbh(), c.axis);
    EXPECT_NEAR(definition.Py(), c.py, 1e-9);
  }
  // The radial axis turned by 100 mm at radius 6000 lies 100 mm of arc from
  // it there; offsetting that auxiliary axis by 100 mm more doubles the turn.
  ClearAuxAxes();
  // Two answers: one for offsetting axis 1, and one for offsetting the auxiliary axis that
  // results.
  ScriptedPrompt prompt({std::string("100"), std::string("100")});
  PromptScope scope(prompt);
  Use("偏主辅轴");
  ClickAt({36000, 0});
  ClickAt({36000, 500});
  ASSERT_EQ(AuxAxes().Count(), 1);
  TTxFoundFz* turned = &AuxAxes().Axis(0);
  ASSERT_NE(turned->Carrier(), nullptr);
  // StartDirection is read as the turned axis's angle. The check degrees · kDegree · 6000 ≈ 100
  // confirms that the arc at radius 6000 is 100 long.
  Extended degrees = turned->Carrier()->StartDirection();
  EXPECT_NEAR(degrees * kDegree * 6000, 100, 1e-6);
  // Pressing on the turned axis at radius 6000, then at 10 degrees on the same radius, offsets the
  // auxiliary axis itself. The copy's Py should add up to 200 / 6000 / kDegree, which is checked
  // within 0.01.
  ClickAt(Polar(centre, degrees, 6000));
  ClickAt(Polar(centre, 10, 6000));
  ASSERT_EQ(AuxAxes().Count(), 2);
  // The copy is whichever axis is not `turned`, so the test does not rely on the order of the
  // collection.
  TTxFoundFz& copy = &AuxAxes().Axis(0) == turned ? AuxAxes().Axis(1) : AuxAxes().Axis(0);
  EXPECT_NEAR(dynamic_cast<TTxDefFzPyZz&>(copy.DefFz()).Py(), 200 / 6000.0L / kDegree, 0.01);
  // Moved 100 mm across, it turns by 100 mm of arc at its middle (radius 6500).
  auto& definition = dynamic_cast<TTxDefFzPyZz&>(turned->DefFz());
  const Extended before = definition.Py();
  // The vector 100 · (−sin θ, cos θ) lies 100 perpendicular to direction θ, on its left side. Py
  // should then grow by 100 / 6500 / kDegree.
  turned->Translate({-100 * std::sin(degrees * kDegree), 100 * std::cos(degrees * kDegree)});
  EXPECT_NEAR(definition.Py() - before, 100 / 6500.0L / kDegree, 1e-6);
}

// The line y = 1000 runs from x = 0 to x = 8000 in +x. A press at (4000,500) is on its right, so
// an offset of 300 yields a copy starting at (0,700). The original must keep (0,1000).
TEST_F(AxisToolsTest, OffsettingAnAuxiliaryAxisCopiesIt) {
  TTxFoundFz& axis = AddTwoPointAxis({0, 1000}, {8000, 1000});
  ScriptedPrompt prompt({std::string("300")});
  PromptScope scope(prompt);
  Use("偏主辅轴");
  ClickAt({4000, 1000});
  ClickAt({4000, 500});  // right of a line running +x
  ASSERT_EQ(AuxAxes().Count(), 2);
  TTxFoundFz& copy = &AuxAxes().Axis(0) == &axis ? AuxAxes().Axis(1) : AuxAxes().Axis(0);
  ASSERT_EQ(copy.CFzLx(), static_cast<int32_t>(AuxAxisKind::TwoPoints));
  ExpectNear(static_cast<TTxDefFzLdxz&>(copy.DefFz()).Qd().Point(), {0, 700});
  ExpectNear(static_cast<TTxDefFzLdxz&>(axis.DefFz()).Qd().Point(), {0, 1000});
}

// Comparing whole snapshots shows that two presses at one spot change nothing at all, not just the
// axis count. The presses at 6000 then 2000 keep that stretch, with Qd and Zd in press order.
// (6000,4500) lies on fixture axes 2 and B, not on the line.
TEST_F(AxisToolsTest, TheCutToolKeepsThePartBetweenTwoPressesAndRefusesNoLength) {
  TTxFoundFz& line = AddTwoPointAxis({0, 1000}, {8000, 1000});
  Use("剪切辅轴");
  std::string before = TakeSnapshot(doc);
  ClickAt({3000, 1000});
  ClickAt({3000, 1000});  // two presses at one spot
  EXPECT_EQ(TakeSnapshot(doc), before);
  EXPECT_EQ(doc.UndoStack().UndoCount(), 0);
  EXPECT_FALSE(cutTool->Marked());

  ClickAt({6000, 1000});
  ClickAt({2000, 1000});
  auto& cut = static_cast<TTxDefFzLdxz&>(line.DefFz());
  ExpectNear(cut.Qd().Point(), {6000, 1000});
  ExpectNear(cut.Zd().Point(), {2000, 1000});
  EXPECT_EQ(doc.UndoStack().UndoCount(), 1);

  // A press on another axis (or none) starts afresh.
  ClickAt({3000, 1000});
  ClickAt({6000, 4500});
  EXPECT_FALSE(cutTool->Marked());
}

// Between the two presses each tool shows where the first one was: the
// offset tool a line across the axis, the cut tool a cross on it; nothing
// before the first press and after the second.
TEST_F(AxisToolsTest, TheOffsetAndCutToolsShowTheirGuideBetweenThePresses) {
  // Paints the tool onto a recording canvas and keeps only the records that begin with "line ", so
  // other drawing calls do not affect the comparison.
  auto guide = [&](TDocTool& tool) {
    RecordingCanvas canvas;
    tool.Paint(canvas, view, DeviceRect{});
    std::vector<std::string> lines;
    for (const std::string& line : canvas.Lines()) {
      if (line.rfind("line ", 0) == 0) lines.push_back(line);
    }
    return lines;
  };
  // Gives the logical point that lies dx, dy pixels from model point p, written as "(x,y)". Going
  // through the view's pixel mapping matches the pixel-sized guides the tools draw.
  auto at = [&](ModelPoint p, int dx, int dy) {
    const DevicePoint d = view.LogicalToViewPoint(doc.ModelToLogical(p));
    const LogicalPoint l = view.ViewToLogicalPoint({d.x + dx, d.y + dy});
    return "(" + std::to_string(l.x) + "," + std::to_string(l.y) + ")";
  };
  // The answer "0" means the second press adds no axis, as in the offset test's zero case.
  ScriptedPrompt prompt({std::string("0")});
  PromptScope scope(prompt);
  Use("偏主辅轴");
  EXPECT_TRUE(guide(*offsetTool).empty());
  ClickAt({6000, 2000});  // on the vertical axis 2: the guide lies across it
  const std::vector<std::string> across = guide(*offsetTool);
  ASSERT_EQ(across.size(), 1u);
  const ModelPoint p{6000, 2000};
  // Either end order is accepted. The guide runs 40 pixels to each side of the press,
  // horizontally, across the vertical axis 2.
  EXPECT_TRUE(across[0] == "line " + at(p, -40, 0) + "-" + at(p, 40, 0) ||
              across[0] == "line " + at(p, 40, 0) + "-" + at(p, -40, 0))
      << across[0];
  ClickAt({7000, 2000});
  EXPECT_TRUE(guide(*offsetTool).empty());

  AddTwoPointAxis({0, 1000}, {8000, 1000});
  Use("剪切辅轴");
  ClickAt({3000, 1000});
  const ModelPoint q{3000, 1000};
  // The cross is two diagonals, each 5 pixels each way from the press point, expected in this
  // order.
  EXPECT_EQ(guide(*cutTool), (std::vector<std::string>{"line " + at(q, -5, -5) + "-" + at(q, 5, 5),
                                                       "line " + at(q, -5, 5) + "-" + at(q, 5, -5)}));
  ClickAt({6000, 4500});  // off the axis: afresh, no guide
  EXPECT_TRUE(guide(*cutTool).empty());
}

// Circle with centre (3000,2000) and radius 1000. Presses at angle 0, (4000,2000), then angle 90,
// (3000,3000), turn it into an arc between them. acos(−1) is π, so the expected span is a quarter
// turn, π/2.
TEST_F(AxisToolsTest, CuttingACircleKeepsTheArcBetweenThePresses) {
  auto circle = std::make_unique<TTxFoundFz>();
  circle->SetCFzLx(static_cast<int32_t>(AuxAxisKind::Circle));
  static_cast<TTxDefFzYFz&>(circle->DefFz()).Yx().SetXY({3000, 2000});
  static_cast<TTxDefFzYFz&>(circle->DefFz()).SetBj(1000);
  TTxFoundFz* axis = testing::AddTo(doc, std::move(circle));
  Use("剪切辅轴");
  ClickAt({4000, 2000});  // angle 0
  ClickAt({3000, 3000});  // angle 90
  ASSERT_EQ(axis->CFzLx(), static_cast<int32_t>(AuxAxisKind::Arc));
  auto& arc = static_cast<TTxDefFzHFz&>(axis->DefFz());
  ExpectNear(arc.Yx().Point(), {3000, 2000});
  EXPECT_NEAR(arc.Bj(), 1000, 1e-9);
  ExpectNear(arc.Qd().Point(), {4000, 2000});
  ExpectNear(arc.Zd().Point(), {3000, 3000});
  ASSERT_NE(axis->Carrier(), nullptr);
  EXPECT_NEAR(axis->Carrier()->Shape().arc.Span(), std::acos(Extended(-1)) / 2, 1e-9);
}

// fill answers the editor by naming the system "Z9" and giving it a rectangular grid whose first
// axes sit at firstGap. With firstGap 0 the origin is the click (20000,10000). With firstGap 50000
// it is the click shifted by −48000 on each axis, (−28000,−38000). A cancelled edit, or one that
// sets no axes, adds nothing.
TEST_F(AxisToolsTest, ANewCoordinateSystemIsAddedAtTheClickOnlyWhenComplete) {
  auto fill = [](Extended firstGap) {
    return ScriptedPrompt::Edit{[firstGap](TPersistent& object) {
      auto& system = static_cast<TTxFoundZbx&>(object);
      system.SetCaption("Z9");
      auto grid = testing::RectangularSystem("x", {{"A", firstGap}, {"B", 3000}}, {}, {{"1", firstGap}, {"2", 3000}}, {});
      system.SetZZDef(&grid->ZZDef());
      return true;
    }};
  };
  struct Case {
    const char* what;
    ScriptedPrompt::Answer answer;
    bool added;
    ModelPoint origin;
  } cases[] = {
      {"near its extent", fill(0), true, {20000, 10000}},
      {"far from its extent", fill(50000), true, {20000 - 50000 + 2000, 10000 - 50000 + 2000}},
      {"cancelled", ScriptedPrompt::Edit{[](TPersistent&) { return false; }}, false, {}},
      {"without axes", ScriptedPrompt::Edit{[](TPersistent&) { return true; }}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view.ClearSelection();  // removing an item does not touch the selection
    while (doc.Sheet().Zbxs().Count() > 1) doc.RemoveItem(&doc.Sheet().Zbxs().System(0));
    doc.UndoStack().Clear();
    ScriptedPrompt prompt({c.answer});
    PromptScope scope(prompt);
    Use("TTxFoundZbx");
    ClickAt({20000, 10000});
    if (!c.added) {
      EXPECT_EQ(doc.Sheet().Zbxs().Count(), 1);
      EXPECT_EQ(doc.UndoStack().UndoCount(), 0);
      continue;
    }
    ASSERT_EQ(doc.Sheet().Zbxs().Count(), 2);
    const TTxFoundZbx* added = doc.Sheet().FindCoordSystem("Z9");
    ASSERT_NE(added, nullptr);
    ExpectNear(added->Yd().Point(), c.origin, 1e-3);  // axes reach 1e-8 beyond their ends
    // The const_cast only matches the selection's element type for the comparison.
    EXPECT_EQ(view.Selection(), std::vector<TDocItem*>{const_cast<TTxFoundZbx*>(added)});
    EXPECT_EQ(doc.UndoStack().UndoCount(), 1);
  }
}

}  // namespace
}  // namespace vornak
