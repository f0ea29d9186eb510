// Drawing sheets in a figures document: axis-relative status text, snap
// targets that follow every change, hit testing with class filters and
// options, auxiliary axes of each kind, offset input and undo.
#include "drawing/figures/found_space.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing/figures/aux_axis_definitions.h"
#include "drawing/figures/offset_definitions.h"
#include "figure_test_support.h"
#include "persist/object/scripted_prompt.h"
#include "persist/object/snapshot.h"

namespace vornak {
namespace {

// Each test starts with a fresh sheet document, a view attached to it and one fixture system named
// "Z1"; the document owns the system and `system` only points at it.
struct SheetFixture : ::testing::Test {
  void SetUp() override {
    testing::RegisterFigureTestClasses();
    view.SetDocument(&doc);
    system = testing::AddTo(doc, testing::FixtureSystem("Z1"));
  }
  TTxFoundSpace& Sheet() { return doc.Sheet(); }
  void PointerAt(ModelPoint p) { doc.SetMousePos(doc.ModelToLogical(p)); }
  // The kind is set before `define` runs because the callers' lambdas `static_cast` the definition
  // to the type that matches that kind. Once the axis is moved into the document, the returned
  // reference points at the item the document owns.
  TTxFoundFz& AddAux(AuxAxisKind kind, const std::function<void(TCustomDefFz&)>& define) {
    auto axis = std::make_unique<TTxFoundFz>();
    axis->SetCFzLx(static_cast<int32_t>(kind));
    define(axis->DefFz());
    return *testing::AddTo(doc, std::move(axis));
  }
  // Edits made through this rectangular definition move the system's axes; later tests read the
  // effects from the snap cache, the carriers and the selection.
  TTxDefZjZbx& Grid() { return *system->Rectangular(); }

