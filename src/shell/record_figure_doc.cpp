// The document showing figures it does not own.
#include "shell/record_figure_doc.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "calc/gjsj_element.h"
#include "drawing/doc_item.h"
#include "drawing/doc_tool.h"
#include "drawing/tools/view_tools.h"

namespace vornak {

TShowFiguresDoc::TShowFiguresDoc() {
  RegisterTool("TZoomDumy", "None", std::make_unique<TZoomTool>());
  RegisterTool("TDocItem", "图形单元", std::make_unique<TDocTool>());
}

void TShowFiguresDoc::ShowFigures(std::vector<TDocItem*> figures) {
  std::erase(figures, nullptr);
  figures_ = std::move(figures);
  for (TDocItem* figure : figures_) figure->UpdateBounds();
  RefreshViews();
}

void TShowFiguresDoc::Show(TCustomGjsjElement* element) {
  element_ = element;
  if (element_) {
    element_->NotifyChanged();  // the template is looked up again
    element_->PushInputToTemplate();
  }
  ShowFigures(element_ ? std::vector<TDocItem*>{element_} : std::vector<TDocItem*>{});
}

LogicalRect TShowFiguresDoc::ShownBounds() const {
  BoundsUnion bounds;
  for (const TDocItem* figure : figures_) bounds.Add(figure->Bounds());
  return bounds.Box().value_or(kEmptyExtent);
}

ExtentSize TShowFiguresDoc::GetExtent(const TDocView*) const {
  const LogicalRect b = ShownBounds();
  return {static_cast<Extended>(b.Width()), static_cast<Extended>(b.Height())};
}

LogicalPoint TShowFiguresDoc::GetOrigin() const {
  const LogicalRect b = ShownBounds();
  return {b.left, b.top};
}

void TShowFiguresDoc::Paint(Canvas& canvas, TDocView& view, const LogicalRect& clip) {
  for (TDocItem* figure : figures_) figure->Paint(canvas, view, clip);
}

}  // namespace vornak
