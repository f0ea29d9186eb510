/*
 * Tests pasting, duplicating, grouping and ungrouping figures through a recording view bound to a
 * test figures document. Each check reads the result back from the view's selection, the
 * document's figure set, its undo stack and its modified counter. The fixture registers the test
 * classes before binding the view to its document. The table test builds its own document and view
 * for each case, so the figure count and modified counter start from zero every time.
 */
#include "drawing/figures_view.h"

#include <gtest/gtest.h>

#include "test_figures.h"

namespace vornak {
namespace {

using test::TRecordingView;
using test::TTestFigure;
using test::TTestFigureSet;
using test::TTestFiguresDoc;

// Builds one test figure per rectangle from its left, top, width and height, so each figure's
// bounds come back as the given rectangle.
std::vector<std::unique_ptr<TDocItem>> Items(std::initializer_list<LogicalRect> rects) {
  std::vector<std::unique_ptr<TDocItem>> items;
  for (const LogicalRect& r : rects) {
    items.push_back(std::make_unique<TTestFigure>(r.left, r.top, r.Width(), r.Height()));
  }
  return items;
}

struct FiguresViewFixture : ::testing::Test {
  void SetUp() override {
    test::RegisterTestClasses();
    view.SetDocument(&doc);
  }
  // Collects the bounds of the selected items in selection order, so a whole placement can be
  // compared at once.
  std::vector<LogicalRect> SelectedBounds() const {
    std::vector<LogicalRect> bounds;
    for (TDocItem* item : view.Selection()) bounds.push_back(item->Bounds());
    return bounds;
  }
  TTestFiguresDoc doc;
  TRecordingView view;
};

TEST_F(FiguresViewFixture, PasteTable) {
  const struct {
    const char* name;
    std::initializer_list<LogicalRect> rects;
    LogicalPoint mouse;
    bool move;
    std::vector<LogicalRect> expected;
  } cases[] = {
      {"centred on the pointer", {{0, 0, 100, 100}, {100, 100, 200, 200}}, {500, 300}, true,
       {{400, 200, 500, 300}, {500, 300, 600, 400}}},
      {"in place", {{0, 0, 100, 100}, {100, 100, 200, 200}}, {500, 300}, false,
       {{0, 0, 100, 100}, {100, 100, 200, 200}}},
      // Far from the origin: the box starts empty, not at +-30000.
      {"far away", {{50000, 60000, 50100, 60100}}, {0, 0}, true, {{-50, -50, 50, 50}}},
      {"negative", {{-90000, -90000, -89990, -89980}}, {0, 0}, true, {{-5, -10, 5, 10}}},
  };
  // In the first case the two rectangles span 0..200 both ways, with centre (100, 100), and the
  // pointer at (500, 300) shifts them by (400, 200). In the far case the centre (50050, 60050)
  // moves to the origin. The negative case's 10 x 20 box is centred at (-89995, -89990) and
  // becomes {-5, -10, 5, 10}.
  for (const auto& c : cases) {
    TTestFiguresDoc fresh;
    TRecordingView v;
    v.SetDocument(&fresh);
    fresh.SetMousePos(c.mouse);
    v.PasteItems(Items(c.rects), c.move);
    std::vector<LogicalRect> bounds;
    for (TDocItem* item : v.Selection()) bounds.push_back(item->Bounds());
    EXPECT_EQ(bounds, c.expected) << c.name;
    EXPECT_EQ(fresh.Set().FigureCount(), static_cast<int>(c.expected.size())) << c.name;
    // A paste of several figures counts as one modification.
    EXPECT_EQ(fresh.modifiedCount, 1) << c.name;
  }
}

TEST_F(FiguresViewFixture, PasteKeepsTheOrderAndCanBeUndone) {
  doc.AddItem(std::make_unique<TTestFigure>(7, 7, 1, 1), {}, &view);
  view.PasteItems(Items({{1, 0, 2, 1}, {2, 0, 3, 1}}), false);
  // The pasted figures take the first two places in the order given, ahead of the figure added
  // before them.
  EXPECT_EQ(static_cast<TTestFigure*>(doc.Set().Figure(0))->x_, 1);
  EXPECT_EQ(static_cast<TTestFigure*>(doc.Set().Figure(1))->x_, 2);
  // One undo removes both pasted figures and clears the selection that pointed at them.
  view.Undo();
  EXPECT_EQ(doc.Set().FigureCount(), 1);
  EXPECT_TRUE(view.Selection().empty());
}

TEST_F(FiguresViewFixture, PasteOfNothingIsIgnored) {
  // An empty list leaves no undo snapshot and no modification notice.
  view.PasteItems({}, true);
  EXPECT_EQ(doc.UndoStack().UndoCount(), 0u);
  EXPECT_EQ(doc.modifiedCount, 0);
}

TEST_F(FiguresViewFixture, DuplicateAddsClonesWithoutMovingThem) {
  view.PasteItems(Items({{10, 20, 30, 40}}), false);
  view.Duplicate();
  ASSERT_EQ(doc.Set().FigureCount(), 2);
  EXPECT_EQ(doc.Set().Figure(0)->Bounds(), doc.Set().Figure(1)->Bounds());
  // The bounds are equal but the objects differ, so the duplicate is a separate clone left exactly
  // where the original is.
  EXPECT_NE(doc.Set().Figure(0), doc.Set().Figure(1));
}

TEST_F(FiguresViewFixture, GroupKeepsPlacesAndUngroupRestoresThem) {
  view.PasteItems(Items({{40000, 40000, 40010, 40010}, {40100, 40200, 40110, 40210}}), false);
  std::vector<LogicalRect> before = SelectedBounds();
  // The two figures span {40000, 40000, 40110, 40210}, whose centre (40055, 40105) becomes the
  // group's origin, and the group alone is then selected.
  view.Group();
  ASSERT_EQ(doc.Set().FigureCount(), 1);
  auto* group = dynamic_cast<TTestFigureSet*>(doc.Set().Figure(0));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(view.Selection(), (std::vector<TDocItem*>{group}));
  // The group's origin is the centre of the items' box.
  EXPECT_EQ(group->frame_.yd, (ModelPoint{40055, 40105}));
  EXPECT_EQ(group->Bounds(), (LogicalRect{40000, 40000, 40110, 40210}));
  view.Ungroup();
  ASSERT_EQ(doc.Set().FigureCount(), 2);
  std::vector<LogicalRect> after = SelectedBounds();
  // Ungrouping may select the figures in another order, so both lists are sorted by left edge
  // before they are compared.
  std::sort(after.begin(), after.end(), [](auto& a, auto& b) { return a.left < b.left; });
  std::sort(before.begin(), before.end(), [](auto& a, auto& b) { return a.left < b.left; });
  EXPECT_EQ(after, before);
}

TEST_F(FiguresViewFixture, GroupIgnoresASingleSetAndAnEmptySelection) {
  // With nothing selected, grouping adds no figure.
  view.Group();
  EXPECT_EQ(doc.Set().FigureCount(), 0);
  view.PasteItems(Items({{0, 0, 1, 1}}), false);
  view.Group();
  // The undo count after the first grouping is the baseline for the second call.
  int undoCount = static_cast<int>(doc.UndoStack().UndoCount());
  view.Group();  // now a single figure set: nothing
  EXPECT_EQ(static_cast<int>(doc.UndoStack().UndoCount()), undoCount);
}

}  // namespace
}  // namespace vornak
