// Copying a result list entry by entry: the same as assigning the list,
// without writing and reading its snapshot (a run copies every component's
// four lists).
#pragma once

#include <memory>

#include "drawing/data_list.h"

namespace vornak {

// to := copies of from's entries of class Entry (entries of other classes
// are left out).
template <class Entry>
void CopyEntries(const TDataList& from, TDataList& to) {
  to.Clear();
  for (int i = 0; i < from.Count(); ++i) {
    const Entry* entry = from.ItemAs<Entry>(i);
    if (!entry) continue;
    auto copy = std::make_unique<Entry>(&to);
    entry->AssignTo(*copy);
    to.Add(std::move(copy));
  }
}

}  // namespace vornak
