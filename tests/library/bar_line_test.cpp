// Bar lines: which hooks are drawn for screen and print, the hook geometry,
// hooks left out on short lines, the heads' setters and the round trips.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawing/figures_view.h"
#include "drawing/recording_canvas.h"
#include "library/figure_items/bar_line.h"
#include "library/library_state.h"
#include "persist/object/snapshot.h"
#include "persist/object/tx_reader.h"
#include "persist/object/tx_writer.h"

namespace vornak {
namespace {

struct BarLineTest : ::testing::Test {
  static void SetUpTestSuite() { RegisterLibraryClasses(); }
};

// A bar of three segments: up 100, across 1000, down 100.
void Shape(TCustomGjLine& line) {
  for (ModelPoint p : {ModelPoint{0, 100}, ModelPoint{0, 0}, ModelPoint{1000, 0}, ModelPoint{1000, 100}}) {
    line.AddVertex(p);
  }
  line.Changed();
}

struct Drawn {
  int solid = 0;   // polylines with a solid pen (the body among them)
  int dotted = 0;  // polylines with a dotted pen
};

Drawn Paint(TCustomGjLine& line, PaintPurpose purpose = PaintPurpose::Normal) {
  RecordingCanvas canvas;
  TTxFigureSetView view;
  line.PaintNormal(canvas, view, {}, purpose);
  Drawn drawn;
  bool dotted = false;
  for (const std::string& l : canvas.Lines()) {
    if (l.rfind("pen ", 0) == 0) dotted = l.find("style=psDot") != std::string::npos;
    if (l == "restore") dotted = false;
    if (l.rfind("polyline ", 0) == 0) (dotted ? drawn.dotted : drawn.solid)++;
  }
  return drawn;
}

TEST_F(BarLineTest, HooksAreDrawnByStyleGradeAndPurpose) {
  struct Case {
    TGjHeadStyle style;
    int32_t gh;
    bool print;
    int solid, dotted;  // polylines, the body counting as one solid
  } cases[] = {
      {TGjHeadStyle::gsOption, 1, true, 3, 0},   // Gh 1 prints the hooks
      {TGjHeadStyle::gsOption, 2, true, 1, 0},   // Gh 2 prints none
      {TGjHeadStyle::gsOption, 1, false, 1, 2},  // on screen both dotted
      {TGjHeadStyle::gsOption, 2, false, 1, 2},
      {TGjHeadStyle::gsHave, 2, true, 3, 0},     // always, solid
      {TGjHeadStyle::gsHave, 2, false, 3, 0},
      {TGjHeadStyle::gsNone, 1, true, 1, 0},     // never
      {TGjHeadStyle::gsNone, 1, false, 1, 0},
  };
  for (const Case& c : cases) {
    TGjLine line;
    Shape(line);
    line.HStart().SetStyle(c.style);
    line.HXLast().SetStyle(c.style);
    line.SetGh(c.gh);
    line.SetPrintFlag(c.print);
    Drawn drawn = Paint(line);
    EXPECT_EQ(drawn.solid, c.solid) << static_cast<int>(c.style) << " Gh " << c.gh << " print " << c.print;
    EXPECT_EQ(drawn.dotted, c.dotted) << static_cast<int>(c.style) << " Gh " << c.gh << " print " << c.print;
  }
}

TEST_F(BarLineTest, AHookStartsAtItsEndTurnsByFxAndStaysWithinTheBounds) {
  TGjLine line;
  line.AddVertex({0, 0});
  line.AddVertex({1000, 0});
  line.HXLast().SetBj(40);
  line.Changed();
  for (bool fx : {true, false}) {
    line.HXLast().SetFx(fx);
    std::vector<ModelPoint> hook = line.EndHookPoints();
    ASSERT_EQ(hook.size(), 20u);
    EXPECT_NEAR(hook.front().x, 1000, 1e-9);
    EXPECT_NEAR(hook.front().y, 0, 1e-9);
    // The half circle reaches Bj / 2 beyond the end, ends Bj to the side,
    // and the tail runs Bj back along the bar.
    Extended maxX = 0;
    for (ModelPoint p : hook) maxX = std::max(maxX, p.x);
    EXPECT_NEAR(maxX, 1020, 1e-6);
    EXPECT_NEAR(hook[18].y, fx ? 40 : -40, 1e-6);
    EXPECT_NEAR(hook.back().x, 960, 1e-6);
    EXPECT_NEAR(hook.back().y, fx ? 40 : -40, 1e-6);
  }
  // The start hook turns the other way round the bar: outwards is -x.
  std::vector<ModelPoint> start = line.StartHookPoints();
  ASSERT_FALSE(start.empty());
  EXPECT_NEAR(start[18].y, -10, 1e-6);
  LogicalRect bounds = line.CalcBounds();
  EXPECT_LE(bounds.left, -15);
  EXPECT_GE(bounds.right, 1060);
}

TEST_F(BarLineTest, ALineOfOnePointOrAZeroLengthEndSegmentDrawsNoHook) {
  TGjLine single;
  single.AddVertex({5, 5});
  single.Changed();
  EXPECT_TRUE(single.StartHookPoints().empty());
  EXPECT_TRUE(single.EndHookPoints().empty());
  EXPECT_EQ(Paint(single).dotted, 0);

  TGjLine zeroEnd;
  for (ModelPoint p : {ModelPoint{0, 0}, ModelPoint{1000, 0}, ModelPoint{1000, 0}}) zeroEnd.AddVertex(p);
  zeroEnd.Changed();
  EXPECT_FALSE(zeroEnd.StartHookPoints().empty());
  EXPECT_TRUE(zeroEnd.EndHookPoints().empty());
  // In print the zero-length end segment is left out of the body as well.
  zeroEnd.SetPrintFlag(true);
  RecordingCanvas canvas;
  TTxFigureSetView view;
  zeroEnd.PaintNormal(canvas, view, {});
  EXPECT_NE(canvas.Text().find("polyline (0,0) (1000,0)\n"), std::string::npos) << canvas.Text();
}

TEST_F(BarLineTest, InPrintLegsWhoseLengthIsZeroAreLeftOutWithTheirTexts) {
  // The U of Shape with the record's lengths: legs of 0 make a straight bar.
  struct Case {
    Extended left, right;
    bool print;
    std::string body;   // the body's polyline
    std::string hook;   // where the start hook begins, empty when none
    int texts;          // length texts written
  } cases[] = {
      {0, 0, true, "polyline (0,0) (1000,0)\n", "(0,0)", 1},
      {150, 0, true, "polyline (0,100) (0,0) (1000,0)\n", "(0,100)", 2},
      {0, 0, false, "polyline (0,100) (0,0) (1000,0) (1000,100)\n", "(0,100)", 3},  // on screen
  };
  for (const Case& c : cases) {
    TGjLine line;
    Shape(line);
    line.HStart().SetStyle(TGjHeadStyle::gsHave);
    line.Label(0)->SetLength(c.left);
    line.Label(1)->SetLength(3900);
    line.Label(2)->SetLength(c.right);
    for (int i = 0; i < 3; ++i) line.Label(i)->SetCaption("L" + std::to_string(i));
    line.SetPrintFlag(c.print);
    RecordingCanvas canvas;
    TTxFigureSetView view;
    line.PaintNormal(canvas, view, {});
    const std::string text = canvas.Text();
    EXPECT_NE(text.find(c.body), std::string::npos) << text;
    EXPECT_NE(text.find("polyline " + c.hook), std::string::npos) << text;
    size_t texts = 0;
    for (size_t at = text.find("text ("); at != std::string::npos; at = text.find("text (", at + 1)) ++texts;
    EXPECT_EQ(texts, static_cast<size_t>(c.texts)) << text;
  }
  // Every length 0: nothing of the bar is printed, and no hook.
  TGjLine none;
  Shape(none);
  for (int i = 0; i < 3; ++i) none.Label(i)->SetLength(0);
  none.SetPrintFlag(true);
  EXPECT_TRUE(none.StartHookPoints().empty());
  EXPECT_EQ(Paint(none).solid, 0);
}

TEST_F(BarLineTest, HeadSettersKeepTheirRanges) {
  TGjHead head;
  EXPECT_TRUE(head.Fx());
  EXPECT_EQ(head.Bj(), 10);
  EXPECT_EQ(head.Style(), TGjHeadStyle::gsOption);
  for (Extended bad : {0.0L, -5.0L, static_cast<Extended>(NAN), static_cast<Extended>(INFINITY)}) {
    head.SetBj(bad);
    EXPECT_EQ(head.Bj(), 10);
  }
  head.SetBj(25);
  EXPECT_EQ(head.Bj(), 25);
  head.SetStyle(static_cast<TGjHeadStyle>(7));
  EXPECT_EQ(head.Style(), TGjHeadStyle::gsOption);
}

TEST_F(BarLineTest, SegmentsShowTheirLengthsOrCaptions) {
  TGjLine line;
  Shape(line);
  line.Label(1)->SetCaption("L");
  RecordingCanvas canvas;
  TTxFigureSetView view;
  line.PaintNormal(canvas, view, {});
  EXPECT_NE(canvas.Text().find("text (500,0) \"L\""), std::string::npos) << canvas.Text();
  line.Label(1)->SetLength(3600);
  canvas.ClearRecord();
  line.PaintNormal(canvas, view, {});
  EXPECT_NE(canvas.Text().find("text (500,0) \"3600\""), std::string::npos);
  canvas.ClearRecord();
  line.PaintNormal(canvas, view, {}, PaintPurpose::CaptionsAsIs);
  EXPECT_NE(canvas.Text().find("text (500,0) \"L\""), std::string::npos);
  EXPECT_EQ(line.Label(1)->DisplayText(), "(0,0,L)");
  // A leg's text stands beside it, towards the bar's middle, not on the line.
  line.Label(0)->SetLength(150);
  line.Label(2)->SetLength(275);
  canvas.ClearRecord();
  line.PaintNormal(canvas, view, {});
  EXPECT_NE(canvas.Text().find("text (25,50) \"150\""), std::string::npos) << canvas.Text();
  EXPECT_NE(canvas.Text().find("text (975,50) \"275\""), std::string::npos) << canvas.Text();
}

TEST_F(BarLineTest, ABarLineStreamsAndSnapshotsBackEqual) {
  TGjLine line;
  Shape(line);
  line.Label(0)->SetCaption("H1");
  line.HStart().SetStyle(TGjHeadStyle::gsHave);
  line.HXLast().SetFx(false);
  line.HXLast().SetBj(33);
  line.SetGh(3);
  std::string bytes;
  TTxWriter(bytes).WriteObject(line);
  EXPECT_NE(bytes.find("TGjLine"), std::string::npos);
  std::unique_ptr<TPersistent> read = TTxReader(bytes).ReadRoot();
  ASSERT_NE(dynamic_cast<TGjLine*>(read.get()), nullptr);
  std::string again;
  TTxWriter(again).WriteObject(*read);
  EXPECT_EQ(again, bytes);
  auto* back = static_cast<TGjLine*>(read.get());
  EXPECT_EQ(back->Label(0)->Caption(), "H1");
  EXPECT_EQ(back->HXLast().Bj(), 33);

  TGjLine copy;
  RestoreSnapshot(TakeSnapshot(line), copy);
  EXPECT_EQ(TakeSnapshot(copy), TakeSnapshot(line));
  EXPECT_EQ(copy.Gh(), 3);
}

}  // namespace
}  // namespace vornak
