// The calculation element's base and its error kind.
#include "project/gjsj_element.h"

#include "persist/text/text_codec.h"
#include "persist/stream/value_stream.h"
#include "project/model_texts.h"

namespace vornak {

namespace {
using E = TCustomGjsjElement;
// Data and Mbbh, published by every kind that keeps entered values.
std::vector<PropertyInfo> EnteredValueProperties() {
  // A fresh list is returned on each call; Data is published as an object whose setter copies into
  // the held data.
  return {Property::Object<E>("Data", [](const E& e) { return &e.Data(); }, &E::SetData),
          Property::String("Mbbh", &E::Mbbh, &E::SetMbbh)};
}
}  // namespace

const ClassInfo& TCustomGjsjElement::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<E, TDocItem>("TCustomGjsjElement");
  return info;
}

const ClassInfo& TGjsjElement_Error::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGjsjElement_Error, TCustomGjsjElement>(
      "TGjsjElement_Error", EnteredValueProperties());
  return info;
}

// Data_ is created here as a TGjInputData and is not replaced afterwards; SetData and AssignTo
// copy into it.
TCustomGjsjElement::TCustomGjsjElement(TRvPersistent* owner)
    : TDocItem(owner), Data_(std::make_unique<TGjInputData>(this)) {}

TCustomGjsjElement::~TCustomGjsjElement() = default;

// Changes of letter case only are ignored: setting "m1" over "M1" keeps "M1" and sends no
// notification.
void TCustomGjsjElement::SetMbbh(const std::string& value) {
  if (SameText(Mbbh_, value)) return;
  Changing();
  Mbbh_ = value;
  Changed();
}

// A null value or the held object itself is ignored, and the held object keeps its own class.
void TCustomGjsjElement::SetData(TCustomGjInputData* value) {
  if (value && value != Data_.get()) value->AssignTo(*Data_);
}

std::string TCustomGjsjElement::GetDescription() const {
  return std::string(model_texts::kUndefinedKind);
}

// Mbbh goes through SetMbbh so the target notifies only on a real change; the reserved values are
// copied as they are.
void TCustomGjsjElement::AssignTo(TPersistent& dest) const {
  auto* target = dynamic_cast<TCustomGjsjElement*>(&dest);
  if (!target) return TDocItem::AssignTo(dest);
  TDocItem::AssignTo(dest);
  target->SetMbbh(Mbbh_);
  Data_->AssignTo(*target->Data_);
  target->reserved1_ = reserved1_;
  target->reserved2_ = reserved2_;
}

void TCustomGjsjElement::WriteData(ValueWriter& writer) const {
  TDocItem::WriteData(writer);
  writer.WriteString(Mbbh_);
  Data_->WriteData(writer);
  writer.WriteExtended(reserved1_);
  writer.WriteExtended(reserved2_);
}

// Reads must follow WriteData's order; Mbbh is assigned directly, so reading sends no change
// notification.
void TCustomGjsjElement::ReadData(ValueReader& reader) {
  TDocItem::ReadData(reader);
  Mbbh_ = reader.ReadString();
  Data_->ReadData(reader);
  reserved1_ = reader.ReadExtended();
  reserved2_ = reader.ReadExtended();
}

TGjsjElement_Error::TGjsjElement_Error(TRvPersistent* owner) : TCustomGjsjElement(owner) {}

}  // namespace vornak
