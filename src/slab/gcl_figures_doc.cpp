// The slab document.
#include "slab/gcl_figures_doc.h"

#include "drawing/doc_item.h"

namespace vornak {

const ClassInfo& TCustomGclFiguresDoc::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomGclFiguresDoc, TCustomFiguresDoc>("TCustomGclFiguresDoc");
  return info;
}

// Figures is the one property a slab file holds: the document's page
// settings are published again, never to be stored.
const ClassInfo& TGclFiguresDoc::StaticClassInfo() {
  static const ClassInfo info = [] {
    std::vector<PropertyInfo> properties;
    for (const PropertyInfo* inherited : TCustomGclFiguresDoc::StaticClassInfo().Properties()) {
      properties.push_back(PropertyInfo(*inherited).StoredWhen([](const TPersistent&) { return false; }));
    }
    properties.push_back(Property::Object<TCustomGclFiguresDoc>("Figures", &TCustomGclFiguresDoc::Sheet));
    return ClassInfo::Of<TGclFiguresDoc, TCustomGclFiguresDoc>("TGclFiguresDoc", std::move(properties));
  }();
  return info;
}

TCustomGclFiguresDoc::TCustomGclFiguresDoc(TRvPersistent* owner) : TCustomFiguresDoc(owner) { EnsureFigureSet(); }

std::unique_ptr<TDocItem> TCustomGclFiguresDoc::CreateFigureSet() { return std::make_unique<TGclSpace>(); }

void TCustomGclFiguresDoc::GetItemsInRect(const TDocView*, const LogicalRect& rect, std::vector<TDocItem*>& list,
                                          int, const ClassInfo* cls) const {
  LogicalRect area = rect.Normalized();
  std::vector<TDocItem*> candidates;
  if (!cls || cls == &TDocItem::StaticClassInfo()) {
    Sheet().AllMembers(candidates);
  } else {
    Sheet().MembersOfClass(*cls, candidates);
  }
  for (TDocItem* item : candidates) {
    if (item->Bounds().Normalized().Touches(area)) list.push_back(item);
  }
}

}  // namespace vornak
