// Drawing a figure's units onto a placed part of another canvas.
#include "reports/tables/placed_canvas.h"

#include <algorithm>
#include <cstdlib>

#include "persist/text/rounding.h"

namespace vornak {

PlacedCanvas::PlacedCanvas(Canvas& target, const ShapePlacement& placement)
    : target_(target), placement_(placement) {
  OnStateChange(CanvasChange::Restored);
}

LogicalPoint PlacedCanvas::Place(LogicalPoint p) const { return placement_.ToPage(p.x, p.y); }

LogicalRect PlacedCanvas::Place(const LogicalRect& rect) const {
  const LogicalPoint a = Place(LogicalPoint{rect.left, rect.top});
  const LogicalPoint b = Place(LogicalPoint{rect.right, rect.bottom});
  return LogicalRect{a.x, a.y, b.x, b.y}.Normalized();
}

std::vector<LogicalPoint> PlacedCanvas::Place(std::span<const LogicalPoint> points) const {
  std::vector<LogicalPoint> placed;
  placed.reserve(points.size());
  for (LogicalPoint p : points) placed.push_back(Place(p));
  return placed;
}

int32_t PlacedCanvas::Length(int32_t units) const {
  return static_cast<int32_t>(Round(units / placement_.scale));
}

void PlacedCanvas::OnStateChange(CanvasChange what) {
  const CanvasState& state = State();
  const bool all = what == CanvasChange::Restored || what == CanvasChange::Saved;
  if (all || what == CanvasChange::Pen) {
    Pen pen = state.pen;
    if (pen.width > 1) pen.width = std::max(1, Length(pen.width));
    target_.SetPen(pen);
  }
  if (all || what == CanvasChange::Brush) target_.SetBrush(state.brush);
  if (all || what == CanvasChange::Font) {
    Font font = state.font;
    const int32_t height = Length(std::abs(font.height));
    font.height = font.height < 0 ? -std::max(1, height) : std::max(1, height);
    target_.SetFont(font);
  }
  if (all || what == CanvasChange::TextAlign) target_.SetTextAlign(state.textAlign);
  if (all || what == CanvasChange::Clip) {
    if (state.clip) target_.IntersectClipRect(Place(*state.clip));
  }
}

void PlacedCanvas::Line(LogicalPoint from, LogicalPoint to) { target_.Line(Place(from), Place(to)); }
void PlacedCanvas::Polyline(std::span<const LogicalPoint> points) { target_.Polyline(Place(points)); }
void PlacedCanvas::Polygon(std::span<const LogicalPoint> points) { target_.Polygon(Place(points)); }
void PlacedCanvas::Rectangle(const LogicalRect& rect) { target_.Rectangle(Place(rect)); }
void PlacedCanvas::RoundRect(const LogicalRect& rect, int32_t cornerWidth, int32_t cornerHeight) {
  target_.RoundRect(Place(rect), Length(cornerWidth), Length(cornerHeight));
}
void PlacedCanvas::Ellipse(const LogicalRect& box) { target_.Ellipse(Place(box)); }
// Arcs run counter-clockwise on the device; the page turns the figure's
// y round as a view's mapping does, so the ends keep their meaning.
void PlacedCanvas::Arc(const LogicalRect& box, LogicalPoint start, LogicalPoint end) {
  target_.Arc(Place(box), Place(start), Place(end));
}
void PlacedCanvas::Pie(const LogicalRect& box, LogicalPoint start, LogicalPoint end) {
  target_.Pie(Place(box), Place(start), Place(end));
}
void PlacedCanvas::Chord(const LogicalRect& box, LogicalPoint start, LogicalPoint end) {
  target_.Chord(Place(box), Place(start), Place(end));
}
void PlacedCanvas::FillRect(const LogicalRect& rect) { target_.FillRect(Place(rect)); }
void PlacedCanvas::InvertRect(const LogicalRect& rect) { target_.InvertRect(Place(rect)); }
void PlacedCanvas::TextOut(LogicalPoint at, std::string_view text) { target_.TextOut(Place(at), text); }

TextSize PlacedCanvas::TextExtent(std::string_view text) const {
  const TextSize size = target_.TextExtent(text);
  return {static_cast<int32_t>(Round(size.cx * placement_.scale)),
          static_cast<int32_t>(Round(size.cy * placement_.scale))};
}

}  // namespace vornak
