/*
 * Tests how the graphic view maps the document's extent to device pixels. The checks cover the
 * content size at a zoom, rejected zooms, scroll limits, fitting, centring a rectangle, repaint
 * rectangles and the range notifications a view receives. The fixture gives the figure set a 2000
 * x 1000 sheet and recomputes its bounds before binding the view, so the view reads that extent
 * when it is attached. At zoom 1 one logical unit is one pixel, as the first test shows.
 */
#include "drawing/graphic_view.h"

#include <gtest/gtest.h>

#include "test_figures.h"

namespace vornak {
namespace {

using test::TRecordingView;
using test::TTestFiguresDoc;

struct GraphicFixture : ::testing::Test {
  void SetUp() override {
    test::RegisterTestClasses();
    doc.Set().sheet_ = {0, 0, 2000, 1000};
    doc.FigureSetItem()->UpdateBounds();
    view.SetDocument(&doc);
  }
  TTestFiguresDoc doc;
  TRecordingView view;  // 254 ppi, 400 x 300 pixels
};

TEST_F(GraphicFixture, ContentSizeIsTheExtentAtTheZoom) {
  EXPECT_EQ(view.GetDeviceSize().cx, 2000);
  EXPECT_EQ(view.GetDeviceSize().cy, 1000);
  // Half zoom halves the pixel size, so 2000 becomes 1000.
  view.SetZoom(0.5);
  EXPECT_EQ(view.GetDeviceSize().cx, 1000);
}

TEST_F(GraphicFixture, InvalidZoomIsIgnored) {
  // Zero and negative zooms both leave the zoom at 1.
  for (Extended z : {0.0L, -1.0L}) {
    view.SetZoom(z);
    EXPECT_EQ(view.Zoom(), 1.0L);
  }
}

TEST_F(GraphicFixture, ZoomKeepsTheCentreCentred) {
  view.ScrollTo({500, 200});
  // (200, 150) is the middle of the 400 x 300 client area, and the logical point under it must
  // stay there within one unit after zooming in.
  LogicalPoint centre = view.ViewToLogicalPoint({200, 150});
  view.SetZoom(2);
  LogicalPoint after = view.ViewToLogicalPoint({200, 150});
  EXPECT_NEAR(after.x, centre.x, 1);
  EXPECT_NEAR(after.y, centre.y, 1);
}

TEST_F(GraphicFixture, ScrollStaysInsideTheRange) {
  // The negative x clamps to 0, and y clamps to 1000 - 300 = 700, the last position that still
  // fills the 300-pixel height.
  view.ScrollTo({-50, 99999});
  EXPECT_EQ(view.ScrollPos(), (DevicePoint{0, 1000 - 300}));
}

TEST_F(GraphicFixture, FitToWindowAndWidth) {
  view.FitToWindow();
  EXPECT_EQ(view.Zoom(), 0.2L);  // 400 / 2000 against 300 / 1000
  view.FitToWidth();
  EXPECT_EQ(view.Zoom(), 0.2L);
  view.SetClientSize(1000, 1000);
  // In a 1000 x 1000 client the width alone decides, giving 1000 / 2000 = 0.5.
  view.FitToWidth();
  EXPECT_EQ(view.Zoom(), 0.5L);
}

TEST_F(GraphicFixture, ScrollToRectCentresWhatFits) {
  // The rectangle's centre (1050, 550) minus half the client (200, 150) gives the scroll position
  // (850, 400).
  view.ScrollToRect({1000, 500, 1100, 600});
  EXPECT_EQ(view.ScrollPos(), (DevicePoint{1050 - 200, 550 - 150}));
  view.ScrollTo({0, 0});
  view.ScrollToRect({1000, 500, 1900, 600});  // too wide: its corner to the margin
  // The 900-unit-wide rectangle exceeds the 400-pixel client, so its left edge is placed
  // kScrollMargin pixels in from the view's left.
  EXPECT_EQ(view.ScrollPos().x, 1000 - TCustomGraphicView::kScrollMargin);
}

TEST_F(GraphicFixture, RepaintingAnItemGrowsItsRectangle) {
  test::TTestFigure figure(100, 100, 10, 10);
  // The list is cleared first so that only this call's rectangle is counted.
  view.invalidated.clear();
  view.InvalidateItem(&figure);
  ASSERT_EQ(view.invalidated.size(), 1u);
  DeviceRect plain = view.LogicalToViewRect(figure.Bounds());
  // (16 / 1 + 2) / 2 + 1 = 10 pixels, and one more.
  EXPECT_EQ(view.invalidated[0], plain.Inflated(11, 11));
}

// A view that records every range notification.
struct TRangeView : TRecordingView {
  // Records each announcement instead of acting on it, so the tests can count them.
  void RangeChanged(const DeviceSize& range, DevicePoint scroll) override {
    told.push_back({range, scroll});
  }
  struct Told {
    DeviceSize range;
    DevicePoint scroll;
  };
  std::vector<Told> told;
};

TEST(GraphicRange, ZoomContentAndScrollAreAnnouncedOnceEach) {
  test::RegisterTestClasses();
  TTestFiguresDoc doc;
  doc.Set().sheet_ = {0, 0, 2000, 1000};
  doc.FigureSetItem()->UpdateBounds();
  TRangeView view;
  view.SetDocument(&doc);
  ASSERT_FALSE(view.told.empty());
  // Attaching the document announces at least once, and the last notice carries the full 2000 x
  // 1000 range.
  EXPECT_EQ(view.told.back().range, (DeviceSize{2000, 1000}));

  view.told.clear();
  view.SetZoom(0.5);
  ASSERT_EQ(view.told.size(), 1u);
  EXPECT_EQ(view.told[0].range, (DeviceSize{1000, 500}));

  view.told.clear();
  view.ScrollTo({100, 100});
  view.ScrollTo({100, 100});  // no move, no news
  ASSERT_EQ(view.told.size(), 1u);
  EXPECT_EQ(view.told[0].scroll, (DevicePoint{100, 100}));

  // The content grows: the document's refresh brings the new range.
  view.told.clear();
  doc.Set().sheet_ = {0, 0, 4000, 1000};
  doc.FigureSetItem()->UpdateBounds();
  doc.RefreshViews();
  ASSERT_EQ(view.told.size(), 1u);
  // The 4000-wide sheet at zoom 0.5 gives 2000 x 500.
  EXPECT_EQ(view.told[0].range, (DeviceSize{2000, 500}));

  // Shrinking below the scroll position pulls the position back.
  view.told.clear();
  doc.Set().sheet_ = {0, 0, 500, 500};
  doc.FigureSetItem()->UpdateBounds();
  doc.RefreshViews();
  ASSERT_EQ(view.told.size(), 1u);
  // At zoom 0.5 the 500 x 500 sheet is 250 x 250 pixels, smaller than the 400 x 300 client, so (0,
  // 0) is the only scroll position left.
  EXPECT_EQ(view.told[0].scroll, (DevicePoint{0, 0}));
}

}  // namespace
}  // namespace vornak
