// Figure sets: the coordinate chain, setter ranges, keyboard navigation,
// grid snap targets, grouping, the scaler, transforms and forged snapshots.
#include "drawing/figures/figure_set.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing/figures/locating_point.h"
#include "drawing/figures/mlt_line.h"
#include "figure_test_support.h"
#include "persist/object/snapshot.h"
#include "persist/object/tx_reader.h"
#include "persist/object/tx_writer.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

struct FigureSetFixture : ::testing::Test {
  void SetUp() override { testing::RegisterFigureTestClasses(); }
};

// The raw pointer is taken before the move, because `point` is empty afterwards. The point is
// placed only after the set owns it, with no view.
TTxDefineDwd* AddPoint(TCustomFigureSet& set, ModelPoint p) {
  auto point = std::make_unique<TTxDefineDwd>();
  TTxDefineDwd* added = point.get();
  set.AddFigure(std::move(point));
  added->PlaceAt(nullptr, p);
  return added;
}

// NotifyChanged runs once after all the vertices are in, so the line's bounds are computed for the
// whole path.
std::unique_ptr<TTxMltLine> Polyline(std::vector<ModelPoint> points) {
  auto line = std::make_unique<TTxMltLine>();
  for (ModelPoint p : points) line->AddVertex(p);
  line->NotifyChanged();
  return line;
}

TEST_F(FigureSetFixture, CoordinateChainTable) {
  const struct {
    int32_t unitKind;
    double scale, originX, logical200, length100;
  } cases[] = {
      {0, 0.01, 1000, 1002, 1},
      {1, 0.01, 10000, 10020, 10},
  };
  for (const auto& c : cases) {
    TTxFigureSet top;
    top.SetScale(0.01L);
    top.SetUnitKind(c.unitKind);
    top.Yd().SetXY({1000, 500});
    TTxDefineDwd* child = AddPoint(top, {0, 0});
    EXPECT_NEAR(static_cast<double>(child->EffectiveScale()), c.scale, 1e-15);
    EXPECT_NEAR(static_cast<double>(child->OriginX()), c.originX, 1e-9);
    EXPECT_NEAR(static_cast<double>(child->ToLogicalX(200)), c.logical200, 1e-9);
    // ToModelX must invert ToLogicalX exactly, to within 1e-9.
    EXPECT_NEAR(static_cast<double>(child->ToModelX(c.logical200)), 200, 1e-9);
    EXPECT_NEAR(static_cast<double>(child->ToLogicalLength(100)), c.length100, 1e-9);
  }
}

TEST_F(FigureSetFixture, NestedSetsChainTheirScalesAndOrigins) {
  testing::TSheetDoc doc;  // millimetres at 1:200
  auto group = std::make_unique<TTxFigureSet>();
  TTxFigureSet& nested = *group;
  doc.Sheet().AddFigure(std::move(group));
  nested.SetScale(2);
  nested.Yd().SetXY({100, 0});
  TTxDefineDwd* child = AddPoint(nested, {50, 0});
  // 10 * (0.005 * (2 * 50 + 100)) logical units.
  EXPECT_NEAR(static_cast<double>(child->ToLogicalX(50)), 10, 1e-12);
  // Converting through the group with ChildToParent and then the document must give the same
  // logical point as the child's own chain.
  EXPECT_EQ(doc.ModelToLogical(nested.ChildToParent({50, 0})), child->ToLogical({50, 0}));
}

