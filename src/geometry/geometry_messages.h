// The texts the geometry kernel can show, and its exception.
#pragma once

#include "persist/text/errors.h"

namespace vornak {

// A contour whose edges cross each other cannot be clipped.
inline constexpr const char* kMsgSelfIntersectingContour = "多边形边线自相交!";
// A coordinate that is not a finite number (from a damaged drawing).
inline constexpr const char* kMsgInvalidCoordinate = "多边形坐标无效!";
// Subtracting shapes that all overlap one another doubles the contours of an
// area polygon with each shape; past a limit the subtraction stops.
inline constexpr const char* kMsgTooManyOverlaps = "重叠的图形过多,无法计算面积!";

// A failure of a geometric operation on unusable input; carries one of the
// texts above.
class EGeometryError : public Error {
 public:
  using Error::Error;
};

}  // namespace vornak
