// The reinforcement layouts' stand-in.
#include "project/library_placeholders.h"

namespace vornak {

const ClassInfo& TGjPjCollect::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGjPjCollect, TDataList>("TGjPjCollect");
  return info;
}

// Unlike TLiaPjCollect, no item class is set here, only the title and the Pjbh index field.
TGjPjCollect::TGjPjCollect(TRvPersistent* owner) : TDataList(owner) {
  SetTitle("箍筋配筋库");
  SetIndexFields({"Pjbh"});
}

}  // namespace vornak
