// The views of templates: the purpose each paints with, and a bar figure
// painted through them -- opaque and framed in the show view, transparent
// and frameless in print with its bar lines' print flag honoured (Gh 1
// prints the optional hooks, Gh 2 none), everything as it was afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "drawing/recording_canvas.h"
#include "library/figure_items/bar_line.h"
#include "library/figure_items/parameter_boxes.h"
#include "library/figure_items/template_views.h"
#include "library/library_state.h"
#include "library/mb_space.h"

namespace vornak {
namespace {

struct TemplateViewsTest : ::testing::Test {
  static void SetUpTestSuite() { RegisterLibraryClasses(); }
};

TEST_F(TemplateViewsTest, EachViewPaintsForItsPurpose) {
  TGjInputView input;
  TGjShowView show;
  TTxFigureSetView plain;
  EXPECT_EQ(input.Purpose(), PaintPurpose::Normal);
  EXPECT_EQ(show.Purpose(), PaintPurpose::CaptionsAsIs);
  EXPECT_EQ(plain.Purpose(), PaintPurpose::Normal);
  for (TDocView* view : std::initializer_list<TDocView*>{&input, &show, &plain}) {
    view->SetPrinting(true);
    EXPECT_EQ(view->Purpose(), PaintPurpose::Printing);
  }
}

// A rebar figure with a bar line of optional hooks and a box for Ln, set
// transparent and frameless so that the show view's look can be seen.
struct BarFigure {
  TGjSpace space;
  TGjLine* line = nullptr;
  BarFigure() {
    auto bar = std::make_unique<TGjLine>();
    for (ModelPoint p : {ModelPoint{10, 100}, ModelPoint{10, 20}, ModelPoint{400, 20}, ModelPoint{400, 100}}) {
      bar->AddVertex(p);
    }
    line = bar.get();
    space.AddFigure(std::move(bar));
    auto box = std::make_unique<TGjCsEdit>();
    box->SetCaption("Ln");
    box->SetText("Ln");
    space.AddFigure(std::move(box));
    space.SetText({"构件参数", "Ln=0;", "Gh=1;", "钢筋计算", "结束;"});
    space.SetTransparent(true);
    space.SetShowFrame(false);
    space.NotifyChanged();
  }
};

struct Painting {
  std::string text;
  int solidPolylines = 0, dottedPolylines = 0;
  bool sheetFilled = false, sheetFramed = false;
};

Painting Paint(TGjSpace& space, TDocView& view) {
  RecordingCanvas canvas;
  space.Paint(canvas, view, {});
  Painting p;
  p.text = canvas.Text();
  const LogicalRect b = space.Bounds().Normalized();
  const std::string rect =
      "(" + std::to_string(b.left) + "," + std::to_string(b.top) + "," + std::to_string(b.right) + "," +
      std::to_string(b.bottom) + ")";
  bool dotted = false;
  for (const std::string& l : canvas.Lines()) {
    if (l.rfind("pen ", 0) == 0) dotted = l.find("style=psDot") != std::string::npos;
    if (l == "restore") dotted = false;
    if (l.rfind("polyline ", 0) == 0) (dotted ? p.dottedPolylines : p.solidPolylines)++;
    if (l == "fill " + rect) p.sheetFilled = true;
    if (l == "rectangle " + rect) p.sheetFramed = true;
  }
  return p;
}

TEST_F(TemplateViewsTest, ABarFigureIsPaintedForTheViewsPurpose) {
  struct Case {
    const char* view;
    bool printing;
    const char* gh;
    int solid, dotted;  // polylines: the body and the hooks
    bool filled, framed;
    const char* box;  // what the Ln box shows; null: not drawn
  } cases[] = {
      {"input", false, "1", 1, 2, false, false, "7200"},  // on screen the optional hooks dotted
      {"input", false, "2", 1, 2, false, false, "7200"},
      {"show", false, "2", 1, 2, true, true, "Ln"},       // opaque and framed, captions
      {"input", true, "1", 3, 0, false, false, "7200"},   // Gh 1 prints the hooks
      {"show", true, "2", 1, 0, false, false, "7200"},    // Gh 2 prints none
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.view) + (c.printing ? " printing Gh " : " Gh ") + c.gh);
    BarFigure figure;
    figure.space.ApplyValues({std::string("Gh=") + c.gh, "Ln=7200"});
    std::unique_ptr<TDocView> view;
    if (std::string(c.view) == "show") view = std::make_unique<TGjShowView>();
    else view = std::make_unique<TGjInputView>();
    view->SetPrinting(c.printing);
    Painting p = Paint(figure.space, *view);
    EXPECT_EQ(p.solidPolylines, c.solid) << p.text;
    EXPECT_EQ(p.dottedPolylines, c.dotted);
    EXPECT_EQ(p.sheetFilled, c.filled);
    EXPECT_EQ(p.sheetFramed, c.framed);
    EXPECT_NE(p.text.find(std::string("\"") + c.box + "\""), std::string::npos);
    // The space and its line are as they were.
    EXPECT_TRUE(figure.space.Transparent());
    EXPECT_FALSE(figure.space.ShowFrame());
    EXPECT_FALSE(figure.line->PrintFlag());
  }
}

TEST_F(TemplateViewsTest, APrintedBarFigureLeavesOutABoxShowingZero) {
  BarFigure figure;
  figure.space.ApplyValues({"Ln=0"});
  TGjInputView view;
  EXPECT_NE(Paint(figure.space, view).text.find("\"0\""), std::string::npos);
  view.SetPrinting(true);
  EXPECT_EQ(Paint(figure.space, view).text.find("\"0\""), std::string::npos);
}

}  // namespace
}  // namespace vornak
