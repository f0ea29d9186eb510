// Axis items, axis lists and the two coordinate-system definitions.
#include "drawing/figures/axis_definitions.h"

#include <cmath>

#include "drawing/figures/field_changes.h"
#include "drawing/figures/figure_texts.h"
#include "drawing/figures/snapshot_values.h"
#include "persist/text/format_float.h"
#include "persist/stream/value_stream.h"

namespace vornak {

// ---- TTxDefZxItem

const ClassInfo& TTxDefZxItem::StaticClassInfo() {
  // The published properties are Caption, gap and McWz, in that order.
  static const ClassInfo info = ClassInfo::Of<TTxDefZxItem, TCapPersistent>(
      "TTxDefZxItem", {
                          TCapPersistent::CaptionProperty(),
                          Property::Float("gap", &TTxDefZxItem::Gap, &TTxDefZxItem::SetGap),
                          Property::Integer("McWz", &TTxDefZxItem::McWz, &TTxDefZxItem::SetMcWz, 0),
                      });
  return info;
}

TTxDefZxItem::TTxDefZxItem(TRvPersistent* owner) : TCapPersistent(owner) {
  // The default caption is set under a LockScope, so the new item reports no change for it.
  LockScope fresh(*this);
  SetCaption(figure_texts::kAxisItemCaption);
}

// No sign check is made, so a negative gap puts the axis before the previous one in Positions.
void TTxDefZxItem::SetGap(Extended gap) { SetFiniteField(*this, gap_, gap); }

void TTxDefZxItem::SetMcWz(int32_t place) {
  // A place outside 0..3 is ignored and the old value stays; SetMcWz(4) leaves mcWz_ unchanged.
  if (place >= 0 && place < kBubblePlaceCount) SetPlainField(*this, mcWz_, place);
}

// ReadData reads in the same order: the base data, then gap, then McWz.
void TTxDefZxItem::WriteData(ValueWriter& writer) const {
  TCapPersistent::WriteData(writer);
  writer.WriteExtended(gap_);
  writer.WriteInteger(mcWz_);
}

void TTxDefZxItem::ReadData(ValueReader& reader) {
  TCapPersistent::ReadData(reader);
  ReadFiniteExtended(reader, gap_);
  // The bound is kBubblePlaceCount, the same range that SetMcWz accepts.
  ReadEnumInteger(reader, mcWz_, kBubblePlaceCount);
}

void TTxDefZxItem::AssignTo(TPersistent& dest) const {
  TCapPersistent::AssignTo(dest);
  // The fields are copied directly, not through SetGap or SetMcWz. A destination that is not a
  // TTxDefZxItem gets only the base data.
  if (auto* item = dynamic_cast<TTxDefZxItem*>(&dest)) {
    item->gap_ = gap_;
    item->mcWz_ = mcWz_;
  }
}

// ---- axis lists

const ClassInfo& TTxCollectDefZz::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxCollectDefZz, TRvSameClassList>("TTxCollectDefZz");
  return info;
}

const ClassInfo& TTxCollectDefZzZd::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxCollectDefZzZd, TTxCollectDefZz>("TTxCollectDefZzZd");
  return info;
}

TTxCollectDefZz::TTxCollectDefZz(TRvPersistent* owner) : CheckedList(owner) {
  // Each item the list creates is a TTxDefZxItem; the static_cast in Append and the typed Item
  // accessor depend on this.
  SetItemClass(TTxDefZxItem::StaticClassInfo());
}

void TTxCollectDefZz::NewItemAdded(TRvPersistent& item) {
  if (auto* axis = dynamic_cast<TTxDefZxItem*>(&item)) {
    // The place is set quietly. TTxCollectDefZz gives Start and TTxCollectDefZzZd gives End,
    // through the virtual NewItemPlace.
    LockScope fresh(*axis);
    axis->SetMcWz(NewItemPlace());
  }
}

void TTxCollectDefZz::ItemText(int i, std::string& s) const {
  // A caption "A" with gap 3.5 gives "A--(3.5)", and gap 6000 gives "A--(6000)".
  s = Item(i).Caption() + "--(" + FormatFloat("0.##", Item(i).Gap()) + ")";
}

