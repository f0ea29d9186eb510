// How the figure model's setters change a field: nothing when the value is
// unchanged (or out of the setter's range); while the object is being filled
// (Lock, loading) only the store; otherwise the change notifications around
// the store.
#pragma once

#include <cmath>

#include "persist/object/loading.h"
#include "persist/object/rv_persistent.h"

namespace vornak {

template <class Store>
void ChangeField(TRvPersistent& obj, bool unchanged, Store store) {
  if (unchanged) return;
  if (obj.Lock() || IsLoading()) return store();
  obj.Changing();
  store();
  obj.Changed();
}

// A finite value for which `accept` holds.
template <class Accept>
void SetCheckedField(TRvPersistent& obj, Extended& field, Extended value, Accept accept) {
  ChangeField(obj, !std::isfinite(value) || value == field || !accept(value), [&] { field = value; });
}

inline void SetFiniteField(TRvPersistent& obj, Extended& field, Extended value) {
  SetCheckedField(obj, field, value, [](Extended) { return true; });
}

template <class T>
void SetPlainField(TRvPersistent& obj, T& field, const T& value) {
  ChangeField(obj, value == field, [&] { field = value; });
}

}  // namespace vornak
