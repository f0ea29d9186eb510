// QtCanvas: the core's canvas on a QPainter (a widget's image buffer, an
// image in a test, the printer).  Every logical point goes through the
// canvas mapping to device pixels here, so y grows upwards in the model
// without a mirroring transform and text and arcs keep their direction.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>

#include "drawing/canvas.h"

namespace vornak {

// A colour of the core (0x00BBGGRR, or a system colour with the top bit
// set) as Qt's; clNone gives a transparent colour.
QColor ToQColor(Color color);

class QtCanvas final : public Canvas {
 public:
  // painter must be active and outlive the canvas.  Pen modes other than
  // copy (xor, not-xor, invert) need a raster device: an image of
  // QImage::Format_RGB32, as the views keep.
  explicit QtCanvas(QPainter& painter);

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
  TextSize TextExtent(std::string_view text) const override;
  int32_t PixelsPerInchX() const override;
  int32_t PixelsPerInchY() const override;

  // The device rectangle (pixels, y down) of a logical one, normalised.
  QRect DeviceRect(const LogicalRect& rect) const;
  // The device pixels of the drawn text's box, turned by the escapement:
  // what TextOut at `at` covers (tests and hit boxes).
  QPolygon TextBox(LogicalPoint at, std::string_view text) const;

 protected:
  void OnStateChange(CanvasChange what) override;

 private:
  enum class ArcKind { Open, Pie, Chord };
  void DrawArc(ArcKind kind, const LogicalRect& box, LogicalPoint start, LogicalPoint end);
  QPoint Device(LogicalPoint p) const;
  // Pen, brush and raster operation of the state; false for pmNop.
  bool ApplyPenAndMode();
  void ApplyClip();
  QFont DeviceFont() const;
  // Device pixels per logical unit along y (font heights, pen widths).
  qreal ScaleY() const;
  qreal ScaleX() const;

  QPainter& painter_;
};

}  // namespace vornak
