// The library collections: keyed lists of library items, kept sorted by the
// items' numbers in the system's text order (an item whose number changes
// moves to its new place), with the index fields of their trees.
//
//   TCustomTkCollect
//     TGjtCollect   "钢筋图库"  items TGjTkItem   index "GjtYt,Gjtbh"
//     TMbtCollect   "组件图库"  items TMbtkItem   index "MbtLx,Mbtbh"
//       TGgtCollect "箍筋图库"  items TGgtkItem   index "Mbtbh"
#pragma once

#include <string_view>

#include "drawing/data_list.h"
#include "library/tk_items.h"

namespace vornak {

class TCustomTkCollect : public TDataList {
  VORNAK_CLASS(TCustomTkCollect)
 public:
  explicit TCustomTkCollect(TRvPersistent* owner = nullptr);

  // The i-th item (null when it is no library item).
  TCustomTxSpaceItem* Item(int i) const { return ItemAs<TCustomTxSpaceItem>(i); }
  // The first item whose number is key (ASCII case folded), or null: of
  // items with the same number, the one added last.
  TCustomTxSpaceItem* Find(std::string_view key) const;

 protected:
  TCustomTkCollect(TRvPersistent* owner, std::string_view caption, std::vector<std::string> indexFields,
                   const ClassInfo& itemClass);
};

class TGjtCollect : public TCustomTkCollect {
  VORNAK_CLASS(TGjtCollect)
 public:
  explicit TGjtCollect(TRvPersistent* owner = nullptr);
};

class TMbtCollect : public TCustomTkCollect {
  VORNAK_CLASS(TMbtCollect)
 public:
  explicit TMbtCollect(TRvPersistent* owner = nullptr);

 protected:
  using TCustomTkCollect::TCustomTkCollect;
};

class TGgtCollect : public TMbtCollect {
  VORNAK_CLASS(TGgtCollect)
 public:
  explicit TGgtCollect(TRvPersistent* owner = nullptr);
};

}  // namespace vornak