std::vector<Extended> TTxCollectDefZz::Positions() const {
  std::vector<Extended> positions;
  Extended at = 0;
  // Gaps 0, 3000 and 4500 give positions 0, 3000 and 7500, because the first gap is measured from
  // the origin. An empty list gives an empty vector.
  for (int i = 0; i < Count(); ++i) positions.push_back(at += Item(i).Gap());
  return positions;
}

TTxDefZxItem& TTxCollectDefZz::Append(const std::string& name, Extended gap, std::optional<int32_t> place) {
  auto* item = static_cast<TTxDefZxItem*>(AddNew());
  // The caption, gap and place are all set under one LockScope. A place out of range is dropped by
  // SetMcWz and the current one stays.
  LockScope fresh(*item);
  item->SetCaption(name);
  item->SetGap(gap);
  if (place) item->SetMcWz(*place);
  return *item;
}

// ---- definitions

const ClassInfo& TCustomZbxDef::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomZbxDef, TRsPersistent>("TCustomZbxDef");
  return info;
}

void TCustomZbxDef::WriteData(ValueWriter& writer) const {
  TRsPersistent::WriteData(writer);
  // The order of Lists() fixes the stream layout: SHZ, XHZ, ZVZ, YVZ for the rectangular
  // definition and JXZ, WXZ for the arc one. ReadData walks the same order.
  for (TTxCollectDefZz* list : Lists()) list->WriteData(writer);
}

void TCustomZbxDef::ReadData(ValueReader& reader) {
  TRsPersistent::ReadData(reader);
  for (TTxCollectDefZz* list : Lists()) list->ReadData(reader);
}

void TCustomZbxDef::AssignTo(TPersistent& dest) const {
  auto* definition = dynamic_cast<TCustomZbxDef*>(&dest);
  // The list-by-list copy runs only for a destination of exactly the same class. That guarantees
  // both Lists() vectors have the same length, so theirs[i] is always valid.
  if (!definition || &definition->GetClassInfo() != &GetClassInfo()) return TRsPersistent::AssignTo(dest);
  std::vector<TTxCollectDefZz*> mine = Lists(), theirs = definition->Lists();
  for (size_t i = 0; i < mine.size(); ++i) theirs[i]->Assign(*mine[i]);
}

const ClassInfo& TTxDefZjZbx::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxDefZjZbx, TCustomZbxDef>(
      "TTxDefZjZbx", {
                         Property::Object("SHZ", &TTxDefZjZbx::SHZ),
                         Property::Object("XHZ", &TTxDefZjZbx::XHZ),
                         Property::Object("ZVZ", &TTxDefZjZbx::ZVZ),
                         Property::Object("YVZ", &TTxDefZjZbx::YVZ),
                     });
  return info;
}

// SHZ and YVZ are TTxCollectDefZzZd lists, so their new items show the name at the end. XHZ and
// ZVZ put it at the start.
TTxDefZjZbx::TTxDefZjZbx(TRvPersistent* owner)
    : TCustomZbxDef(owner),
      shz_(std::make_unique<TTxCollectDefZzZd>(this)),
      xhz_(std::make_unique<TTxCollectDefZz>(this)),
      zvz_(std::make_unique<TTxCollectDefZz>(this)),
      yvz_(std::make_unique<TTxCollectDefZzZd>(this)) {}

TTxDefZjZbx::~TTxDefZjZbx() = default;

const ClassInfo& TTxDefHZbx::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxDefHZbx, TCustomZbxDef>(
      "TTxDefHZbx",
      {Property::Object("JXZ", &TTxDefHZbx::JXZ), Property::Object("WXZ", &TTxDefHZbx::WXZ)});
  return info;
}

TTxDefHZbx::TTxDefHZbx(TRvPersistent* owner)
    : TCustomZbxDef(owner),
      jxz_(std::make_unique<TTxCollectDefZz>(this)),
      wxz_(std::make_unique<TTxCollectDefZz>(this)) {}

TTxDefHZbx::~TTxDefHZbx() = default;

}  // namespace vornak
