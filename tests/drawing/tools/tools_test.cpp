// The interaction tools driven by event scripts against a figures document
// whose model units are logical units, one pixel per 0.1 mm at zoom 1.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "drawing/figures/mlt_line.h"
#include "drawing/figures/model_points.h"
#include "drawing/figures/offset_definitions.h"
#include "drawing/recording_canvas.h"
#include "drawing/shapes/band.h"
#include "drawing/shapes/circle.h"
#include "drawing/shapes/labels.h"
#include "drawing/shapes/polygon.h"
#include "drawing/shapes/shape_classes.h"
#include "drawing/shapes/tx_line.h"
#include "drawing/tools/block_operations.h"
#include "drawing/tools/block_tools.h"
#include "drawing/tools/point_tools.h"
#include "drawing/tools/select_menu.h"
#include "drawing/tools/select_tool.h"
#include "drawing/tools/view_tools.h"
#include "event_script.h"
#include "figure_test_support.h"
#include "persist/object/scripted_prompt.h"
#include "persist/object/snapshot.h"

namespace vornak {
namespace {

// Each test starts from a document with undo recording on and four tools registered: the select
// tool under "TDocItem", the line and polygon drawing tools, and the zoom tool. The view is
// attached only after all of them are registered.
struct ToolsTest : ::testing::Test {
  void SetUp() override {
    testing::RegisterFigureTestClasses();
    RegisterShapeClasses();
    doc.UndoStack().SetEnabled(true);
    doc.RegisterTool("TDocItem", "选择", std::make_unique<TSelectTool>());
    // The raw pointer is taken before std::move hands ownership to doc, because the unique_ptr is
    // empty afterwards; tests use lineTool and polygonTool to change settings and read state.
    auto line = std::make_unique<TPosTwoPointTool>(&TTxLine::StaticClassInfo());
    lineTool = line.get();
    doc.RegisterTool("Line", "直线", std::move(line));
    auto polygon = std::make_unique<TPosMltPointTool>(&TTxPolygon::StaticClassInfo());
    polygonTool = polygon.get();
    doc.RegisterTool("Polygon", "多边形", std::move(polygon));
    doc.RegisterTool("Zoom", "缩放", std::make_unique<TZoomTool>());
    view.SetDocument(&doc);
  }
  // Chooses a registered tool by name and puts it into drawing mode; test::Replay then sends the
  // scripted clicks to that tool.
  void Draw(const char* tool) {
    view.SetTool(tool);
    view.SetToolMode(TDocTool::kDrawingMode);
  }
  // Collects every item and keeps those that dynamic_cast to T, so items of classes derived from T
  // are counted too. The result follows GetAllItems order, which the tests do not rely on.
  template <class T>
  std::vector<T*> Items() const {
    std::vector<TDocItem*> all;
    doc.GetAllItems(all);
    std::vector<T*> found;
    for (TDocItem* item : all) {
      if (auto* t = dynamic_cast<T*>(item)) found.push_back(t);
    }
    return found;
  }
  size_t ItemCount() const {
    std::vector<TDocItem*> all;
    doc.GetAllItems(all);
    return all.size();
  }
  // Adds a polygon with vertex 0 at the origin and the other corners at size along x, along both
  // axes and along y; tests read vertex 0 to see how far the square moved.
  TTxPolygon* Square(Extended size = 1000) {
    auto polygon = std::make_unique<TTxPolygon>();
    for (ModelPoint p : {ModelPoint{0, 0}, ModelPoint{size, 0}, ModelPoint{size, size}, ModelPoint{0, size}}) {
      polygon->AddVertex(p);
    }
    return testing::AddTo(doc, std::move(polygon));
  }

