// Stand-in for the project's collection of reinforcement layouts until its
// own classes arrive: a registered data list that streams as an empty list
// and keeps what it reads.  The figure library's collections (Gjtk, Mbtk,
// Ggtk) are the library's own classes (library/tk_collections.h).
#pragma once

#include "drawing/data_list.h"
#include "library/tk_collections.h"

namespace vornak {

class TGjPjCollect : public TDataList {  // 箍筋配筋库 reinforcement layouts
  VORNAK_CLASS(TGjPjCollect)
 public:
  explicit TGjPjCollect(TRvPersistent* owner = nullptr);
};

}  // namespace vornak
