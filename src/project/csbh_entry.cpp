// The floor entry and the floor table.
#include "project/csbh_entry.h"

#include "persist/text/integer_text.h"
#include "persist/stream/value_stream.h"
#include "project/field_setter.h"
#include "project/project_texts.h"

namespace vornak {
namespace {

// Grades are 1-based and index the arrays at grade - 1.
bool ValidGrade(int grade) { return grade >= 1 && grade <= kGradeGroupCount; }

// Published order: Csh, Chsm, Cg, Xtcs, CMgCd1, CDjCd1, ... CMgCd5, CDjCd5,
// TBh, Tag.
std::vector<PropertyInfo> FloorProperties() {
  // The property order comes from this list, not from the snapshot order in WriteData.
  std::vector<PropertyInfo> props = {
      Property::Integer("Csh", &TCSBHEntry::Csh, &TCSBHEntry::SetCsh),
      Property::String("Chsm", &TCSBHEntry::Chsm, &TCSBHEntry::SetChsm),
      Property::Float("Cg", &TCSBHEntry::Cg, &TCSBHEntry::SetCg),
      Property::Integer("Xtcs", &TCSBHEntry::Xtcs, &TCSBHEntry::SetXtcs)};
  // Each group adds its CMgCd and CDjCd pair before the next group's, and each lambda captures its
  // own g. For example, g = 3 gives "CMgCd3", which reads CMgCd_[2].
  for (int g = 1; g <= kGradeGroupCount; ++g) {
    std::string n = std::to_string(g);
    props.push_back(Property::Float<TCSBHEntry>(
        "CMgCd" + n, [g](const TCSBHEntry& e) { return e.CMgCd(g); },
        [g](TCSBHEntry& e, Extended v) { e.SetCMgCd(g, v); }));
    props.push_back(Property::Float<TCSBHEntry>(
        "CDjCd" + n, [g](const TCSBHEntry& e) { return e.CDjCd(g); },
        [g](TCSBHEntry& e, Extended v) { e.SetCDjCd(g, v); }));
  }
  props.push_back(Property::String("TBh", &TCSBHEntry::TBh, &TCSBHEntry::SetTBh));
  props.push_back(Property::String("Tag", &TCSBHEntry::Tag, &TCSBHEntry::SetTag));
  return props;
}

}  // namespace

const ClassInfo& TCSBHEntry::StaticClassInfo() {
  // The static is built once, so FloorProperties runs only on the first call.
  static const ClassInfo info = ClassInfo::Of<TCSBHEntry, TDocItem>("TCSBHEntry", FloorProperties());
  return info;
}

TCSBHEntry::TCSBHEntry(TRvPersistent* owner) : TDocItem(owner) {}

void TCSBHEntry::SetCsh(int32_t value) {
  // The entry is re-keyed only when SetField returns true, so setting the same floor number again
  // leaves the list order alone.
  if (SetField(*this, Csh_, value)) RekeyInOwner(*this);
}

void TCSBHEntry::SetChsm(const std::string& value) { SetField(*this, Chsm_, value); }

void TCSBHEntry::SetCg(Extended value) {
  // For example, 99 is dropped while 99.5 and 3300 are stored.
  if (value > 99) SetField(*this, Cg_, value);
}

void TCSBHEntry::SetXtcs(int32_t value) {
  if (value > 0) SetField(*this, Xtcs_, value);
}

// A grade of 0 or 6 reads 0 instead of indexing outside the array.
Extended TCSBHEntry::CMgCd(int grade) const { return ValidGrade(grade) ? CMgCd_[grade - 1] : 0; }

void TCSBHEntry::SetCMgCd(int grade, Extended value) {
  // Zero is accepted; only negative values are dropped.
  if (ValidGrade(grade) && value >= 0) SetField(*this, CMgCd_[grade - 1], value);
}

Extended TCSBHEntry::CDjCd(int grade) const { return ValidGrade(grade) ? CDjCd_[grade - 1] : 0; }

void TCSBHEntry::SetCDjCd(int grade, Extended value) {
  if (ValidGrade(grade) && value >= 0) SetField(*this, CDjCd_[grade - 1], value);
}

void TCSBHEntry::SetTBh(const std::string& value) { SetField(*this, TBh_, value); }

void TCSBHEntry::SetTag(const std::string& value) { SetField(*this, Tag_, value); }

std::string TCSBHEntry::GetCaption() const { return IntToStr(Csh_); }

void TCSBHEntry::AssignTo(TPersistent& dest) const {
  TDocItem::AssignTo(dest);
  auto* target = dynamic_cast<TCSBHEntry*>(&dest);
  // Another class, or the entry itself, gets only the TDocItem part.
  if (!target || target == this) return;
  LockScope lock(*target);
  target->Csh_ = Csh_;
  target->Chsm_ = Chsm_;
  target->Cg_ = Cg_;
  target->Xtcs_ = Xtcs_;
  // Each array is copied whole, all five groups at once.
  target->CMgCd_ = CMgCd_;
  target->CDjCd_ = CDjCd_;
  target->TBh_ = TBh_;
  target->Tag_ = Tag_;
  RekeyInOwner(*target);
}

void TCSBHEntry::WriteData(ValueWriter& writer) const {
  TDocItem::WriteData(writer);
  // Cg comes before Chsm here, unlike the property order. ReadData must mirror this sequence
  // exactly.
  writer.WriteInteger(Csh_);
  writer.WriteExtended(Cg_);
  writer.WriteString(Chsm_);
  writer.WriteInteger(Xtcs_);
  for (int g = 0; g < kGradeGroupCount; ++g) {
    writer.WriteExtended(CMgCd_[g]);
    writer.WriteExtended(CDjCd_[g]);
  }
  writer.WriteString(TBh_);
  writer.WriteString(Tag_);
}

void TCSBHEntry::ReadData(ValueReader& reader) {
  TDocItem::ReadData(reader);
  Csh_ = reader.ReadInteger();
  Cg_ = reader.ReadExtended();
  Chsm_ = reader.ReadString();
  Xtcs_ = reader.ReadInteger();
  // Pairs are read group by group, matching WriteData's interleaving.
  for (int g = 0; g < kGradeGroupCount; ++g) {
    CMgCd_[g] = reader.ReadExtended();
    CDjCd_[g] = reader.ReadExtended();
  }
  TBh_ = reader.ReadString();
  Tag_ = reader.ReadString();
}

// ---- TCsbhk

const ClassInfo& TCsbhk::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCsbhk, TDataList>("TCsbhk");
  return info;
}

TCsbhk::TCsbhk(TRvPersistent* owner) : TDataList(owner) {
  SetItemClass(TCSBHEntry::StaticClassInfo());
  SetTitle(std::string(project_texts::kCsbhkTitle));
  SetSorted(true);
}

TCSBHEntry* TCsbhk::FindFloor(int32_t csh) const {
  // With duplicate floor numbers, the first one in list order is returned.
  for (int i = 0; i < Count(); ++i) {
    if (TCSBHEntry* e = Entry(i); e && e->Csh() == csh) return e;
  }
  return nullptr;
}

}  // namespace vornak
