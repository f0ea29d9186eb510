// TRvUndoSavePersistentList: keyed items, sorting, look-up and the list
// snapshot.
#include "persist/object/undo_save_list.h"

#include <algorithm>
#include <stdexcept>

#include "persist/object/class_registry.h"
#include "persist/text/errors.h"
#include "persist/object/loading.h"
#include "persist/text/persist_texts.h"
#include "persist/object/snapshot.h"
#include "persist/text/text_codec.h"
#include "persist/stream/value_stream.h"

namespace vornak {

// The class record is built once, on the first call, and the same object is returned after that;
// AssignTo compares these addresses to tell whether two lists are of one class.
const ClassInfo& TRvUndoSavePersistentList::StaticClassInfo() {
  static const ClassInfo info =
      ClassInfo::Of<TRvUndoSavePersistentList, TRsPersistent>("TRvUndoSavePersistentList");
  return info;
}

TRvUndoSavePersistentList::TRvUndoSavePersistentList(TRvPersistent* owner) : TRsPersistent(owner) {}

TRvUndoSavePersistentList::~TRvUndoSavePersistentList() = default;

void TRvUndoSavePersistentList::CheckIndex(int i) const {
  // With 3 items only 0, 1 and 2 pass; -1 or 3 throw EListError, whose text carries the index.
  if (i < 0 || i >= Count()) throw EListError(FormatText(texts::kListIndexError, std::to_string(i)));
}

TRvPersistent* TRvUndoSavePersistentList::Items(int i) const {
  CheckIndex(i);
  return entries_[i].item.get();
}

const std::string& TRvUndoSavePersistentList::Key(int i) const {
  CheckIndex(i);
  return entries_[i].key;
}

void TRvUndoSavePersistentList::ItemText(int i, std::string& s) const { s = Items(i)->GetDescription(); }

void TRvUndoSavePersistentList::ItemCaption(int i, std::string& s) const { s = Items(i)->GetCaption(); }

// The first position whose key is not below key (so new equal keys go first).
int TRvUndoSavePersistentList::LowerBound(std::string_view key) const {
  // Binary search over the stored keys, so the answer means something only while the list is in
  // key order; with keys a, b, b, c, looking up b gives 1, the first of the equal keys.
  auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                             [](const Entry& e, std::string_view k) { return CompareText(e.key, k) < 0; });
  return static_cast<int>(it - entries_.begin());
}

int TRvUndoSavePersistentList::Add(std::unique_ptr<TRvPersistent> item) {
  if (!item) throw std::invalid_argument("TRvUndoSavePersistentList::Add: no item");
  // The key is the caption at this moment and is not refreshed by itself; a later caption change
  // has to go through ItemCaptionChanged to move the entry.
  std::string key = item->GetCaption();
  // An unsorted list appends whatever the key is, but still stores the key, which SetSorted
  // refreshes before it sorts.
  int index = sorted_ ? LowerBound(key) : Count();
  item->SetOwner(this);
  entries_.insert(entries_.begin() + index, Entry{std::move(key), std::move(item)});
  return index;
}

void TRvUndoSavePersistentList::Insert(int index, std::unique_ptr<TRvPersistent> item) {
  // A sorted list places items by key, so index is ignored there; a null item is also sent to Add,
  // so it meets the same invalid_argument.
  if (sorted_ || !item) {
    Add(std::move(item));
    return;
  }
  index = std::clamp(index, 0, Count());
  item->SetOwner(this);
  std::string key = item->GetCaption();
  entries_.insert(entries_.begin() + index, Entry{std::move(key), std::move(item)});
}

// An item handed back no longer points at this list as its Owner.
std::unique_ptr<TRvPersistent> TRvUndoSavePersistentList::TakeAt(int i) {
  // No bounds check here: Delete passes an index checked by CheckIndex, and Remove passes one
  // found by PositionOf.
  std::unique_ptr<TRvPersistent> item = std::move(entries_[i].item);
  entries_.erase(entries_.begin() + i);
  // The owner is cleared only if it still names this list, so an item already given to another
  // owner keeps that owner.
  if (item->Owner() == this) item->SetOwner(nullptr);
  return item;
}

