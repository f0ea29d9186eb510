// Unit weights from the project's weight tables.
#include "calc/unit_weight.h"

#include "calc/calc_context.h"
#include "calc/calc_texts.h"
#include "persist/text/format.h"
#include "project/default_sys_data.h"
#include "project/gj_project.h"

namespace vornak {

namespace {
constexpr int32_t kTwistedGrade = 6;  // L, weighed by the twisted-bar table

Extended TableWeight(const TGjCustomProject& project, int32_t grade, Extended diameter) {
  const TGjbzbk& table = grade == 6 ? project.SysData().NGjbzbk() : project.SysData().Gjbzbk();
  const int at = table.IndexOfCaption(Format("%1.2g", {diameter}));
  if (const TBzbEntry* entry = at >= 0 ? table.Entry(at) : nullptr) return entry->bz();
  return grade == kTwistedGrade || !(diameter > 0) ? 0 : UnitWeight(diameter);
}

}  // namespace

Extended UnitWeight(const TGjCustomProject& project, int32_t grade, Extended diameter) {
  if (!(diameter > 0 && diameter <= calc_texts::kMaxBarDiameter)) return 0;
  auto weigh = [&] { return TableWeight(project, grade, diameter); };
  if (CalcContext* context = CalcContext::Remembering()) return context->memo.UnitWeight(&project, grade, diameter, weigh);
  return weigh();
}

}  // namespace vornak
