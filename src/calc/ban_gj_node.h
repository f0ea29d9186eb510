// TCustomBanGjNodeItem: a result node of one part of a graphic slab, made
// by the slab's calculation below its component's node: a group per slab
// number, and below it a node per drawn bar (or bar group of a rectangular
// slab) whose Data is that bar.  Its rows are merged into its parent row by
// row (its averaging flag is off), so the bars of one slab number combine.
#pragma once

#include "calc/gj_node.h"

namespace vornak {

class TCustomBanGjNodeItem : public TCustomGjNodeItem {
  VORNAK_CLASS(TCustomBanGjNodeItem)
 public:
  explicit TCustomBanGjNodeItem(TRvPersistent* owner = nullptr);
  ~TCustomBanGjNodeItem() override;
};

}  // namespace vornak
