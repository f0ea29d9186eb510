/*
 * Checks ViewMapping conversions between logical units (tenths of a millimetre, y up) and device
 * pixels, for a zoomed and scrolled screen view and for a print page. Each expected point is
 * worked by hand from the zoom, origin, scroll and resolution arguments.
 */
#include "drawing/view_mapping.h"

#include <gtest/gtest.h>

namespace vornak {
namespace {

TEST(ViewMapping, ScreenAtZoomOneIsTenthsOfMillimetresWithYUp) {
  // 254 ppi: one pixel per 0.1 mm.
  ViewMapping m = ViewMapping::Screen({0, 0}, {1000, 500}, 254, 254, 1, {0, 0});
  EXPECT_EQ(m.ToDevice(LogicalPoint{0, 500}), (DevicePoint{0, 0}));  // top-left
  EXPECT_EQ(m.ToDevice(LogicalPoint{100, 0}), (DevicePoint{100, 500}));
  EXPECT_EQ(m.ToLogical(DevicePoint{100, 500}), (LogicalPoint{100, 0}));
}

// Zoom 2, top at 100 + 500 = 600, scroll (30, 40). Device x 170 gives (170 + 30) / 2 = 100 units,
// so x = -200 + 100 = -100. Device y 160 gives (160 + 40) / 2 = 100 units down from 600, so y =
// 500.
TEST(ViewMapping, ZoomOriginAndScroll) {
  ViewMapping m = ViewMapping::Screen({-200, 100}, {1000, 500}, 254, 254, 2, {30, 40});
  DevicePoint d = m.ToDevice(LogicalPoint{-200, 600});
  EXPECT_EQ(d, (DevicePoint{-30, -40}));
  EXPECT_EQ(m.ToLogical(DevicePoint{170, 160}), (LogicalPoint{-100, 500}));
  LogicalRect r = m.ToLogical(DeviceRect{0, 0, 200, 100});
  // The rectangle follows the same rule: device x 0 and 200 give x -185 and -85, and device y 0
  // and 100 give y 580 and 530.
  EXPECT_EQ(r, (LogicalRect{-185, 530, -85, 580}));
}

TEST(ViewMapping, PrintWindowOriginFromMarginsAndScale) {
  ViewMapping m = ViewMapping::Print(600, 600, 0.5, 150, 130, 2970);
  // The expected values are 150 / 0.5 = 300 and (2970 - 130) / 0.5 = 5680.
  EXPECT_EQ(m.windowOriginX, -300);
  EXPECT_EQ(m.windowOriginY, 5680);
  EXPECT_EQ(m.viewportExtentX, 3000);
  // The page's lower-left printable corner is margin pixels from the edge.
  DevicePoint d = m.ToDevice(LogicalPoint{0, 0});
  // 150 tenths of a millimetre at 600 dots per inch is about 354.3 pixels, rounded to a device
  // unit.
  EXPECT_EQ(d.x, RoundDevice(150 * 600 / 254.0L));
}

}  // namespace
}  // namespace vornak
