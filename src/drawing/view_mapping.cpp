// The view mapping's conversions.
#include "drawing/view_mapping.h"

#include <cmath>

namespace vornak {

// llroundl rounds halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int32_t RoundDevice(Extended v) { return static_cast<int32_t>(std::llroundl(v)); }

ViewMapping ViewMapping::Screen(LogicalPoint origin, ExtentSize extent, Extended ppiX,
                                Extended ppiY, Extended zoom, DevicePoint scroll) {
  ViewMapping m;
  m.windowOriginX = origin.x;
  // With windowExtentY negative, the top of the content (origin.y + extent.cy) maps to device row
  // 0 before scrolling.
  m.windowOriginY = extent.cy + origin.y;
  // The result is pixels per 2540 logical units: at 96 ppi and zoom 1 it is 960, so 254 logical
  // units (one inch) map to 96 pixels.
  m.viewportExtentX = ppiX * zoom * 10;
  m.viewportExtentY = ppiY * zoom * 10;
  m.viewportOriginX = -scroll.x;
  m.viewportOriginY = -scroll.y;
  return m;
}

ViewMapping ViewMapping::Print(Extended ppiX, Extended ppiY, Extended scale, Extended marginLeft,
                               Extended marginBottom, Extended paperHeight) {
  ViewMapping m;
  m.viewportExtentX = ppiX * scale * 10;
  m.viewportExtentY = ppiY * scale * 10;
  // Dividing by the scale keeps margins in 0.1 mm on paper: marginLeft 200 at scale 0.5 and 600
  // ppi gives origin -400, and logical x 0 lands at 400 × 3000 / 2540 ≈ 472 pixels, which is 20
  // mm.
  m.windowOriginX = RoundDevice(-marginLeft / scale);
  m.windowOriginY = RoundDevice((paperHeight - marginBottom) / scale);
  return m;
}

DevicePoint ViewMapping::ToDevice(LogicalPoint p) const {
  return {RoundDevice((p.x - windowOriginX) * viewportExtentX / windowExtentX + viewportOriginX),
          RoundDevice((p.y - windowOriginY) * viewportExtentY / windowExtentY + viewportOriginY)};
}

LogicalPoint ViewMapping::ToLogical(DevicePoint p) const {
  // With no viewport extent, as in a default mapping, every point maps to the logical origin
  // rather than being divided by zero.
  if (viewportExtentX == 0 || viewportExtentY == 0) return {};
  return {RoundDevice((p.x - viewportOriginX) * windowExtentX / viewportExtentX + windowOriginX),
          RoundDevice((p.y - viewportOriginY) * windowExtentY / viewportExtentY + windowOriginY)};
}

DeviceRect ViewMapping::ToDevice(const LogicalRect& r) const {
  DevicePoint a = ToDevice(LogicalPoint{r.left, r.top});
  DevicePoint b = ToDevice(LogicalPoint{r.right, r.bottom});
  // The result is normalised because the y axis flips, so the logical top corner lands below the
  // bottom one.
  return DeviceRect{a.x, a.y, b.x, b.y}.Normalized();
}

LogicalRect ViewMapping::ToLogical(const DeviceRect& r) const {
  LogicalPoint a = ToLogical(DevicePoint{r.left, r.top});
  LogicalPoint b = ToLogical(DevicePoint{r.right, r.bottom});
  return LogicalRect{a.x, a.y, b.x, b.y}.Normalized();
}

}  // namespace vornak