TEST_F(FigureSetFixture, SettersKeepTheirRanges) {
  TTxFigureSet set;
  const struct {
    const char* name;
    std::function<void(TTxFigureSet&, Extended)> set;
    std::function<Extended(const TTxFigureSet&)> get;
    Extended value;
    Extended expected;
  } cases[] = {
      {"width 5", &TTxFigureSet::SetTXWidth, &TTxFigureSet::TXWidth, 5, 1000},
      {"width 5,000,000", &TTxFigureSet::SetTXWidth, &TTxFigureSet::TXWidth, 5000000, 1000},
      {"width 11", &TTxFigureSet::SetTXWidth, &TTxFigureSet::TXWidth, 11, 11},
      {"height 10", &TTxFigureSet::SetTXHeight, &TTxFigureSet::TXHeight, 10, 1000},
      {"height 4,999,999", &TTxFigureSet::SetTXHeight, &TTxFigureSet::TXHeight, 4999999, 4999999},
      {"gap 1", &TTxFigureSet::SetAbsGap, &TTxFigureSet::AbsGap, 1, 100},
      {"gap 1.5", &TTxFigureSet::SetAbsGap, &TTxFigureSet::AbsGap, 1.5L, 1.5L},
      {"scale 0", &TTxFigureSet::SetScale, &TTxFigureSet::Scale, 0, 1},
      {"scale -2", &TTxFigureSet::SetScale, &TTxFigureSet::Scale, -2, 1},
      {"scale NaN", &TTxFigureSet::SetScale, &TTxFigureSet::Scale, std::nanl(""), 1},
      {"scale 0.5", &TTxFigureSet::SetScale, &TTxFigureSet::Scale, 0.5L, 0.5L},
  };
  for (const auto& c : cases) {
    TTxFigureSet fresh;
    c.set(fresh, c.value);
    EXPECT_EQ(c.get(fresh), c.expected) << c.name;
  }
  // A reference distance of 1 is refused and stays at 100; an accepted one of 40 also sets YBj to
  // 40.
  set.Stcaler().SetRefBj(1);
  EXPECT_EQ(set.Stcaler().RefBj(), 100);
  set.Stcaler().SetRefBj(40);
  EXPECT_EQ(set.Stcaler().YBj(), 40);  // the current distance goes along
}

TEST_F(FigureSetFixture, NextAndPreviousByIndexWrapAround) {
  TTxFigureSet set;
  // Indices are set out of order to check that navigation goes by index and not by insertion
  // order.
  for (int32_t index : {3, -1, 5, 1}) AddPoint(set, {0, 0})->SetIndex(index);
  const struct {
    bool next;
    int32_t from, expected;
  } cases[] = {
      {true, 1, 3}, {true, 3, 5}, {true, 5, 1}, {false, 5, 3}, {false, 1, 5}, {true, -1, 1}, {false, 9, 5},
  };
  for (const auto& c : cases) {
    TDocItem* found = c.next ? set.NextFigure(c.from) : set.PreviousFigure(c.from);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Index(), c.expected) << (c.next ? "next of " : "previous of ") << c.from;
  }
}

TEST_F(FigureSetFixture, GridSnapTargetsAndTheirCap) {
  TTxFigureSet set;
  set.SetTXWidth(300);
  set.SetTXHeight(200);
  // Absx 100 and Absy 50 put the sheet from x -100 to 200 and from y -50 to 150 around the origin.
  set.SetAbsx(100);
  set.SetAbsy(50);
  std::vector<PickedPoint> points;
  // Each call appends to `points`; the vector is cleared before the mode-2 call so that call is
  // checked alone.
  set.CollectLocatingPoints(points, 1);
  EXPECT_TRUE(points.empty());  // the grid is hidden
  set.SetGradsShow(true);
  set.CollectLocatingPoints(points, 1);
  // x from 0 up to 200, then -100; y 0 and 100 (-100 is off the sheet).
  std::vector<std::pair<double, double>> got;
  for (const PickedPoint& p : points) got.emplace_back(static_cast<double>(p.point.x), static_cast<double>(p.point.y));
  EXPECT_EQ(got, (std::vector<std::pair<double, double>>{
                     {0, 0}, {0, 100}, {100, 0}, {100, 100}, {200, 0}, {200, 100}, {-100, 0}, {-100, 100}}));
  points.clear();
  // Grid targets are offered only in mode 1.
  set.CollectLocatingPoints(points, 2);
  EXPECT_TRUE(points.empty());
  // A gap just over 1 on the largest sheet would make 10^13 points: none.
  set.SetTXWidth(4999999);
  set.SetTXHeight(4999999);
  set.SetAbsGap(1.01L);
  // The gap of 1.01 is accepted, since a gap of 1.5 was kept earlier, yet the point count over the
  // cap still gives none.
  set.CollectLocatingPoints(points, 1);
  EXPECT_TRUE(points.empty());
}

// Every item's bounds and model coordinates, as the document sees them.
struct Placement {
  LogicalRect bounds;
  ModelPoint first;
};

