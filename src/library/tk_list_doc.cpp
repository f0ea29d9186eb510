// The list document of a library collection.
#include "library/tk_list_doc.h"

#include "library/tk_collections.h"

namespace vornak {

const ClassInfo& TGjtListDoc::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGjtListDoc, TCustomListDoc>("TGjtListDoc");
  return info;
}

// Shows an existing collection. The document has no owner, and the collection is not taken over.
TGjtListDoc::TGjtListDoc(TCustomTkCollect& collection) : TCustomListDoc(nullptr) { SetDataList(&collection); }

// Null when no list is set or when the list is not a library collection.
TCustomTkCollect* TGjtListDoc::Collection() const { return dynamic_cast<TCustomTkCollect*>(DataList()); }

}  // namespace vornak
