// Records and the component dialog's values.
#include "shell/component_record.h"

#include "persist/text/text_codec.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"
#include "project/model_texts.h"
#include "project/record_element.h"

namespace vornak {

ComponentInfo InfoOfRecord(const TGjsjkItem& record) {
  ComponentInfo info;
  info.csh = record.Csh();
  info.fxgcdh = record.Fxgcdh();
  info.gjbh = record.GjBh();
  info.xtgs = record.Xtgs();
  info.bhchd = record.Bhchd();
  info.djlx = record.Djlx();
  info.kzlx = record.KzLx();
  info.kind = record.Lx();
  info.templateId = record.ZElement().Mbbh();
  info.srsm = record.Srsm();
  return info;
}

ComponentInfo InfoForNewRecord(const TGjCustomProject& project, const std::vector<std::string>& indexFields,
                               const std::vector<std::string>& path, const std::optional<ComponentInfo>& remembered) {
  ComponentInfo info;
  if (remembered) {
    info = *remembered;
  } else {
    const TSysIniData& data = project.SysData();
    if (data.Csbhk().Count() > 0) info.csh = data.Csbhk().Entry(0)->Csh();
    if (data.Fxgck().Count() > 0) info.fxgcdh = data.Fxgck().Entry(0)->Fxgcdh();
  }
  // The levels below the root fix their fields, read back as the tree
  // wrote them.
  TGjsjkItem probe;
  for (size_t level = 1; level < path.size() && level - 1 < indexFields.size(); ++level) {
    const std::string& field = indexFields[level - 1];
    if (!probe.SetFieldText(field, path[level])) continue;
    if (SameText(field, "Csh")) {
      info.csh = probe.Csh();
    } else if (SameText(field, "Fxgcdh")) {
      info.fxgcdh = probe.Fxgcdh();
    } else if (SameText(field, "Gjbh")) {
      info.gjbh = probe.GjBh();
      info.xtgs = probe.Xtgs();
      info.bhchd = probe.Bhchd();
      info.djlx = probe.Djlx();
    } else if (SameText(field, "Srsm")) {
      info.srsm = probe.Srsm();
    } else if (SameText(field, "Lx")) {
      info.kind = probe.Lx();
      info.templateId = probe.ZElement().Mbbh();
    }
  }
  return info;
}

void ApplyComponentInfo(TGjsjkItem& record, const ComponentInfo& info) {
  record.SetCsh(info.csh);
  record.SetFxgcdh(info.fxgcdh);
  record.SetGjBh(info.gjbh);
  record.SetXtgs(info.xtgs);
  record.SetBhchd(info.bhchd);
  record.SetDjlx(info.djlx);
  record.SetKzLx(info.kzlx);
  record.SetLx(info.kind);
  TRecordElement& element = record.ZElement();
  if (!SameText(element.Mbbh(), info.templateId) || element.GetInputText().empty()) {
    element.SetMbbh(info.templateId);
    element.InitInput();
  }
  if (info.kind == 1) record.SetSrsm(std::string(model_texts::kStirrupSrsm));
  else if (info.kind != 0) record.SetSrsm(info.templateId);
  else record.SetSrsm(info.srsm);
}

}  // namespace vornak
