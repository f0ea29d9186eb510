// TCustomLevelItem: levels and collection over the child lists.
#include "persist/object/level_item.h"

#include "persist/object/level_list.h"

namespace vornak {

const ClassInfo& TCustomLevelItem::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomLevelItem, TRvPersistent>("TCustomLevelItem");
  return info;
}

// An item's Level is the Level of the list that holds it, and that list adds 1 to its owning
// item's Level. So items in a root list get 0 and their children's items get 1.
int TCustomLevelItem::Level() const {
  auto* list = dynamic_cast<const TCustomLevelList*>(Owner());
  return list ? list->Level() : 0;
}

bool TCustomLevelItem::HasChildList() const {
  TCustomLevelList* children = ChildList();
  return children && children->Count() > 0;
}

void TCustomLevelItem::CollectOfClass(std::vector<TRvPersistent*>& list, const ClassInfo& cls) {
  // When this item matches, it is added and its subtree is not searched, so a matching item nested
  // under another match is never collected.
  if (InheritsFrom(cls)) {
    list.push_back(this);
    return;
  }
  TCustomLevelList* children = ChildList();
  if (!children) return;
  for (int i = 0; i < children->Count(); ++i) {
    // Children that are not TCustomLevelItem are skipped.
    if (auto* item = children->ItemAs<TCustomLevelItem>(i)) item->CollectOfClass(list, cls);
  }
}

}  // namespace vornak