std::vector<std::unique_ptr<TRvPersistent>> TRvUndoSavePersistentList::ClearKeys() {
  std::vector<std::unique_ptr<TRvPersistent>> items;
  items.reserve(entries_.size());
  for (Entry& e : entries_) {
    if (e.item->Owner() == this) e.item->SetOwner(nullptr);
    items.push_back(std::move(e.item));
  }
  entries_.clear();
  return items;
}

void TRvUndoSavePersistentList::Clear() {
  // Moving the entries out first leaves the list empty before any item is destroyed; the items are
  // freed when freed goes out of scope, so code run by their destructors finds no entries.
  std::vector<Entry> freed = std::move(entries_);
  // A moved-from vector is only valid but unspecified, so clear() is what makes it certainly
  // empty.
  entries_.clear();
}

void TRvUndoSavePersistentList::Delete(int i) {
  CheckIndex(i);
  // The item handed back by TakeAt is a temporary and is destroyed at once.
  TakeAt(i);
}

std::unique_ptr<TRvPersistent> TRvUndoSavePersistentList::Remove(const TRvPersistent* item) {
  int i = PositionOf(item);
  return i < 0 ? nullptr : TakeAt(i);
}

std::unique_ptr<TRvPersistent> TRvUndoSavePersistentList::Extract(const TRvPersistent* item) {
  return Remove(item);
}

void TRvUndoSavePersistentList::Move(int from, int to) {
  // This returns before the checks, so Move(5, 5) does nothing even on a list shorter than six.
  if (from == to) return;
  CheckIndex(from);
  // Both indexes are checked against the count before the erase, so to may name the last position:
  // moving 0 to 2 in A, B, C gives B, C, A. Keys are not consulted, so a sorted list is not
  // re-sorted.
  CheckIndex(to);
  Entry moved = std::move(entries_[from]);
  entries_.erase(entries_.begin() + from);
  entries_.insert(entries_.begin() + to, std::move(moved));
}

int TRvUndoSavePersistentList::PositionOf(const TRvPersistent* item) const {
  // Compares pointers, so it finds the exact object whatever its key or caption; the cost grows
  // with the count.
  for (int i = 0; i < Count(); ++i) {
    if (entries_[i].item.get() == item) return i;
  }
  return -1;
}

// On a sorted list the item is looked for among the neighbours keyed by its
// caption.  A key can be stale (the caption was set under Lock or while
// loading), so the whole list is searched when the neighbours miss.
int TRvUndoSavePersistentList::IndexOf(const TRvPersistent* item) const {
  // A null pointer gets -1 before any caption is read.
  if (!item) return -1;
  if (!sorted_) return PositionOf(item);
  std::string caption = item->GetCaption();
  int start = LowerBound(caption);
  for (int i = start; i < Count() && SameText(entries_[i].key, caption); ++i) {
    if (entries_[i].item.get() == item) return i;
  }
  for (int i = start - 1; i >= 0 && SameText(entries_[i].key, caption); --i) {
    if (entries_[i].item.get() == item) return i;
  }
  return PositionOf(item);
}

int TRvUndoSavePersistentList::IndexOfCaption(std::string_view s) const {
  if (sorted_) {
    // Only the one position the search lands on is compared, so among equal keys the first is
    // returned.
    int i = LowerBound(s);
    return i < Count() && SameText(entries_[i].key, s) ? i : -1;
  }
  // An unsorted list asks each item for its current caption instead of using the stored keys.
  for (int i = 0; i < Count(); ++i) {
    if (SameText(entries_[i].item->GetCaption(), s)) return i;
  }
  return -1;
}

void TRvUndoSavePersistentList::ItemCaptionChanged(TRvPersistent& item) {
  // Nothing moves while loading or on an unsorted list, so the stored key can then differ from the
  // caption.
  if (IsLoading() || !sorted_) return;
  // Found by pointer, not by key, because the stored key is still the old caption.
  int i = PositionOf(&item);
  if (i < 0) return;
  // The entry is taken out before the new position is searched, so the search never meets its own
  // old key; it goes back in front of any entries whose key equals the new one.
  Entry entry = std::move(entries_[i]);
  entries_.erase(entries_.begin() + i);
  entry.key = entry.item->GetCaption();
  int at = LowerBound(entry.key);
  entries_.insert(entries_.begin() + at, std::move(entry));
}

