// TRvSamePersistentList: a keyed list whose items are created from one item
// class (ItemClass), with its compact snapshot form.
#pragma once

#include "persist/object/level_list.h"

namespace vornak {

class TRvSamePersistentList : public TCustomLevelList {
  VORNAK_CLASS(TRvSamePersistentList)

 public:
  explicit TRvSamePersistentList(TRvPersistent* owner = nullptr);

  // The class of new items (TRvPersistent unless a descendant sets another).
  const ClassInfo& ItemClass() const { return *itemClass_; }
  void SetItemClass(const ClassInfo& cls) { itemClass_ = &cls; }

  // Creates an item of ItemClass (owner: this list), adds it, calls
  // NewItemAdded and returns it.
  TRvPersistent* AddNew();
  // The same with Insert (a negative index counts as 0).
  TRvPersistent* InsertNew(int index);
  // Called after AddNew and InsertNew.
  virtual void NewItemAdded(TRvPersistent&) {}
  // ItemClass and the classes derived from it.
  bool AcceptsItemClass(const ClassInfo& cls) const override { return cls.InheritsFrom(ItemClass()); }

  // A deep copy into another same list: new items of ItemClass, each
  // assigned from an item of this list.
  void AssignTo(TPersistent& dest) const override;
  // Snapshot: Integer:count, and when count > 0 String:className (the first
  // item's) and every item's snapshot in turn.
  void ReadData(ValueReader& reader) override;
  void WriteData(ValueWriter& writer) const override;

 private:
  const ClassInfo* itemClass_;
};

}  // namespace vornak
