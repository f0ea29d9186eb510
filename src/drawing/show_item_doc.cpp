// A document showing one item.
#include "drawing/show_item_doc.h"

#include "drawing/doc_item.h"

namespace vornak {
namespace {

// Room around the item, logical units.
constexpr int32_t kMargin = 100;

}  // namespace

// The item's bounds are refreshed before the views repaint, so the extent and origin they read are
// current; null clears the shown item.
void TShowItemDoc::Show(TDocItem* item) {
  shown_ = item;
  if (shown_) shown_->UpdateBounds();
  RefreshViews();
}

LogicalRect TShowItemDoc::ShownBounds() const {
  // With no item the area is a fixed 500 x 400 at the origin; otherwise bounds {0, 0, 50, 30}
  // become {-100, -100, 150, 130}.
  if (!shown_) return {0, 0, 500, 400};
  const LogicalRect b = shown_->Bounds().Normalized();
  return {b.left - kMargin, b.top - kMargin, b.right + kMargin, b.bottom + kMargin};
}

ExtentSize TShowItemDoc::GetExtent(const TDocView*) const {
  const LogicalRect b = ShownBounds();
  return {static_cast<Extended>(b.Width()), static_cast<Extended>(b.Height())};
}

// The origin is the top-left of the same rectangle, so it matches the extent.
LogicalPoint TShowItemDoc::GetOrigin() const {
  const LogicalRect b = ShownBounds();
  return {b.left, b.top};
}

void TShowItemDoc::Paint(Canvas& canvas, TDocView& view, const LogicalRect& clip) {
  if (shown_) shown_->Paint(canvas, view, clip);
}

}  // namespace vornak
