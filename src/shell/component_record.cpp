// Records and the component dialog's values.
#include "shell/component_record.h"

#include "persist/text/text_codec.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"
#include "project/record_element.h"
#include "project/records_from_dialog.h"
#include "persist/text/integer_text.h"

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
  // A beam opens with the panel that lays out its spans as they are.
  if (info.kind == kBeamPanelKind) info.beam = BeamLayoutValuesOf(record.ZElement().BeamSpans());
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
    // The classes sort as text, which puts negative codes first; the
    // smallest code from 0 up comes first in a building.
    const TFxgck& classes = data.Fxgck();
    for (int i = 0; i < classes.Count(); ++i) {
      const int32_t code = classes.Entry(i)->Fxgcdh();
      if (i == 0 || (code >= 0 && (info.fxgcdh < 0 || code < info.fxgcdh))) info.fxgcdh = code;
    }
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
  NewRecordValues values;
  values.csh = IntToStr(info.csh);
  values.fxgcdh = IntToStr(info.fxgcdh);
  values.gjbh = info.gjbh;
  values.xtgs = info.xtgs;
  values.bhchd = info.bhchd;
  values.djlx = info.djlx;
  values.kzLx = info.kzlx;
  values.kind = IntToStr(info.kind) + ":" + info.templateId;
  values.description = info.srsm;
  const std::string before = record.Lx() == info.kind ? record.ZElement().Mbbh() : std::string();
  FillRecordFromDialog(record, values, info.kind == kBeamPanelKind ? &info.beam : nullptr);
  // A new figure, or a new record, starts from the figure's own values.
  TRecordElement& element = record.ZElement();
  if (!SameText(before, info.templateId) || element.GetInputText().empty()) element.InitInput();
}

}  // namespace vornak
