// A template's parameter boxes keep their place beside their labels and
// along the bar line through every edit that moves figures: moving,
// scaling, turning, mirroring, a group turned and dissolved, and undo.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawing/figures/model_points.h"
#include "drawing/figures_doc.h"
#include "drawing/figures_view.h"
#include "drawing/shapes/labels.h"
#include "library/figure_items/bar_line.h"
#include "library/figure_items/parameter_boxes.h"
#include "library/library_state.h"
#include "library/mb_space.h"
#include "persist/object/class_registry.h"
#include "persist/object/snapshot.h"

namespace vornak {

// A figures document whose content is a rebar figure's template.
class TBoxPlacementDoc : public TCustomFiguresDoc {
  // The document's figure set is a TGjSpace, created in the constructor so Space is usable at
  // once.
  VORNAK_CLASS(TBoxPlacementDoc)
 public:
  explicit TBoxPlacementDoc(TRvPersistent* owner = nullptr) : TCustomFiguresDoc(owner) { EnsureFigureSet(); }
  std::unique_ptr<TDocItem> CreateFigureSet() override { return std::make_unique<TGjSpace>(); }
  // The cast holds because CreateFigureSet makes only TGjSpace.
  TGjSpace& Space() const { return static_cast<TGjSpace&>(*FigureSetItem()); }
};

// The class info names the document and gives TCustomFiguresDoc as its parent; it is registered
// with the library classes before the suite runs.
const ClassInfo& TBoxPlacementDoc::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TBoxPlacementDoc, TCustomFiguresDoc>("TBoxPlacementDoc");
  return info;
}

