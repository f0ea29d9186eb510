// The component class entry and the class table.
#include "project/fxgck_entry.h"

#include "persist/text/integer_text.h"
#include "persist/stream/value_stream.h"
#include "project/field_setter.h"
#include "project/project_texts.h"
#include "project/sys_ini_data.h"

namespace vornak {

const ClassInfo& TFXGCKEntry::StaticClassInfo() {
  using E = TFXGCKEntry;
  // Exposes the seven fields by name through their getters and setters, so property writes take
  // the same setter rules; built once on first use.
  static const ClassInfo info = ClassInfo::Of<E, TDocItem>(
      "TFXGCKEntry", {Property::Integer("Fxgcdh", &E::Fxgcdh, &E::SetFxgcdh),
                      Property::String("Fxgcmc", &E::Fxgcmc, &E::SetFxgcmc),
                      Property::Float("Bhchd", &E::Bhchd, &E::SetBhchd),
                      Property::String("Dedh", &E::Dedh, &E::SetDedh),
                      Property::Integer("Djlx", &E::Djlx, &E::SetDjlx),
                      Property::String("DjMc", &E::DjMc, &E::SetDjMc),
                      Property::Float("DjZj", &E::DjZj, &E::SetDjZj)});
  return info;
}

TFXGCKEntry::TFXGCKEntry(TRvPersistent* owner) : TDocItem(owner) {}

void TFXGCKEntry::SetFxgcdh(int32_t value) {
  // Fxgcdh is the caption of an entry in a sorted list, so only a real change asks the owner to
  // re-key it.
  if (SetField(*this, Fxgcdh_, value)) RekeyInOwner(*this);
}

void TFXGCKEntry::SetFxgcmc(const std::string& value) { SetField(*this, Fxgcmc_, value); }

void TFXGCKEntry::SetBhchd(Extended value) {
  // A negative cover is dropped silently, while zero is accepted.
  if (value >= 0) SetField(*this, Bhchd_, value);
}

void TFXGCKEntry::SetDedh(const std::string& value) { SetField(*this, Dedh_, value); }

void TFXGCKEntry::SetDjlx(int32_t value) {
  // Written without SetField so that the name update falls inside the same Changing/Changed
  // bracket as the code.
  if (value == Djlx_) return;
  Changing();
  Djlx_ = value;
  // Clearing first means an unknown code, or an entry not held under a TSysIniData, ends with an
  // empty DjMc instead of the old code's name.
  DjMc_.clear();
  TRvPersistent* list = Owner();
  // The lookup climbs two owners: the entry's list, then that list's owner, which must be a
  // TSysIniData.
  if (auto* sysData = dynamic_cast<TSysIniData*>(list ? list->Owner() : nullptr)) {
    DjMc_ = sysData->Djlxk().NameOf(value);
  }
  Changed();
}

void TFXGCKEntry::SetDjMc(const std::string& value) { SetField(*this, DjMc_, value); }

void TFXGCKEntry::SetDjZj(Extended value) { SetField(*this, DjZj_, value); }

std::string TFXGCKEntry::GetCaption() const { return IntToStr(Fxgcdh_); }

void TFXGCKEntry::AssignTo(TPersistent& dest) const {
  TDocItem::AssignTo(dest);
  auto* target = dynamic_cast<TFXGCKEntry*>(&dest);
  // A target of another class, or the entry itself, gets only the base data.
  if (!target || target == this) return;
  LockScope lock(*target);
  target->Fxgcdh_ = Fxgcdh_;
  target->Fxgcmc_ = Fxgcmc_;
  target->Bhchd_ = Bhchd_;
  target->Dedh_ = Dedh_;
  // Djlx and DjMc are copied as stored, without the name lookup that SetDjlx performs.
  target->Djlx_ = Djlx_;
  target->DjMc_ = DjMc_;
  target->DjZj_ = DjZj_;
  // The copied code may change the target's caption, so its list re-keys it.
  RekeyInOwner(*target);
}

void TFXGCKEntry::WriteData(ValueWriter& writer) const {
  TDocItem::WriteData(writer);
  writer.WriteInteger(Fxgcdh_);
  writer.WriteString(Fxgcmc_);
  writer.WriteExtended(Bhchd_);
  writer.WriteString(Dedh_);
  writer.WriteInteger(Djlx_);
  writer.WriteString(DjMc_);
  writer.WriteExtended(DjZj_);
}

void TFXGCKEntry::ReadData(ValueReader& reader) {
  TDocItem::ReadData(reader);
  Fxgcdh_ = reader.ReadInteger();
  Fxgcmc_ = reader.ReadString();
  Bhchd_ = reader.ReadExtended();
  Dedh_ = reader.ReadString();
  // The read order mirrors WriteData exactly; changing one requires changing the other.
  Djlx_ = reader.ReadInteger();
  DjMc_ = reader.ReadString();
  DjZj_ = reader.ReadExtended();
}

// ---- TFxgck

const ClassInfo& TFxgck::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TFxgck, TDataList>("TFxgck");
  return info;
}

TFxgck::TFxgck(TRvPersistent* owner) : TDataList(owner) {
  SetItemClass(TFXGCKEntry::StaticClassInfo());
  SetTitle(std::string(project_texts::kFxgckTitle));
  SetSorted(true);
}

TFXGCKEntry* TFxgck::FindClass(int32_t fxgcdh) const {
  // A linear scan by code that skips null items and returns the first match.
  for (int i = 0; i < Count(); ++i) {
    if (TFXGCKEntry* e = Entry(i); e && e->Fxgcdh() == fxgcdh) return e;
  }
  return nullptr;
}

}  // namespace vornak
