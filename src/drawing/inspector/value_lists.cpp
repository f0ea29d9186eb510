// The registry of value lists.
#include "drawing/inspector/value_lists.h"

#include <memory>

#include "persist/object/class_info.h"
#include "persist/text/text_codec.h"

namespace vornak {
namespace {

// Keyed by the class descriptor's address and the property name.
struct Registration {
  const ClassInfo* cls;
  std::string property;
  ValueList list;
};

std::vector<Registration>& Registry() {
  // A function-local static, so it is already constructed for registrations made during static
  // initialization elsewhere.
  static std::vector<Registration> registry;
  return registry;
}

}  // namespace

void RegisterValueList(const ClassInfo& cls, std::string property, ValueList list) {
  for (Registration& each : Registry()) {
    // Names match with case ignored, so "color" replaces a list registered as "Color".
    if (each.cls == &cls && SameText(each.property, property)) {
      each.list = std::move(list);
      return;
    }
  }
  Registry().push_back({&cls, std::move(property), std::move(list)});
}

const ValueList* FindValueList(const TPersistent& obj, std::string_view property) {
  // From the object's class up through its bases, so the nearest class's registration wins; the
  // pointer addresses registry storage that a later registration or clear can move or free.
  for (const ClassInfo* cls = &obj.GetClassInfo(); cls; cls = cls->Parent()) {
    for (const Registration& each : Registry()) {
      if (each.cls == cls && SameText(each.property, property)) return &each.list;
    }
  }
  return nullptr;
}

void ClearValueLists() { Registry().clear(); }

}  // namespace vornak
