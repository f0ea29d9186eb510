// The shapes: every class streams and snapshots back equal; the setters'
// ranges, element colours, the band's centre and the arc-centre question.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "drawing/drawing_classes.h"
#include "drawing/figures_view.h"
#include "drawing/figures/figure_classes.h"
#include "drawing/recording_canvas.h"
#include "drawing/shapes/band.h"
#include "drawing/shapes/circle.h"
#include "drawing/shapes/labels.h"
#include "drawing/shapes/mlt_rectangle.h"
#include "drawing/shapes/polygon.h"
#include "drawing/shapes/rectangle.h"
#include "drawing/shapes/text_boxes.h"
#include "drawing/shapes/shape_classes.h"
#include "drawing/shapes/tx_line.h"
#include "persist/object/class_registry.h"
#include "persist/object/scripted_prompt.h"
#include "persist/object/snapshot.h"
#include "persist/object/tx_reader.h"
#include "persist/object/tx_writer.h"

namespace vornak {
namespace {

// Registers the classes once before the suite's first test, so FindClass can create each shape by
// its streamed name.
struct ShapesTest : ::testing::Test {
  static void SetUpTestSuite() {
    RegisterDrawingClasses();
    RegisterFigureClasses();
    RegisterShapeClasses();
  }
};

// Creates the named class with no owner. If the object is not a TCustomFigure, the unique_ptr
// still owns it and deletes it, and null comes back, just as it does for an unknown name.
std::unique_ptr<TCustomFigure> Create(const char* className) {
  const ClassInfo* info = FindClass(className);
  if (!info) return nullptr;
  std::unique_ptr<TPersistent> obj = info->Create(nullptr);
  auto* figure = dynamic_cast<TCustomFigure*>(obj.get());
  if (figure) obj.release();
  return std::unique_ptr<TCustomFigure>(figure);
}

// Writes the whole object to a byte string; equal strings are the test's measure of equal state.
std::string Stream(const TPersistent& obj) {
  std::string bytes;
  TTxWriter(bytes).WriteObject(obj);
  return bytes;
}

// A figure of every class, with values away from the defaults.
void Shape(TCustomFigure& f) {
  f.PPen().SetWidth(3);
  f.PBrush().SetColor(0x123456);
  // Each branch casts to one base, so a class derived from several of them gets every matching
  // group of settings.
  if (auto* line = dynamic_cast<TCustomTxLine*>(&f)) line->SetLine({10, 20}, {300, -40});
  if (auto* arrow = dynamic_cast<TCustomArrowLine*>(&f)) arrow->SetArrowJd(30);
  if (auto* polygon = dynamic_cast<TCustomPolygon*>(&f)) {
    polygon->AddVertex({0, 0}).SetArc({50, 0}, 60, true);
    polygon->AddVertex({100, 0});
    polygon->AddVertex({100, 80});
    polygon->Changed();
  }
  if (auto* r = dynamic_cast<TCustomRectangle*>(&f)) {
    r->PlaceAt(nullptr, {5, 6});
    r->SetYWidth(250);
    r->SetXzjd(15);
  }
  if (auto* r = dynamic_cast<TCustomXRect*>(&f)) {
    r->Zd().SetXY({100, 70});
    r->SetJd(10);
  }
  if (auto* c = dynamic_cast<TCustomCircle*>(&f)) c->SetYBj(75);
  if (auto* c = dynamic_cast<TCustomCirpart*>(&f)) {
    c->DZd().SetXY({100, 0});
    c->Yx().SetXY({50, -20});
    c->SetYBj(60);
  }
  if (auto* band = dynamic_cast<TCustomRectArc*>(&f)) {
    band->Qd().SetXY({1000, 0});
    band->Zd().SetXY({0, 1000});
    band->SetLx(TBxlx::blArc);
    band->SetWidth(300);
  }
  if (auto* box = dynamic_cast<TCustomSRectangle*>(&f)) {
    box->SetPoints({PickedPoint({0, 40}), PickedPoint({250, 0})});
    box->SetFrame(fsLeft | fsTop);
    box->SetAlignment(TAlignment::taCenter);
  }
  if (auto* box = dynamic_cast<TCustomMltRectangle*>(&f)) box->SetFrameType(TRectType::rtEllips);
  if (auto* box = dynamic_cast<TCustomERectangle*>(&f)) {
    box->SetXzjd(20);
    box->SetFrame(fsBottom);
  }
  if (auto* text = dynamic_cast<BoxText*>(&f)) {
    text->SetText("梁 L1\t300");
    text->Font().SetSize(12);
    text->SetTransparent(true);
    text->SetWordWrap(true);
  }
  if (auto* edit = dynamic_cast<TCustomTxEdit*>(&f)) {
    edit->SetEditStyle(TEditStyle::ctCallList);
    edit->Items().SetLines({"HPB300", "HRB400"});
    edit->ItemValues().SetLines({"1", "3"});
  }
  if (auto* memo = dynamic_cast<TCustomTxMemo*>(&f)) memo->Strings().SetLines({"第一行", "second"});
  if (auto* group = dynamic_cast<TCustomTxGroup*>(&f)) {
    group->SetColumns(2);
    group->Items().SetLines({"左", "右"});
    group->SetTitle("方向");
  }
  if (auto* input = dynamic_cast<TCustomTxInput*>(&f)) {
    f.SetCaption("Gh");
    input->SetInputValue("右");
  }
  if (auto* group = dynamic_cast<TCustomTxCheckGroup*>(&f)) group->SetCheckItems("11");
  if (auto* label = dynamic_cast<TRepLabel*>(&f)) label->SetAlign(TAlign::alTop);
  f.NotifyChanged();
}

TEST_F(ShapesTest, EveryShapeClassStreamsAndSnapshotsBackEqual) {
  const char* classes[] = {
      "TTxLine",    "TTxArrowLine",  "TTxMirror",      "TTxOffsetor",   "TTxCrossOffsetor", "TTxCutsetor",
      "TTxPolygon", "TWdbxPolygon",  "TWrapPolygon",   "TTxFRectangle", "TWdbxRectangle",   "TWrapRectangle",
      "TTxXRect",   "TWdbxXRect",    "TWrapXRect",     "TTxCircle",     "TWdbxCircle",      "TWrapCircle",
      "TTxCirpart", "TWdbxCirpart",  "TWrapCirpart",   "TTxRectArc",    "TWdbxRectArc",     "TWrapRectArc",
      "TTxSRectangle", "TTxMLtRectangle", "TTxERectangle", "TPjERectangle", "TTxText", "TPjText",  "TTxLabel",  "TPjLabel",
      "TRepLabel",  "TTxEdit",       "TTxMemo",        "TTxRadioGroup", "TTxCheckGroup",
  };
  for (const char* name : classes) {
    SCOPED_TRACE(name);
    std::unique_ptr<TCustomFigure> shape = Create(name);
    ASSERT_NE(shape, nullptr);
    // The created object's class name must equal the requested name, and the same holds after
    // reading and cloning.
    EXPECT_EQ(shape->GetClassInfo().Name(), name);
    Shape(*shape);

    // Streaming, reading back and streaming again must give the same bytes, so each field that is
    // written must also be read.
    std::string bytes = Stream(*shape);
    std::unique_ptr<TPersistent> read = TTxReader(bytes).ReadRoot();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetClassInfo().Name(), name);
    EXPECT_EQ(Stream(*read), bytes);

    std::unique_ptr<TCustomFigure> copy = Create(name);
    // A snapshot restored into a fresh object must reproduce both the snapshot and the bounds, and
    // Clone must keep the class and the same snapshot.
    RestoreSnapshot(TakeSnapshot(*shape), *copy);
    EXPECT_EQ(TakeSnapshot(*copy), TakeSnapshot(*shape));
    EXPECT_EQ(copy->CalcBounds(), shape->CalcBounds());
    std::unique_ptr<TDocItem> clone = shape->Clone();
    EXPECT_EQ(clone->GetClassInfo().Name(), name);
    EXPECT_EQ(TakeSnapshot(*clone), TakeSnapshot(*shape));
  }
}

TEST_F(ShapesTest, VariantsPublishWhatTheirKindNeeds) {
  struct Case {
    const char* name;
    bool caption, pen;
  } cases[] = {{"TTxPolygon", false, true}, {"TWdbxPolygon", true, false}, {"TWrapPolygon", false, false}};
  // In the polygon variants, Caption and FigureUsesType are published together, PPen only on the
  // plain polygon, and DDList on all three.
  for (const Case& c : cases) {
    const ClassInfo& info = *FindClass(c.name);
    EXPECT_EQ(info.FindProperty("Caption") != nullptr, c.caption) << c.name;
    EXPECT_EQ(info.FindProperty("FigureUsesType") != nullptr, c.caption) << c.name;
    EXPECT_EQ(info.FindProperty("PPen") != nullptr, c.pen) << c.name;
    EXPECT_NE(info.FindProperty("DDList"), nullptr) << c.name;
  }
}

TEST_F(ShapesTest, ALineKeepsItsPointsWhenGivenOnePick) {
  TTxLine line;
  line.SetLine({0, 0}, {100, 0});
  // A single pick leaves both ends as they were set; two picks move the end point to the second
  // pick.
  line.SetPoints({PickedPoint({5, 5})});
  EXPECT_EQ(line.Qd().Point(), (ModelPoint{0, 0}));
  EXPECT_EQ(line.Zd().Point(), (ModelPoint{100, 0}));
  line.SetPoints({PickedPoint({5, 5}), PickedPoint({7, 9})});
  EXPECT_EQ(line.Zd().Point(), (ModelPoint{7, 9}));
}

TEST_F(ShapesTest, ALineEndDraggedNearTheOtherEndIsRefused) {
  TTxLine line;
  line.SetLine({0, 0}, {100, 0});
  // Handle 2 moves the end point Zd. Dropping it at (1,1), next to the start (0,0), is refused,
  // while (50,30) is taken.
  line.MoveHandle(2, {1, 1}, nullptr);
  EXPECT_EQ(line.Zd().Point(), (ModelPoint{100, 0}));
  line.MoveHandle(2, {50, 30}, nullptr);
  EXPECT_EQ(line.Zd().Point(), (ModelPoint{50, 30}));
}

TEST_F(ShapesTest, BandSettersKeepTheirRanges) {
  struct Case {
    const char* what;
    std::function<void(TCustomRectArc&)> set;
    Extended width, radius;
  } cases[] = {
      {"width 0", [](TCustomRectArc& b) { b.SetWidth(0); }, 400, 1000},
      {"width -5", [](TCustomRectArc& b) { b.SetWidth(-5); }, 400, 1000},
      {"width 250", [](TCustomRectArc& b) { b.SetWidth(250); }, 250, 1000},
      {"radius -1", [](TCustomRectArc& b) { b.SetYBj(-1); }, 400, 1000},
      {"radius 0", [](TCustomRectArc& b) { b.SetYBj(0); }, 400, 0},
      {"radius NaN", [](TCustomRectArc& b) { b.SetYBj(NAN); }, 400, 1000},
  };
  // The defaults are width 400 and radius 1000. A zero or negative width and a negative or NaN
  // radius are refused, while a radius of 0 is kept.
  for (const Case& c : cases) {
    TTxRectArc band;
    c.set(band);
    EXPECT_EQ(band.Width(), c.width) << c.what;
    EXPECT_EQ(band.YBj(), c.radius) << c.what;
  }
}

TEST_F(ShapesTest, ABandsFallbackCentreMatchesItsRadius) {
  TTxRectArc band;
  // Half the chord is 1500, so a radius of 100 gives no circle. The radius becomes the chord,
  // 3000, and the centre is the apex of an equilateral triangle on the chord: (1500, -sqrt(3000^2
  // - 1500^2)) = (1500, -2598.08).
  band.SetYBj(100);  // below half the chord: no circle of it passes both ends
  band.SetPoints({PickedPoint({0, 0}), PickedPoint({3000, 0})});
  EXPECT_EQ(band.YBj(), 3000);
  ModelPoint c = band.Yx().Point();
  EXPECT_NEAR(std::hypot(c.x, c.y), 3000, 1e-6);
  EXPECT_NEAR(std::hypot(c.x - 3000, c.y), 3000, 1e-6);
  EXPECT_LT(c.y, 0);  // on the right of Qd -> Zd
}

TEST_F(ShapesTest, ABandFollowsTheNearerCentreOfItsRadius) {
  TTxRectArc band;
  // With the default radius 1000, the centres lie at (500, ±866.03), since sqrt(1000^2 - 500^2) =
  // 866.03. The old centre (500, 2000) is nearer the positive one, so that one is kept.
  band.Yx().SetXY({500, 2000});
  band.SetPoints({PickedPoint({0, 0}), PickedPoint({1000, 0})});
  EXPECT_NEAR(band.Yx().X(), 500, 1e-9);
  EXPECT_NEAR(band.Yx().Y(), std::sqrt(1000.0L * 1000 - 500 * 500), 1e-9);
}

TEST_F(ShapesTest, AnArcCentreNeedsARadiusOfHalfTheChord) {
  ScriptedPrompt prompt;
  PromptScope scope(prompt);
  // 1000 is below half the chord, 1500, so no centre exists and one message is shown.
  EXPECT_FALSE(ChooseArcCentre({0, 0}, {3000, 0}, 1000));
  ASSERT_EQ(prompt.Shown().size(), 1u);
  EXPECT_EQ(prompt.Shown()[0], "边线(0.00,0.00)--(3000.00,0.00)半径不合法!");

  // Radius 2500 has two centres, (1500, ±2000), since sqrt(2500^2 - 1500^2) = 2000; the scripted
  // answer 1 picks the one with y -2000.
  prompt.AddAnswer(ScriptedPrompt::Choice{1});
  std::optional<ModelPoint> lower = ChooseArcCentre({0, 0}, {3000, 0}, 2500);
  ASSERT_TRUE(lower);
  EXPECT_NEAR(lower->y, -2000, 1e-9);
  // With an empty choice, no centre comes back.
  prompt.AddAnswer(ScriptedPrompt::Choice{});
  EXPECT_FALSE(ChooseArcCentre({0, 0}, {3000, 0}, 2500));
}

TEST_F(ShapesTest, ASlabGetsItsColoursAndShowsTheMarkerLineWithAnotherPen) {
  TTxFRectangle slab;
  // Code 1100 on an element gives a pen of 0x0000FF with width 6, and a clear brush.
  slab.SetShapeVariant(ShapeVariant::Element);
  slab.SetFigureUsesType(1100);
  EXPECT_EQ(slab.PPen().Color(), 0x0000FF);
  EXPECT_EQ(slab.PPen().Width(), 6);
  EXPECT_EQ(slab.PBrush().Style(), TBrushStyle::bsClear);
  auto lines = [&] {
    RecordingCanvas canvas;
    TTxFigureSetView view;
    slab.PaintNormal(canvas, view, {});
    int count = 0;
    for (const std::string& l : canvas.Lines()) count += l.rfind("line ", 0) == 0;
    return count;
  };
  // At the pen width the code set, 6, no line command is recorded; after the width is changed to
  // 3, one line appears.
  EXPECT_EQ(lines(), 0);
  slab.PPen().SetWidth(3);
  EXPECT_EQ(lines(), 1);

  struct Case {
    int32_t code, pen, brush;
  } cases[] = {{1060, 0xAFAFAF, 0xAFAFAF}, {1070, 0xAFAFAF, 0xAFAFAF}, {1090, 0x8F8F8F, 0x8F8F8F},
               {1120, 0xFFFF00, 0x8F8F8F}};
  // Each code sets its own pen and brush colours on a plain circle, and 1120 gives the pen a
  // different colour from the brush.
  for (const Case& c : cases) {
    TTxCircle e;
    e.SetFigureUsesType(c.code);
    EXPECT_EQ(e.PPen().Color(), c.pen) << c.code;
    EXPECT_EQ(e.PBrush().Color(), c.brush) << c.code;
  }
}

TEST_F(ShapesTest, TransformingAnOutlineWithAZeroScaleLeavesIt) {
  TTxFRectangle r;
  Box before = r.Outline().Bounds();
  // A zero x or y scale leaves the outline in place. A uniform scale of 2 about the origin then
  // doubles the default right edge from 100 to 200.
  r.TransformOutline({0, 0}, 0.5, 0, 1);
  r.TransformOutline({0, 0}, 0.5, 1, 0);
  EXPECT_EQ(r.Outline().Bounds().left, before.left);
  EXPECT_EQ(r.Outline().Bounds().top, before.top);
  r.TransformOutline({0, 0}, 0, 2, 2);
  EXPECT_EQ(r.Outline().Bounds().right, 200);
}

TEST_F(ShapesTest, APolygonExpandsOnlyWhenTheOffsetSucceeds) {
  TTxPolygon p;
  for (ModelPoint q : {ModelPoint{0, 0}, ModelPoint{100, 0}, ModelPoint{100, 100}, ModelPoint{0, 100}}) p.AddVertex(q);
  p.Changed();
  // The square 0..100 grown by 10 reaches left -10 and top 110, so top is the larger y here.
  EXPECT_TRUE(p.ExpandOutline(10));
  Box box = p.Outline().Bounds();
  EXPECT_NEAR(box.left, -10, 1e-6);
  EXPECT_NEAR(box.top, 110, 1e-6);
  std::string before = TakeSnapshot(p);
  // An offset of -1000 collapses the square and fails, and the snapshot shows the polygon was left
  // unchanged.
  EXPECT_FALSE(p.ExpandOutline(-1000));
  EXPECT_EQ(TakeSnapshot(p), before);
}

}  // namespace
}  // namespace vornak
