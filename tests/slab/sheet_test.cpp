// The slab sheet: routing by kind, hit order and filters, slab look-ups,
// areas, automatic numbering, copying and the element lists' class check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "drawing/figures_view.h"
#include "drawing/recording_canvas.h"
#include "drawing/shapes/tx_line.h"
#include "persist/object/snapshot.h"
#include "persist/object/tx_reader.h"
#include "persist/object/tx_writer.h"
#include "persist/stream/object_text.h"
#include "slab_test_support.h"

namespace vornak {
namespace {

using namespace test;
namespace use = figure_use;

struct SheetTest : ::testing::Test {
  static void SetUpTestSuite() { RegisterSlabTestClasses(); }
  TGclFiguresDoc doc;
  TGclSpace& sheet = doc.Sheet();
};

TEST_F(SheetTest, FiguresGoToTheListOfTheirKindAtTheFront) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<TDocItem>()> make;
    std::function<const TRvUndoSavePersistentList&(const TGclSpace&)> list;
  };
  const Case cases[] = {
      {"column", [] { return ElementRect(use::kColumn, 0, 0, 400, 400); }, &TGclSpace::ListZu},
      {"beam", [] { return ElementBand(use::kBeam, {0, 0}, {6000, 0}, 200); }, &TGclSpace::ListLia},
      {"wall", [] { return ElementBand(use::kWall, {0, 0}, {0, 6000}, 200); }, &TGclSpace::ListQi},
      {"slab", [] { return ElementRect(use::kSlab, 0, 0, 6000, 4000, "B1"); }, &TGclSpace::ListBan},
      {"rectangular slab", [] { return std::make_unique<TPjRectBan>(); }, &TGclSpace::ListBan},
      {"hole", [] { return ElementRect(use::kHole, 0, 0, 500, 500); }, &TGclSpace::ListDon},
      {"negative bar", [] { return MakeBar<TPjLineFj>({0, 0}, {4000, 0}); }, &TGclSpace::ListFj},
      {"bottom bar", [] { return MakeBar<TPjLineDj>({0, 0}, {4000, 0}); }, &TGclSpace::ListDj},
      {"top bar", [] { return MakeBar<TPjLineMj>({0, 0}, {4000, 0}); }, &TGclSpace::ListMj},
      {"unknown code", [] { return ElementRect(4711, 0, 0, 100, 100); }, &TGclSpace::Figures},
      {"line with a column code", [] {
         auto line = MakeBar<TTxLine>({0, 0}, {10, 10});
         line->SetFigureUsesType(use::kColumn);
         return line;
       }, &TGclSpace::Figures},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TRvUndoSavePersistentList& list = c.list(sheet);
    int before = list.Count();
    std::unique_ptr<TDocItem> first = c.make(), second = c.make();
    TDocItem* last = second.get();
    sheet.AddFigure(std::move(first));
    sheet.AddFigure(std::move(second));
    EXPECT_EQ(list.Count(), before + 2);
    EXPECT_EQ(list.Items(0), last);
    EXPECT_EQ(last->Document(), &doc);
    EXPECT_NE(sheet.RemoveFigure(last), nullptr);
    EXPECT_EQ(list.Count(), before + 1);
  }
  // A break point belongs to its bar, never to the sheet.
  sheet.AddFigure(std::make_unique<TPjLineDjd>());
  EXPECT_EQ(sheet.FigureCount(), 2);
}

TEST_F(SheetTest, HitsFollowTheKindOrderAndMarkerClassesStandForTheirKind) {
  auto* slab = Put(sheet, ElementRect(use::kSlab, 3000, 2000, 6000, 4000, "B1"));
  auto* column = Put(sheet, ElementRect(use::kColumn, 1000, 1000, 400, 400));
  auto* negative = Put(sheet, MakeBar<TPjLineFj>({1000, 0}, {1000, 4000}));  // its bar runs along y = 2000
  EXPECT_EQ(sheet.FigureAt({1000, 1000}, nullptr, 5), column);
  EXPECT_EQ(sheet.FigureAt({1000, 1000}, &TWdbxBanDumy::StaticClassInfo(), 5), slab);
  EXPECT_EQ(sheet.FigureAt({1000, 1000}, &TWdbxZuDumy::StaticClassInfo(), 5), column);
  EXPECT_EQ(sheet.FigureAt({3000, 3000}, nullptr, 5), slab);
  EXPECT_EQ(sheet.FigureAt({800, 2000}, nullptr, 5), negative);
  sheet.SetShowNegativeBars(false);
  EXPECT_EQ(sheet.FigureAt({800, 2000}, nullptr, 5), slab);
  std::vector<TDocItem*> markers;
  doc.GetItemsInRect(nullptr, sheet.Bounds(), markers, 0, &TWdbxZuDumy::StaticClassInfo());
  EXPECT_EQ(markers, std::vector<TDocItem*>{column});
}