// The first point is read from either a locating point or a polyline, and is taken up one level
// when the holder is itself nested, so grouped and top-level figures compare in the sheet's
// coordinates.
Placement PlacementOf(const TDocItem& item) {
  auto& figure = dynamic_cast<const TCustomFigure&>(item);
  ModelPoint p{};
  if (auto* point = dynamic_cast<const TTxDefineDwd*>(&figure)) p = point->Dwd().Point();
  if (auto* line = dynamic_cast<const TTxMltLine*>(&figure)) p = line->DDList().Vertex(0).Dwd().Point();
  if (const TCustomFigureSet* set = figure.OwnerSet(); set && set->OwnerSet()) p = set->ChildToParent(p);
  return {figure.Bounds(), p};
}

TEST_F(FigureSetFixture, GroupAndUngroupKeepEveryItemInPlace) {
  testing::TSheetDoc doc;
  testing::TPlainView view;
  view.SetDocument(&doc);
  std::vector<TDocItem*> items = {
      testing::AddTo(doc, Polyline({{1000, 2000}, {4000, 2000}, {4000, 6000}})),
      testing::AddTo(doc, Polyline({{7000, -1500}, {7333, -1333}})),
      testing::AddTo(doc, Polyline({{-3000, 500}, {-2500, -700}})),
  };
  std::vector<Placement> before;
  for (TDocItem* item : items) {
    // Every item is added to the selection, so Group takes all three.
    view.Select(item, true);
    before.push_back(PlacementOf(*item));
  }
  // Every figure the set holds shows where it was before.
  auto expectInPlace = [&](const TCustomFigureSet& holder) {
    for (int i = 0; i < holder.FigureCount(); ++i) {
      auto it = std::find(items.begin(), items.end(), holder.Figure(i));
      ASSERT_NE(it, items.end());
      Placement now = PlacementOf(**it), was = before[it - items.begin()];
      EXPECT_EQ(now.bounds, was.bounds);
      EXPECT_NEAR(static_cast<double>(now.first.x), static_cast<double>(was.first.x), 1e-9);
      EXPECT_NEAR(static_cast<double>(now.first.y), static_cast<double>(was.first.y), 1e-9);
    }
  };
  view.Group();
  ASSERT_EQ(doc.Sheet().FigureCount(), 1);
  auto& group = dynamic_cast<TTxFigureSet&>(*doc.Sheet().Figure(0));
  ASSERT_EQ(group.FigureCount(), 3);
  // A fresh group stretches and hides its grid.
  EXPECT_TRUE(group.Stretch());
  EXPECT_FALSE(group.GradsShow());
  expectInPlace(group);
  // Ungrouping puts the three figures back on the sheet and keeps them selected.
  view.Ungroup();
  ASSERT_EQ(doc.Sheet().FigureCount(), 3);
  expectInPlace(doc.Sheet());
  EXPECT_EQ(view.Selection().size(), 3u);
}

TEST_F(FigureSetFixture, UngroupingAScaledGroupKeepsItsChildrenWhereTheyShow) {
  testing::TSetDoc doc;
  testing::TPlainView view;
  view.SetDocument(&doc);
  auto group = std::make_unique<TTxFigureSet>();
  TTxFigureSet& set = *group;
  testing::AddTo(doc, std::move(group));
  // The group's origin is (100, 100) at scale 2, so child x 30 shows at 2 x 30 + 100 = 160.
  set.Yd().SetXY({100, 100});
  set.SetScale(2);
  set.AddFigure(Polyline({{10, 20}, {30, 20}}));
  set.UpdateSet();
  LogicalRect shown = set.Figure(0)->Bounds();
  view.Select(&set, false);
  view.Ungroup();
  ASSERT_EQ(doc.Set().FigureCount(), 1);
  EXPECT_EQ(doc.Set().Figure(0)->Bounds(), shown);
  auto& line = dynamic_cast<TTxMltLine&>(*doc.Set().Figure(0));
  // Ungrouping writes the shown position into the vertex, so the line keeps its bounds without a
  // scaled parent.
  EXPECT_NEAR(static_cast<double>(line.DDList().Vertex(1).Dwd().X()), 160, 1e-9);
}

