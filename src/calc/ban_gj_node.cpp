// The result nodes of a graphic slab's parts.
#include "calc/ban_gj_node.h"

namespace vornak {

const ClassInfo& TCustomBanGjNodeItem::StaticClassInfo() {
  static const ClassInfo info =
      ClassInfo::Of<TCustomBanGjNodeItem, TCustomGjNodeItem>("TCustomBanGjNodeItem");
  return info;
}

TCustomBanGjNodeItem::TCustomBanGjNodeItem(TRvPersistent* owner) : TCustomGjNodeItem(owner) {
  SetAveraging(false);
}

TCustomBanGjNodeItem::~TCustomBanGjNodeItem() = default;

}  // namespace vornak
