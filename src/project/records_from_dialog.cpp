// Records from the new-component dialog.
#include "project/records_from_dialog.h"

#include "drawing/sortable_key.h"
#include "persist/text/errors.h"
#include "persist/text/format.h"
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

[[noreturn]] void Refuse(std::string_view field, std::string_view value) {
  throw Error(Format(model_texts::kBadDialogField, {field, value}));
}

// A floor or class code as a number or a tree key.
int32_t ReadCode(const std::string& text, std::string_view field) {
  std::optional<int32_t> code = KeyOrIntegerToInt(std::string(TrimBlanks(text)));
  if (!code) Refuse(field, text);
  return *code;
}

// The dialog's values read and checked as the record will take them.
struct CheckedValues {
  int32_t csh;
  int32_t fxgcdh;
  std::string gjbh;
  int32_t kind;
  std::string templateId;
};

CheckedValues Check(const NewRecordValues& values) {
  CheckedValues checked{};
  checked.csh = ReadCode(values.csh, model_texts::kFieldCsh);
  CheckKeyCode(checked.csh, model_texts::kFloorOutOfRange);
  checked.fxgcdh = ReadCode(values.fxgcdh, model_texts::kFieldFxgcdh);
  CheckKeyCode(checked.fxgcdh, model_texts::kClassOutOfRange);
  checked.gjbh = TrimBlanks(values.gjbh);
  if (checked.gjbh.find(',') != std::string::npos) throw Error(Format(model_texts::kCommaInGjbh, {checked.gjbh}));
  if (checked.gjbh.empty()) throw Error(std::string(model_texts::kEmptyGjbh));
  if (values.xtgs <= 0) throw Error(Format(model_texts::kBadCount, {IntToStr(values.xtgs)}));
  const size_t colon = values.kind.find(':');
  std::optional<int32_t> kind = ParseInt32(TrimBlanks(std::string_view(values.kind).substr(0, colon)));
  if (!kind) Refuse(model_texts::kFieldKind, values.kind);
  checked.kind = *kind;
  checked.templateId = colon == std::string::npos ? "" : values.kind.substr(colon + 1);
  return checked;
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
  const CheckedValues checked = Check(values);
  record.SetCsh(checked.csh);
  record.SetFxgcdh(checked.fxgcdh);
  record.SetGjBh(checked.gjbh);
  record.SetXtgs(values.xtgs);
  record.SetBhchd(values.bhchd);
  record.SetDjlx(values.djlx);
  record.SetKzLx(values.kzLx);
  const int32_t kind = checked.kind;
  const std::string& templateId = checked.templateId;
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
