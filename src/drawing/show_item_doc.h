// TShowItemDoc: a document that shows one item it does not own, with room
// around it, fitted by its views; the parameter-table manager shows a
// template's figure alone in one.
#pragma once

#include "drawing/document.h"

namespace vornak {

class TShowItemDoc : public TDocument {
 public:
  // Shows item (not owned; it must outlive its showing; null: nothing).
  void Show(TDocItem* item);
  TDocItem* Shown() const { return shown_; }

  ExtentSize GetExtent(const TDocView* view) const override;
  LogicalPoint GetOrigin() const override;
  void Paint(Canvas& canvas, TDocView& view, const LogicalRect& clip) override;

 private:
  LogicalRect ShownBounds() const;

  TDocItem* shown_ = nullptr;
};

}  // namespace vornak
