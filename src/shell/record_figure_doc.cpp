// The input view's document.
#include "shell/record_figure_doc.h"

#include "calc/gjsj_element.h"
#include "drawing/canvas.h"

namespace vornak {
namespace {

// Room around the figure, logical units.
constexpr int32_t kMargin = 100;

}  // namespace

void TShowFiguresDoc::Show(TCustomGjsjElement* element) {
  shown_ = element;
  if (shown_) {
    shown_->NotifyChanged();  // the template is looked up again
    shown_->PushInputToTemplate();
    shown_->UpdateBounds();
  }
  RefreshViews();
}

LogicalRect TShowFiguresDoc::ShownBounds() const {
  if (!shown_) return {0, 0, 500, 400};
  LogicalRect b = shown_->Bounds().Normalized();
  return {b.left - kMargin, b.top - kMargin, b.right + kMargin, b.bottom + kMargin};
}

ExtentSize TShowFiguresDoc::GetExtent(const TDocView*) const {
  LogicalRect b = ShownBounds();
  return {static_cast<Extended>(b.Width()), static_cast<Extended>(b.Height())};
}

LogicalPoint TShowFiguresDoc::GetOrigin() const {
  LogicalRect b = ShownBounds();
  return {b.left, b.top};
}

void TShowFiguresDoc::Paint(Canvas& canvas, TDocView& view, const LogicalRect& clip) {
  if (shown_) shown_->Paint(canvas, view, clip);
}

}  // namespace vornak
