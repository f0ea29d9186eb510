// Painting figures through the recording canvas: multi-line arcs in their
// own direction, label lines, axis bubbles, the sheet's order of painting,
// its grid and ruler.
#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/figures/found_space.h"
#include "drawing/figures/label_line.h"
#include "drawing/figures/mlt_line.h"
#include "drawing/recording_canvas.h"
#include "figure_test_support.h"

namespace vornak {
namespace {

// Unlike the sheet tests, this fixture paints into a plain figure-set document.
struct PaintFixture : ::testing::Test {
  void SetUp() override {
    testing::RegisterFigureTestClasses();
    view.SetDocument(&doc);
  }
  // The recorded lines that start with `kind`.
  static std::vector<std::string> Only(const RecordingCanvas& canvas, const std::string& kind) {
    std::vector<std::string> lines;
    for (const std::string& line : canvas.Lines()) {
      if (line.rfind(kind, 0) == 0) lines.push_back(line);
    }
    return lines;
  }
  testing::TSetDoc doc;
  testing::TPlainView view;
};

// The first vertex carries the arc to the second vertex, so each line has a single edge from (0,
// 0) to (100, 0) whose centre is chosen from the held point.
TTxMltLine& ArcLine(testing::TSetDoc& doc, ModelPoint heldCentre, Extended radius, bool clockwise) {
  auto line = std::make_unique<TTxMltLine>();
  line->AddVertex({0, 0}).SetArc(heldCentre, radius, clockwise);
  line->AddVertex({100, 0});
  return *testing::AddTo(doc, std::move(line));
}

TEST_F(PaintFixture, MultiLineArcsRunTheirOwnWay) {
  const struct {
    const char* name;
    ModelPoint held;
    Extended radius;
    bool clockwise;
    std::string expected;
  } cases[] = {
      {"counter-clockwise below", {50, 0}, 50, false, "arc (0,-50,100,50) (0,0) (100,0)"},
      {"clockwise over the top", {50, 0}, 50, true, "arc (0,-50,100,50) (100,0) (0,0)"},
      {"the centre nearer the one held", {50, -10}, 60, false, "arc (-10,-93,110,27) (0,0) (100,0)"},
      {"a radius too small is a straight edge", {50, 0}, 40, false, "line (0,0)-(100,0)"},
  };
  for (const auto& c : cases) {
    TTxMltLine& line = ArcLine(doc, c.held, c.radius, c.clockwise);
    RecordingCanvas canvas;
    line.PaintNormal(canvas, view, {});
    // Only the kind before the first space is used to filter, so a case that expects a line is
    // checked against lines only.
    std::vector<std::string> drawn = Only(canvas, c.expected.substr(0, c.expected.find(' ')));
    ASSERT_EQ(drawn.size(), 1u) << c.name;
    EXPECT_EQ(drawn[0], c.expected) << c.name;
  }
  // The chosen centre is kept by the vertex.
  TTxMltLine& kept = ArcLine(doc, {50, -10}, 60, false);
  // -33.166247903554 is -sqrt(1100), the centre chosen in the third case.
  EXPECT_NEAR(static_cast<double>(kept.DDList().Vertex(0).Yxy()), -33.166247903554, 1e-9);
}

TEST_F(PaintFixture, AnArcKeepsItsDirectionThroughTheSnapshotAndAMirror) {
  TTxMltLine& line = ArcLine(doc, {50, 0}, 50, true);
  TTxMltLine copy;
  // Assign keeps the edge's clockwise flag.
  copy.Assign(line);
  ASSERT_EQ(copy.Edges().size(), 1u);
  EXPECT_FALSE(copy.Edges()[0].CounterClockwise);
  // Mirroring across the line through the chord's own end points reverses the arc's direction.
  line.Mirror({0, 0}, {100, 0}, &view);
  EXPECT_TRUE(line.Edges()[0].CounterClockwise);
}

TEST_F(PaintFixture, ALabelLineDrawsItsHeadsAndItsText) {
  auto line = std::make_unique<TTxLabelLine>();
  line->AddVertex({0, 0});
  line->AddVertex({0, 1000});
  line->SetText("6000");
  line->SetArrowStyle(TArrowStyle::asTick);
  line->SetArrowLength(20);
  TTxLabelLine& label = *testing::AddTo(doc, std::move(line));
  RecordingCanvas canvas;
  label.PaintNormal(canvas, view, {});
  // A tick head is a 45 degree slash of total length 20 centred on the end point: 10 / sqrt(2) is
  // about 7 in each axis, so (-7,7)-(7,-7) at (0, 0) and (7,993)-(-7,1007) at (0, 1000).
  EXPECT_EQ(Only(canvas, "line"), (std::vector<std::string>{"line (0,0)-(0,1000)", "line (-7,7)-(7,-7)",
                                                             "line (7,993)-(-7,1007)"}));
  // The text is centred at the middle of the line, (0, 500).
  EXPECT_EQ(Only(canvas, "text"), (std::vector<std::string>{"text (0,500) \"6000\""}));
  std::vector<std::string> fonts = Only(canvas, "font");
  ASSERT_EQ(fonts.size(), 1u);
  // Escapement is in tenths of a degree, so 900 turns the text 90 degrees to run along the
  // vertical line.
  EXPECT_NE(fonts[0].find("escapement=900"), std::string::npos);  // along the line, readable
  label.SetArrowStyle(TArrowStyle::asAngle);
  RecordingCanvas angled;
  label.PaintNormal(angled, view, {});
  // 7 = one line + 2 heads x 3 sides.
  EXPECT_EQ(Only(angled, "line").size(), 7u);  // the line and two closed heads of three
}

TEST_F(PaintFixture, AxesShowTheirNamesInBubblesAtTheChosenEnds) {
  testing::TSheetDoc sheetDoc;
  TTxFoundZbx* system = testing::AddTo(sheetDoc, testing::FixtureSystem());
  const struct {
    int32_t place;
    size_t bubbles;
  } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}};
  for (const auto& c : cases) {
    TTxFoundZx& axis = system->SecondAxes().Axis(1);
    axis.SetMcWz(c.place);
    RecordingCanvas canvas;
    axis.PaintNormal(canvas, view, {});
    EXPECT_EQ(Only(canvas, "ellipse").size(), c.bubbles) << c.place;
    EXPECT_EQ(Only(canvas, "text").size(), c.bubbles) << c.place;
  }
  // The bounds leave room for the bubbles: 500 model units and 91 logical.
  LogicalRect carrier = system->SecondAxes().Axis(1).Bounds();
  // Unit kind 1 at scale 0.005 makes 20 model units one logical unit. The axis span of 7500 gives
  // 375, and each end adds 25 + 91, which is 607 in total.
  EXPECT_EQ(carrier.bottom - carrier.top, (5500 + 2000) / 20 + 2 * (25 + 91));
}

