// The element-kind registry.
#include "calc/gj_function_library.h"

#include "calc/calc_texts.h"
#include "calc/gjsj_element.h"
#include "persist/object/class_info.h"
#include "persist/object/class_registry.h"
#include "persist/text/errors.h"

namespace vornak {

// The class is checked before the duplicate check, so a class that is not a creatable
// TCustomGjsjElement descendant throws even when its code is already registered.
void TGJFunctionLibrary::Register(const ClassInfo& elementClass, int32_t code,
                                  const std::string& name) {
  if (!elementClass.InheritsFrom(TCustomGjsjElement::StaticClassInfo()) ||
      !elementClass.CanCreate()) {
    throw Error("Class " + elementClass.Name() + " is no calculation element");
  }
  // The first registration of a code wins: a later call with the same code changes neither the
  // class nor the name.
  if (Find(code)) return;
  entries_.push_back({code, &elementClass, name});
}

// Linear scan in registration order. The returned pointer points into entries_, so a later
// Register that makes the vector grow can invalidate it.
const TGJFunctionEntry* TGJFunctionLibrary::Find(int32_t code) const {
  for (const TGJFunctionEntry& entry : entries_) {
    if (entry.code == code) return &entry;
  }
  return nullptr;
}

std::unique_ptr<TCustomGjsjElement> TGJFunctionLibrary::CreateElement(int32_t code) const {
  if (const TGJFunctionEntry* entry = Find(code)) {
    // Created without an owner. If the created object is no TCustomGjsjElement, `made` destroys it
    // when the scope ends and the error element is returned.
    std::unique_ptr<TPersistent> made = entry->elementClass->Create(nullptr);
    if (auto* element = dynamic_cast<TCustomGjsjElement*>(made.get())) {
      made.release();
      return std::unique_ptr<TCustomGjsjElement>(element);
    }
  }
  return std::make_unique<TGjsjElement_Error>();
}

TGJFunctionLibrary& GjFunctionLibrary() {
  // The function-local static is built on the first call, and every later call returns that same
  // instance.
  static TGJFunctionLibrary library;
  return library;
}

namespace t = calc_texts;

// Find scans entries in this order, which is not sorted by code.
const std::array<ElementKind, 16> kElementKinds = {{
    {0, t::kKindSingleBar, "TGjsjElement_ZjLr"},
    {1, t::kKindStirrupInput, "TGjsjElement_GjLr"},
    {4, t::kKindColumn, "TGjsjElement_Zu"},
    {3, t::kKindBeam, "TGjsjElement_LiaLr"},
    {14, t::kKindRingBeam, "TGjsjElement_QL"},
    {11, t::kKindFlatBeam, "TGjsjElement_LLia"},
    {5, t::kKindWall, "TGjsjElement_Qi"},
    {6, t::kKindSlab, "TGjsjElement_Ban"},
    {7, t::kKindFooting, "TGjsjElement_Jc"},
    {15, t::kKindSump, "TGjsjElement_Jsk"},
    {8, t::kKindPile, "TGjsjElement_Zg"},
    {9, t::kKindStair, "TGjsjElement_Lt"},
    {10, t::kKindTapered, "TGjsjElement_Sc"},
    {13, t::kKindOther, "TGjsjElement_YLia"},
    {12, t::kKindGraphicSlab, "TGjsjElement_BanLr"},
    {2, t::kKindCustom, "TGjsjElement_MbLr"},
}};

void RegisterElementKinds(TGJFunctionLibrary& library) {
  for (const ElementKind& kind : kElementKinds) {
    // A kind whose class FindClass does not know is skipped, so its code yields TGjsjElement_Error
    // from CreateElement.
    if (const ClassInfo* cls = FindClass(kind.className)) library.Register(*cls, kind.code, std::string(kind.name));
  }
}

}  // namespace vornak