  testing::TSheetDoc doc;
  testing::TPlainView view;
  TTxFoundZbx* system = nullptr;
};

// The text gives each nearest axis with the pointer's offset from it. At (6100, 4400), vertical
// axis "2" lies at x 6000, which gives 6100 - 6000 = 100, and horizontal axis "B" lies at y 4500,
// which gives 4400 - 4500 = -100.
TEST_F(SheetFixture, TheStatusTextNamesTheNearestAxes) {
  PointerAt({6100, 4400});
  EXPECT_EQ(doc.GetStatusText(), "(2/100,B/-100)");
  // A second system far away: the nearest crossing picks the system.
  TTxFoundZbx* far = testing::AddTo(doc, testing::FixtureSystem("Z2"));
  // The second system is shifted 100000 along x, so the pointer at 106100 has the same offsets
  // from Z2's axes as 6100 had from Z1's, and the text is unchanged.
  far->Yd().SetXY({100000, 0});
  PointerAt({106100, 4400});
  EXPECT_EQ(doc.GetStatusText(), "(2/100,B/-100)");
  EXPECT_EQ(Sheet().FindCoordSystemAt({106000, 0}), far);
  EXPECT_EQ(Sheet().FindCoordSystemAt({7000, 0}), system);
}

TEST_F(SheetFixture, SnapTargetsAreCrossingsAndFollowEveryChange) {
  // Mode 2 snaps to grid crossings only: three vertical axes times two horizontal axes give 6
  // targets.
  doc.SetSnapMode(2);
  EXPECT_EQ(doc.CachedLocatingPoints().size(), 6u);
  // The nearest crossing to (6200, 4100) is axis "2" at x 6000 with axis "B" at y 4500, so the
  // pick lands on (6000, 4500) and its definition names "2".
  PointerAt({6200, 4100});
  PickedPoint pick = doc.GetSnappedPick();
  EXPECT_EQ(pick.point, (ModelPoint{6000, 4500}));
  auto* py = dynamic_cast<const TTxFoundPy*>(pick.Definition());
  ASSERT_NE(py, nullptr);
  EXPECT_EQ(dynamic_cast<const TTxDefPyzxpy&>(py->Definition()).Vz(), "2");
  // Moving an axis moves the targets.
  Grid().ZVZ().Item(2).SetGap(7000);
  ASSERT_EQ(doc.CachedLocatingPoints().size(), 6u);
  EXPECT_EQ(doc.CachedLocatingPoints()[5], doc.ModelToLogical({13000, 4500}));
  // So does adding an axis, a locating point, or a second system.
  Grid().SHZ().Append("C", 3000);
  Grid().SHZ().Changed();
  EXPECT_EQ(doc.CachedLocatingPoints().size(), 9u);
  auto point = std::make_unique<TTxDefineDwd>();
  TTxDefineDwd* located = testing::AddTo(doc, std::move(point));
  // A placed locating point adds one target, for 10 in all.
  located->PlaceAt(&view, {500, 500});
  EXPECT_EQ(doc.CachedLocatingPoints().size(), 10u);
  // Across these tests the options behave as follows: 3 is the default, 1 drops locating points, 2
  // drops auxiliary axes, and 0 also leaves the point unpainted. This test reads the cache after
  // UpdateSet.
  Sheet().SetSpaceOptions(1);  // locating points off
  Sheet().UpdateSet();
  EXPECT_EQ(doc.CachedLocatingPoints().size(), 9u);
}

TEST_F(SheetFixture, ModeThreeAddsTheCrossingsOfAuxiliaryAxes) {
  // Axis "A" lies at y 0, so an offset of 1000 from it gives the line y = 1000.
  AddAux(AuxAxisKind::Offset, [](TCustomDefFz& d) {
    auto& offset = static_cast<TTxDefFzPyZz&>(d);
    offset.SetZbx("Z1");
    offset.SetZxbh("A");
    offset.SetPy(1000);
  });
  doc.SetSnapMode(2);
  EXPECT_EQ(doc.CachedLocatingPoints().size(), 6u);
  // Only mode 3 adds auxiliary crossings; mode 2 still counts the 6 grid crossings with the offset
  // axis present.
  doc.SetSnapMode(3);
  // The offset axis y = 1000 crosses the three vertical axes.
  ASSERT_EQ(doc.CachedLocatingPoints().size(), 9u);
  // The first added target, index 6, is at (0, 1000), where the offset line meets the leftmost
  // vertical axis at x 0.
  EXPECT_EQ(doc.CachedLocatingPoints()[6], doc.ModelToLogical({0, 1000}));
  // Deleting the only auxiliary axis takes its three crossings out of the cache at once.
  doc.DeleteItem(&Sheet().FuZx().Axis(0), &view);
  EXPECT_EQ(doc.CachedLocatingPoints().size(), 6u);
  // A two-point axis along y = 2000 from x -1000 to 20000 spans all three vertical axes, which
  // again gives 6 + 3 targets.
  TTxFoundFz& again = AddAux(AuxAxisKind::TwoPoints, [](TCustomDefFz& d) {
    auto& t = static_cast<TTxDefFzLdxz&>(d);
    t.Qd().SetXY({-1000, 2000});
    t.Zd().SetXY({20000, 2000});
  });
  EXPECT_EQ(doc.CachedLocatingPoints().size(), 9u);
  Sheet().SetSpaceOptions(2);  // auxiliary axes off
  Sheet().UpdateSet();
  EXPECT_EQ(doc.CachedLocatingPoints().size(), 6u);
  // Switching auxiliary axes off removes their snap targets but leaves the axis with its carrier.
  EXPECT_NE(again.Carrier(), nullptr);
}

// Each case builds one auxiliary axis and checks the carrier type and its end points within 1e-3.
TEST_F(SheetFixture, AuxiliaryAxesOfEveryKind) {
  const struct {
    const char* name;
    AuxAxisKind kind;
    std::function<void(TCustomDefFz&)> define;
    CarrierKind carrier;
    ModelPoint start, end;
  } cases[] = {
      {"offset from B", AuxAxisKind::Offset,
       [](TCustomDefFz& d) {
         auto& o = static_cast<TTxDefFzPyZz&>(d);
         o.SetZbx("Z1");
         o.SetZxbh("B");
         // Axis "B" lies at y 4500, so an offset of -500 gives a segment at y 4000.
         o.SetPy(-500);
       },
       CarrierKind::Segment, {-2000, 4000}, {13000, 4000}},
      {"point and angle, cut to the sheet", AuxAxisKind::PointAngle,
       [](TCustomDefFz& d) {
         auto& a = static_cast<TTxDefFzDjxz&>(d);
         a.RefPoint().SetXY({1000, 2000});
         // A 90 degree line through (1000, 2000) is cut to the sheet: from y 0 to the sheet height
         // of 38600.
         a.SetJd(90);
       },
       CarrierKind::Segment, {1000, 0}, {1000, 38600}},
      {"two points", AuxAxisKind::TwoPoints,
       [](TCustomDefFz& d) {
         auto& t = static_cast<TTxDefFzLdxz&>(d);
         t.Qd().SetXY({0, 0});
         t.Zd().SetXY({6000, 4500});
       },
       CarrierKind::Segment, {0, 0}, {6000, 4500}},
      {"arc", AuxAxisKind::Arc,
       [](TCustomDefFz& d) {
         auto& a = static_cast<TTxDefFzHFz&>(d);
         a.Yx().SetXY({6000, 0});
         a.Qd().SetXY({9000, 0});
         a.Zd().SetXY({6000, 3000});
         // The centre is (6000, 0) and the radius 3000, so the arc runs from (9000, 0) a quarter
         // turn to (6000, 3000).
         a.SetBj(3000);
       },
       CarrierKind::Arc, {9000, 0}, {6000, 3000}},
      {"circle", AuxAxisKind::Circle,
       [](TCustomDefFz& d) {
         auto& c = static_cast<TTxDefFzYFz&>(d);
         c.Yx().SetXY({6000, 4500});
         // A circle starts and ends at the same point, one radius along +x from the centre: 6000 +
         // 1000 = 7000.
         c.SetBj(1000);
       },
       CarrierKind::Circle, {7000, 4500}, {7000, 4500}},
  };
  for (const auto& c : cases) {
    TTxFoundFz& axis = AddAux(c.kind, c.define);
    ASSERT_NE(axis.Carrier(), nullptr) << c.name;
    EXPECT_EQ(axis.CarrierType(), c.carrier) << c.name;
    ModelPoint a = axis.Carrier()->StartPoint(), b = axis.Carrier()->EndPoint();
    EXPECT_NEAR(static_cast<double>(a.x), static_cast<double>(c.start.x), 1e-3) << c.name;
    EXPECT_NEAR(static_cast<double>(a.y), static_cast<double>(c.start.y), 1e-3) << c.name;
    EXPECT_NEAR(static_cast<double>(b.x), static_cast<double>(c.end.x), 1e-3) << c.name;
    EXPECT_NEAR(static_cast<double>(b.y), static_cast<double>(c.end.y), 1e-3) << c.name;
  }
}

TEST_F(SheetFixture, AnOffsetAxisFollowsItsMainAxisAndItsCopiesAndDrags) {
  TTxFoundFz& axis = AddAux(AuxAxisKind::Offset, [](TCustomDefFz& d) {
    auto& o = static_cast<TTxDefFzPyZz&>(d);
    o.SetZbx("Z1");
    o.SetZxbh("2");
    o.SetPy(300);  // left of a downward axis: +x
  });
  // Axis "2" lies at x 6000, and an offset of 300 gives 6300.
  EXPECT_NEAR(static_cast<double>(axis.Carrier()->StartPoint().x), 6300, 1e-3);
  // Item(1)'s gap sets axis "2" to x 5000; the offset axis follows it to 5300 without being
  // touched.
  Grid().ZVZ().Item(1).SetGap(5000);
  EXPECT_NEAR(static_cast<double>(axis.Carrier()->StartPoint().x), 5300, 1e-3);
  // The copy's offset is 300 + 200 from axis "2" at 5000, which gives x 5500.
  std::unique_ptr<TTxFoundFz> copy = axis.OffsetCopy(200);
  EXPECT_NEAR(static_cast<double>(copy->Carrier()->StartPoint().x), 5500, 1e-3);
  // A drag of 150 to the left (towards -x) takes 150 off Py.
  TTxFoundXd dragged(ModelPoint{5150, 5500}, ModelPoint{5150, -2000});
  // Syncing from the dragged segment at x 5150 makes Py equal the segment's distance from axis
  // "2": 5150 - 5000 = 150.
  axis.SyncDefinition(dragged);
  EXPECT_NEAR(static_cast<double>(static_cast<TTxDefFzPyZz&>(axis.DefFz()).Py()), 150, 1e-6);
  axis.Translate({100, 999});  // only the part across the axis counts
  EXPECT_NEAR(static_cast<double>(static_cast<TTxDefFzPyZz&>(axis.DefFz()).Py()), 250, 1e-6);
  // When the named axis does not exist, the axis has no carrier.
  static_cast<TTxDefFzPyZz&>(axis.DefFz()).SetZxbh("9");  // a missing axis
  EXPECT_EQ(axis.Carrier(), nullptr);
}

TEST_F(SheetFixture, HitTestingOrderClassFiltersAndOptions) {
  auto point = std::make_unique<TTxDefineDwd>();
  TTxDefineDwd* located = testing::AddTo(doc, std::move(point));
  // The point lies exactly on the crossing of "2" and "A", which is where hit testing has to
  // choose between the point and the system.
  located->PlaceAt(&view, {6000, 0});  // on the crossing 2/A
  LogicalPoint onCrossing = doc.ModelToLogical({6000, 0});
  LogicalPoint onAxis = doc.ModelToLogical({6000, 2000});
  LogicalPoint empty = doc.ModelToLogical({30000, 30000});
  // On the crossing, the locating point wins over the system drawn beneath it.
  EXPECT_EQ(doc.ItemAt(onCrossing, &view), located);
  EXPECT_EQ(doc.ItemAt(onAxis, &view), system);
  // A class filter looks past the system to the axis under the pointer.
  TDocItem* axis = doc.ItemAt(onAxis, &view, &TTxFoundZx::StaticClassInfo());
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(static_cast<TTxFoundZx*>(axis)->Caption(), "2");
  EXPECT_EQ(doc.ItemAt(empty, &view), nullptr);
  // Nothing is hit in empty space unless the filter asks for the sheet itself, which is then
  // returned.
  EXPECT_EQ(doc.ItemAt(empty, &view, &TTxFoundSpace::StaticClassInfo()), &Sheet());
  // With locating points switched off, the same crossing hits the system and no longer the point.
  Sheet().SetSpaceOptions(1);  // locating points are not hit
  EXPECT_EQ(doc.ItemAt(onCrossing, &view), system);
  std::vector<TDocItem*> found;
  // The rectangle is 5 logical units each way around the crossing; with the class filter it still
  // finds the point after the option change.
  doc.GetItemsInRect(&view, {onCrossing.x - 5, onCrossing.y - 5, onCrossing.x + 5, onCrossing.y + 5}, found, 0,
                     &TTxDefineDwd::StaticClassInfo());
  EXPECT_EQ(found, (std::vector<TDocItem*>{located}));
}

TEST_F(SheetFixture, ASelectedAxisIsDroppedBeforeItsSystemBuildsItAnew) {
  TDocItem* axis = doc.ItemAt(doc.ModelToLogical({6000, 2000}), &view, &TTxFoundZx::StaticClassInfo());
  ASSERT_NE(axis, nullptr);
  view.Select(axis, false);
  // Changing the bubble place of this one axis leaves the selection as it is.
  static_cast<TTxFoundZx*>(axis)->SetMcWz(3);  // a derived axis changes alone
  EXPECT_EQ(view.Selection(), (std::vector<TDocItem*>{axis}));
  // A gap change makes the system build its axes anew, and the selection no longer holds the old
  // axis.
  Grid().ZVZ().Item(1).SetGap(6500);
  EXPECT_TRUE(view.Selection().empty());
}

TEST_F(SheetFixture, OffsetInputDefinesThePointFromTheClick) {
  doc.SetOffsetInputMode(OffsetInputMode::AngleOffset);
  // The first prompt fills in the angle-offset definition and accepts; the second cancels and is
  // used by the call on the last line.
  ScriptedPrompt prompt({ScriptedPrompt::Edit{[](TPersistent& object) {
                           auto& angle = dynamic_cast<TTxDefPyJdpy&>(object);
                           angle.SetJd(90);
                           angle.SetPy(1000);
                           return true;
                         }},
                         ScriptedPrompt::Edit{[](TPersistent&) { return false; }}});
  PromptScope scope(prompt);
  PointerAt({6000, 4500});
  // An angle of 90 degrees and an offset of 1000 from the click at (6000, 4500) give (6000, 5500).
  PickedPoint pick = doc.GetSnappedPick();
  EXPECT_NEAR(static_cast<double>(pick.point.x), 6000, 1e-9);
  EXPECT_NEAR(static_cast<double>(pick.point.y), 5500, 1e-9);
  auto* py = dynamic_cast<const TTxFoundPy*>(pick.Definition());
  ASSERT_NE(py, nullptr);
  EXPECT_EQ(py->Lx(), 1);
  // The reference point was located on the axes where it was clicked.
  EXPECT_EQ(dynamic_cast<const TTxDefPyJdpy&>(py->Definition()).RefPoint().GetText(), "2,B");
  // Only one prompt has been shown at this point, with the dialog title expected here.
  EXPECT_EQ(prompt.Shown(), (std::vector<std::string>{"定义偏移"}));
  EXPECT_EQ(doc.GetSnappedPoint(), doc.LogicalToModel(doc.MousePos()));  // Cancel: as clicked
}

TEST_F(SheetFixture, UndoBringsBackSystemsAndTheirAxes) {
  // The undo state is saved before the axis is appended, so Undo goes back to three second axes.
  doc.SaveUndo();
  Grid().ZVZ().Append("4", 3000);
  Grid().ZVZ().Changed();
  EXPECT_EQ(system->SecondAxes().Count(), 4);
  view.Undo();
  ASSERT_EQ(Sheet().Zbxs().Count(), 1);
  const TTxFoundZbx& restored = Sheet().Zbxs().System(0);
  EXPECT_EQ(restored.SecondAxes().Count(), 3);
  // After undo, the restored system and its axes are linked back to the document and the sheet,
  // which is why the status text works again.
  EXPECT_EQ(restored.Document(), &doc);
  EXPECT_EQ(restored.SecondAxes().Axis(0).OwnerSet(), &Sheet());
  PointerAt({6100, 4400});
  EXPECT_EQ(doc.GetStatusText(), "(2/100,B/-100)");
}

TEST_F(SheetFixture, TheSheetHasItsDefaultsAndKeepsItsOrigin) {
  EXPECT_EQ(Sheet().Caption(), "图纸");
  EXPECT_EQ(Sheet().TXWidth(), 56000);
  EXPECT_EQ(Sheet().TXHeight(), 38600);
  EXPECT_EQ(Sheet().Scale(), 0.005L);
  EXPECT_EQ(Sheet().UnitKind(), 1);
  EXPECT_EQ(Sheet().AbsGap(), 1000);
  EXPECT_FALSE(Sheet().Transparent());
  EXPECT_FALSE(Sheet().Yd().Py().Active());
  EXPECT_EQ(Sheet().SpaceOptions(), 3);
  // Unit kind 1 gives 10 logical units per paper millimetre: 1000 x 0.005 = 5 mm, and 5 x 10 = 50.
  EXPECT_EQ(doc.ToLogicalLength(1000), 50);  // 1000 mm is 5 mm on paper at 1:200
}

}  // namespace
}  // namespace vornak
