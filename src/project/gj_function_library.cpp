// The element-kind registry.
#include "project/gj_function_library.h"

#include "persist/object/class_info.h"
#include "persist/text/errors.h"
#include "project/gjsj_element.h"

namespace vornak {

void TGJFunctionLibrary::Register(const ClassInfo& elementClass, int32_t code,
                                  const std::string& name) {
  // Only creatable descendants of TCustomGjsjElement are accepted, which CreateElement relies on
  // when it casts the created object.
  if (!elementClass.InheritsFrom(TCustomGjsjElement::StaticClassInfo()) ||
      !elementClass.CanCreate()) {
    throw Error("Class " + elementClass.Name() + " is no calculation element");
  }
  // A repeated code is ignored even when the class or the name differs.
  if (Find(code)) return;
  entries_.push_back({code, &elementClass, name});
}

const TGJFunctionEntry* TGJFunctionLibrary::Find(int32_t code) const {
  // Returns a pointer into entries_; a later Register may reallocate the vector and move it.
  for (const TGJFunctionEntry& entry : entries_) {
    if (entry.code == code) return &entry;
  }
  return nullptr;
}

std::unique_ptr<TCustomGjsjElement> TGJFunctionLibrary::CreateElement(int32_t code) const {
  if (const TGJFunctionEntry* entry = Find(code)) {
    std::unique_ptr<TPersistent> made = entry->elementClass->Create(nullptr);
    // When Create yields something that is not an element, made frees it and the error kind below
    // is returned instead.
    if (auto* element = dynamic_cast<TCustomGjsjElement*>(made.get())) {
      made.release();
      return std::unique_ptr<TCustomGjsjElement>(element);
    }
  }
  // An unknown code gives a TGjsjElement_Error, never null.
  return std::make_unique<TGjsjElement_Error>();
}

TGJFunctionLibrary& GjFunctionLibrary() {
  static TGJFunctionLibrary library;
  return library;
}

}  // namespace vornak
