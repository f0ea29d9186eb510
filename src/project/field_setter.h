// The common setter of the data classes: an unchanged value is ignored, a
// change is bracketed by Changing and Changed.
#pragma once

#include "persist/object/rv_persistent.h"
#include "persist/object/undo_save_list.h"

namespace vornak {

// Returns true when the field changed.
template <class V>
bool SetField(TRvPersistent& obj, V& field, const V& value) {
  if (field == value) return false;
  obj.Changing();
  field = value;
  obj.Changed();
  return true;
}

// Lets the owning list re-key an item whose caption changed.
inline void RekeyInOwner(TRvPersistent& item) {
  if (auto* list = dynamic_cast<TRvUndoSavePersistentList*>(item.Owner())) {
    list->ItemCaptionChanged(item);
  }
}

}  // namespace vornak
