// TCustomLevelList, TRvSamePersistentList and TRvSameClassList.
#include <algorithm>
#include <limits>

#include "persist/object/cap_persistent.h"
#include "persist/object/class_registry.h"
#include "persist/text/errors.h"
#include "persist/object/level_item.h"
#include "persist/text/persist_texts.h"
#include "persist/object/same_class_list.h"
#include "persist/object/snapshot.h"
#include "persist/object/user_prompt.h"
#include "persist/stream/value_stream.h"

namespace vornak {

// ---- TCustomLevelList

const ClassInfo& TCustomLevelList::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomLevelList, TRvUndoSavePersistentList>("TCustomLevelList");
  return info;
}

int TCustomLevelList::Level() const {
  // Only an owner that is a TCustomLevelItem gives a level. Without one the list is at level 0;
  // under an item of level 1 it is at level 2.
  auto* item = dynamic_cast<const TCustomLevelItem*>(Owner());
  return item ? item->Level() + 1 : 0;
}

// ---- TRvSamePersistentList

const ClassInfo& TRvSamePersistentList::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TRvSamePersistentList, TCustomLevelList>("TRvSamePersistentList");
  return info;
}

TRvSamePersistentList::TRvSamePersistentList(TRvPersistent* owner)
    : TCustomLevelList(owner), itemClass_(&TRvPersistent::StaticClassInfo()) {}

TRvPersistent* TRvSamePersistentList::AddNew() {
  std::unique_ptr<TRvPersistent> item = CreatePersistent(*itemClass_, this);
  // The raw pointer is taken before the move, because item is empty once Add owns it.
  TRvPersistent* added = item.get();
  Add(std::move(item));
  NewItemAdded(*added);
  return added;
}

TRvPersistent* TRvSamePersistentList::InsertNew(int index) {
  std::unique_ptr<TRvPersistent> item = CreatePersistent(*itemClass_, this);
  TRvPersistent* added = item.get();
  // An index above Count is passed on unchanged to Insert.
  Insert(index < 0 ? 0 : index, std::move(item));
  NewItemAdded(*added);
  return added;
}

void TRvSamePersistentList::AssignTo(TPersistent& dest) const {
  auto* target = dynamic_cast<TRvSamePersistentList*>(&dest);
  if (!target) {
    // For a target that is not a same list, the base class's copy applies instead.
    TCustomLevelList::AssignTo(dest);
    return;
  }
  if (target == this) return;
  // The target is locked, so Clear and each Add run without change notifications or caption
  // checks.
  LockScope lock(*target);
  target->Clear();
  bool wasSorted = target->Sorted();
  // Sorting is switched off while the copies are added. The target's earlier setting is restored
  // afterwards, even when it was on.
  target->SetSorted(false);
  for (int i = 0; i < Count(); ++i) {
    // Copies are created from this list's ItemClass, not the target's, and get no owner.
    std::unique_ptr<TRvPersistent> copy = CreatePersistent(*itemClass_, nullptr);
    copy->Assign(*Items(i));
    target->Add(std::move(copy));
  }
  target->SetSorted(wasSorted);
}

void TRvSamePersistentList::WriteData(ValueWriter& writer) const {
  writer.WriteInteger(Count());
  // An empty list writes only the count 0 and no class name.
  if (Count() == 0) return;
  // Only the first item's class name is written. Reading creates every item with that one class.
  writer.WriteString(Items(0)->ClassName());
  for (int i = 0; i < Count(); ++i) Items(i)->WriteData(writer);
}

// Items that store nothing could make a forged count create objects without
// end; such a count must not exceed what the remaining bytes can hold, or a
// generous fixed bound.
void TRvSamePersistentList::ReadData(ValueReader& reader) {
  constexpr int32_t kMaxCountBeyondBytes = 1 << 16;
  SnapshotNesting nestingLevel;
  // A count of zero or below reads nothing more and leaves the list empty.
  int32_t count = reader.ReadInteger();
  std::vector<std::unique_ptr<TRvPersistent>> items;
  if (count > 0) {
    const ClassInfo& cls = GetClass(reader.ReadString());
    // The read throws only when the count exceeds both the remaining bytes and 65536. For example,
    // 100000 items with 50 bytes left throws, but 1000 items with 50 bytes left is read.
    if (static_cast<size_t>(count) > reader.Remaining() && count > kMaxCountBeyondBytes) {
      throw EReadError(FormatText(texts::kTooManyItems, std::to_string(count)));
    }
    // The reservation is capped by the remaining bytes, so a large count cannot force a large
    // allocation up front.
    items.reserve(std::min<size_t>(count, reader.Remaining() + 1));
    for (int32_t i = 0; i < count; ++i) {
      items.push_back(CreatePersistent(cls, this));
      items.back()->ReadData(reader);
    }
  }
  // Items are built in a local vector and only then replace the list's items. If a read throws,
  // the partly read items are freed and the current items stay.
  ReplaceItems(std::move(items));
}

// ---- TRvSameClassList

const ClassInfo& TRvSameClassList::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TRvSameClassList, TRvSamePersistentList>("TRvSameClassList");
  return info;
}

TRvSameClassList::TRvSameClassList(TRvPersistent* owner) : TRvSamePersistentList(owner) {
  // Items made by AddNew and InsertNew, and the copies made by AssignTo, are then TCapPersistent
  // objects.
  SetItemClass(TCapPersistent::StaticClassInfo());
}

bool TRvSameClassList::CanSetCaption(std::string& caption) {
  // A caption no item has yet is accepted without asking.
  if (IndexOfCaption(caption) < 0) return true;
  return CurrentPrompt().Confirm(FormatText(texts::kDuplicateCaption, caption));
}

void TRvSameClassList::ItemText(int i, std::string& s) const {
  // An item that is not a TCapPersistent falls back to the base text.
  if (auto* item = ItemAs<TCapPersistent>(i)) {
    s = item->Caption() + " : " + item->GetDescription();
  } else {
    TRvSamePersistentList::ItemText(i, s);
  }
}

}  // namespace vornak