namespace {

using PointMap = std::function<ModelPoint(ModelPoint)>;

// A view at one pixel per 0.1 mm.
class PlainView : public TTxFigureSetView {
 public:
  // 254 pixels per inch is 254 / 25.4 = 10 pixels per millimetre, one per 0.1 mm.
  PlainView() {
    SetPixelsPerInch(254, 254);
    SetClientSize(400, 300);
  }
};

// The label "L=" and its box on one row, 20 apart, above a bar line: the
// label's Yd is its top-left corner, the box's its lower-left one.
struct Template {
  TTxLabel* label = nullptr;
  TGjCsEdit* box = nullptr;
  TGjLine* bar = nullptr;
};

// Both texts are 50 high and span y 250 to 300: the label runs x 100 to 300 and the box x 320 to
// 500, so their centres are (200,275) and (410,275); the bar runs from (100,200) to (500,200),
// below them.
Template Fill(TBoxPlacementDoc& doc) {
  Template t;
  auto label = std::make_unique<TTxLabel>();
  label->SetText("L=");
  label->Yd().SetXY({100, 300});
  label->SetTXWidth(200);
  label->SetTXHeight(50);
  auto box = std::make_unique<TGjCsEdit>();
  box->SetCaption("L");
  box->SetInputValue("3600");
  box->Yd().SetXY({320, 250});
  box->SetTXWidth(180);
  box->SetTXHeight(50);
  auto bar = std::make_unique<TGjLine>();
  bar->AddVertex({100, 200});
  bar->AddVertex({500, 200});
  // Each figure is moved into the document, and the returned pointers stay valid while the
  // document lives; they are cast back to the type just added.
  t.label = static_cast<TTxLabel*>(doc.AddItem(std::move(label), LogicalPoint{}, nullptr));
  t.box = static_cast<TGjCsEdit*>(doc.AddItem(std::move(box), LogicalPoint{}, nullptr));
  t.bar = static_cast<TGjLine*>(doc.AddItem(std::move(bar), LogicalPoint{}, nullptr));
  return t;
}

// p of a figure in the coordinates of the document's template.
ModelPoint InTemplate(const TCustomFigure& figure, ModelPoint p) {
  // A figure inside a nested set, such as a group, is mapped one level up into its parent's
  // coordinates; a figure directly in the template is returned unchanged.
  if (const TCustomFigureSet* set = figure.OwnerSet(); set && set->OwnerSet()) return set->ChildToParent(p);
  return p;
}

ModelPoint Centre(const TCustomSRectangle& box) {
  Box b = box.ModelBox();
  return InTemplate(box, {(b.left + b.right) / 2, (b.bottom + b.top) / 2});
}

// Where the label, the box and the bar's ends are.
std::vector<ModelPoint> Placement(const Template& t) {
  // Four points are compared: the label's centre, the box's centre and the bar's two ends, all in
  // template coordinates.
  return {Centre(*t.label), Centre(*t.box), InTemplate(*t.bar, t.bar->DDList().Vertex(0).Dwd().Point()),
          InTemplate(*t.bar, t.bar->DDList().Vertex(1).Dwd().Point())};
}

void ForEach(const Template& t, const std::function<void(TCustomFigure&)>& edit) {
  for (TCustomFigure* f : {static_cast<TCustomFigure*>(t.label), static_cast<TCustomFigure*>(t.box),
                           static_cast<TCustomFigure*>(t.bar)}) {
    edit(*f);
  }
}

// Turning is anticlockwise about c, with kDegree converting degrees to radians. For example, the
// bar end (500,200) turned 90 about (300,250) has offset (200,-50) and lands at (350,450).
ModelPoint Turned(ModelPoint p, ModelPoint c, Extended degrees) {
  const Extended a = degrees * kDegree;
  return {c.x + (p.x - c.x) * std::cos(a) - (p.y - c.y) * std::sin(a),
          c.y + (p.x - c.x) * std::sin(a) + (p.y - c.y) * std::cos(a)};
}

struct BoxPlacement : ::testing::Test {
  static void SetUpTestSuite() {
    RegisterLibraryClasses();
    RegisterClass<TBoxPlacementDoc>();
  }
};

TEST_F(BoxPlacement, BoxesFollowTheirLabelsAndTheBar) {
  // Every scale and turn is about (300,250), so a point's expected place depends only on its
  // offset from there.
  const ModelPoint c{300, 250};
  const struct Case {
    const char* name;
    std::function<void(TBoxPlacementDoc&, PlainView&, const Template&)> edit;
    PointMap expected;
  } cases[] = {
      {"move", [](auto&, auto&, const Template& t) { ForEach(t, [](TCustomFigure& f) { f.Translate({250, -40}); }); },
       [](ModelPoint p) { return ModelPoint{p.x + 250, p.y - 40}; }},
      {"scale 2",
       [&](auto&, auto&, const Template& t) { ForEach(t, [&](TCustomFigure& f) { f.Transform(c, nullptr, 0, 2, 2); }); },
       [&](ModelPoint p) { return ModelPoint{c.x + 2 * (p.x - c.x), c.y + 2 * (p.y - c.y)}; }},
      {"scale 1.5 x 0.5",
       [&](auto&, auto&, const Template& t) {
         // Here the label centre (200,275) should go to (300 + 1.5 × -100, 250 + 0.5 × 25) =
         // (150,262.5).
         ForEach(t, [&](TCustomFigure& f) { f.Transform(c, nullptr, 0, 1.5L, 0.5L); });
       },
       [&](ModelPoint p) { return ModelPoint{c.x + 1.5L * (p.x - c.x), c.y + 0.5L * (p.y - c.y)}; }},
      {"turn 90",
       [&](auto&, auto&, const Template& t) {
         ForEach(t, [&](TCustomFigure& f) { f.Transform(c, nullptr, 90 * kDegree, 1, 1); });
       },
       [&](ModelPoint p) { return Turned(p, c, 90); }},
      {"turn 180",
       [&](auto&, auto&, const Template& t) {
         ForEach(t, [&](TCustomFigure& f) { f.Transform(c, nullptr, 180 * kDegree, 1, 1); });
       },
       [&](ModelPoint p) { return Turned(p, c, 180); }},
      {"mirror about x = 600",
       [](auto&, auto&, const Template& t) {
         // Mirroring in the vertical line x = 600 sends x to 1200 - x, so the bar end (500,200)
         // goes to (700,200).
         ForEach(t, [](TCustomFigure& f) { f.Mirror({600, 0}, {600, 1000}, nullptr); });
       },
       [](ModelPoint p) { return ModelPoint{1200 - p.x, p.y}; }},
      {"mirror about y = x",
       [](auto&, auto&, const Template& t) {
         // Mirroring in the line through (0,0) and (1000,1000) swaps x and y.
         ForEach(t, [](TCustomFigure& f) { f.Mirror({0, 0}, {1000, 1000}, nullptr); });
       },
       [](ModelPoint p) { return ModelPoint{p.y, p.x}; }},
      {"group, turn the group 90, ungroup",
       [&](TBoxPlacementDoc&, PlainView& view, const Template& t) {
         // The three figures are grouped into one selected figure and turned through the view;
         // once ungrouped, each must stand where the direct 90-degree turn would put it.
         ForEach(t, [&](TCustomFigure& f) { view.Select(&f, true); });
         view.Group();
         ASSERT_EQ(view.Selection().size(), 1u);
         auto& group = dynamic_cast<TCustomFigure&>(*view.Selection().front());
         group.Transform(c, &view, 90 * kDegree, 1, 1);
         view.Ungroup();
       },
       [&](ModelPoint p) { return Turned(p, c, 90); }},
      {"group and ungroup",
       [&](TBoxPlacementDoc&, PlainView& view, const Template& t) {
         ForEach(t, [&](TCustomFigure& f) { view.Select(&f, true); });
         view.Group();
         view.Ungroup();
       },
       [](ModelPoint p) { return p; }},
      {"turn 90, then back to the snapshot",
       [&](TBoxPlacementDoc& doc, auto&, const Template& t) {
         // The snapshot is restored over the turned space, so every point must come back where it
         // started.
         const std::string before = TakeSnapshot(doc.Space());
         ForEach(t, [&](TCustomFigure& f) { f.Transform(c, nullptr, 90 * kDegree, 1, 1); });
         RestoreSnapshot(before, doc.Space());
       },
       [](ModelPoint p) { return p; }},
  };
  // Each case gets a fresh document and view, so no edit carries into the next case.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TBoxPlacementDoc doc;
    PlainView view;
    view.SetDocument(&doc);
    const Template t = Fill(doc);
    const std::vector<ModelPoint> before = Placement(t);
    k.edit(doc, view, t);
    // After a group is dissolved or a snapshot restored, the figures are
    // found again by class.
    Template now;
    // Grouping, ungrouping and restoring can replace the figure objects, so the earlier pointers
    // are not reused.
    for (int i = 0; i < doc.Space().FigureCount(); ++i) {
      TDocItem* item = doc.Space().Figure(i);
      if (auto* box = dynamic_cast<TGjCsEdit*>(item)) now.box = box;
      else if (auto* label = dynamic_cast<TTxLabel*>(item)) now.label = label;
      else if (auto* bar = dynamic_cast<TGjLine*>(item)) now.bar = bar;
    }
    ASSERT_TRUE(now.box && now.label && now.bar);
    const std::vector<ModelPoint> after = Placement(now);
    // Each coordinate must match within 1e-6.
    for (size_t i = 0; i < before.size(); ++i) {
      const ModelPoint want = k.expected(before[i]);
      EXPECT_NEAR(static_cast<double>(after[i].x), static_cast<double>(want.x), 1e-6) << "point " << i;
      EXPECT_NEAR(static_cast<double>(after[i].y), static_cast<double>(want.y), 1e-6) << "point " << i;
    }
  }
}

// A box's handles are those of every shape: dragging the top-right corner
// resizes it and keeps its lower-left corner (Yd) where it was.
TEST_F(BoxPlacement, ABoxIsResizedByItsHandles) {
  TGjCsEdit box;
  box.Yd().SetXY({320, 250});
  box.SetTXWidth(180);
  box.SetTXHeight(50);
  const LogicalRect before = box.CalcBounds();
  EXPECT_EQ(box.GetHandleCount(), 8);
  // Dragging handle 3 to (600,400) gives width 600 - 320 = 280 and height 400 - 250 = 150, with
  // the lower-left corner held at (320,250).
  box.MoveHandle(3, box.ToLogical({600, 400}), nullptr);
  EXPECT_EQ(box.Yd().Point(), (ModelPoint{320, 250}));
  EXPECT_EQ(box.TXWidth(), 280);
  EXPECT_EQ(box.TXHeight(), 150);
  EXPECT_NE(box.CalcBounds(), before);
}

}  // namespace
}  // namespace vornak
