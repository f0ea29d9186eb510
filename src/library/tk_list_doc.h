// TGjtListDoc: the list document that shows one library collection in a
// library tree and its views (the collection is kept by its library).
#pragma once

#include "drawing/list_doc.h"

namespace vornak {

class TCustomTkCollect;

class TGjtListDoc : public TCustomListDoc {
  VORNAK_CLASS(TGjtListDoc)
 public:
  explicit TGjtListDoc(TRvPersistent* owner = nullptr) : TCustomListDoc(owner) {}
  // Shows the collection (not owned: it must outlive the document's use).
  explicit TGjtListDoc(TCustomTkCollect& collection);
  TCustomTkCollect* Collection() const;
};

}  // namespace vornak