// The order is the one of taking every item out and adding it again (so
// among equal keys the later item goes first), done in one sort.
void TRvUndoSavePersistentList::SetSorted(bool sorted) {
  if (sorted && !sorted_) {
    // Keys are refreshed from the current captions first, as adding each item again would key it.
    for (Entry& e : entries_) e.key = e.item->GetCaption();
    // Example: A1 then A2 with the same caption; adding them again would give A2, A1, and
    // reversing first makes the stable sort keep exactly that order among equals.
    std::reverse(entries_.begin(), entries_.end());
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return CompareText(a.key, b.key) < 0; });
  }
  // Turning sorting off only clears the flag and leaves the order as it was.
  sorted_ = sorted;
}

void TRvUndoSavePersistentList::ClearOwners() {
  // Unlike TakeAt and ClearKeys, this clears every item's owner whoever it is, and the items stay
  // in the list.
  for (Entry& e : entries_) e.item->SetOwner(nullptr);
}

void TRvUndoSavePersistentList::Undo() { undoStack_.Undo(*this); }

void TRvUndoSavePersistentList::ReplaceItems(std::vector<std::unique_ptr<TRvPersistent>> items) {
  Clear();
  // Each item goes through Add, so a sorted list places them by key and each gets this list as its
  // Owner.
  for (auto& item : items) Add(std::move(item));
}

// The copy goes through a snapshot in a buffer of its own (the source's undo
// history stays as it was).  Lists of different classes exchange only their
// items, in this class's form.
void TRvUndoSavePersistentList::AssignTo(TPersistent& dest) const {
  auto* target = dynamic_cast<TRvUndoSavePersistentList*>(&dest);
  // A target that is not such a list, or the list itself, is left untouched.
  if (!target || target == this) return;
  LockScope lock(*target);
  target->Clear();
  // Classes are compared by the address of their class record, so a derived class counts as
  // different.
  bool sameClass = &target->GetClassInfo() == &GetClassInfo();
  std::string snapshot;
  ValueWriter writer(snapshot);
  if (sameClass) {
    // For the same class the full WriteData snapshot, including what TRsPersistent writes, is
    // used; otherwise the items alone.
    WriteData(writer);
  } else {
    WriteItemSnapshot(writer);
  }
  // Writing finishes before reading starts; the snapshot string is the only link between source
  // and target.
  ValueReader reader(snapshot);
  if (sameClass) {
    target->ReadData(reader);
  } else {
    target->ReplaceItems(target->ReadItemSnapshot(reader));
  }
  // Only the enabled flag is copied; the snapshots themselves are not.
  target->undoStack_.SetEnabled(undoStack_.Enabled());
}

void TRvUndoSavePersistentList::WriteItemSnapshot(ValueWriter& writer) const {
  std::vector<const TRvPersistent*> items;
  items.reserve(entries_.size());
  for (const Entry& e : entries_) items.push_back(e.item.get());
  WriteObjectList(writer, items);
}

bool TRvUndoSavePersistentList::AcceptsItemClass(const ClassInfo&) const { return true; }

std::vector<std::unique_ptr<TRvPersistent>> TRvUndoSavePersistentList::ReadItemSnapshot(
    ValueReader& reader) {
  return ReadObjectList(reader, this);
}

void TRvUndoSavePersistentList::WriteData(ValueWriter& writer) const {
  // The base part comes before the items, and ReadData reads them in the same order.
  TRsPersistent::WriteData(writer);
  WriteItemSnapshot(writer);
}

void TRvUndoSavePersistentList::ReadData(ValueReader& reader) {
  TRsPersistent::ReadData(reader);
  // The argument is fully read before ReplaceItems runs, so a read that throws leaves the old
  // items in place.
  ReplaceItems(ReadItemSnapshot(reader));
}

void TRvUndoSavePersistentList::NotifyChanged() {
  for (Entry& e : entries_) e.item->NotifyChanged();
}

void TRvUndoSavePersistentList::ChangedWithoutOwner() {
  // Each item gets Changed here, where NotifyChanged would give each item NotifyChanged.
  for (Entry& e : entries_) e.item->Changed();
}

}  // namespace vornak
