// The bar weight entry and the weight table.
#include "project/bzb_entry.h"

#include <cmath>

#include "persist/text/format.h"
#include "persist/stream/value_stream.h"
#include "project/field_setter.h"
#include "project/project_texts.h"

namespace vornak {

// Diameters closer than this are the same diameter.
constexpr Extended kDiameterTolerance = 1e-7L;

// The two published properties read the fields and write through SetZj and Setbz, so a property
// edit of Zj re-keys the entry just as a direct call does.
const ClassInfo& TBzbEntry::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TBzbEntry, TDocItem>(
      "TBzbEntry", {Property::Float("Zj", &TBzbEntry::Zj, &TBzbEntry::SetZj),
                    Property::Float("bz", &TBzbEntry::bz, &TBzbEntry::Setbz)});
  return info;
}

TBzbEntry::TBzbEntry(TRvPersistent* owner) : TDocItem(owner) {}

void TBzbEntry::SetZj(Extended value) {
  if (value == Zj_) return;
  // Computed before SetField because afterwards Zj_ already equals value. A change from 6.5 to 6.5
  // + 1e-9 is stored but leaves the entry where it is.
  bool moved = std::fabs(value - Zj_) > kDiameterTolerance;
  SetField(*this, Zj_, value);
  if (moved) RekeyInOwner(*this);
}

void TBzbEntry::Setbz(Extended value) { SetField(*this, bz_, value); }

std::string TBzbEntry::GetCaption() const { return Format("%1.1g", {Zj_}); }

void TBzbEntry::AssignTo(TPersistent& dest) const {
  TDocItem::AssignTo(dest);
  auto* target = dynamic_cast<TBzbEntry*>(&dest);
  // Another class, or the entry itself, gets only the TDocItem part.
  if (!target || target == this) return;
  // The fields are written directly under the lock, bypassing the setters and their checks, so the
  // entry is re-keyed afterwards in case Zj changed.
  LockScope lock(*target);
  target->Zj_ = Zj_;
  target->bz_ = bz_;
  RekeyInOwner(*target);
}

void TBzbEntry::WriteData(ValueWriter& writer) const {
  TDocItem::WriteData(writer);
  // ReadData reads in this same order, so the two must change together.
  writer.WriteExtended(Zj_);
  writer.WriteExtended(bz_);
}

void TBzbEntry::ReadData(ValueReader& reader) {
  TDocItem::ReadData(reader);
  Zj_ = reader.ReadExtended();
  bz_ = reader.ReadExtended();
}

// ---- TGjbzbk

const ClassInfo& TGjbzbk::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGjbzbk, TDataList>("TGjbzbk");
  return info;
}

TGjbzbk::TGjbzbk(TRvPersistent* owner) : TDataList(owner) {
  SetItemClass(TBzbEntry::StaticClassInfo());
  SetTitle(std::string(project_texts::kGjbzbkTitle));
  SetSorted(true);
}

std::optional<Extended> TGjbzbk::WeightOf(Extended zj) const {
  for (int i = 0; i < Count(); ++i) {
    const TBzbEntry* e = Entry(i);
    // A linear scan that returns the first entry within tolerance and skips null items.
    if (e && std::fabs(e->Zj() - zj) <= kDiameterTolerance) return e->bz();
  }
  return std::nullopt;
}

}  // namespace vornak
