// The shape cell of the cutting list: a bar's figure drawn into its cell.
// A BarShapeSource makes the figure of a row (a copy of the library's
// figure with the row's grade and parameters applied, so that printing never
// changes the library); PlaceShape fits it into the cell.
#pragma once

#include <memory>
#include <optional>

#include "drawing/logical_geometry.h"
#include "persist/text/extended.h"
#include "reports/showed_table.h"

namespace vornak {

class Canvas;
class TGjCustomProject;
class TGjylbEntry;

// A rectangle in the figure's model units, y growing upwards.
struct ShapeBounds {
  Extended left = 0;
  Extended bottom = 0;
  Extended right = 0;
  Extended top = 0;
  Extended Width() const { return right - left; }
  Extended Height() const { return top - bottom; }
};

// Where a figure goes on the page: model point (x, y) is page point
// (originX + x / scale, originY - y / scale).
struct ShapePlacement {
  Extended scale = 1;  // model units per page unit
  Extended originX = 0;
  Extended originY = 0;
  LogicalPoint ToPage(Extended x, Extended y) const;
};

// The figure fitted into the cell's inner rectangle: scale = the larger of
// width / inner width and height / inner height, placed horizontally by the
// column's alignment and centred vertically.  None when the scale is below
// 1e-8 (a figure without extent).
std::optional<ShapePlacement> PlaceShape(const ShapeBounds& bounds, const LogicalRect& inner, ColumnAlign align);

// A figure ready to paint (owned by whoever asked for it).
class BarShape {
 public:
  virtual ~BarShape() = default;
  virtual ShapeBounds Bounds() const = 0;
  virtual void Paint(Canvas& canvas, const ShapePlacement& placement) const = 0;
};

// Makes the figure of a cutting-list row; none when the row's figure key is
// in neither the project's nor the system library.
class BarShapeSource {
 public:
  virtual ~BarShapeSource() = default;
  virtual std::unique_ptr<BarShape> ShapeOf(const TGjCustomProject* project, const TGjylbEntry& row) const = 0;
};

}  // namespace vornak