// The first drawing command a figure paints on its own.
std::string FirstShape(TCustomFigure& figure) {
  TTxFigureSetView view;
  RecordingCanvas canvas;
  figure.PaintNormal(canvas, view, {});
  for (const std::string& line : canvas.Lines()) {
    if (line.starts_with("polygon") || line.starts_with("polyline")) return line;
  }
  return "";
}

TEST_F(SheetTest, PaintsElementsUnderTheBarsAndHiddenBarsNot) {
  std::vector<TCustomFigure*> order = {
      Put(sheet, ElementBand(use::kWall, {0, 9000}, {6000, 9000}, 200)),
      Put(sheet, ElementBand(use::kBeam, {0, 8000}, {6000, 8000}, 200)),
      Put(sheet, ElementRect(use::kColumn, 7000, 7000, 400, 400)),
      Put(sheet, ElementRect(use::kHole, 5000, 5000, 300, 300)),
      Put(sheet, ElementRect(use::kSlab, 3000, 2000, 6000, 4000, "B1")),
      Put(sheet, MakeBar<TPjLineDj>({100, 1000}, {5900, 1000})),
      Put(sheet, MakeBar<TPjLineMj>({100, 3000}, {5900, 3000})),
      Put(sheet, MakeBar<TPjLineFj>({0, 500}, {0, 3500})),
  };
  auto paint = [&] {
    TTxFigureSetView view;
    RecordingCanvas canvas;
    sheet.PaintNormal(canvas, view, {});
    return canvas.Lines();
  };
  std::vector<std::string> lines = paint();
  size_t previous = 0;
  for (TCustomFigure* figure : order) {
    auto at = std::find(lines.begin(), lines.end(), FirstShape(*figure));
    ASSERT_NE(at, lines.end()) << figure->ClassName();
    EXPECT_GT(static_cast<size_t>(at - lines.begin()), previous) << figure->ClassName();
    previous = at - lines.begin();
  }
  sheet.SetShowNegativeBars(false);
  lines = paint();
  EXPECT_EQ(std::find(lines.begin(), lines.end(), FirstShape(*order.back())), lines.end());
}

TEST_F(SheetTest, ANewSheetHasTheSlabDefaultsAndZOrderMovesSlabsInTheirList) {
  TGclSpace fresh;
  EXPECT_EQ(fresh.TXWidth(), 56000);
  EXPECT_EQ(fresh.TXHeight(), 38600);
  EXPECT_EQ(fresh.Scale(), 0.005L);
  EXPECT_EQ(fresh.UnitKind(), 1);
  EXPECT_EQ(fresh.AbsGap(), 1000);
  EXPECT_FALSE(fresh.GradsShow() || fresh.Stretch() || fresh.Transparent() || fresh.ShowAuxAxes());
  EXPECT_TRUE(fresh.ShowNegativeBars() && fresh.ShowBottomBars() && fresh.ShowTopBars());
  fresh.SetShowAuxAxes(true);
  EXPECT_EQ(fresh.SpaceOptions() & 1, 1);
  auto* first = Put(sheet, ElementRect(use::kSlab, 0, 0, 100, 100, "B1"));
  auto* second = Put(sheet, ElementRect(use::kSlab, 0, 0, 100, 100, "B2"));
  doc.SendToBack(second);
  EXPECT_EQ(&sheet.ListBan().Element(0), first);
  doc.MoveForward(second);
  EXPECT_EQ(&sheet.ListBan().Element(0), second);
}

TEST_F(SheetTest, FindSlabIgnoresCaseAndCaptionsFollowTheList) {
  Put(sheet, ElementRect(use::kSlab, 0, 0, 100, 100, "B2"));
  auto* b1 = Put(sheet, ElementRect(use::kSlab, 500, 0, 100, 100, "B1"));
  EXPECT_EQ(sheet.FindSlab(use::kSlab, "b1"), b1);
  EXPECT_EQ(sheet.FindSlab(use::kColumn, "B1"), nullptr);
  EXPECT_EQ(sheet.FindSlab(use::kSlab, "B3"), nullptr);
  std::vector<std::string> captions;
  sheet.GetSlabCaptions(captions);
  EXPECT_EQ(captions, (std::vector<std::string>{"B1", "B2"}));
}

