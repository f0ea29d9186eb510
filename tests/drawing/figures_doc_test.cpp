#include "drawing/figures_doc.h"

#include <gtest/gtest.h>

#include "drawing/deferred_calls.h"
#include "drawing/recording_canvas.h"
#include "persist/object/cap_persistent.h"
#include "persist/text/errors.h"
#include "persist/object/scripted_prompt.h"
#include "persist/object/snapshot.h"
#include "test_figures.h"
#include "test_tools.h"

namespace vornak {
namespace {

using test::TRecordingView;
using test::TTestCoordSystem;
using test::TTestFigure;
using test::TTestFiguresDoc;

struct FiguresDocFixture : ::testing::Test {
  void SetUp() override {
    test::RegisterTestClasses();
    view.SetDocument(&doc);
  }
  TTestFigure* Add(int32_t x, int32_t y, int32_t index = -1) {
    auto figure = std::make_unique<TTestFigure>(x, y, 10, 10);
    figure->SetIndex(index);
    return static_cast<TTestFigure*>(doc.AddItem(std::move(figure), LogicalPoint{}, &view));
  }
  std::vector<int32_t> Xs() const {
    std::vector<int32_t> xs;
    for (auto& child : doc.Set().children_) xs.push_back(static_cast<TTestFigure&>(*child).x_);
    return xs;
  }
  TTestFiguresDoc doc;
  TRecordingView view;
};

TEST_F(FiguresDocFixture, AddedFiguresGoOnTopAndGetTheDocument) {
  TTestFigure* a = Add(1, 0);
  TTestFigure* b = Add(2, 0);
  EXPECT_EQ(Xs(), (std::vector<int32_t>{2, 1}));
  EXPECT_EQ(a->Document(), &doc);
  EXPECT_EQ(b->Owner(), doc.FigureSetItem());
}

TEST_F(FiguresDocFixture, AddAtAPointPlacesTheFigure) {
  auto figure = std::make_unique<TTestFigure>(0, 0, 10, 10);
  auto* placed = static_cast<TTestFigure*>(doc.AddItem(std::move(figure), {300, 400}, &view));
  EXPECT_EQ(placed->x_, 300);
  EXPECT_EQ(placed->y_, 400);
}

TEST_F(FiguresDocFixture, InsertPutsTheFigureBeforeTheGivenOne) {
  Add(1, 0);
  TTestFigure* two = Add(2, 0);
  Add(3, 0);  // order 3, 2, 1
  doc.InsertItem(std::make_unique<TTestFigure>(9, 0, 1, 1), two, &view);
  EXPECT_EQ(Xs(), (std::vector<int32_t>{3, 9, 2, 1}));
}

TEST_F(FiguresDocFixture, OnlyFiguresAreAccepted) {
  EXPECT_EQ(doc.AddItem(std::make_unique<TDocItem>(), LogicalPoint{}, &view), nullptr);
  EXPECT_EQ(doc.Set().FigureCount(), 0);
}

TEST_F(FiguresDocFixture, ZOrderTable) {
  const struct {
    const char* name;
    void (TDocument::*move)(TDocItem*);
    int at;  // position of the moved figure in 4, 3, 2, 1
    std::vector<int32_t> expected;
  } cases[] = {
      {"backward", &TDocument::MoveBackward, 1, {4, 2, 3, 1}},
      {"backward at the end", &TDocument::MoveBackward, 3, {4, 3, 2, 1}},
      {"forward", &TDocument::MoveForward, 2, {4, 2, 3, 1}},
      {"forward at the top", &TDocument::MoveForward, 0, {4, 3, 2, 1}},
      {"to back", &TDocument::SendToBack, 0, {3, 2, 1, 4}},
      {"to front", &TDocument::BringToFront, 3, {1, 4, 3, 2}},
  };
  for (const auto& c : cases) {
    TTestFiguresDoc fresh;
    for (int x = 1; x <= 4; ++x) fresh.AddItem(std::make_unique<TTestFigure>(x, 0, 1, 1), {}, nullptr);
    (fresh.*c.move)(fresh.Set().Figure(c.at));
    std::vector<int32_t> xs;
    for (auto& child : fresh.Set().children_) xs.push_back(static_cast<TTestFigure&>(*child).x_);
    EXPECT_EQ(xs, c.expected) << c.name;
  }
}

TEST_F(FiguresDocFixture, UndoAndRedoRestoreTheItemsAndTheirOwners) {
  Add(1, 0);
  doc.SaveUndo();
  Add(2, 0);
  Add(3, 0);
  int undone = 0;
  doc.OnUndoRedo = [&](TDocument&, TDocItem*, TDocView*) { ++undone; };
  view.Undo();
  EXPECT_EQ(Xs(), (std::vector<int32_t>{1}));
  TDocItem* restored = doc.Set().Figure(0);
  EXPECT_EQ(restored->Owner(), doc.FigureSetItem());
  EXPECT_EQ(restored->Document(), &doc);
  EXPECT_EQ(doc.FigureSetItem()->Document(), &doc);
  EXPECT_EQ(view.resets, 1);
  view.Redo();
  EXPECT_EQ(Xs(), (std::vector<int32_t>{3, 2, 1}));
  for (auto& child : doc.Set().children_) {
    EXPECT_EQ(child->Owner(), doc.FigureSetItem());
    EXPECT_EQ(child->Document(), &doc);
  }
  EXPECT_EQ(undone, 2);
  EXPECT_EQ(view.resets, 2);
}

TEST_F(FiguresDocFixture, SnapshotNamesTheSetClassAndCopiesTheFigures) {
  Add(5, 6);
  TTestFiguresDoc copy;
  RestoreSnapshot(TakeSnapshot(doc), copy);
  ASSERT_EQ(copy.Set().FigureCount(), 1);
  EXPECT_EQ(static_cast<TTestFigure*>(copy.Set().Figure(0))->y_, 6);
  EXPECT_EQ(copy.Set().Figure(0)->Document(), &copy);
}

TEST_F(FiguresDocFixture, ABrokenSnapshotKeepsTheCurrentSet) {
  Add(5, 6);
  std::string bytes = TakeSnapshot(doc);
  TTestFiguresDoc target;
  target.AddItem(std::make_unique<TTestFigure>(1, 1, 1, 1), {}, nullptr);
  for (size_t cut : {bytes.size() - 1, bytes.size() / 2, size_t{70}}) {
    EXPECT_THROW(RestoreSnapshot(std::string_view(bytes).substr(0, cut), target), Error) << cut;
    ASSERT_EQ(target.Set().FigureCount(), 1) << cut;
    EXPECT_EQ(target.Set().Figure(0)->Document(), &target);
  }
}

TEST_F(FiguresDocFixture, AssigningCopiesIntoTheOwnSet) {
  Add(5, 6);
  TTestFiguresDoc copy;
  TDocItem* ownSet = copy.FigureSetItem();
  copy.Assign(doc);
  EXPECT_EQ(copy.FigureSetItem(), ownSet);
  ASSERT_EQ(copy.Set().FigureCount(), 1);
  EXPECT_NE(copy.Set().Figure(0), doc.Set().Figure(0));
}

TEST_F(FiguresDocFixture, SnappingPicksTheFirstOfEqualDistances) {
  doc.Set().locating_ = {{100, 0}, {-100, 0}, {0, 300}};
  doc.SetSnapMode(1);
  EXPECT_TRUE(doc.MarkerShown());
  doc.SetMousePos({0, 0});
  EXPECT_EQ(doc.CurrentLocatingIndex(), 0);
  EXPECT_EQ(doc.MousePos(), (LogicalPoint{100, 0}));
  doc.SetMousePos({-90, 5});
  EXPECT_EQ(doc.CurrentLocatingIndex(), 1);
  doc.SetMousePos({5000, 5000});  // however far: always on a point
  EXPECT_EQ(doc.MousePos(), (LogicalPoint{0, 300}));
  EXPECT_EQ(doc.GetMousePoint(), (ModelPoint{0, 300}));
  doc.SetSnapMode(0);
  doc.SetMousePos({7, 8});
  EXPECT_EQ(doc.MousePos(), (LogicalPoint{7, 8}));
}

TEST_F(FiguresDocFixture, UndoKeepsSnappingOnTheRestoredSet) {
  doc.Set().locating_ = {{10, 10}};
  doc.SetSnapMode(1);
  doc.SaveUndo();
  doc.Undo(&view);
  doc.Set().locating_ = {{40, 40}};  // the restored set has no points of its own
  EXPECT_TRUE(doc.CachedLocatingPoints().empty());
  doc.CollectLocatingPoints();
  doc.SetMousePos({0, 0});
  EXPECT_EQ(doc.MousePos(), (LogicalPoint{40, 40}));
}

TEST_F(FiguresDocFixture, AddingWhileSnappedPlacesOnTheLocatingPoint) {
  doc.Set().locating_ = {{250, 350}};
  doc.SetSnapMode(1);
  doc.SetMousePos({0, 0});
  auto* placed = static_cast<TTestFigure*>(
      doc.AddItem(std::make_unique<TTestFigure>(0, 0, 1, 1), {10, 10}, &view));
  EXPECT_EQ(placed->x_, 250);
  EXPECT_EQ(placed->y_, 350);
}

TEST_F(FiguresDocFixture, StatusTextIsAxisRelativeWhenACoordinateSystemIsFound) {
  doc.SetMousePos({1234, 2506});
  EXPECT_EQ(doc.GetStatusText(), "(1234,2506)");
  TTestCoordSystem axes;
  doc.Set().coordSystem_ = &axes;
  EXPECT_EQ(doc.GetStatusText(), "(2/234,C/506)");
}

TEST_F(FiguresDocFixture, ModelAndLogicalUnitsFollowTheSetFrame) {
  doc.Set().frame_ = {{1000, 500}, 0, 0, 0.01L, 10};
  EXPECT_EQ(doc.ModelToLogical({200, 100}), (LogicalPoint{10020, 5010}));
  ModelPoint back = doc.LogicalToModel({10020, 5010});
  EXPECT_NEAR(static_cast<double>(back.x), 200, 1e-9);
  EXPECT_NEAR(static_cast<double>(back.y), 100, 1e-9);
  EXPECT_EQ(doc.ToLogicalLength(1000), 100);
  EXPECT_EQ(doc.GetOrigin(), (LogicalPoint{10000, 5000}));
}

TEST_F(FiguresDocFixture, ItemsInRectTouchTheRectangle) {
  Add(0, 0);
  Add(100, 100);
  std::vector<TDocItem*> found;
  doc.GetItemsInRect(&view, {5, 5, 50, 50}, found, 0);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(static_cast<TTestFigure*>(found[0])->x_, 0);
}

TEST_F(FiguresDocFixture, ClassFiltersChooseAmongOverlappingItems) {
  Add(0, 0);
  auto group = std::make_unique<test::TTestFigureSet>();
  group->AddFigure(std::make_unique<TTestFigure>(0, 0, 50, 50));
  group->UpdateBounds();
  TDocItem* set = doc.AddItem(std::move(group), LogicalPoint{}, &view);  // on top
  const ClassInfo& figureClass = TTestFigure::StaticClassInfo();
  EXPECT_EQ(doc.ItemAt({5, 5}, &view), set);
  EXPECT_EQ(doc.ItemAt({5, 5}, &view, &figureClass)->ClassName(), "TTestFigure");
  EXPECT_EQ(doc.ItemAt({40, 40}, &view, &figureClass), nullptr);
  std::vector<TDocItem*> found;
  doc.GetItemsInRect(&view, {0, 0, 60, 60}, found, 0, &figureClass);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->ClassName(), "TTestFigure");
}

TEST_F(FiguresDocFixture, OffsetInputRefinesThePickedPoint) {
  doc.Set().offset_ = {5, -5};
  doc.SetMousePos({100, 200});
  EXPECT_EQ(doc.GetSnappedPick().point, (ModelPoint{100, 200}));
  EXPECT_TRUE(doc.Set().offsetKinds_.empty());
  doc.SetOffsetInputMode(OffsetInputMode::VectorOffset);
  EXPECT_EQ(doc.GetSnappedPick().point, (ModelPoint{105, 195}));
  doc.Set().cancelOffset_ = true;  // Cancel keeps the point as clicked
  EXPECT_EQ(doc.GetSnappedPoint(), (ModelPoint{100, 200}));
  EXPECT_EQ(doc.Set().offsetKinds_, (std::vector<int>{2, 2}));
}

TEST(PickedPoint, CopiesCopyTheDefinition) {
  TCapPersistent definition;
  definition.SetCaption("A/100");
  PickedPoint first({1, 2}, definition);
  first.arc = PickedArc({0, 0}, 5, true);
  definition.SetCaption("B");
  PickedPoint second = first;
  ASSERT_NE(second.Definition(), nullptr);
  EXPECT_NE(second.Definition(), first.Definition());
  EXPECT_EQ(second.Definition()->GetCaption(), "A/100");
  EXPECT_EQ(second.arc, first.arc);
  second = PickedPoint({3, 4});
  EXPECT_EQ(second.Definition(), nullptr);
}

struct BrokenFigureFixture : FiguresDocFixture {
  void Paint() {
    RecordingCanvas canvas;
    doc.Paint(canvas, view, {0, 0, 100, 100});
  }
  DeferredCallQueue later;
};

TEST_F(BrokenFigureFixture, AskedOnceAfterPaintingAndDeletedWithAnUndoSnapshot) {
  TTestFigure* broken = Add(1, 0);
  Add(2, 0);
  doc.NoteBrokenFigure(*broken);
  doc.NoteBrokenFigure(*broken);
  ScriptedPrompt prompt({true});
  PromptScope scope(prompt);
  Paint();
  EXPECT_TRUE(prompt.Shown().empty());  // not while painting
  later.RunAll();
  EXPECT_EQ(prompt.Shown(), (std::vector<std::string>{"发现一个数据错误,是否清除该数据?"}));
  EXPECT_EQ(Xs(), (std::vector<int32_t>{2}));
  view.Undo();
  EXPECT_EQ(Xs(), (std::vector<int32_t>{2, 1}));
}

TEST_F(BrokenFigureFixture, CancelKeepsTheFigureAndIsNotAskedAgain) {
  TTestFigure* broken = Add(1, 0);
  ScriptedPrompt prompt({false});
  PromptScope scope(prompt);
  doc.NoteBrokenFigure(*broken);
  doc.ResolveBrokenFigures();
  doc.NoteBrokenFigure(*broken);
  doc.ResolveBrokenFigures();  // a second question would fail the scripted prompt
  EXPECT_EQ(Xs(), (std::vector<int32_t>{1}));
  EXPECT_EQ(prompt.Shown().size(), 1u);
}

TEST_F(BrokenFigureFixture, WithoutAPersonNothingIsDeleted) {
  TTestFigure* broken = Add(1, 0);
  doc.NoteBrokenFigure(*broken);
  Paint();
  later.RunAll();  // the headless prompt would answer OK: it is not asked
  EXPECT_EQ(Xs(), (std::vector<int32_t>{1}));
}

TEST(DeferredCalls, WithoutAPosterCallsAreDropped) {
  int runs = 0;
  PostDeferredCall([&] { ++runs; });
  {
    DeferredCallQueue queue;
    PostDeferredCall([&] { ++runs; PostDeferredCall([&] { runs += 10; }); });
    EXPECT_EQ(runs, 0);
    queue.RunAll();
  }
  PostDeferredCall([&] { ++runs; });
  EXPECT_EQ(runs, 11);
}

TEST(FiguresDocContent, ReplacingItReleasesToolsAndResetsViewsFirst) {
  test::RegisterTestClasses();
  test::ExpectReplacingContentReleasesToolsFirst<TTestFiguresDoc, TRecordingView>(
      [](TTestFiguresDoc& doc, TDocView& view) {
        doc.SaveUndo();  // the empty document, for undo
        doc.UndoStack().SaveRedo(doc);  // and for redo, as an undo leaves it
        doc.UndoStack().SaveRedo(doc);
        return doc.AddItem(std::make_unique<TTestFigure>(0, 0, 10, 10), {}, &view);
      });
}

TEST_F(FiguresDocFixture, ClearMakesAnEmptySetAndResetsTheViews) {
  view.Select(Add(0, 0), false);
  doc.Clear();
  EXPECT_EQ(doc.Set().FigureCount(), 0);
  EXPECT_TRUE(view.Selection().empty());
}

}  // namespace
}  // namespace vornak