TEST_F(FigureSetFixture, TheScalerTransformsOnceAndNeverAfterReadingOrCopying) {
  testing::TSetDoc doc;
  auto group = std::make_unique<TTxFigureSet>();
  TTxFigureSet& set = *group;
  testing::AddTo(doc, std::move(group));
  TTxDefineDwd* point = AddPoint(set, {100, 0});
  // Turning the scaler 90 degrees from its reference angle moves (100, 0) to (0, 100).
  set.Stcaler().SetYJd(set.Stcaler().RefJd() + 90);
  EXPECT_NEAR(static_cast<double>(point->Dwd().X()), 0, 1e-9);
  EXPECT_NEAR(static_cast<double>(point->Dwd().Y()), 100, 1e-9);
  set.Stcaler().SetZScale(2);  // twice as far from the origin
  EXPECT_NEAR(static_cast<double>(point->Dwd().Y()), 200, 1e-9);
  // Dragging the handle a quarter turn further and to half the distance
  // (to the nearest logical unit).
  ModelPoint handle = set.Stcaler().YQd().Point();
  // Handle 10 is moved to the current handle point turned another 90 degrees and halved: (0, 200)
  // becomes (-200, 0), and half of that is (-100, 0). The tolerance of 1 allows for the logical
  // rounding.
  set.MoveHandle(10, set.ToLogical({-handle.y / 2, handle.x / 2}), nullptr);
  EXPECT_NEAR(static_cast<double>(point->Dwd().X()), -100, 1);
  EXPECT_NEAR(static_cast<double>(point->Dwd().Y()), 0, 1);
  set.Stcaler().SetRefBj(50);  // a new reference transforms nothing
  set.Stcaler().SetRefJd(0);
  EXPECT_NEAR(static_cast<double>(point->Dwd().X()), -100, 1);
  // Changing the reference distance and angle sets ZScale back to 1 without moving any child.
  EXPECT_EQ(set.Stcaler().ZScale(), 1);

  // Each copy is updated at both levels, so a scaler that transformed again on update or load
  // would move the point.
  auto positionAfter = [](TTxFigureSet& copy) {
    copy.UpdateSet();
    auto& child = dynamic_cast<TTxFigureSet&>(*copy.Figure(0));
    child.UpdateSet();
    return dynamic_cast<TTxDefineDwd&>(*child.Figure(0)).Dwd().Point();
  };
  testing::TSetDoc restored;
  // A snapshot round trip, an Assign and a written and reread stream must all keep the point where
  // the original has it.
  RestoreSnapshot(TakeSnapshot(doc), restored);
  EXPECT_EQ(positionAfter(restored.Set()), point->Dwd().Point()) << "undo or a snapshot";
  TTxFigureSet assigned;
  assigned.Assign(doc.Set());
  EXPECT_EQ(positionAfter(assigned), point->Dwd().Point()) << "assigned";
  std::string stream;
  TTxWriter(stream).WriteObject(doc.Set());
  std::unique_ptr<TPersistent> read = TTxReader(stream).ReadRoot();
  EXPECT_EQ(positionAfter(dynamic_cast<TTxFigureSet&>(*read)), point->Dwd().Point()) << "loaded";
}

// A stream names the scaler's points besides its distances and angles; an
// update puts the points where the values say, as a snapshot does.
TEST_F(FigureSetFixture, AnUpdatePutsTheScalersPointsWhereItsValuesSay) {
  TTxFigureSet set;
  {
    // The lock keeps the point change from being acted on, so only the stored point differs from
    // what the values say.
    LockScope quiet(set.Stcaler());
    set.Stcaler().YQd().SetXY({5, 7});
  }
  set.UpdateSet();
  // UpdateSet recomputes the point from the distances and angles, so (5, 7) is not kept.
  EXPECT_NE(set.Stcaler().YQd().Point(), (ModelPoint{5, 7}));
  TTxFigureSet copy;
  RestoreSnapshot(TakeSnapshot(set), copy);
  // Restoring the snapshot performs the same recomputation, so the two snapshots match.
  EXPECT_EQ(TakeSnapshot(copy), TakeSnapshot(set));
}

TEST_F(FigureSetFixture, TransformFitsTheSheetInTheSetsOwnUnits) {
  testing::TSetDoc doc;
  auto group = std::make_unique<TTxFigureSet>();
  TTxFigureSet& set = *group;
  testing::AddTo(doc, std::move(group));
  set.SetScale(2);
  set.AddFigure(Polyline({{0, 0}, {100, 50}}));
  set.UpdateSet();
  set.Transform(set.Yd().Point(), nullptr, kPi / 2, 1, 1);
  // The line's box, 50 x 100 after the turn, widened by one logical unit
  // on each side: in the set's own units half the parent's lengths.
  EXPECT_NEAR(static_cast<double>(set.TXWidth()), 51, 1e-9);
  EXPECT_NEAR(static_cast<double>(set.TXHeight()), 101, 1e-9);
  EXPECT_NEAR(static_cast<double>(set.Absx()), 50.5, 1e-9);
  EXPECT_NEAR(static_cast<double>(set.Absy()), 0.5, 1e-9);
  TTxFigureSet alone;  // without an owner nothing happens
  // Without an owner set the transform leaves the default width of 1000.
  alone.Transform({0, 0}, nullptr, 1, 2, 2);
  EXPECT_EQ(alone.TXWidth(), 1000);
}