TEST_F(SheetTest, NetAreaSubtractsColumnsHolesAndBeamsOnceButNotWalls) {
  auto* slab = Put(sheet, ElementRect(use::kSlab, 3000, 2000, 6000, 4000, "B1"));
  struct Step {
    const char* what;
    std::function<void()> add;
    Extended net;
  };
  const Step steps[] = {
      {"nothing over it", [] {}, 24},
      {"a 400 x 400 column inside", [&] { Put(sheet, ElementRect(use::kColumn, 1000, 1000, 400, 400)); }, 23.84},
      {"a 200 wide beam across the 6000", [&] { Put(sheet, ElementBand(use::kBeam, {0, 3000}, {6000, 3000}, 200)); },
       22.64},
      {"a wall where the beam is", [&] { Put(sheet, ElementBand(use::kWall, {0, 3000}, {6000, 3000}, 200)); }, 22.64},
      {"a 1000 x 1000 hole", [&] { Put(sheet, ElementRect(use::kHole, 4000, 1000, 1000, 1000)); }, 21.64},
      {"a hole over the column", [&] { Put(sheet, ElementRect(use::kHole, 1000, 1000, 400, 400)); }, 21.64},
      {"a column outside", [&] { Put(sheet, ElementRect(use::kColumn, 9000, 9000, 400, 400)); }, 21.64},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.add();
    SlabAreas areas = sheet.GetSlabAreas(*slab);
    EXPECT_NEAR(areas.original, 24, 1e-9);
    EXPECT_NEAR(areas.perimeter, 20, 1e-9);
    EXPECT_NEAR(areas.net, step.net, 1e-9);
  }
}

TEST_F(SheetTest, AutoNumberingCountsBottomTopThenNegativeBarsAndUndoes) {
  for (int i = 0; i < 3; ++i) Put(sheet, MakeBar<TPjLineFj>({0, 0}, {1000, 0}));
  auto* top = Put(sheet, MakeBar<TPjLineMj>({0, 0}, {1000, 0}));
  auto* bottom2 = Put(sheet, MakeBar<TPjLineDj>({0, 0}, {1000, 0}));
  auto* bottom1 = Put(sheet, MakeBar<TPjLineDj>({0, 0}, {1000, 0}));  // now first in its list
  sheet.AutoNumberBars();
  EXPECT_EQ(bottom1->Caption(), "底筋1");
  EXPECT_EQ(bottom2->Caption(), "底筋2");
  EXPECT_EQ(top->Caption(), "面筋3");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(sheet.ListFj().At(i).Caption(), "负筋" + std::to_string(4 + i));
  doc.Undo(nullptr);
  TGclSpace& restored = doc.Sheet();
  EXPECT_EQ(restored.ListDj().At(0).Caption(), "底筋");
  EXPECT_EQ(restored.ListFj().At(2).Caption(), "");
}

TEST_F(SheetTest, ACopyKeepsEverythingAndForcesEachElementToItsListsKind) {
  Put(sheet, ElementRect(use::kSlab, 0, 0, 100, 100, "B1"));
  auto* bar = Put(sheet, MakeBar<TPjLineDj>({0, 0}, {4000, 0}));
  bar->PlaceBreak({1000, 0}, 0);
  // A column that claims to be a hole, put in through the list itself.
  sheet.ListZu().Insert(0, ElementRect(use::kHole, 0, 0, 100, 100));
  TGclSpace copy;
  copy.Assign(sheet);
  EXPECT_EQ(copy.ListZu().Element(0).FigureUsesType(), use::kColumn);
  EXPECT_EQ(TakeSnapshot(copy.ListBan()), TakeSnapshot(sheet.ListBan()));
  ASSERT_EQ(copy.ListDj().At(0).Djds().Count(), 1);
  EXPECT_EQ(copy.ListDj().At(0).Djds().Break(0).Bar(), &copy.ListDj().At(0));
  EXPECT_EQ(copy.ListDj().At(0).Djds().Break(0).Position(), 1000);
  TGclSpace restored;
  RestoreSnapshot(TakeSnapshot(sheet), restored);
  EXPECT_EQ(TakeSnapshot(restored), TakeSnapshot(sheet));
  EXPECT_EQ(restored.ListDj().At(0).Djds().Break(0).Bar(), &restored.ListDj().At(0));
}

TEST_F(SheetTest, AStreamedLineInAnElementListIsDroppedWithAWarning) {
  Put(sheet, ElementBand(use::kBeam, {0, 0}, {6000, 0}, 200));
  std::string bytes;
  TTxWriter(bytes).WriteObject(sheet);
  std::string text;
  ObjectBinaryToText(bytes, text);
  size_t at = text.find("TWdbxRectArc");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 12, "TTxLine");
  std::string crafted;
  ObjectTextToBinary(text, crafted);
  TTxReader reader(crafted);
  std::unique_ptr<TPersistent> read = reader.ReadRoot();
  auto& back = dynamic_cast<TGclSpace&>(*read);
  EXPECT_EQ(back.ListLia().Count(), 0);
  ASSERT_EQ(reader.DroppedErrors().size(), 1u);
  EXPECT_NE(reader.DroppedErrors()[0].find("TTxLine"), std::string::npos);
}

}  // namespace
}  // namespace vornak
