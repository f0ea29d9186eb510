// The anisotropic mapping between logical units (0.1 mm at zoom 1, y up) and
// device pixels (y down) of a graphic view, on screen and on the printer.
#pragma once

#include <cmath>

#include "drawing/logical_geometry.h"

namespace vornak {

// device = (logical - windowOrigin) * viewportExtent / windowExtent
//          + viewportOrigin, on each axis, rounded.
struct ViewMapping {
  static constexpr Extended kWindowExtent = 2540;  // 10 inches in 0.1 mm

  Extended windowOriginX = 0;
  Extended windowOriginY = 0;
  Extended windowExtentX = kWindowExtent;
  Extended windowExtentY = -kWindowExtent;  // y grows upwards
  Extended viewportExtentX = 0;
  Extended viewportExtentY = 0;
  Extended viewportOriginX = 0;
  Extended viewportOriginY = 0;

  // On screen: the content's logical origin and extent, the pixels per inch
  // of the screen, the zoom and the scroll position in pixels.
  static ViewMapping Screen(LogicalPoint origin, ExtentSize extent, Extended ppiX,
                            Extended ppiY, Extended zoom, DevicePoint scroll);
  // On the printer: print scale s, margins and the paper height in 0.1 mm.
  static ViewMapping Print(Extended ppiX, Extended ppiY, Extended scale, Extended marginLeft,
                           Extended marginBottom, Extended paperHeight);

  DevicePoint ToDevice(LogicalPoint p) const;
  LogicalPoint ToLogical(DevicePoint p) const;
  DeviceRect ToDevice(const LogicalRect& r) const;
  LogicalRect ToLogical(const DeviceRect& r) const;
  // Logical length to pixels along x and y (no origin, whichever way the
  // axis grows).
  Extended DeviceLengthX(Extended logical) const {
    return logical * viewportExtentX / std::fabs(windowExtentX);
  }
  Extended DeviceLengthY(Extended logical) const {
    return logical * viewportExtentY / std::fabs(windowExtentY);
  }
};

// Rounds to the nearest integer, halves away from zero, as device mapping does.
int32_t RoundDevice(Extended v);

}  // namespace vornak
