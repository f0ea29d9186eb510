// PlacedCanvas: a canvas in a figure's own logical units (y up) that draws
// onto another canvas through a ShapePlacement: points, rectangles, clip,
// pen widths and font heights are scaled and moved into the target's
// units, so a figure paints itself into a table cell without knowing it.
#pragma once

#include "drawing/canvas.h"
#include "reports/tables/bar_shape.h"

namespace vornak {

class PlacedCanvas : public Canvas {
 public:
  // target is not owned; its state is changed while this canvas draws, so
  // callers keep it with a CanvasStateSaver.
  PlacedCanvas(Canvas& target, const ShapePlacement& placement);

  void Line(LogicalPoint from, LogicalPoint to) override;
  void Polyline(std::span<const LogicalPoint> points) override;
  void Polygon(std::span<const LogicalPoint> points) override;
  void Rectangle(const LogicalRect& rect) override;
  void RoundRect(const LogicalRect& rect, int32_t cornerWidth, int32_t cornerHeight) override;
  void Ellipse(const LogicalRect& box) override;
  void Arc(const LogicalRect& box, LogicalPoint start, LogicalPoint end) override;
  void Pie(const LogicalRect& box, LogicalPoint start, LogicalPoint end) override;
  void Chord(const LogicalRect& box, LogicalPoint start, LogicalPoint end) override;
  void FillRect(const LogicalRect& rect) override;
  void InvertRect(const LogicalRect& rect) override;
  void TextOut(LogicalPoint at, std::string_view text) override;
  // The target's extent in this canvas's units.
  TextSize TextExtent(std::string_view text) const override;
  int32_t PixelsPerInchX() const override { return target_.PixelsPerInchX(); }
  int32_t PixelsPerInchY() const override { return target_.PixelsPerInchY(); }

 protected:
  // The target follows every change of the state.
  void OnStateChange(CanvasChange what) override;

 private:
  LogicalPoint Place(LogicalPoint p) const;
  // A rectangle's corners placed, normalised on the target.
  LogicalRect Place(const LogicalRect& rect) const;
  std::vector<LogicalPoint> Place(std::span<const LogicalPoint> points) const;
  int32_t Length(int32_t units) const;

  Canvas& target_;
  ShapePlacement placement_;
};

}  // namespace vornak
