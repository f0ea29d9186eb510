// The slab document.
#include "slab/gcl_figures_doc.h"

#include <algorithm>

#include "drawing/doc_item.h"
#include "slab/slab_tool_registry.h"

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

TCustomGclFiguresDoc::TCustomGclFiguresDoc(TRvPersistent* owner) : TCustomFiguresDoc(owner) {
  EnsureFigureSet();
  RegisterSlabTools(*this);
}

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

namespace vornak {

template <class To>
bool TCustomGclFiguresDoc::MoveSlab(TDocItem* item, To to) {
  TTxCollectBan& slabs = Sheet().ListBan();
  int at = slabs.IndexOf(item);
  if (at < 0) return false;
  int target = std::clamp(to(at, slabs.Count()), 0, slabs.Count() - 1);
  if (target != at) {
    slabs.Move(at, target);
    Sheet().Changed();
  }
  return true;
}

void TCustomGclFiguresDoc::MoveBackward(TDocItem* item) {
  if (!MoveSlab(item, [](int at, int) { return at + 1; })) TCustomFiguresDoc::MoveBackward(item);
}

void TCustomGclFiguresDoc::MoveForward(TDocItem* item) {
  if (!MoveSlab(item, [](int at, int) { return at - 1; })) TCustomFiguresDoc::MoveForward(item);
}

void TCustomGclFiguresDoc::SendToBack(TDocItem* item) {
  if (!MoveSlab(item, [](int, int count) { return count - 1; })) TCustomFiguresDoc::SendToBack(item);
}

void TCustomGclFiguresDoc::BringToFront(TDocItem* item) {
  if (!MoveSlab(item, [](int, int) { return 0; })) TCustomFiguresDoc::BringToFront(item);
}

}  // namespace vornak
