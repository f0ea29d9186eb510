// The three library collections.
#include "library/tk_collections.h"

#include "library/library_texts.h"

namespace vornak {

namespace t = library_texts;

const ClassInfo& TCustomTkCollect::StaticClassInfo() {
  // A function-local static, built once on the first call, that names TDataList as the parent
  // class.
  static const ClassInfo info = ClassInfo::Of<TCustomTkCollect, TDataList>("TCustomTkCollect");
  return info;
}

// Every collection sorts, since the protected constructor delegates here first.
TCustomTkCollect::TCustomTkCollect(TRvPersistent* owner) : TDataList(owner) { SetSorted(true); }

TCustomTkCollect::TCustomTkCollect(TRvPersistent* owner, std::string_view caption,
                                   std::vector<std::string> indexFields, const ClassInfo& itemClass)
    : TCustomTkCollect(owner) {
  SetTitle(std::string(caption));
  SetIndexFields(std::move(indexFields));
  SetItemClass(itemClass);
}

TCustomTxSpaceItem* TCustomTkCollect::Find(std::string_view key) const {
  // A -1 from IndexOfCaption gives null, and Item gives null too for an item that is no library
  // item.
  const int at = IndexOfCaption(key);
  return at >= 0 ? Item(at) : nullptr;
}

const ClassInfo& TGjtCollect::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGjtCollect, TCustomTkCollect>("TGjtCollect");
  return info;
}

// The item class passed here is what SetItemClass receives in the protected constructor.
TGjtCollect::TGjtCollect(TRvPersistent* owner)
    : TCustomTkCollect(owner, t::kGjtCaption, {std::string(t::kFieldGjtYt), std::string(t::kFieldGjtbh)},
                       TGjTkItem::StaticClassInfo()) {}

const ClassInfo& TMbtCollect::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TMbtCollect, TCustomTkCollect>("TMbtCollect");
  return info;
}

TMbtCollect::TMbtCollect(TRvPersistent* owner)
    : TCustomTkCollect(owner, t::kMbtCaption, {std::string(t::kFieldMbtLx), std::string(t::kFieldMbtbh)},
                       TMbtkItem::StaticClassInfo()) {}

const ClassInfo& TGgtCollect::StaticClassInfo() {
  // Its parent is TMbtCollect, matching the C++ base.
  static const ClassInfo info = ClassInfo::Of<TGgtCollect, TMbtCollect>("TGgtCollect");
  return info;
}

// This reaches the protected constructor that TMbtCollect inherits through its using declaration,
// with one index field instead of two.
TGgtCollect::TGgtCollect(TRvPersistent* owner)
    : TMbtCollect(owner, t::kGgtCaption, {std::string(t::kFieldMbtbh)}, TGgtkItem::StaticClassInfo()) {}

}  // namespace vornak
