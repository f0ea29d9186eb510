// TShowFiguresDoc: the document of the project window's input view.  It
// shows one record's element (the template with the record's values, then
// its figure) where the template places it, without owning it; the window
// shows another element or none whenever its record changes or goes.
#pragma once

#include "drawing/show_item_doc.h"

namespace vornak {

class TCustomGjsjElement;

class TShowFiguresDoc : public TShowItemDoc {
 public:
  // Shows element (not owned; null shows nothing): its template is looked
  // up again and shows the element's values.
  void Show(TCustomGjsjElement* element);
  TCustomGjsjElement* Shown() const { return element_; }

 private:
  TCustomGjsjElement* element_ = nullptr;
};

}  // namespace vornak
