// Quota quantities.
#include "calc/gj_tdeb_list.h"

#include "calc/calc_state.h"
#include "calc/quota_code.h"
#include "persist/stream/value_stream.h"

namespace vornak {

namespace {
using E = TGjTdeEntry;
}  // namespace

const ClassInfo& TGjTdeEntry::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<E, TDocItem>(
      "TGjTdeEntry", {Property::String("Dedh", &E::Dedh, &E::SetDedh), Property::String("DeMc", &E::DeMc, &E::SetDeMc),
                      Property::String("Dedw", &E::Dedw, &E::SetDedw), Property::Float("ZL", &E::ZL, &E::SetZL)});
  return info;
}

TGjTdeEntry::TGjTdeEntry(TRvPersistent* owner) : TDocItem(owner) {}

// The caption is the quota key built from code, name and the current regional variant. The sorted
// list is searched by this caption.
std::string TGjTdeEntry::GetCaption() const { return QuotaRowKey(Dedh_, DeMc_, RegionalVariant()); }

void TGjTdeEntry::AssignTo(TPersistent& dest) const {
  auto* target = dynamic_cast<E*>(&dest);
  // A destination of another class is handled by the base class alone.
  if (!target) return TDocItem::AssignTo(dest);
  TDocItem::AssignTo(dest);
  target->Dedh_ = Dedh_;
  target->DeMc_ = DeMc_;
  target->Dedw_ = Dedw_;
  target->ZL_ = ZL_;
}

// Field order must match ReadData.
void TGjTdeEntry::WriteData(ValueWriter& writer) const {
  TDocItem::WriteData(writer);
  writer.WriteString(Dedh_);
  writer.WriteString(DeMc_);
  writer.WriteString(Dedw_);
  writer.WriteExtended(ZL_);
}

void TGjTdeEntry::ReadData(ValueReader& reader) {
  TDocItem::ReadData(reader);
  Dedh_ = reader.ReadString();
  DeMc_ = reader.ReadString();
  Dedw_ = reader.ReadString();
  ZL_ = reader.ReadExtended();
}

const ClassInfo& TGjTdebList::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGjTdebList, TDataList>("TGjTdebList");
  return info;
}

// The list is sorted and created for TGjTdeEntry items, so Add can find an entry by its caption
// key.
TGjTdebList::TGjTdebList(TRvPersistent* owner) : TDataList(owner) {
  SetItemClass(TGjTdeEntry::StaticClassInfo());
  SetSorted(true);
}

// An existing entry with the same code, name and regional variant only accumulates weight: adding
// 1.5 and then 2.0 gives 3.5. The first entry's unit stays, and a later dedw for that key is
// ignored.
void TGjTdebList::Add(const std::string& dedh, const std::string& demc, Extended zl, const std::string& dedw) {
  // The key uses the regional variant at call time, so the same code and name can land in
  // different entries under different variants.
  const int at = IndexOfCaption(QuotaRowKey(dedh, demc, RegionalVariant()));
  if (TGjTdeEntry* entry = at >= 0 ? Entry(at) : nullptr) {
    entry->SetZL(entry->ZL() + zl);
    return;
  }
  auto entry = std::make_unique<TGjTdeEntry>(this);
  entry->SetDedh(dedh);
  entry->SetDeMc(demc);
  entry->SetZL(zl);
  entry->SetDedw(dedw);
  TDataList::Add(std::move(entry));
}

}  // namespace vornak
