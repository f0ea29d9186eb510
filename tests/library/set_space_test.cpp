// Set templates paint their collection's entries into the cells, fitted and
// centred, a green ellipse for an entry too large for its cell; a double
// click opens the manager on the collection and sizes the sheet anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "drawing/data_list.h"
#include "drawing/doc_view.h"
#include "drawing/recording_canvas.h"
#include "library/mb_set_space.h"

namespace vornak {
namespace {

// An entry that draws its bounds.
class Entry : public TDocItem {
 public:
  explicit Entry(LogicalRect bounds) : bounds_(bounds) {}
  LogicalRect CalcBounds() const override { return bounds_; }
  void Paint(Canvas& canvas, TDocView&, const LogicalRect&) override { canvas.Rectangle(bounds_); }

 private:
  LogicalRect bounds_;
};

std::string RectText(const LogicalRect& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

struct SetSpaceTest : ::testing::Test {
  SetSpaceTest() { list.SetItemClass(TDocItem::StaticClassInfo()); }
  ~SetSpaceTest() override { SetSetManagerOpener({}); }
  void AddEntry(LogicalRect bounds) { list.Add(std::make_unique<Entry>(bounds)); }
  TDataList list;
  TMbLiaSpace space;
};

TEST_F(SetSpaceTest, EntriesPaintFittedIntoTheirCellsOrAsAGreenEllipse) {
  AddEntry({0, 0, 900, 600});      // half size
  AddEntry({0, 0, 45000, 3000});   // a hundredth: below 0.08
  AddEntry({0, 0, 0, 0});          // nothing to paint
  AddEntry({100, 100, 550, 400});  // its own size
  space.SetCollection(&list);
  EXPECT_EQ(space.TXWidth(), 1450);
  EXPECT_EQ(space.TXHeight(), 700);
  const std::vector<LogicalRect> cells = space.CellRects();
  ASSERT_EQ(cells.size(), size_t{4});
  EXPECT_EQ(cells[0].Width(), 450);
  EXPECT_EQ(cells[0].bottom - cells[0].top, 300);
  EXPECT_LT(cells[0].left, cells[1].left);
  EXPECT_EQ(cells[3].left, cells[0].left);  // the second row

  RecordingCanvas canvas;
  TDocView view;
  space.Paint(canvas, view, {});
  const std::vector<std::string>& lines = canvas.Lines();
  auto has = [&lines](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  EXPECT_TRUE(has("rectangle (0,0,900,600)"));
  EXPECT_TRUE(has("rectangle (100,100,550,400)"));
  EXPECT_FALSE(has("rectangle (0,0,45000,3000)"));
  const auto ellipse = std::find(lines.begin(), lines.end(), "ellipse " + RectText(cells[1]));
  ASSERT_NE(ellipse, lines.end());
  EXPECT_TRUE(std::find(lines.begin(), ellipse, "brush color=clGreen style=bsSolid") != ellipse);
  EXPECT_FALSE(has("ellipse " + RectText(cells[0])));
  EXPECT_EQ(canvas.SavedDepth(), size_t{0});
}

TEST_F(SetSpaceTest, TheCellMappingPutsTheEntryScaledAndCentredInTheCell) {
  const ViewMapping identity = CanvasState::IdentityMapping();
  const ViewMapping screen = ViewMapping::Screen({0, 0}, {2000, 1000}, 96, 96, 1.5, {0, 0});
  const LogicalRect cell{50, 50, 500, 350};
  const struct {
    LogicalRect entry;
    Extended scale;
    LogicalPoint low, high;  // where the entry's corners land
  } cases[] = {
      {{0, 0, 900, 600}, 0.5, {50, 50}, {500, 350}},
      {{-100, 0, 125, 300}, 1, {162, 50}, {387, 350}},  // narrower: centred across
      {{0, 0, 45, 30}, 10, {50, 50}, {500, 350}},
  };
  for (const auto& c : cases) {
    const CellFit fit = FitIntoCell(c.entry, cell);
    EXPECT_DOUBLE_EQ(static_cast<double>(fit.scale), static_cast<double>(c.scale));
    for (const ViewMapping& m : {identity, screen}) {
      const ViewMapping inCell = CellMapping(m, fit);
      const DevicePoint low = inCell.ToDevice(LogicalPoint{c.entry.left, c.entry.top});
      const DevicePoint high = inCell.ToDevice(LogicalPoint{c.entry.right, c.entry.bottom});
      EXPECT_NEAR(low.x, m.ToDevice(c.low).x, 1);
      EXPECT_NEAR(low.y, m.ToDevice(c.low).y, 1);
      EXPECT_NEAR(high.x, m.ToDevice(c.high).x, 1);
      EXPECT_NEAR(high.y, m.ToDevice(c.high).y, 1);
    }
  }
  EXPECT_EQ(FitIntoCell({0, 0, 0, 10}, cell).scale, 0);
}

TEST_F(SetSpaceTest, ADoubleClickOpensTheManagerAndSizesTheSheetAnew) {
  AddEntry({0, 0, 10, 10});
  space.SetCollection(&list);
  EXPECT_EQ(space.TXWidth(), 550);
  space.Activated(nullptr, {});  // no manager installed: nothing happens
  int opened = 0;
  SetSetManagerOpener([&](TDataList& shown) {
    ++opened;
    EXPECT_EQ(&shown, &list);
    for (int i = 0; i < 3; ++i) AddEntry({0, 0, 10, 10});
  });
  space.Activated(nullptr, {});
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(space.TXWidth(), 1450);
  EXPECT_EQ(space.TXHeight(), 700);
  TMbLiaSpace alone;
  alone.Activated(nullptr, {});  // no collection: the manager is not opened
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace vornak
