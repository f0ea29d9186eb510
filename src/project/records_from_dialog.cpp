// Records from the new-component dialog.
#include "project/records_from_dialog.h"

#include "persist/text/integer_text.h"
#include "persist/text/number_parse.h"
#include "persist/text/text_codec.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"
#include "project/model_texts.h"

namespace vornak {

namespace {

std::string CantileverTemplate(char type, int32_t pflIniType) {
  std::string base(pflIniType == 2 ? model_texts::kCantilever03 : model_texts::kCantilever);
  return base + type;
}

std::string SpanName(int position, std::string_view name) {
  return IntToStr(position) + ":" + std::string(name);
}

}  // namespace

BeamRecordPlan PlanBeamRecord(const BeamWizardValues& wizard, int32_t pflIniType) {
  BeamRecordPlan plan;
  const bool anyCantilever = wizard.leftCantilever || wizard.rightCantilever;
  // A lone cantilever at either end is the same record: the right one
  // mirrors the left one.
  if (wizard.spanCount <= 0 && wizard.leftCantilever != wizard.rightCantilever) {
    plan.lx = 2;
    plan.srsm = std::string(model_texts::kCantilever);
    plan.templateId = CantileverTemplate(wizard.cantileverType, pflIniType);
    return plan;
  }
  if (wizard.spanCount == 1 && !anyCantilever && !wizard.secondaryBeam) {
    plan.lx = 2;
    plan.templateId = plan.srsm = std::string(model_texts::kSingleSpan);
    return plan;
  }
  plan.lx = 3;
  plan.templateId = std::string(model_texts::kContinuousBeam);
  plan.srsm = IntToStr(wizard.spanCount) + std::string(model_texts::kSpansSuffix);
  if (wizard.spanCount == 1 && !anyCantilever) {
    plan.spans = {{SpanName(1, model_texts::kSingleSpan)}, {SpanName(1, model_texts::kSecondaryBeam)}};
  } else {
    std::string cantilever = CantileverTemplate(wizard.cantileverType, pflIniType);
    int position = 0;
    if (wizard.leftCantilever) plan.spans.push_back({SpanName(++position, cantilever)});
    for (int i = 0; i < wizard.spanCount; ++i) {
      std::string_view name = wizard.spanCount == 1 ? model_texts::kSingleSpan
                              : i == 0                        ? model_texts::kLeftEndSpan
                              : i + 1 == wizard.spanCount     ? model_texts::kRightEndSpan
                                                              : model_texts::kMiddleSpan;
      plan.spans.push_back({SpanName(++position, name)});
    }
    if (wizard.rightCantilever) plan.spans.push_back({SpanName(++position, cantilever)});
  }
  if (!plan.spans.empty()) {
    plan.spans.front().bendLeft = wizard.leftEndBend;
    plan.spans.back().bendRight = wizard.rightEndBend;
  }
  return plan;
}

void FillRecordFromDialog(TGjsjkItem& record, const NewRecordValues& values,
                          const BeamWizardValues* wizard) {
  record.SetFieldText("Csh", values.csh);
  record.SetFieldText("Fxgcdh", values.fxgcdh);
  record.SetFieldText("Gjbh", values.gjbh);
  size_t colon = values.kind.find(':');
  int32_t kind = ParseInt32(TrimBlanks(std::string_view(values.kind).substr(0, colon))).value_or(0);
  std::string templateId = colon == std::string::npos ? "" : values.kind.substr(colon + 1);
  if (kind == kBeamWizardKind && wizard) {
    const TGjCustomProject* project = record.Project();
    BeamRecordPlan plan = PlanBeamRecord(*wizard, project ? project->SysData().PFLIniType() : 0);
    record.SetLx(plan.lx);
    record.ZElement().SetMbbh(plan.templateId);
    record.SetSrsm(plan.srsm);
    for (const BeamSpanItem& span : plan.spans) {
      record.ZElement().AddBeamSpan(span.name, span.bendLeft, span.bendRight);
    }
    return;
  }
  record.SetLx(kind);
  record.ZElement().SetMbbh(templateId);
  if (kind == 1) record.SetSrsm(std::string(model_texts::kStirrupSrsm));
  else if (kind != 0) record.SetSrsm(templateId);
  else record.SetSrsm(values.description);
}

}  // namespace vornak
