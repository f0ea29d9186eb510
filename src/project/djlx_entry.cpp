// The splice type entry and the splice type table.
#include "project/djlx_entry.h"

#include "persist/text/integer_text.h"
#include "persist/stream/value_stream.h"
#include "project/field_setter.h"
#include "project/project_texts.h"

namespace vornak {

const ClassInfo& TDjlxEntry::StaticClassInfo() {
  using E = TDjlxEntry;
  static const ClassInfo info = ClassInfo::Of<E, TDocItem>(
      "TDjlxEntry", {Property::Integer("lx", &E::lx, &E::Setlx),
                     Property::String("Name", &E::Name, &E::SetName),
                     Property::String("Dedh", &E::Dedh, &E::SetDedh),
                     Property::Float("Cd", &E::Cd, &E::SetCd)});
  return info;
}

TDjlxEntry::TDjlxEntry(TRvPersistent* owner) : TDocItem(owner) {}

void TDjlxEntry::Setlx(int32_t value) {
  // lx is the entry's caption (see GetCaption), so only a real change asks the owning list to
  // re-key the entry; setting the same value does nothing at all.
  if (SetField(*this, lx_, value)) RekeyInOwner(*this);
}

void TDjlxEntry::SetName(const std::string& value) { SetField(*this, Name_, value); }

void TDjlxEntry::SetDedh(const std::string& value) { SetField(*this, Dedh_, value); }

void TDjlxEntry::SetCd(Extended value) { SetField(*this, Cd_, value); }

std::string TDjlxEntry::GetCaption() const { return IntToStr(lx_); }

void TDjlxEntry::AssignTo(TPersistent& dest) const {
  TDocItem::AssignTo(dest);
  auto* target = dynamic_cast<TDjlxEntry*>(&dest);
  // A target of another class, or the entry itself, gets only the base data copied above.
  if (!target || target == this) return;
  // The fields are stored directly rather than through the setters, so no per-field change
  // notification runs while the target is locked.
  LockScope lock(*target);
  target->lx_ = lx_;
  target->Name_ = Name_;
  target->Dedh_ = Dedh_;
  target->Cd_ = Cd_;
  // The copied lx may change the target's caption, so the target's owner re-keys it.
  RekeyInOwner(*target);
}

void TDjlxEntry::WriteData(ValueWriter& writer) const {
  TDocItem::WriteData(writer);
  writer.WriteInteger(lx_);
  writer.WriteString(Name_);
  writer.WriteString(Dedh_);
  writer.WriteExtended(Cd_);
}

void TDjlxEntry::ReadData(ValueReader& reader) {
  TDocItem::ReadData(reader);
  // Fields are read in exactly the order WriteData writes them; the two methods must change
  // together or snapshots will misread.
  lx_ = reader.ReadInteger();
  Name_ = reader.ReadString();
  Dedh_ = reader.ReadString();
  Cd_ = reader.ReadExtended();
}

// ---- TDjlxk

const ClassInfo& TDjlxk::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TDjlxk, TDataList>("TDjlxk");
  return info;
}

TDjlxk::TDjlxk(TRvPersistent* owner) : TDataList(owner) {
  SetItemClass(TDjlxEntry::StaticClassInfo());
  SetTitle(std::string(project_texts::kDjlxkTitle));
}

void TDjlxk::ItemText(int i, std::string& s) const {
  const TDjlxEntry* e = Entry(i);
  s = e ? e->Name() : std::string();
}

std::string TDjlxk::NameOf(int32_t code) const {
  // The lookup goes by caption text, so code 7 searches for "7"; an unknown code or a null item
  // gives an empty name.
  int i = IndexOfCaption(IntToStr(code));
  const TDjlxEntry* e = i >= 0 ? Entry(i) : nullptr;
  return e ? e->Name() : std::string();
}

}  // namespace vornak
