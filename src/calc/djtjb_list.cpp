// Joint statistics.
#include "calc/djtjb_list.h"

#include "calc/count_range.h"
#include "calc/list_keys.h"
#include "persist/text/rounding.h"
#include "persist/stream/value_stream.h"

namespace vornak {

namespace {
using E = TDjtjbEntry;

// Builds the caption that identifies an entry, in the order Gh, Zj, Djfs, Djlx, Djcd. This order
// differs from the field order that WriteData uses. Zj must already be in tenths of a millimetre,
// so Add converts it before calling here.
std::string JointKey(int32_t gh, int32_t zj, int32_t djfs, int32_t djlx, int32_t djcd) {
  return JoinKey({{gh}, {zj, 3}, {djfs}, {djlx}, {djcd}});
}
}  // namespace

// The static local is built on the first call and shared by every later call. Each property pairs
// a published name with its getter and setter.
const ClassInfo& TDjtjbEntry::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<E, TDocItem>(
      "TDjtjbEntry",
      {Property::Integer("Gh", &E::Gh, &E::SetGh), Property::Integer("Zj", &E::Zj, &E::SetZj),
       Property::Integer("Djcd", &E::Djcd, &E::SetDjcd), Property::Integer("Djlx", &E::Djlx, &E::SetDjlx),
       Property::Integer("Djfs", &E::Djfs, &E::SetDjfs), Property::String("DjMc", &E::DjMc, &E::SetDjMc),
       Property::Integer("Gs", &E::Gs, &E::SetGs), Property::Float("ZL", &E::ZL, &E::SetZL)});
  return info;
}

TDjtjbEntry::TDjtjbEntry(TRvPersistent* owner) : TDocItem(owner) {}

// Add searches by this caption. Two entries with equal Gh, Zj, Djfs, Djlx and Djcd are therefore
// one entry, whatever their DjMc.
std::string TDjtjbEntry::GetCaption() const { return JointKey(Gh_, Zj_, Djfs_, Djlx_, Djcd_); }

// When dest is not a TDjtjbEntry, only the TDocItem part is copied. Otherwise the base part is
// copied first, then every field.
void TDjtjbEntry::AssignTo(TPersistent& dest) const {
  auto* target = dynamic_cast<E*>(&dest);
  if (!target) return TDocItem::AssignTo(dest);
  TDocItem::AssignTo(dest);
  target->Gh_ = Gh_;
  target->Zj_ = Zj_;
  target->Djcd_ = Djcd_;
  target->Djlx_ = Djlx_;
  target->Djfs_ = Djfs_;
  target->DjMc_ = DjMc_;
  target->Gs_ = Gs_;
  target->ZL_ = ZL_;
}

// The order written here must match ReadData exactly. Reordering one without the other shifts
// every later value of the stream.
void TDjtjbEntry::WriteData(ValueWriter& writer) const {
  TDocItem::WriteData(writer);
  for (int32_t v : {Gh_, Zj_, Djcd_, Djlx_, Djfs_}) writer.WriteInteger(v);
  writer.WriteString(DjMc_);
  writer.WriteInteger(Gs_);
  writer.WriteExtended(ZL_);
}

// Reads in the exact order WriteData wrote: Gh, Zj, Djcd, Djlx, Djfs, then DjMc, Gs and ZL.
void TDjtjbEntry::ReadData(ValueReader& reader) {
  TDocItem::ReadData(reader);
  for (int32_t* v : {&Gh_, &Zj_, &Djcd_, &Djlx_, &Djfs_}) *v = reader.ReadInteger();
  DjMc_ = reader.ReadString();
  Gs_ = reader.ReadInteger();
  ZL_ = reader.ReadExtended();
}

const ClassInfo& TDjtjbList::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TDjtjbList, TDataList>("TDjtjbList");
  return info;
}

// Every item this list creates is a TDjtjbEntry, so the cast in Entry finds one.
TDjtjbList::TDjtjbList(TRvPersistent* owner) : TDataList(owner) {
  SetItemClass(TDjtjbEntry::StaticClassInfo());
  SetSorted(true);
}

void TDjtjbList::Add(int32_t gh, int32_t djfs, Extended zj, int32_t djlx, int32_t djcd, const std::string& djmc,
                     int32_t gs, Extended zl) {
  // The diameter becomes whole tenths of a millimetre so that near-equal diameters share a key.
  // For example, 12.04 mm gives 120.4, which rounds to 120, the same as 12.0 mm.
  const auto zj10 = static_cast<int32_t>(Round(zj * 10));
  // A negative index means no entry has this key yet.
  const int at = IndexOfCaption(JointKey(gh, zj10, djfs, djlx, djcd));
  if (TDjtjbEntry* entry = at >= 0 ? Entry(at) : nullptr) {
    // When CheckedSum throws, neither Gs nor ZL has changed, so the entry stays as it was.
    entry->SetGs(CheckedSum(entry->Gs(), gs));
    // Weights are summed with no range check.
    entry->SetZL(entry->ZL() + zl);
    return;
  }
  // DjMc is taken only when the entry is first made. A later call with the same key but another
  // name keeps the first name.
  auto entry = std::make_unique<TDjtjbEntry>(this);
  entry->SetGh(gh);
  entry->SetZj(zj10);
  entry->SetDjcd(djcd);
  entry->SetDjlx(djlx);
  entry->SetDjfs(djfs);
  entry->SetDjMc(djmc);
  entry->SetGs(gs);
  entry->SetZL(zl);
  // Qualified because this class's Add hides every Add of TDataList.
  TDataList::Add(std::move(entry));
}

}  // namespace vornak
