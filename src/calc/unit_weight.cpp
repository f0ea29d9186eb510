// Unit weights from the project's weight tables.
#include "calc/unit_weight.h"

#include "persist/text/format.h"
#include "project/gj_project.h"

namespace vornak {

Extended UnitWeight(const TGjCustomProject& project, int32_t grade, Extended diameter) {
  const TGjbzbk& table = grade == 6 ? project.SysData().NGjbzbk() : project.SysData().Gjbzbk();
  const int at = table.IndexOfCaption(Format("%1.2g", {diameter}));
  const TBzbEntry* entry = at >= 0 ? table.Entry(at) : nullptr;
  return entry ? entry->bz() : 0;
}

}  // namespace vornak
