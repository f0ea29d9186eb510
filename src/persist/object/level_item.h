// TCustomLevelItem: an item of a levelled tree; it may own a child list of
// further levelled items.
#pragma once

#include <vector>

#include "persist/object/rv_persistent.h"

namespace vornak {

class TCustomLevelList;

class TCustomLevelItem : public TRvPersistent {
  VORNAK_CLASS(TCustomLevelItem)

 public:
  using TRvPersistent::TRvPersistent;

  // The Level of the TCustomLevelList holding the item; 0 when its Owner is
  // not such a list.
  virtual int Level() const;
  // The child list exists and is not empty.
  virtual bool HasChildList() const;
  virtual bool IsLeaf() const { return !HasChildList(); }
  // A test that answers true here (descendants narrow it).
  virtual bool IsLevelled() const { return true; }
  // The child list (owned by the item); null here.
  virtual TCustomLevelList* ChildList() const { return nullptr; }
  // A hook for descendants; nothing here.
  virtual void LevelHook() {}
  // Adds this item when it is of cls, else the matching items below it.
  virtual void CollectOfClass(std::vector<TRvPersistent*>& list, const ClassInfo& cls);
};

}  // namespace vornak
