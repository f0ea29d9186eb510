// TShowFiguresDoc: a document that shows a list of figures it does not own.
// The project window's input view shows one record's element in it (the
// template with the record's values, then its figure) and shows another
// element or none whenever its record changes or goes.
//
// Its tools are the zoom ("TZoomDumy") and a pointer ("TDocItem",
// "图形单元") that never moves or deletes a figure: they are not the
// document's.  Its extent is the union of its figures' bounds, 0,0-500,500
// when it shows none.
#pragma once

#include <vector>

#include "drawing/document.h"

namespace vornak {

class TCustomGjsjElement;

class TShowFiguresDoc : public TDocument {
 public:
  TShowFiguresDoc();

  // The figures shown (not owned; each must outlive its showing), in the
  // order they paint; null entries are skipped.
  void ShowFigures(std::vector<TDocItem*> figures);
  const std::vector<TDocItem*>& Figures() const { return figures_; }

  // Shows element alone (not owned; null shows nothing): its template is
  // looked up again and shows the element's values.
  void Show(TCustomGjsjElement* element);
  TCustomGjsjElement* Shown() const { return element_; }

  ExtentSize GetExtent(const TDocView* view) const override;
  LogicalPoint GetOrigin() const override;
  void Paint(Canvas& canvas, TDocView& view, const LogicalRect& clip) override;

  // When nothing is shown.
  static constexpr LogicalRect kEmptyExtent{0, 0, 500, 500};

 private:
  LogicalRect ShownBounds() const;

  std::vector<TDocItem*> figures_;
  TCustomGjsjElement* element_ = nullptr;
};

}  // namespace vornak
