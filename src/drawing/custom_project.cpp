// The project base class.
#include "drawing/custom_project.h"

namespace vornak {

const ClassInfo& TCustomProject::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomProject, TCapPersistent>("TCustomProject");
  return info;
}

}  // namespace vornak