// A set's snapshot with every value a setter would refuse.
std::string ForgedSetSnapshot() {
  std::string bytes;
  ValueWriter w(bytes);
  // Writes exactly one raw byte, for the fields the stream holds as single bytes.
  auto byte = [&](uint8_t b) { w.WriteRawBytes({reinterpret_cast<const char*>(&b), 1}); };
  w.WriteInteger(-1);          // Index
  w.WriteInteger(0);           // FigureUsesType
  w.WriteString("");           // Caption
  w.WriteExtended(-1);         // Scale
  w.WriteInteger(0xFFFFFF);    // brush colour
  byte(200);                   // brush style
  w.WriteInteger(0);           // pen colour
  w.WriteInteger(1);           // pen width
  byte(99);                    // pen style
  byte(77);                    // pen mode
  w.WriteExtended(std::numeric_limits<Extended>::quiet_NaN());  // Absx
  w.WriteExtended(std::numeric_limits<Extended>::infinity());   // Absy
  w.WriteBoolean(false);       // AbsShow
  w.WriteExtended(0.5L);       // AbsGap
  w.WriteBoolean(false);       // GradsShow
  w.WriteInteger(9);           // grid DrawType
  w.WriteInteger(0x808080);
  w.WriteInteger(1);
  byte(2);
  byte(4);
  w.WriteInteger(0x808080);
  byte(0);
  w.WriteBoolean(true);        // ShowFrame
  w.WriteBoolean(true);        // Transparent
  w.WriteBoolean(false);       // Stretch
  for (Extended v : {0.0L, 0.0L, 0.0L, 0.0L}) w.WriteExtended(v);  // scaler points
  w.WriteExtended(0.5L);       // RefBj
  w.WriteExtended(-3);         // YBj
  w.WriteExtended(30);
  w.WriteExtended(30);
  w.WriteInteger(0);           // UnitKind
  w.WriteExtended(5);          // TXWidth
  w.WriteExtended(6e6L);       // TXHeight
  w.WriteExtended(0);          // Yd
  w.WriteExtended(0);
  w.WriteInteger(0);
  w.WriteBoolean(true);
  w.WriteString("");
  w.WriteString("");
  w.WriteExtended(0);
  w.WriteString("");
  w.WriteExtended(0);
  // The figure list holds one object of a class that is not a figure; the restored set ends with
  // no figures.
  w.WriteListBegin();          // Figures: one item that is no figure
  w.WriteString("TCapPersistent");
  w.WriteString("x");
  w.WriteString("");
  w.WriteListEnd();
  return bytes;
}

TEST_F(FigureSetFixture, ASnapshotCannotGiveValuesTheSettersRefuse) {
  TTxFigureSet set;
  RestoreSnapshot(ForgedSetSnapshot(), set);
  // Each refused stored value falls back to its default: scale 1, Absx and Absy 0, gap 100, sizes
  // 1000, scaler distances 100, and solid brush and pen styles with copy mode. The grid draw type
  // falls back to gtDot.
  EXPECT_EQ(set.Scale(), 1);
  EXPECT_EQ(set.Absx(), 0);
  EXPECT_EQ(set.Absy(), 0);
  EXPECT_EQ(set.AbsGap(), 100);
  EXPECT_EQ(set.TXWidth(), 1000);
  EXPECT_EQ(set.TXHeight(), 1000);
  EXPECT_EQ(set.Stcaler().RefBj(), 100);
  EXPECT_EQ(set.Stcaler().YBj(), 100);
  EXPECT_EQ(set.PBrush().Style(), TBrushStyle::bsSolid);
  EXPECT_EQ(set.PPen().Style(), TPenStyle::psSolid);
  EXPECT_EQ(set.PPen().Mode(), TPenMode::pmCopy);
  EXPECT_EQ(set.GradsType().DrawType(), TGradsDrawType::gtDot);
  EXPECT_EQ(set.FigureCount(), 0);
  set.UpdateSet();  // and it updates without harm
}

}  // namespace
}  // namespace vornak
