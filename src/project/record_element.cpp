// The element interface and the factory slot the calculation fills.
#include "project/record_element.h"

#include "persist/text/errors.h"
#include "project/gjsjk_item.h"
#include "project/model_texts.h"

namespace vornak {

namespace {
// A function-local static exists on first use whatever the static initialisation order. It stays
// empty until SetRecordElementFactory is called.
RecordElementFactory& FactorySlot() {
  static RecordElementFactory factory;
  return factory;
}
}  // namespace

const ClassInfo& TRecordElement::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TRecordElement, TDocItem>("TRecordElement");
  return info;
}

void TRecordElement::InputChanged() {
  // Only an element owned by a component record passes the change on; an element with any other
  // owner does nothing here.
  if (auto* record = dynamic_cast<TGjsjkItem*>(Owner())) record->InputChanged();
}

void SetRecordElementFactory(RecordElementFactory factory) { FactorySlot() = std::move(factory); }

// Throws both when no factory is installed and when it yields null, so callers never receive null.
std::unique_ptr<TRecordElement> CreateRecordElement(ElementRole role, int32_t lx) {
  const RecordElementFactory& factory = FactorySlot();
  if (!factory) throw Error(std::string(model_texts::kNoElementKinds));
  std::unique_ptr<TRecordElement> element = factory(role, lx);
  if (!element) throw Error(std::string(model_texts::kNoElementKinds));
  return element;
}

}  // namespace vornak
