// Fitting a bar's figure into its cell.
#include "reports/tables/bar_shape.h"

#include <algorithm>

#include "persist/text/rounding.h"

namespace vornak {

LogicalPoint ShapePlacement::ToPage(Extended x, Extended y) const {
  return {static_cast<int32_t>(Round(originX + x / scale)), static_cast<int32_t>(Round(originY - y / scale))};
}

std::optional<ShapePlacement> PlaceShape(const ShapeBounds& bounds, const LogicalRect& inner, ColumnAlign align) {
  if (inner.Width() <= 0 || inner.Height() <= 0) return std::nullopt;
  const Extended scale = std::max(bounds.Width() / inner.Width(), bounds.Height() / inner.Height());
  if (!(scale >= 1e-8L)) return std::nullopt;
  const Extended width = bounds.Width() / scale;
  const Extended height = bounds.Height() / scale;
  Extended left = inner.left;
  if (align == ColumnAlign::Right) left = inner.right - width;
  if (align == ColumnAlign::Centre) left = inner.left + (inner.Width() - width) / 2;
  const Extended top = inner.top + (inner.Height() - height) / 2;
  return ShapePlacement{scale, left - bounds.left / scale, top + bounds.top / scale};
}

}  // namespace vornak
