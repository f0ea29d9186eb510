// TPropInfoList: filtering and finding published properties.
#include "persist/object/prop_info_list.h"

#include "persist/object/class_info.h"
#include "persist/text/text_codec.h"

namespace vornak {

TPropInfoList::TPropInfoList(const TPersistent& obj, PropertyKinds kinds) {
  // The list holds pointers to the descriptors of the class's ClassInfo and keeps their order.
  // Only the requested kinds are kept.
  for (const PropertyInfo* prop : obj.GetClassInfo().Properties()) {
    if (kinds.Contains(prop->Kind())) props_.push_back(prop);
  }
}

const PropertyInfo* TPropInfoList::Find(std::string_view name) const {
  for (const PropertyInfo* prop : props_) {
    // The first match wins, so with base classes listed first a base property shadows a same-named
    // one declared later.
    if (SameText(prop->Name(), name)) return prop;
  }
  return nullptr;
}

}  // namespace vornak
