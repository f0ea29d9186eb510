// ClassInfo and the root class TPersistent.
#include "persist/object/class_info.h"

#include "persist/text/errors.h"
#include "persist/text/persist_texts.h"
#include "persist/text/text_codec.h"

namespace vornak {

// The constructor starts from the parent's flattened list. Each own property replaces an inherited
// one of the same name (any case) in its slot, or is appended. Parent [A, B] with own [b, C] gives
// [A, b, C].
ClassInfo::ClassInfo(std::string name, const ClassInfo* parent,
                     std::vector<PropertyInfo> ownProperties, Factory factory)
    : name_(std::move(name)),
      parent_(parent),
      ownProperties_(std::move(ownProperties)),
      factory_(std::move(factory)) {
  if (parent_) properties_ = parent_->properties_;
  for (const PropertyInfo& prop : ownProperties_) {
    bool replaced = false;
    for (const PropertyInfo*& inherited : properties_) {
      if (SameText(inherited->Name(), prop.Name())) {
        inherited = &prop;
        replaced = true;
        break;
      }
    }
    if (!replaced) properties_.push_back(&prop);
  }
}

// A linear, case-insensitive scan that returns the first match in the flattened list.
const PropertyInfo* ClassInfo::FindProperty(std::string_view name) const {
  for (const PropertyInfo* prop : properties_) {
    if (SameText(prop->Name(), name)) return prop;
  }
  return nullptr;
}

// The walk starts at this class itself, so a class inherits from itself. Classes match by address,
// not by name.
bool ClassInfo::InheritsFrom(const ClassInfo& other) const {
  for (const ClassInfo* cls = this; cls; cls = cls->parent_) {
    if (cls == &other) return true;
  }
  return false;
}

std::unique_ptr<TPersistent> ClassInfo::Create(TRvPersistent* owner) const {
  // A class without a factory (abstract, or with no usable constructor) cannot be created.
  if (!factory_) throw EFilerError(FormatText(texts::kCannotCreateClass, name_));
  return factory_(owner);
}

// ---- TPersistent

const ClassInfo& TPersistent::StaticClassInfo() {
  // The root has no parent, no properties and no factory, so it cannot be created.
  static const ClassInfo info("TPersistent", nullptr, {}, nullptr);
  return info;
}

const ClassInfo& TPersistent::GetClassInfo() const { return StaticClassInfo(); }

const std::string& TPersistent::ClassName() const { return GetClassInfo().Name(); }

bool TPersistent::InheritsFrom(const ClassInfo& cls) const { return GetClassInfo().InheritsFrom(cls); }

void TPersistent::AssignTo(TPersistent&) const {}

void TPersistent::DefineProperties(TFiler&) {}

}  // namespace vornak
