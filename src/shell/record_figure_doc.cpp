// The input view's document.
#include "shell/record_figure_doc.h"

#include "calc/gjsj_element.h"

namespace vornak {

void TShowFiguresDoc::Show(TCustomGjsjElement* element) {
  element_ = element;
  if (element_) {
    element_->NotifyChanged();  // the template is looked up again
    element_->PushInputToTemplate();
  }
  TShowItemDoc::Show(element_);
}

}  // namespace vornak
