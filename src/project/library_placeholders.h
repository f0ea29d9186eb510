// Stand-ins for the project's library collections (figures, templates,
// stirrup figures, reinforcement layouts) until their own classes arrive:
// registered data lists that stream as empty lists and keep what they read.
// The library classes replace this file.
#pragma once

#include "drawing/data_list.h"

namespace vornak {

class TGjtCollect : public TDataList {  // 钢筋图库 rebar figures
  VORNAK_CLASS(TGjtCollect)
 public:
  explicit TGjtCollect(TRvPersistent* owner = nullptr);
};

class TMbtCollect : public TDataList {  // 组件图库 component templates
  VORNAK_CLASS(TMbtCollect)
 public:
  explicit TMbtCollect(TRvPersistent* owner = nullptr);
};

class TGgtCollect : public TDataList {  // 箍筋图库 stirrup figures
  VORNAK_CLASS(TGgtCollect)
 public:
  explicit TGgtCollect(TRvPersistent* owner = nullptr);
};

class TGjPjCollect : public TDataList {  // 箍筋配筋库 reinforcement layouts
  VORNAK_CLASS(TGjPjCollect)
 public:
  explicit TGjPjCollect(TRvPersistent* owner = nullptr);
};

}  // namespace vornak
