// LibraryBarShapeSource: the cutting list's shape cells drawn from the
// figure library.  A row's figure is the item of its key (Gjtbh) in the
// project's figure library, else in the system library; a copy of the
// item's figure takes the row's grade on its bar lines and the row's
// parameter lines (TxCs), then paints itself.  The library's figure is
// never changed.
#pragma once

#include "reports/tables/bar_shape.h"

namespace vornak {

class LibraryBarShapeSource : public BarShapeSource {
 public:
  std::unique_ptr<BarShape> ShapeOf(const TGjCustomProject* project, const TGjylbEntry& row) const override;
};

}  // namespace vornak
