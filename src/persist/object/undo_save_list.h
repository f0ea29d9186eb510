// TRvUndoSavePersistentList: the keyed list of data objects with its own undo
// stack, root of every list of the data model.  The list owns its items and
// sets their Owner; each item is kept under a key, its GetCaption when it was
// added.  A sorted list keeps the keys in CompareText order.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "persist/object/rs_persistent.h"
#include "persist/object/undo_stack.h"

namespace vornak {

class TRvUndoSavePersistentList : public TRsPersistent {
  VORNAK_CLASS(TRvUndoSavePersistentList)

 public:
  explicit TRvUndoSavePersistentList(TRvPersistent* owner = nullptr);
  ~TRvUndoSavePersistentList() override;

  virtual int Count() const { return static_cast<int>(entries_.size()); }
  // The i-th item (0-based); EListError outside the list.
  virtual TRvPersistent* Items(int i) const;
  // The item's GetDescription.
  virtual void ItemText(int i, std::string& s) const;
  // The item's GetCaption.
  virtual void ItemCaption(int i, std::string& s) const;
  // Appends the item (a sorted list inserts it at its key position, before
  // equal keys), keyed by its GetCaption; sets its Owner; returns its index.
  virtual int Add(std::unique_ptr<TRvPersistent> item);
  // index < 0 counts as 0, past the end appends; a sorted list adds by key.
  virtual void Insert(int index, std::unique_ptr<TRvPersistent> item);
  // Empties the list and hands the items back.
  virtual std::vector<std::unique_ptr<TRvPersistent>> ClearKeys();
  // Frees every item, then empties the list.
  virtual void Clear();
  // Removes and frees the i-th item.
  virtual void Delete(int i);
  // Removes the item and hands it back (null when absent).
  virtual std::unique_ptr<TRvPersistent> Remove(const TRvPersistent* item);
  virtual void Move(int from, int to);
  // The item's position, -1 when absent.
  virtual int IndexOf(const TRvPersistent* item) const;
  // Re-keys the item after its caption changed (sorted lists, not loading).
  virtual void ItemCaptionChanged(TRvPersistent& item);
  // Whether an object of class cls may be an item: any class here; typed
  // lists narrow it.  The object reader skips items of other classes, so
  // code may take every item read from a file as its list's class.
  virtual bool AcceptsItemClass(const ClassInfo& cls) const;

  // Sorted: the first item keyed s; unsorted: the first whose GetCaption is
  // s; both case-insensitive; -1 when none.
  int IndexOfCaption(std::string_view s) const;
  // Removes the item and hands it back; null when it was not in the list.
  std::unique_ptr<TRvPersistent> Extract(const TRvPersistent* item);
  bool Sorted() const { return sorted_; }
  // Sorting puts the items in key order, as adding each again would (among
  // equal keys the later item first).
  void SetSorted(bool sorted);
  void ClearOwners();
  // Restores the list from its own undo stack.
  void Undo();
  TUndoStack& UndoStack() { return undoStack_; }
  const TUndoStack& UndoStack() const { return undoStack_; }
  // The key the i-th item is kept under.
  const std::string& Key(int i) const;
  // The i-th item as T, null when it is of another class.
  template <class T>
  T* ItemAs(int i) const { return dynamic_cast<T*>(Items(i)); }

  // A deep copy into another TRvUndoSavePersistentList through a snapshot.
  void AssignTo(TPersistent& dest) const override;
  // Snapshot: List ( String:className item-snapshot )* Null.  Reading
  // replaces the items only when the whole snapshot could be read.
  void ReadData(ValueReader& reader) override;
  void WriteData(ValueWriter& writer) const override;
  // NotifyChanged of every item.
  void NotifyChanged() override;
  // The property nodes, then one node per item (see property_tree.h).
  void AddPropertyNodes(TCustomNodeItem& parentNode) override;

 protected:
  // Without an Owner a change notifies every item.
  void ChangedWithoutOwner() override;
  // Replaces the items by the given ones (each Add-ed).
  void ReplaceItems(std::vector<std::unique_ptr<TRvPersistent>> items);
  // The snapshot of the items only, as this class writes it.
  void WriteItemSnapshot(ValueWriter& writer) const;
  std::vector<std::unique_ptr<TRvPersistent>> ReadItemSnapshot(ValueReader& reader);

 private:
  struct Entry {
    std::string key;
    std::unique_ptr<TRvPersistent> item;
  };

  int LowerBound(std::string_view key) const;
  int PositionOf(const TRvPersistent* item) const;
  void CheckIndex(int i) const;
  std::unique_ptr<TRvPersistent> TakeAt(int i);

  std::vector<Entry> entries_;
  bool sorted_ = false;
  TUndoStack undoStack_;
};

}  // namespace vornak
