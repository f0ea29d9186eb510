// The canvas state: setters, clipping, save and restore.
#include "drawing/canvas.h"

#include <algorithm>

namespace vornak {

ViewMapping CanvasState::IdentityMapping() {
  ViewMapping m;
  m.windowExtentX = m.windowExtentY = 1;
  m.viewportExtentX = m.viewportExtentY = 1;
  return m;
}

void Canvas::SetPen(const Pen& pen) {
  if (pen == state_.pen) return;
  state_.pen = pen;
  OnStateChange(CanvasChange::Pen);
}

void Canvas::SetBrush(const Brush& brush) {
  if (brush == state_.brush) return;
  state_.brush = brush;
  OnStateChange(CanvasChange::Brush);
}

void Canvas::SetFont(const Font& font) {
  if (font == state_.font) return;
  state_.font = font;
  OnStateChange(CanvasChange::Font);
}

void Canvas::SetTextAlign(TextAlign align) {
  if (align == state_.textAlign) return;
  state_.textAlign = align;
  OnStateChange(CanvasChange::TextAlign);
}

void Canvas::SetClipRect(const std::optional<LogicalRect>& clip) {
  state_.clip = clip ? std::optional(clip->Normalized()) : std::nullopt;
  OnStateChange(CanvasChange::Clip);
}

void Canvas::IntersectClipRect(const LogicalRect& rect) {
  LogicalRect r = rect.Normalized();
  if (state_.clip) {
    const LogicalRect& c = *state_.clip;
    r = {std::max(r.left, c.left), std::max(r.top, c.top), std::min(r.right, c.right),
         std::min(r.bottom, c.bottom)};
    if (r.IsEmpty()) r = {r.left, r.top, r.left, r.top};  // nothing is drawn
  }
  state_.clip = r;
  OnStateChange(CanvasChange::Clip);
}

void Canvas::SetMapping(const ViewMapping& mapping) {
  state_.mapping = mapping;
  OnStateChange(CanvasChange::Mapping);
}

void Canvas::Save() {
  saved_.push_back(state_);
  OnStateChange(CanvasChange::Saved);
}

bool Canvas::Restore() {
  if (saved_.empty()) return false;
  state_ = std::move(saved_.back());
  saved_.pop_back();
  OnStateChange(CanvasChange::Restored);
  return true;
}

void Canvas::LineTo(LogicalPoint p) {
  Line(state_.penPos, p);
  state_.penPos = p;
}

}  // namespace vornak