TEST_F(PaintFixture, TheSheetPaintsItsFiguresThenSystemsAxesAndPoints) {
  testing::TSheetDoc sheetDoc;
  testing::TPlainView sheetView;
  sheetView.SetDocument(&sheetDoc);
  testing::AddTo(sheetDoc, testing::FixtureSystem());
  auto point = std::make_unique<TTxDefineDwd>();
  // The point gives the one ellipse that must come after the axes' lines.
  testing::AddTo(sheetDoc, std::move(point))->PlaceAt(&sheetView, {3000, 3000});
  RecordingCanvas canvas;
  sheetDoc.Paint(canvas, sheetView, {});
  const std::vector<std::string>& lines = canvas.Lines();
  auto first = [&](const std::string& start) {
    return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; }) -
           lines.begin();
  };
  // Background, the opaque sheet, its frame, then the axes, then the point.
  EXPECT_LT(first("fill"), first("rectangle"));
  EXPECT_LT(first("rectangle"), first("line"));
  EXPECT_LT(first("line"), first("ellipse"));
  size_t withPoint = Only(canvas, "ellipse").size();
  sheetDoc.Sheet().SetSpaceOptions(0);
  RecordingCanvas without;
  sheetDoc.Paint(without, sheetView, {});
  // With option 0 the locating point is not painted, which removes exactly its ellipse.
  EXPECT_EQ(Only(without, "ellipse").size(), withPoint - 1);
}

TEST_F(PaintFixture, GridAndRulerAreDrawnWhereAsked) {
  TTxFigureSet& set = doc.Set();
  set.SetTXWidth(300);
  set.SetTXHeight(200);
  // AbsShow draws the ruler and GradsShow the grid; the test calls UpdateSet before painting.
  set.SetGradsShow(true);
  set.SetAbsShow(true);
  set.UpdateSet();
  RecordingCanvas canvas;
  set.PaintNormal(canvas, view, {});
  // Dots at x 0..300 and y 0..200 every 100; ruler numbers along two edges.
  EXPECT_EQ(Only(canvas, "fill").size(), 12u);
  std::vector<std::string> texts = Only(canvas, "text");
  // 7 numbers: four along x and three along y; index 3 is the last x number, 300.
  EXPECT_EQ(texts.size(), 7u);
  EXPECT_EQ(texts[3], "text (300,0) \"300\"");
  view.SetShowSelection(false);  // a view without its selection shows no grid
  RecordingCanvas plain;
  set.PaintNormal(plain, view, {});
  EXPECT_EQ(Only(plain, "fill").size(), 0u);
  EXPECT_EQ(Only(plain, "text").size(), 7u);
}

TEST_F(PaintFixture, AChildThatFailsToPaintLeavesTheOthersPainted) {
  // This polyline has one vertex, so it draws nothing.
  testing::AddTo(doc, std::make_unique<TTxMltLine>())->AddVertex({0, 0});
  auto line = std::make_unique<TTxMltLine>();
  line->AddVertex({0, 0});
  line->AddVertex({50, 50});
  testing::AddTo(doc, std::move(line));
  // Broken figures are added at the top level and inside a group, so both levels of painting must
  // recover.
  testing::AddTo(doc, std::make_unique<testing::TBrokenFigure>());  // on top
  auto group = std::make_unique<TTxFigureSet>();
  group->AddFigure(std::make_unique<testing::TBrokenFigure>());
  testing::AddTo(doc, std::move(group));
  RecordingCanvas canvas;
  doc.Paint(canvas, view, {});
  // Only the two-vertex line reaches the canvas; both broken figures are counted, and every canvas
  // save is restored.
  EXPECT_EQ(Only(canvas, "line"), (std::vector<std::string>{"line (0,0)-(50,50)"}));
  EXPECT_EQ(doc.BrokenFigureCount(), 2u);
  EXPECT_EQ(canvas.SavedDepth(), 0u);
}

}  // namespace
}  // namespace vornak
