// TRvList: the plain list operations and its snapshot.
#include "persist/object/rv_list.h"

#include <algorithm>

#include "persist/text/errors.h"
#include "persist/text/persist_texts.h"
#include "persist/object/rv_persistent.h"
#include "persist/stream/value_stream.h"

namespace vornak {

const ClassInfo& TRvList::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TRvList, TPersistent>("TRvList");
  return info;
}

TRvList::TRvList() = default;
TRvList::~TRvList() = default;

void TRvList::CheckIndex(int i) const {
  // Valid indexes run from 0 to Count()-1. Anything else throws EListError with the index in the
  // message.
  if (i < 0 || i >= Count()) throw EListError(FormatText(texts::kListIndexError, std::to_string(i)));
}

TRvPersistent* TRvList::Items(int i) const {
  CheckIndex(i);
  return items_[i];
}

int TRvList::Add(TRvPersistent* obj) {
  items_.push_back(obj);
  // Returns the index of the new last entry: 0 for the first Add.
  return Count() - 1;
}

void TRvList::Clear() { items_.clear(); }

void TRvList::Delete(int i) {
  CheckIndex(i);
  items_.erase(items_.begin() + i);
}

void TRvList::Exchange(int i, int j) {
  CheckIndex(i);
  CheckIndex(j);
  std::swap(items_[i], items_[j]);
}

int TRvList::IndexOf(const TRvPersistent* obj) const {
  auto it = std::find(items_.begin(), items_.end(), obj);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TRvList::Insert(int i, TRvPersistent* obj) {
  // Count() is allowed here, so Insert(Count(), obj) appends to the end.
  if (i < 0 || i > Count()) throw EListError(FormatText(texts::kListIndexError, std::to_string(i)));
  items_.insert(items_.begin() + i, obj);
}

void TRvList::Move(int from, int to) {
  // Equal indexes return before the index check, so Move(i, i) never throws, even for an index out
  // of range.
  if (from == to) return;
  CheckIndex(from);
  CheckIndex(to);
  TRvPersistent* obj = items_[from];
  items_.erase(items_.begin() + from);
  // The entry is erased before it is inserted, so to is an index in the shortened list. For
  // [A,B,C], Move(0,2) gives [B,C] and then [B,C,A].
  items_.insert(items_.begin() + to, obj);
}

int TRvList::Remove(const TRvPersistent* obj) {
  int i = IndexOf(obj);
  // Only the first occurrence is removed. The return value is its former index, or -1 when obj is
  // not listed.
  if (i >= 0) items_.erase(items_.begin() + i);
  return i;
}

void TRvList::Pack() { std::erase(items_, nullptr); }

void TRvList::Sort(const std::function<int(const TRvPersistent*, const TRvPersistent*)>& compare) {
  // The sort is stable, so items for which compare returns 0 keep their relative order.
  std::stable_sort(items_.begin(), items_.end(),
                   [&compare](const TRvPersistent* a, const TRvPersistent* b) { return compare(a, b) < 0; });
}

// After the move, the list still holds the raw pointers, so Items keeps returning the handed-over
// objects.
PersistentList TRvList::ReleaseOwned() { return std::move(owned_); }

void TRvList::WriteData(ValueWriter& writer) const {
  std::vector<const TRvPersistent*> objects(items_.begin(), items_.end());
  // Null entries are dropped from a copy, so the snapshot never contains them. The list itself
  // keeps its nulls.
  std::erase(objects, nullptr);
  WriteObjectList(writer, objects);
}

void TRvList::ReadData(ValueReader& reader) {
  // Read objects are appended after any existing items, not put in their place.
  PersistentList read = ReadObjectList(reader, nullptr);
  for (auto& obj : read) {
    // Loaded runs on each object before it is listed. With the default Loaded this calls Changed.
    obj->Loaded();
    items_.push_back(obj.get());
    owned_.push_back(std::move(obj));
  }
}

void TRvList::AssignTo(TPersistent& dest) const {
  auto* target = dynamic_cast<TRvList*>(&dest);
  // Targets that are not a TRvList, and self-assignment, are ignored.
  if (!target || target == this) return;
  target->Clear();
  // The target lists the same pointers. Its own owned_ objects are not touched.
  for (TRvPersistent* obj : items_) target->Add(obj);
}

void TRvList::DefineProperties(TFiler& filer) {
  filer.DefineProperty(
      "P", [this](ValueReader& reader) { ReadData(reader); },
      [this](ValueWriter& writer) { WriteData(writer); }, true);
}

}  // namespace vornak
