// Bar statistics.
#include "calc/gjtjb_list.h"

#include "calc/calc_state.h"
#include "calc/list_keys.h"
#include "persist/text/rounding.h"
#include "persist/stream/value_stream.h"

namespace vornak {

namespace {
using E = TGjtjbEntry;

std::string StatisticsKey(int32_t lx, int32_t yt, int32_t gh, int32_t zj) {
  return JoinKey({{lx}, {yt}, {gh}, {zj, 3}});
}
}  // namespace

const ClassInfo& TGjtjbEntry::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<E, TDocItem>(
      "TGjtjbEntry", {Property::Integer("Lx", &E::Lx, &E::SetLx), Property::Integer("Yt", &E::Yt, &E::SetYt),
                      Property::Integer("Gh", &E::Gh, &E::SetGh), Property::Integer("Zj", &E::Zj, &E::SetZj),
                      Property::Float("Cd", &E::Cd, &E::SetCd), Property::Float("GjBz", &E::GjBz, &E::SetGjBz),
                      Property::Float("ZL", &E::ZL, &E::SetZL), Property::Float("ShXs", &E::ShXs, &E::SetShXs),
                      Property::Float("ShZL", &E::ShZL, &E::SetShZL)});
  return info;
}

TGjtjbEntry::TGjtjbEntry(TRvPersistent* owner) : TDocItem(owner) {}

std::string TGjtjbEntry::GetCaption() const { return StatisticsKey(Lx_, Yt_, Gh_, Zj_); }

void TGjtjbEntry::AssignTo(TPersistent& dest) const {
  auto* target = dynamic_cast<E*>(&dest);
  if (!target) return TDocItem::AssignTo(dest);
  TDocItem::AssignTo(dest);
  target->Lx_ = Lx_;
  target->Yt_ = Yt_;
  target->Gh_ = Gh_;
  target->Zj_ = Zj_;
  target->Cd_ = Cd_;
  target->GjBz_ = GjBz_;
  target->ZL_ = ZL_;
  target->ShXs_ = ShXs_;
  target->ShZL_ = ShZL_;
}

void TGjtjbEntry::WriteData(ValueWriter& writer) const {
  TDocItem::WriteData(writer);
  for (int32_t v : {Lx_, Yt_, Gh_, Zj_}) writer.WriteInteger(v);
  for (Extended v : {Cd_, GjBz_, ZL_, ShXs_, ShZL_}) writer.WriteExtended(v);
}

void TGjtjbEntry::ReadData(ValueReader& reader) {
  TDocItem::ReadData(reader);
  for (int32_t* v : {&Lx_, &Yt_, &Gh_, &Zj_}) *v = reader.ReadInteger();
  for (Extended* v : {&Cd_, &GjBz_, &ZL_, &ShXs_, &ShZL_}) *v = reader.ReadExtended();
}

const ClassInfo& TGjtjbList::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGjtjbList, TDataList>("TGjtjbList");
  return info;
}

TGjtjbList::TGjtjbList(TRvPersistent* owner) : TDataList(owner) {
  SetItemClass(TGjtjbEntry::StaticClassInfo());
  SetSorted(true);
}

void TGjtjbList::Add(int32_t lx, int32_t yt, int32_t gh, Extended zj, Extended cd, Extended gjbz, Extended zl,
                     Extended shxs, Extended shzl) {
  if (!CurrentCalcSettings().GjTjType) yt = 0;
  const auto zj10 = static_cast<int32_t>(Round(zj * 10));
  const int at = IndexOfCaption(StatisticsKey(lx, yt, gh, zj10));
  if (TGjtjbEntry* entry = at >= 0 ? Entry(at) : nullptr) {
    entry->SetCd(entry->Cd() + cd);
    entry->SetZL(entry->ZL() + zl);
    entry->SetShZL(entry->ShZL() + shzl);
    return;
  }
  auto entry = std::make_unique<TGjtjbEntry>(this);
  entry->SetLx(lx);
  entry->SetYt(yt);
  entry->SetGh(gh);
  entry->SetZj(zj10);
  entry->SetCd(cd);
  entry->SetGjBz(gjbz);
  entry->SetZL(zl);
  entry->SetShXs(shxs);
  entry->SetShZL(shzl);
  TDataList::Add(std::move(entry));
}

}  // namespace vornak
