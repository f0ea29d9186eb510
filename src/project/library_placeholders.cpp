// The library collections' stand-ins.
#include "project/library_placeholders.h"

namespace vornak {

#define VORNAK_PLACEHOLDER_COLLECTION(Name, TitleText, IndexField)              \
  const ClassInfo& Name::StaticClassInfo() {                                   \
    static const ClassInfo info = ClassInfo::Of<Name, TDataList>(#Name);       \
    return info;                                                               \
  }                                                                            \
  Name::Name(TRvPersistent* owner) : TDataList(owner) {                        \
    SetTitle(TitleText);                                                       \
    SetIndexFields({IndexField});                                              \
  }

VORNAK_PLACEHOLDER_COLLECTION(TGjtCollect, "钢筋图库", "Gjtbh")
VORNAK_PLACEHOLDER_COLLECTION(TMbtCollect, "组件图库", "Mbtbh")
VORNAK_PLACEHOLDER_COLLECTION(TGgtCollect, "箍筋图库", "Gjtbh")
VORNAK_PLACEHOLDER_COLLECTION(TGjPjCollect, "箍筋配筋库", "Pjbh")

#undef VORNAK_PLACEHOLDER_COLLECTION

}  // namespace vornak
