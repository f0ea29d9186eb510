// The pile list.
#include "calc/pile_list.h"

#include <memory>

#include "calc/pile_texts.h"
#include "persist/stream/value_stream.h"
#include "project/field_setter.h"

namespace vornak {

const ClassInfo& TZgLrkEntry::StaticClassInfo() {
  using E = TZgLrkEntry;
  static const ClassInfo info = ClassInfo::Of<E, TDocItem>(
      "TZgLrkEntry", {Property::String("Bh", &E::Bh, &E::SetBh), Property::Integer("Gs", &E::Gs, &E::SetGs)});
  return info;
}

TZgLrkEntry::TZgLrkEntry(TRvPersistent* owner) : TDocItem(owner) {}

void TZgLrkEntry::SetBh(const std::string& value) {
  if (SetField(*this, Bh_, value)) RekeyInOwner(*this);
}

void TZgLrkEntry::SetGs(int32_t value) { SetField(*this, Gs_, value); }

void TZgLrkEntry::AssignTo(TPersistent& dest) const {
  TDocItem::AssignTo(dest);
  auto* target = dynamic_cast<TZgLrkEntry*>(&dest);
  if (!target || target == this) return;
  LockScope lock(*target);
  target->Bh_ = Bh_;
  target->Gs_ = Gs_;
  RekeyInOwner(*target);
}

void TZgLrkEntry::WriteData(ValueWriter& writer) const {
  TDocItem::WriteData(writer);
  writer.WriteString(Bh_);
  writer.WriteInteger(Gs_);
}

void TZgLrkEntry::ReadData(ValueReader& reader) {
  TDocItem::ReadData(reader);
  Bh_ = reader.ReadString();
  Gs_ = reader.ReadInteger();
}

// ---- TZgLrk

const ClassInfo& TZgLrk::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TZgLrk, TDataList>("TZgLrk");
  return info;
}

TZgLrk::TZgLrk(TRvPersistent* owner) : TDataList(owner) {
  SetItemClass(TZgLrkEntry::StaticClassInfo());
  SetTitle(std::string(pile_texts::kPileListTitle));
}

TZgLrkEntry& TZgLrk::AddPile(const std::string& bh, int32_t gs) {
  auto entry = std::make_unique<TZgLrkEntry>();
  entry->SetBh(bh);
  entry->SetGs(gs);
  TZgLrkEntry& added = *entry;
  Add(std::move(entry));
  return added;
}

}  // namespace vornak
