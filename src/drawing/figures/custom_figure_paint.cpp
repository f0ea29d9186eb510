// The figure base: painting through the canvas, handles and hit testing.
#include <cmath>

#include "drawing/doc_view.h"
#include "drawing/figures/custom_figure.h"
#include "drawing/figures_doc.h"

namespace vornak {

// Each field is cast directly, so the platform enums and the canvas enums must keep the same
// numbering.
Pen ToPen(const TRvPen& pen) {
  return {static_cast<Color>(pen.Color()), pen.Width(), static_cast<PenStyle>(pen.Style()),
          static_cast<PenMode>(pen.Mode())};
}

Brush ToBrush(const TRvBrush& brush) {
  return {static_cast<Color>(brush.Color()), static_cast<BrushStyle>(brush.Style())};
}

Font LogicalFont(std::string name, int32_t height, Color color) {
  Font font;
  font.name = std::move(name);
  // A negative height asks the platform for the character height rather than the cell height.
  font.height = -height;
  font.color = color;
  return font;
}

void TCustomFigure::ApplyPenAndBrush(Canvas& canvas) const {
  canvas.SetPen(ToPen(*pen_));
  canvas.SetBrush(ToBrush(*brush_));
}

// The ratio is the window extent over the viewport extent of the canvas's
// mapping (1.875 when the viewport extent is not positive).
PaintRecord TCustomFigure::MakeRecord(Canvas& canvas, TDocView& view, const LogicalRect& clip,
                                      PaintPurpose purpose) const {
  const ViewMapping& m = canvas.State().mapping;
  // Example: a window extent of -2000 over a viewport extent of 1000 gives a ratio of 2.
  Extended ratio = m.viewportExtentX > 0 ? std::fabs(m.windowExtentX) / m.viewportExtentX : 1.875L;
  return PaintRecord{canvas, view,    clip, OriginX(), OriginY(), ratio, EffectiveScale() * GetUnitFactor(),
                     purpose};
}

void TCustomFigure::Paint(Canvas& canvas, TDocView& view, const LogicalRect& clip) {
  PaintNormal(canvas, view, clip, view.Purpose());
}

void TCustomFigure::PaintNormal(Canvas& canvas, TDocView& view, const LogicalRect& clip,
                                PaintPurpose purpose) {
  // An empty clip means paint everything.
  if (!clip.IsEmpty() && !IntersectsRect(clip)) return;
  // The saver restores the canvas state when the scope ends, even if Draw throws.
  CanvasStateSaver saver(canvas);
  ApplyPenAndBrush(canvas);
  PaintRecord record = MakeRecord(canvas, view, clip, purpose);
  Draw(record);
}

void TCustomFigure::PaintXor(Canvas& canvas, TDocView& view, const LogicalRect& clip) {
  CanvasStateSaver saver(canvas);
  Pen pen = ToPen(*pen_);
  // Not-xor drawing applied twice restores the pixels, so a drag outline can be erased by painting
  // it again. The clear brush leaves interiors unfilled.
  pen.mode = PenMode::NotXor;
  pen.color = kBlack;
  pen.width = 1;
  pen.style = PenStyle::Dot;
  canvas.SetPen(pen);
  canvas.SetBrush({kWhite, BrushStyle::Clear});
  PaintRecord record = MakeRecord(canvas, view, clip, PaintPurpose::Normal);
  DrawOutline(record);
}

void TCustomFigure::PaintOutline(Canvas& canvas, TDocView& view, const LogicalRect& clip) {
  PaintXor(canvas, view, clip);
}

void TCustomFigure::PaintHandles(Canvas& canvas, int, TDocView& view) {
  Extended zoom = view.Zoom() > 0 ? view.Zoom() : 1;
  // A zero or negative zoom counts as 1. At zoom 2, (8 + 2) / 2 gives 5, a square 10 units wide.
  auto half = static_cast<int32_t>((16 / zoom + 2) / 2);
  for (int i = 1; i <= GetHandleCount(); ++i) {
    LogicalPoint p = GetHandlePoint(i);
    canvas.InvertRect({p.x - half, p.y - half, p.x + half, p.y + half});
  }
}

bool TCustomFigure::IntersectsRect(const LogicalRect& rect) const {
  return Bounds().Normalized().Touches(rect.Normalized());
}

// ---- handles

LogicalPoint TCustomFigure::GetHandlePoint(int index) const {
  LogicalRect b = Bounds().Normalized();
  // The sum is taken in 64 bits so two large int32 sides cannot overflow.
  int32_t midX = static_cast<int32_t>((int64_t{b.left} + b.right) / 2);
  int32_t midY = static_cast<int32_t>((int64_t{b.top} + b.bottom) / 2);
  switch (index) {
    // Top means the larger y, held in bottom after normalising. Any other index gives the centre.
    case 1: return {b.left, b.bottom};
    case 2: return {midX, b.bottom};
    case 3: return {b.right, b.bottom};
    case 4: return {b.right, midY};
    case 5: return {b.right, b.top};
    case 6: return {midX, b.top};
    case 7: return {b.left, b.top};
    case 8: return {b.left, midY};
    default: return {midX, midY};
  }
}

DeviceRect TCustomFigure::GetHandleRect(int index, const TDocView& view) const {
  DevicePoint d = view.LogicalToViewPoint(GetHandlePoint(index));
  // Each handle box is 7 by 7 pixels, including its edges.
  return {d.x - 3, d.y - 3, d.x + 3, d.y + 3};
}

int TCustomFigure::HandleAtPoint(LogicalPoint p, const TDocView& view) const {
  DevicePoint d = view.LogicalToViewPoint(p);
  for (int i = 1; i <= GetHandleCount(); ++i) {
    DeviceRect r = GetHandleRect(i, view).Normalized();
    // When handles overlap, the lowest index wins.
    if (d.x >= r.left && d.x <= r.right && d.y >= r.top && d.y <= r.bottom) return i;
  }
  return 0;
}

bool TCustomFigure::HitTest(LogicalPoint p, const TDocView& view, bool handlesOnly) {
  if (handlesOnly) return HandleAtPoint(p, view) != 0;
  Extended zoom = view.Zoom() > 0 ? view.Zoom() : 1;
  // The view's hit distance in logical units shrinks as zoom grows, then is converted to a model
  // length.
  return IsOnPoint(ToModel(p), ToModelLength(TCustomFiguresDoc::kHitLogical / zoom));
}

}  // namespace vornak