  testing::TSetDoc doc;
  testing::TPlainView view;
  TPosTwoPointTool* lineTool = nullptr;
  TPosMltPointTool* polygonTool = nullptr;
};

struct Segment {
  ModelPoint from, to;
};

TEST_F(ToolsTest, TwoPointToolsCreateChainAndRefuseShortSegments) {
  // Each case sets the line tool's minimum length and chaining, replays clicks and lists the
  // segments expected. An empty list means no line may be made, as for a 50-unit press pair under
  // a minimum of 100.
  struct Case {
    const char* what;
    Extended minLength;
    bool continuous;
    const char* events;
    std::vector<Segment> lines;
  } cases[] = {
      {"a segment", 1, false, "click 0 0\nclick 1000 0", {{{0, 0}, {1000, 0}}}},
      {"shorter than the minimum", 100, false, "click 0 0\nclick 50 0", {}},
      {"two presses at one spot", 1, false, "click 200 200\nclick 200 200", {}},
      {"a segment, then a fresh start", 1, false, "click 0 0\nclick 1000 0\nclick 0 500\nclick 500 500",
       {{{0, 0}, {1000, 0}}, {{0, 500}, {500, 500}}}},
      {"continuous chaining", 1, true, "click 0 0\nclick 1000 0\nclick 1000 500",
       {{{0, 0}, {1000, 0}}, {{1000, 0}, {1000, 500}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing the document between cases keeps earlier lines from being counted.
    doc.Clear();
    lineTool->SetMinLength(c.minLength);
    // Chaining is allowed in every case, so only SetContinuous separates the cases. In the chained
    // case the second line starts at the first line's end (1000, 0); in the fresh-start case the
    // third click begins a new line.
    lineTool->SetContinuousAllowed(true);
    lineTool->SetContinuous(c.continuous);
    Draw("Line");
    test::Replay(view, c.events);
    std::vector<TTxLine*> lines = Items<TTxLine>();
    // The count is asserted first, so an extra or missing line stops the case before the matching
    // loop.
    ASSERT_EQ(lines.size(), c.lines.size());
    for (const Segment& expected : c.lines) {
      bool found = false;
      // Every line is searched for each expected segment, so item order does not matter; both ends
      // must match exactly.
      for (TTxLine* line : lines) found |= line->Qd().Point() == expected.from && line->Zd().Point() == expected.to;
      EXPECT_TRUE(found) << expected.from.x << "," << expected.from.y << " - " << expected.to.x << "," << expected.to.y;
    }
  }
}

TEST_F(ToolsTest, OnePointToolPlacesANewItemAtEachClick) {
  doc.RegisterTool("Label", "标签", std::make_unique<TOnePointTool>(&TTxLabel::StaticClassInfo()));
  // Undo entries from setup are cleared, so the later count of 2 is one entry per placed label.
  doc.UndoStack().Clear();
  Draw("Label");
  test::Replay(view, "click 300 400\nclick 0 0");
  std::vector<TTxLabel*> labels = Items<TTxLabel>();
  ASSERT_EQ(labels.size(), 2u);
  // GetAllItems order is not relied on: the label at (0, 0) is taken as the second one placed and
  // the other as the first.
  TTxLabel* second = labels[0]->Yd().Point() == ModelPoint{0, 0} ? labels[0] : labels[1];
  TTxLabel* first = second == labels[0] ? labels[1] : labels[0];
  EXPECT_EQ(first->Yd().Point(), (ModelPoint{300, 400}));
  EXPECT_EQ(second->Yd().Point(), (ModelPoint{0, 0}));
  // The newest label alone ends up selected, here the one from the last click.
  EXPECT_EQ(view.Selection(), std::vector<TDocItem*>{second});
  EXPECT_EQ(doc.UndoStack().UndoCount(), 2);
}

TEST_F(ToolsTest, ClickingTheFirstVertexClosesAPolygonAndTheLastOneTakesItBack) {
  Draw("Polygon");
  // Trace of the clicks: after (1000, 1000) the points are (0,0), (1000,0), (1000,1000). Pressing
  // (1000, 1000) again takes that last point back, and (0, 1000) makes three points again.
  test::Replay(view, R"(
    click 0 0
    click 1000 0
    click 1000 1000
    click 1000 1000
    click 0 1000
  )");
  // Nothing is added to the document while the polygon is open; the points are held by the tool.
  EXPECT_EQ(ItemCount(), 0u);
  ASSERT_EQ(polygonTool->Points().size(), 3u);
  // Pressing the first vertex closes the polygon with the three points held, so vertex 2 is (0,
  // 1000) and the taken-back corner is not among them.
  test::Replay(view, "click 0 0");
  std::vector<TTxPolygon*> polygons = Items<TTxPolygon>();
  ASSERT_EQ(polygons.size(), 1u);
  ASSERT_EQ(polygons[0]->DDList().Count(), 3);
  EXPECT_EQ(polygons[0]->DDList().Vertex(2).Dwd().Point(), (ModelPoint{0, 1000}));
  EXPECT_EQ(view.Selection(), std::vector<TDocItem*>{polygons[0]});
  // Closing leaves the new polygon selected and no rubber band behind.
  EXPECT_EQ(polygonTool->RubberBand(), nullptr);
}

TEST_F(ToolsTest, TheRubberBandStaysOutOfTheDocument) {
  Square();
  Draw("Polygon");
  test::Replay(view, "click 2000 2000\nclick 3000 2000");
  // After two clicks the tool holds a rubber band showing the open polygon.
  ASSERT_NE(polygonTool->RubberBand(), nullptr);
  EXPECT_EQ(ItemCount(), 1u);  // the square alone
  EXPECT_TRUE(view.Selection().empty());

  // Saving writes no band, deleting or undoing cannot free it.
  std::string saved = TakeSnapshot(doc);
  testing::TSetDoc reread;
  // Round-tripping through a snapshot checks that the saved document holds only the square.
  RestoreSnapshot(saved, reread);
  std::vector<TDocItem*> all;
  reread.GetAllItems(all);
  EXPECT_EQ(all.size(), 1u);
  // A selection rectangle over the drawn area must not pick up the band as a TTxMltLine item.
  view.SelectInRect(DeviceRect{-10, -10, 400, 300}, view.DefaultSelectMode(), false);
  for (TDocItem* item : view.Selection()) EXPECT_EQ(dynamic_cast<TTxMltLine*>(item), nullptr);
}

TEST_F(ToolsTest, AnEmptyRubberBandIsNoBand) {
  Draw("Polygon");
  // Two presses at one point leave neither a band nor any points.
  test::Replay(view, "click 100 100\nclick 100 100");
  EXPECT_EQ(polygonTool->RubberBand(), nullptr);
  EXPECT_TRUE(polygonTool->Points().empty());
  // BackOnePoint on a tool with no points must leave it usable: the next click starts a band with
  // exactly one vertex.
  polygonTool->BackOnePoint(view);
  test::Replay(view, "click 300 300");
  ASSERT_NE(polygonTool->RubberBand(), nullptr);
  EXPECT_EQ(polygonTool->RubberBand()->DDList().Count(), 1);
}

TEST_F(ToolsTest, ArcModeTakesAMiddlePointAndConfirmsTheRadius) {
  // The scripted prompt answers the radius question with "500" and is installed through
  // PromptScope for the rest of the test.
  ScriptedPrompt prompt({std::string("500")});
  PromptScope scope(prompt);
  lineTool->SetAllowArc(true);
  lineTool->SetArcMode(true);
  Draw("Line");
  // In arc mode the three clicks are start, middle and end. Only one line results, ending at the
  // third click, and the text of the single prompt shown is checked exactly.
  test::Replay(view, "click 0 0\nclick 500 500\nclick 1000 0");
  std::vector<TTxLine*> lines = Items<TTxLine>();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->Zd().Point(), (ModelPoint{1000, 0}));
  EXPECT_EQ(prompt.Shown(), std::vector<std::string>{"半径"});
}

TEST_F(ToolsTest, AnArcEdgeRunsThroughItsMiddlePoint) {
  // Over the top from left to right is clockwise; under it, counter-clockwise.
  struct Case {
    const char* middle;
    bool clockwise;
  } cases[] = {{"500 500", true}, {"500 -500", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.middle);
    doc.Clear();
    ScriptedPrompt prompt({std::string("500")});
    PromptScope scope(prompt);
    polygonTool->SetAllowArc(true);
    polygonTool->SetArcMode(true);
    Draw("Polygon");
    test::Replay(view, std::string("click 0 0\nclick ") + c.middle + "\nclick 1000 0");
    // Arc mode is switched off after the first edge, so the edges to (1000, 2000) and back to (0,
    // 0) are straight and only vertex 0 carries the arc.
    polygonTool->SetArcMode(false);
    test::Replay(view, "click 1000 2000\nclick 0 0");
    std::vector<TTxPolygon*> polygons = Items<TTxPolygon>();
    ASSERT_EQ(polygons.size(), 1u);
    const TTxPolygonBxdy& first = polygons[0]->DDList().Vertex(0);
    EXPECT_EQ(first.Clockwise(), c.clockwise);
    EXPECT_EQ(first.Centre(), (ModelPoint{500, 0}));
  }
}

// Bands and bows drawn in arc mode from (0, 0) to (1000, 0): the arc runs
// through the middle point whichever way it turns.  Each middle lies on a
// circle of radius 625; `away` lies on the same circle beyond the chord.
TEST_F(ToolsTest, ArcBandsAndBowsRunThroughTheirMiddlePoint) {
  // Band and bow tools are made here with arc mode on and registered under each class's Name(),
  // which the cases use as tool names.
  for (const ClassInfo* shape : {&TTxRectArc::StaticClassInfo(), &TTxCirpart::StaticClassInfo()}) {
    auto tool = std::make_unique<TPosTwoPointTool>(shape);
    tool->SetAllowArc(true);
    tool->SetArcMode(true);
    doc.RegisterTool(std::string(shape->Name()), std::string(shape->Name()), std::move(tool));
  }
  // Radius 625 over the 1000-long chord puts the centre sqrt(625² − 500²) = 375 off the chord. For
  // example, middle (500, 250) lies 625 above centre (500, −375), and away (500, −1000) lies 625
  // below it.
  struct Case {
    const char* what;
    const char* tool;
    ModelPoint middle, centre, away;
  } cases[] = {
      {"band, clockwise", "TTxRectArc", {500, 250}, {500, -375}, {500, -1000}},
      {"band, counter-clockwise", "TTxRectArc", {500, -250}, {500, 375}, {500, 1000}},
      {"band, clockwise past half a circle", "TTxRectArc", {500, 1000}, {500, 375}, {500, -250}},
      {"bow, clockwise", "TTxCirpart", {500, 250}, {500, -375}, {500, -1000}},
      {"bow, counter-clockwise", "TTxCirpart", {500, -250}, {500, 375}, {500, 1000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doc.Clear();
    // Each case answers the radius question with "625" through its own prompt.
    ScriptedPrompt prompt({std::string("625")});
    PromptScope scope(prompt);
    Draw(c.tool);
    // Coordinates are written as integers into the click script.
    const std::string middle = std::to_string(static_cast<int>(c.middle.x)) + " " +
                               std::to_string(static_cast<int>(c.middle.y));
    test::Replay(view, "click 0 0\nclick " + middle + "\nclick 1000 0");
    std::vector<TCustomWdbxFigure*> shapes = Items<TCustomWdbxFigure>();
    ASSERT_EQ(shapes.size(), 1u);
    const TShowDbxzx& outline = shapes[0]->Outline();
    // Bands are checked by their fields and by the area their outline contains. Bows are checked
    // only by whether a point lies on the outline, with a tolerance of 1e-6 for the middle and 1
    // for away.
    if (auto* band = dynamic_cast<TCustomRectArc*>(shapes[0])) {
      EXPECT_EQ(band->Lx(), TBxlx::blArc);
      EXPECT_NEAR(band->YBj(), 625, 1e-6);
      EXPECT_NEAR(band->Yx().X(), c.centre.x, 1e-6);
      EXPECT_NEAR(band->Yx().Y(), c.centre.y, 1e-6);
      EXPECT_TRUE(outline.ContainsPoint(ToPoint(c.middle)));
      EXPECT_FALSE(outline.ContainsPoint(ToPoint(c.away)));
    } else {
      EXPECT_TRUE(outline.PointOnOutline(ToPoint(c.middle), 1e-6));
      EXPECT_FALSE(outline.PointOnOutline(ToPoint(c.away), 1));
    }
  }
}

TEST_F(ToolsTest, ADragUnderTheThresholdMovesNothingAndTakesNoSnapshot) {
  // Each case drags from (500, 500) on the square, and vertex 0, starting at (0, 0), shows the
  // move. AlongX keeps only the x step 40 of (40, 60), AlongY only the y step 60, and a moved
  // square leaves one undo entry.
  struct Case {
    const char* what;
    MoveMode mode;
    const char* events;
    ModelPoint firstVertex;
    size_t undo;
  } cases[] = {
      {"under 15 units", MoveMode::Free, "down 500 500\nmove 510 510\nup 510 510", {0, 0}, 0},
      {"beyond", MoveMode::Free, "down 500 500\nmove 530 520\nup 530 520", {30, 20}, 1},
      {"along x only", MoveMode::AlongX, "down 500 500\nmove 540 560\nup 540 560", {40, 0}, 1},
      {"along y only", MoveMode::AlongY, "down 500 500\nmove 540 560\nup 540 560", {0, 60}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doc.Clear();
    // The undo stack is cleared with the document, so each case's count starts at 0.
    doc.UndoStack().Clear();
    TTxPolygon* square = Square();
    view.SetTool("TDocItem");
    view.SetToolMode(1);
    view.SetMoveMode(c.mode);
    test::Replay(view, c.events);
    EXPECT_EQ(square->DDList().Vertex(0).Dwd().Point(), c.firstVertex);
    EXPECT_EQ(doc.UndoStack().UndoCount(), c.undo);
  }
}

TEST_F(ToolsTest, OnlyAPressFlaggedAsADoubleClickIsSkipped) {
  // Square(100) spans (0,0) to (100,100), so (50, 50) lies inside it. The far triangle contains
  // (2080, 20), which lies below its edge from (2000, 0) to (2100, 100).
  Square(100);
  auto far = std::make_unique<TTxPolygon>();
  for (ModelPoint p : {ModelPoint{2000, 0}, ModelPoint{2100, 0}, ModelPoint{2100, 100}}) far->AddVertex(p);
  TTxPolygon* b = testing::AddTo(doc, std::move(far));
  view.SetTool("TDocItem");
  test::Replay(view, "double 50 50");
  EXPECT_EQ(view.Selection(), std::vector<TDocItem*>{});  // the flagged press selected nothing
  // The ordinary click at (50, 50) selects the square; the second click replaces the selection
  // with b alone.
  test::Replay(view, "click 50 50\nclick 2080 20");
  EXPECT_EQ(view.Selection(), std::vector<TDocItem*>{b});
}

TEST_F(ToolsTest, ZoomRectanglesBelowTheThresholdInBothDirectionsAndNonFiniteZoomsChangeNothing) {
  view.SetTool("Zoom");
  // Each case drags a zoom rectangle in device pixels, and the shares are its width and height
  // over the view's. For example, 8 / 400 and 6 / 300 are both 0.02, so the zoom stays 1.
  struct Case {
    const char* what;
    const char* events;
    Extended zoom;
  } cases[] = {
      {"both shares at most 0.02", "down 0 0\nmove 8 6\nup 8 6", 1},
      {"a line", "down 0 0\nmove 200 0\nup 200 0", 1},
      {"flat, one share above 0.02", "down 0 0\nmove 200 6\nup 200 6", 50},  // 1 / min(0.5, 0.02)
  };
  for (const Case& c : cases) {
    // The zoom is reset before each case so the results do not multiply.
    view.SetZoom(1);
    test::Replay(view, c.events);
    EXPECT_NEAR(view.Zoom(), c.zoom, 1e-9) << c.what;
  }
  view.SetZoom(1);
  // Infinite and NaN zooms are ignored, leaving the zoom at 1.
  view.SetZoom(std::numeric_limits<Extended>::infinity());
  view.SetZoom(std::numeric_limits<Extended>::quiet_NaN());
  EXPECT_EQ(view.Zoom(), 1);
  // The press starts at the device point of the model origin, and the release 100 pixels further
  // on each axis sets the rectangle's size.
  DevicePoint a = view.LogicalToViewPoint({0, 0});
  view.MouseDown(MouseButton::Left, shift::kLeft, a);
  view.MouseUp(MouseButton::Left, 0, {a.x + 100, a.y + 100});
  EXPECT_EQ(view.Zoom(), 4);  // Zoom / min(100 / 400, 100 / 300)
  // A right press ends the zoom tool, and the view returns to the select tool.
  view.MouseDown(MouseButton::Right, shift::kRight, a);
  EXPECT_EQ(view.CurrentToolName(), "TDocItem");
}

TEST_F(ToolsTest, AFocusRectangleSelectsOnlyItemsOfTheToolsClass) {
  TTxPolygon* square = Square(100);
  auto line = std::make_unique<TTxLine>();
  line->SetLine({0, 200}, {100, 200});
  testing::AddTo(doc, std::move(line));
  // A select tool made with a class accepts only items of that class in its rectangle: the square
  // is picked and the line at y = 200 is not, though both lie in the dragged area.
  doc.RegisterTool("Polygons", "多边形", std::make_unique<TSelectTool>(&TTxPolygon::StaticClassInfo()));
  view.SetTool("Polygons");
  test::Replay(view, "down -50 -50\nmove 300 300\nup 300 300");
  EXPECT_EQ(view.Selection(), std::vector<TDocItem*>{square});
  view.SetTool("TDocItem");
  test::Replay(view, "down -50 -50\nmove 300 300\nup 300 300");
  // The default select tool picks both items.
  EXPECT_EQ(view.Selection().size(), 2u);
}

TEST_F(ToolsTest, TheRubberLineRunsToThePointThatAPressWouldAdd) {
  struct Case {
    MoveMode mode;
    const char* line;
  } cases[] = {
      {MoveMode::Free, "line (100,100)-(600,400)"},
      {MoveMode::AlongX, "line (100,100)-(600,100)"},
      {MoveMode::AlongY, "line (100,100)-(100,400)"},
  };
  for (const Case& c : cases) {
    view.SetMoveMode(c.mode);
    Draw("Polygon");
    // One click fixes (100, 100); Paint then draws the move to (600, 400) as a rubber line to the
    // point a press there would add under the current move mode.
    test::Replay(view, "click 100 100\nmove 600 400");
    RecordingCanvas canvas;
    polygonTool->Paint(canvas, view, {});
    std::string last;
    for (const std::string& record : canvas.Lines()) {
      // rfind with position 0 tests for the "line " prefix; the last such record is the one
      // compared.
      if (record.rfind("line ", 0) == 0) last = record;
    }
    EXPECT_EQ(last, c.line) << static_cast<int>(c.mode);
    // Switching to the select tool ends the drawing, so each case starts from its own first click.
    view.SetTool("TDocItem");
  }
}

TEST_F(ToolsTest, CancelInTheCopyQuestionLeavesTheDocument) {
  TTxPolygon* square = Square();
  view.Select(square, false);
  std::string before = TakeSnapshot(doc);
  // With the first scripted answer, false, MoveSelectionBy returns false and leaves the document
  // and the undo stack unchanged. With the second, true, it moves a copy by 500 along x.
  ScriptedPrompt prompt({false, true});
  PromptScope scope(prompt);
  EXPECT_FALSE(MoveSelectionBy(view, true, 500, 0));
  EXPECT_EQ(TakeSnapshot(doc), before);
  EXPECT_EQ(doc.UndoStack().UndoCount(), 0u);
  EXPECT_TRUE(MoveSelectionBy(view, true, 500, 0));
  std::vector<TTxPolygon*> polygons = Items<TTxPolygon>();
  ASSERT_EQ(polygons.size(), 2u);
  // The original stays at the origin, and the selection moves to the new copy.
  EXPECT_EQ(square->DDList().Vertex(0).Dwd().Point(), (ModelPoint{0, 0}));
  EXPECT_EQ(view.Selection().size(), 1u);
  EXPECT_NE(view.Selection()[0], square);
  EXPECT_EQ(prompt.Shown()[0], "增加新图,是否保留原图?");
}

TEST_F(ToolsTest, ExpandingAddsACopyOnlyWhenTheOffsetSucceeds) {
  // Answers are the offset text, then the copy choice, and a std::monostate answer cancels. The
  // menu test shows that an offset of 10 moves vertex 0 to (−10, −10). By that measure −800 would
  // take 1600 units off a 1000-wide square, so the offset fails, no item is added and the error
  // text is shown, whether a copy or the original was chosen.
  struct Case {
    const char* what;
    std::vector<ScriptedPrompt::Answer> answers;
    size_t items;
    int expanded;
    bool error;
  } cases[] = {
      {"zero", {std::string("0")}, 1, 0, false},
      {"cancelled", {std::monostate{}}, 1, 0, false},
      {"a copy grown", {std::string("10"), true}, 2, 1, false},
      {"a copy that cannot shrink so far", {std::string("-800"), true}, 1, 0, true},
      {"the original that cannot shrink so far", {std::string("-800"), false}, 1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doc.Clear();
    TTxPolygon* square = Square();
    view.Select(square, false);
    std::string before = TakeSnapshot(*square);
    ScriptedPrompt prompt(c.answers);
    PromptScope scope(prompt);
    EXPECT_EQ(ExpandSelection(view), c.expanded);
    EXPECT_EQ(ItemCount(), c.items);
    // When nothing was expanded, the square's own snapshot must match the one taken before.
    if (c.expanded == 0) {
      EXPECT_EQ(TakeSnapshot(*square), before);
    }
    // The error flag holds exactly when the last prompt shown is the failure message.
    EXPECT_EQ(!prompt.Shown().empty() && prompt.Shown().back() == "1个图形无法扩缩", c.error);
  }
}

TEST_F(ToolsTest, BlockToolsMoveOrMirrorTheSelectionByTwoPointsAndReturn) {
  // The three block tools are registered under the names the cases draw with.
  doc.RegisterTool("TTxZbxPjTool", "平移", std::make_unique<TTxOffsetOnlyTool>());
  doc.RegisterTool("TTxOffsetTool", "复制平移", std::make_unique<TTxOffsetCopyTool>());
  doc.RegisterTool("TTxMirrorTool", "镜像", std::make_unique<TTxMirrorCopyTool>());
  // Each case clicks two points with the square selected. The offset tools move by their
  // difference, (500, 200). The mirror tool reflects across the line through the points, x = 2000,
  // sending vertex (0, 0) to (4000, 0). Answering false to the copy tool leaves one unmoved
  // square.
  struct Case {
    const char* tool;
    std::vector<ScriptedPrompt::Answer> answers;
    const char* events;
    size_t polygons;
    ModelPoint movedFirstVertex;  // of the selection afterwards
  } cases[] = {
      {"TTxZbxPjTool", {}, "click 0 0\nclick 500 200", 1, {500, 200}},
      {"TTxOffsetTool", {true}, "click 0 0\nclick 500 200", 2, {500, 200}},
      {"TTxOffsetTool", {false}, "click 0 0\nclick 500 200", 1, {0, 0}},
      {"TTxMirrorTool", {true}, "click 2000 0\nclick 2000 1000", 2, {4000, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    doc.Clear();
    TTxPolygon* square = Square();
    view.SetTool("TDocItem");
    view.Select(square, false);
    ScriptedPrompt prompt(c.answers);
    PromptScope scope(prompt);
    Draw(c.tool);
    test::Replay(view, c.events);
    // Every scripted answer must be used, so a tool that asks fewer questions than scripted fails
    // here.
    EXPECT_EQ(prompt.AnswersLeft(), 0u);
    EXPECT_EQ(Items<TTxPolygon>().size(), c.polygons);
    ASSERT_EQ(view.Selection().size(), 1u);
    EXPECT_EQ(static_cast<TTxPolygon*>(view.Selection()[0])->DDList().Vertex(0).Dwd().Point(), c.movedFirstVertex);
    // Each block tool hands back to the select tool once it is done.
    EXPECT_EQ(view.CurrentToolName(), "TDocItem");
  }
}

TEST_F(ToolsTest, VertexToolsChangeTheSelectedPolygonAtThePressedEdge) {
  doc.RegisterTool("TPolyAddPoint", "增加端点", std::make_unique<TTxMltAddPointTool>());
  doc.RegisterTool("TPolyDelPoint", "删除边线", std::make_unique<TTxMltDelPointTool>());
  // The click at (500, 0) lies on the edge from (0, 0) to (1000, 0). A confirmed change leaves one
  // undo entry, while a triangle keeps all three vertices and leaves none.
  struct Case {
    const char* what;
    const char* tool;
    int vertices;  // of the polygon pressed on
    std::vector<ScriptedPrompt::Answer> answers;
    int vertexCount;
    size_t undo;
  } cases[] = {
      {"a vertex inserted", "TPolyAddPoint", 4, {true}, 5, 1},
      {"insertion cancelled", "TPolyAddPoint", 4, {false}, 4, 0},
      {"an edge deleted", "TPolyDelPoint", 4, {true}, 3, 1},
      {"a triangle keeps its edges", "TPolyDelPoint", 3, {}, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doc.Clear();
    doc.UndoStack().Clear();
    auto polygon = std::make_unique<TTxPolygon>();
    std::vector<ModelPoint> corners = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    // The first c.vertices corners are used, so 3 gives a triangle without (0, 1000).
    for (int i = 0; i < c.vertices; ++i) polygon->AddVertex(corners[i]);
    TTxPolygon* pressed = testing::AddTo(doc, std::move(polygon));
    view.SetTool("TDocItem");
    view.Select(pressed, false);
    ScriptedPrompt prompt(c.answers);
    PromptScope scope(prompt);
    view.SetTool(c.tool);
    test::Replay(view, "click 500 0");
    EXPECT_EQ(prompt.AnswersLeft(), 0u);
    EXPECT_EQ(pressed->DDList().Count(), c.vertexCount);
    EXPECT_EQ(doc.UndoStack().UndoCount(), c.undo);
    if (c.vertexCount == 5) {
      // An inserted vertex goes between vertices 0 and 1, at the pressed point.
      EXPECT_EQ(pressed->DDList().Vertex(1).Dwd().Point(), (ModelPoint{500, 0}));
    }
  }
  // The select tool hands over to them.
  view.SetTool("TDocItem");
  // StartDeleteEdge switches the view to the tool registered as "TPolyDelPoint".
  static_cast<TSelectTool*>(view.CurrentTool())->StartDeleteEdge(view);
  EXPECT_EQ(view.CurrentToolName(), "TPolyDelPoint");
}

TEST_F(ToolsTest, ThePopupMenuShowsWhatTheSelectionAllowsAndRunsIt) {
  TTxPolygon* a = Square();
  TTxPolygon* b = Square(500);
  auto line = std::make_unique<TTxLine>();
  TTxLine* plain = testing::AddTo(doc, std::move(line));
  // Lists the visible menu items by name in menu order, marking disabled ones with "(off)".
  auto shown = [&] {
    std::string names;
    for (const SelectMenuItem& item : BuildSelectMenu(view)) {
      if (item.visible) names += item.name + (item.enabled ? " " : "(off) ");
    }
    return names;
  };
  // Expand, AddPoint and DelPoint appear only for a single selected polygon. Two polygons get the
  // same items as a line, and an empty selection gets only None and the paste items.
  struct Case {
    const char* what;
    std::vector<TDocItem*> selection;
    const char* names;
  } cases[] = {
      {"nothing selected", {}, "pI_None pI_Paste pI_Paste2 "},
      {"a line", {plain},
       "pI_None pI_Del pI_Copy pI_Cut pI_Paste pI_Paste2 pI_Jdpy pI_Slpy "},
      {"one polygon", {a},
       "pI_None pI_Del pI_Copy pI_Cut pI_Paste pI_Paste2 pI_Jdpy pI_Slpy pI_Expand pI_AddPoint pI_DelPoint "},
      {"two polygons", {a, b},
       "pI_None pI_Del pI_Copy pI_Cut pI_Paste pI_Paste2 pI_Jdpy pI_Slpy "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view.ClearSelection();
    for (TDocItem* item : c.selection) view.Select(item, true);
    EXPECT_EQ(shown(), c.names);
  }
  EXPECT_EQ(BuildSelectMenu(view)[8].caption, "扩缩");

  // A TSelectTool is registered under "TPolyAddPoint" so that the AddVertex command switches to a
  // tool of that name.
  doc.RegisterTool("TPolyAddPoint", "增加端点", std::make_unique<TSelectTool>());
  view.SetTool("TDocItem");
  view.ClearSelection();
  view.Select(a, false);
  EXPECT_TRUE(RunSelectMenu(view, SelectMenuCommand::AddVertex));
  EXPECT_EQ(view.CurrentToolName(), "TPolyAddPoint");
  // The answers "10" and false expand the original square by 10 in place, so vertex 0 goes from
  // (0, 0) to (−10, −10).
  ScriptedPrompt prompt({std::string("10"), false});
  PromptScope scope(prompt);
  EXPECT_TRUE(RunSelectMenu(view, SelectMenuCommand::Expand));
  EXPECT_EQ(a->DDList().Vertex(0).Dwd().Point(), (ModelPoint{-10, -10}));
  view.ClearSelection();
  // With nothing selected, Expand cannot run and returns false.
  EXPECT_FALSE(RunSelectMenu(view, SelectMenuCommand::Expand));
}

// "角度偏移" and "矢量偏移" move the selection by the offset defined from the
// pointer's point in the offset dialog; Cancel moves nothing.
TEST_F(ToolsTest, ThePopupMenuMovesTheSelectionByAnAngleOrVectorOffset) {
  TTxPolygon* a = Square();
  view.Select(a, false);
  // SetJd(90) with SetPy(300) moves the corner (0, 0) to (0, 300).
  auto angle = [](TPersistent& object) {
    auto& d = dynamic_cast<TTxDefPyJdpy&>(object);
    d.SetJd(90);
    d.SetPy(300);
    return true;
  };
  // SetPy1(200) at SetJd1(0) gives (200, 0), and SetPy2(100) gives (0, 100); together they make
  // (200, 100).
  auto vector = [](TPersistent& object) {
    auto& d = dynamic_cast<TTxDefPySlpy&>(object);
    d.SetJd1(0);
    d.SetPy1(200);
    d.SetPy2(100);  // at 90 degrees
    return true;
  };
  // The cases run on one square without a reset, so each corner builds on the last: (0, 300) plus
  // (200, 100) is (200, 400). The third edit returns false and moves nothing, yet RunSelectMenu
  // still returns true.
  const struct {
    SelectMenuCommand command;
    std::function<bool(TPersistent&)> edit;
    ModelPoint corner;  // of the square afterwards
  } cases[] = {
      {SelectMenuCommand::AngleOffset, angle, {0, 300}},
      {SelectMenuCommand::VectorOffset, vector, {200, 400}},
      {SelectMenuCommand::VectorOffset, [](TPersistent&) { return false; }, {200, 400}},
  };
  for (const auto& c : cases) {
    // The Edit answer passes the dialog's object to the lambda.
    ScriptedPrompt prompt({ScriptedPrompt::Edit{c.edit}});
    PromptScope scope(prompt);
    EXPECT_TRUE(RunSelectMenu(view, c.command));
    ModelPoint corner = a->DDList().Vertex(0).Dwd().Point();
    EXPECT_NEAR(corner.x, c.corner.x, 1e-6);
    EXPECT_NEAR(corner.y, c.corner.y, 1e-6);
  }
}

}  // namespace
}  // namespace vornak
