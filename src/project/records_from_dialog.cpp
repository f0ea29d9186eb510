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

// The error names the field and shows the value as the user typed it.
[[noreturn]] void Refuse(std::string_view field, std::string_view value) {
  throw Error(Format(model_texts::kBadDialogField, {field, value}));
}

// A floor or class code as a number or a tree key.
int32_t ReadCode(const std::string& text, std::string_view field) {
  // Accepts either a plain integer or a tree key after trimming blanks; the untrimmed text is
  // reported on failure.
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

// Every check runs here, before the record is touched, in the order floor, class, number, count,
// kind; the first failure throws. The kind text splits at the first ':'. For example, "3:KL1"
// gives kind 3 and template "KL1", "0" gives kind 0 and an empty template, and ":x" fails to parse
// and is refused.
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
  // With no colon, substr(0, npos) takes the whole text as the kind.
  std::optional<int32_t> kind = ParseInt32(TrimBlanks(std::string_view(values.kind).substr(0, colon)));
  if (!kind) Refuse(model_texts::kFieldKind, values.kind);
  checked.kind = *kind;
  checked.templateId = colon == std::string::npos ? "" : values.kind.substr(colon + 1);
  return checked;
}

}  // namespace

void FillRecordFromDialog(TGjsjkItem& record, const NewRecordValues& values,
                          const BeamLayoutValues* beam) {
  const CheckedValues checked = Check(values);
  const int32_t kind = checked.kind;
  // The checks and the beam layout both run before any setter, so the record changes only after
  // they complete.
  std::optional<BeamLayout> layout;
  if (kind == kBeamPanelKind && beam) {
    const TGjCustomProject* project = record.Project();
    // The project's PFLIniType setting is passed to LayOutBeam, or 0 when the record has no
    // project.
    layout = LayOutBeam(*beam, project ? project->SysData().PFLIniType() : 0);
  }
  record.SetCsh(checked.csh);
  record.SetFxgcdh(checked.fxgcdh);
  record.SetGjBh(checked.gjbh);
  record.SetXtgs(values.xtgs);
  record.SetBhchd(values.bhchd);
  record.SetDjlx(values.djlx);
  record.SetKzLx(values.kzLx);
  const std::string& templateId = checked.templateId;
  // The layout supplies the kind, template, Srsm and spans itself. The early return skips the
  // kind-based Srsm rules below.
  if (layout) {
    record.SetLx(layout->lx);
    record.ZElement().SetMbbh(layout->templateKey);
    record.SetSrsm(layout->srsm);
    record.ZElement().SetBeamSpans(layout->spans);
    return;
  }
  record.SetLx(kind);
  record.ZElement().SetMbbh(templateId);
  // Srsm is the fixed stirrup text for kind 1, the template id for other non-zero kinds, and the
  // dialog's description for kind 0.
  if (kind == 1) record.SetSrsm(std::string(model_texts::kStirrupSrsm));
  else if (kind != 0) record.SetSrsm(templateId);
  else record.SetSrsm(values.description);
}

}  // namespace vornak
