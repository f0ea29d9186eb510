// CairoCanvas: the core's canvas on a cairo context (a PDF page).  Logical
// points go through the canvas mapping to device pixels of kPixelsPerInch,
// y down, as on a printer; the context is scaled so that those pixels land
// on the page's points.  Raster pen modes other than copy have no meaning on
// paper and draw as copy; InvertRect inverts by the PDF's difference blend.
#pragma once

#include <cairo.h>

#include "drawing/canvas.h"
#include "reports/pdf/cairo_fonts.h"
#include "reports/pdf/pdf_document.h"

namespace vornak {

class CairoCanvas final : public Canvas {
 public:
  static constexpr int32_t kPixelsPerInch = kPdfPixelsPerInch;

  // cr's user space must be in points (1/72 inch), y down, origin at the
  // page's top left; cr must outlive the canvas.
  explicit CairoCanvas(cairo_t* cr);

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
  int32_t PixelsPerInchX() const override { return kPixelsPerInch; }
  int32_t PixelsPerInchY() const override { return kPixelsPerInch; }

  // Sets the context's scale and clip from the canvas state again (after
  // the context started a new page).
  void ApplyState();

 protected:
  void OnStateChange(CanvasChange what) override;

 private:
  enum class ArcKind { Open, Pie, Chord };
  struct DeviceBox {
    double left, top, right, bottom;
  };
  struct FontMetrics {
    double ascent, descent;
  };

  DeviceBox Device(const LogicalRect& rect) const;
  void MoveDevice(LogicalPoint p, bool first);
  void DrawArc(ArcKind kind, const LogicalRect& box, LogicalPoint start, LogicalPoint end);
  // Fills the current path with the brush (closed shapes) and strokes it
  // with the pen; the path is cleared.
  void FillAndStroke(bool closed);
  bool SetBrushSource();
  bool SetPenSource();
  void ApplyClip();
  // Selects the face and size of the current font for the (valid) text.
  FontMetrics SelectFont(const std::string& text) const;
  double ScaleX() const;
  double ScaleY() const;

  cairo_t* cr_;
  mutable CairoFonts fonts_;
};

}  // namespace vornak
