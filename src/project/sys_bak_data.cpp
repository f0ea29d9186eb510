// The process-wide class catalogue.
#include "project/sys_bak_data.h"

#include "persist/stream/value_stream.h"

namespace vornak {

const ClassInfo& TSysBakData::StaticClassInfo() {
  using B = TSysBakData;
  // Each property hands out a pointer to one of the four member catalogues, so generic persistence
  // reaches them by name.
  static const ClassInfo info = ClassInfo::Of<B, TRvPersistent>(
      "TSysBakData", {Property::Object<B>("FxgcBak", [](const B& b) { return &b.FxgcBak(); }),
                      Property::Object<B>("FxZtjgk", [](const B& b) { return &b.FxZtjgk(); }),
                      Property::Object<B>("FxLxgjk", [](const B& b) { return &b.FxLxgjk(); }),
                      Property::Object<B>("FxZdyk", [](const B& b) { return &b.FxZdyk(); })});
  return info;
}

TSysBakData::TSysBakData(TRvPersistent* owner)
    : TRvPersistent(owner), FxgcBak_(this), FxZtjgk_(this), FxLxgjk_(this), FxZdyk_(this) {}

void TSysBakData::Clear() {
  FxgcBak_.Clear();
  FxZtjgk_.Clear();
  FxLxgjk_.Clear();
  FxZdyk_.Clear();
}

void TSysBakData::AssignTo(TPersistent& dest) const {
  // Other target types go to the base class, and self-assignment returns at once.
  auto* target = dynamic_cast<TSysBakData*>(&dest);
  if (!target) return TRvPersistent::AssignTo(dest);
  if (target == this) return;
  target->FxgcBak_.Assign(FxgcBak_);
  target->FxZtjgk_.Assign(FxZtjgk_);
  target->FxLxgjk_.Assign(FxLxgjk_);
  target->FxZdyk_.Assign(FxZdyk_);
}

// The write order must match ReadData exactly; reordering one without the other makes saved data
// read into the wrong catalogues.
void TSysBakData::WriteData(ValueWriter& writer) const {
  TRvPersistent::WriteData(writer);
  FxgcBak_.WriteData(writer);
  FxZtjgk_.WriteData(writer);
  FxLxgjk_.WriteData(writer);
  FxZdyk_.WriteData(writer);
}

void TSysBakData::ReadData(ValueReader& reader) {
  TRvPersistent::ReadData(reader);
  FxgcBak_.ReadData(reader);
  FxZtjgk_.ReadData(reader);
  FxLxgjk_.ReadData(reader);
  FxZdyk_.ReadData(reader);
}

// A function-local static created on first call, so every caller in the process shares this one
// instance.
TSysBakData& SysBakData() {
  static TSysBakData instance;
  return instance;
}

}  // namespace vornak
