// TCustomLevelList: a list that knows its depth in a tree of levelled items.
#pragma once

#include "persist/object/undo_save_list.h"

namespace vornak {

class TCustomLevelList : public TRvUndoSavePersistentList {
  VORNAK_CLASS(TCustomLevelList)

 public:
  using TRvUndoSavePersistentList::TRvUndoSavePersistentList;

  // The owning levelled item's Level + 1; 0 when the Owner is not a
  // TCustomLevelItem.
  int Level() const;
};

}  // namespace vornak
