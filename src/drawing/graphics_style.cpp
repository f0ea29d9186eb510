// Font size and height conversions.
#include "drawing/graphics_style.h"

#include <cstdlib>

namespace vornak {
namespace {

// a * b / c rounded half away from zero; 0 when c is not positive.
int32_t MulDiv(int64_t a, int64_t b, int64_t c) {
  if (c <= 0) return 0;
  const int64_t product = a * b;
  const int64_t quotient = (std::llabs(product) + c / 2) / c;
  return static_cast<int32_t>(product < 0 ? -quotient : quotient);
}

}  // namespace

int32_t FontHeightFromSize(int32_t points, int32_t pixelsPerInch) { return -MulDiv(points, pixelsPerInch, 72); }

int32_t FontSizeFromHeight(int32_t height, int32_t pixelsPerInch) {
  return MulDiv(-static_cast<int64_t>(height), 72, pixelsPerInch);
}

}  // namespace vornak
