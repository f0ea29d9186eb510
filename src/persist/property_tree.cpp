// The property tree of the object inspector: one node per published property.
#include "persist/loading.h"
#include "persist/rv_persistent.h"

namespace vornak {

void TRvPersistent::AddPropertyNodes(TCustomNodeItem& parentNode) {
  for (const PropertyInfo* prop : GetClassInfo().Properties()) {
    if (prop->Kind() == PropertyKind::Method || IsHiddenPropertyName(prop->Name())) continue;
    AddPropertyNode(*this, *prop, parentNode);
  }
}

void TRvPersistent::AddPropertyNode(TPersistent&, const PropertyInfo&, TCustomNodeItem&) {}

}  // namespace vornak
