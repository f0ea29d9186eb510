// InitParams: the parameter environment of one calculation, built in this
// order: the entered values, the defaults, the figure of the element's key
// (taking the entered values of its parameters), the bar defaults, the
// record's values, the floor's and the class's values, the joint threshold
// and the names the templates expect to exist.
#include "calc/calc_state.h"
#include "calc/gjsj_element.h"
#include "persist/text/float_text.h"
#include "persist/text/format.h"
#include "persist/text/rounding.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"

namespace vornak {

namespace {

// The defaults that come before the figure.
void PutDefaults(TGjCalcCs& work, const std::string& mbbh) {
  work.PutValue("JlqSpjKJj", std::to_string(CurrentCalcSettings().JlqJjJsType));
  for (const char* line : {"ZLSBWZCD=15", "ZLXBWZCD=10", "TCDj=8000", "ShxsL10=1.02", "ShxsG10=1.02",
                           "JLjDjcd=30", "GjQzms=1"}) {
    work.Put(line);
  }
  work.PutValue("Gjtbh", mbbh);
}

// The values of the record's floor and class.
void PutFloorAndClass(TGjCalcCs& work, const TGjsjkItem* record, const TGjCustomProject* project) {
  if (!project) {
    work.Put("Cg=0");
    return;
  }
  const TSysIniData& data = project->SysData();
  if (const TCSBHEntry* floor = record ? data.Csbhk().FindFloor(record->Csh()) : nullptr) {
    work.PutValue("Cg", floor->Cg() > 0 ? std::to_string(Round(floor->Cg())) : "0");
    for (int group = 1; group <= kGradeGroupCount; ++group) {
      work.PutValue("CMgcd" + std::to_string(group), Format("%1.2g", {floor->CMgCd(group)}));
      work.PutValue("CDjcd" + std::to_string(group), Format("%1.2g", {floor->CDjCd(group)}));
    }
    work.PutValue("Mgcd", Format("%1.2g", {floor->CMgCd(1)}));
    work.PutValue("Djcd", Format("%1.2g", {floor->CDjCd(1)}));
  }
  const TFXGCKEntry* cls = record ? data.Fxgck().FindClass(record->Fxgcdh()) : nullptr;
  if (cls && record->Bhchd() == 0) work.PutValue("Bhchd", Format("%1.2g", {cls->Bhchd()}));
}

// The smallest diameter from which the joint type of the class or of the
// component applies, and that joint's length in d; -1 when none.
void PutJointThreshold(TGjCalcCs& work, const TGjsjkItem* record, const TGjCustomProject* project) {
  Extended minZj = -1;
  Extended djcd = -1;
  if (project && record) {
    const TSysIniData& data = project->SysData();
    auto spliceLength = [&data](int32_t code) -> const TDjlxEntry* {
      const int at = data.Djlxk().IndexOfCaption(std::to_string(code));
      return at >= 0 ? data.Djlxk().Entry(at) : nullptr;
    };
    if (const TFXGCKEntry* cls = data.Fxgck().FindClass(record->Fxgcdh())) {
      minZj = cls->DjZj();
      if (const TDjlxEntry* type = spliceLength(cls->Djlx())) djcd = type->Cd();
    }
    if (const TDjlxEntry* type = spliceLength(record->Djlx())) {
      djcd = type->Cd();
      minZj = 0;
    }
  }
  work.PutValue("GJJtMinZj", FloatToStr(minZj));
  work.PutValue("GJJtDjcd", FloatToStr(djcd));
}

}  // namespace

void TCustomGjsjElement::InitParams() {
  CalcEnvironment& env = Environment();
  env.InputCs.Clear();
  env.InputCs.PutLines(Data_->Lines());

  env.WorkCs.Clear();
  PutDefaults(env.WorkCs, Mbbh_);
  SetFigure(Mbbh_);
  for (int i = 0; i < env.FigureCs.Count(); ++i) {
    const int entered = env.InputCs.IndexOfName(env.FigureCs.NameAt(i));
    if (entered < 0) continue;
    env.FigureCs.SetValueAt(i, env.InputCs.ValueAt(entered));
    env.InputCs.Delete(entered);
  }
  for (const char* line : {"Gjlx=False", "GSGHZJJJFBC=", "Gs=0", "Gh=0", "Zj=0", "Jj=0", "FbC=0", "Dlcd=0", "Bz="}) {
    env.WorkCs.Put(line);
  }

  const TGjsjkItem* record = Record();
  if (record) {
    if (record->Bhchd() != 0) env.WorkCs.PutValue("Bhchd", std::to_string(record->Bhchd()));
    env.WorkCs.PutValue("Kzlx", std::to_string(record->KzLx()));
    env.WorkCs.PutValue("XtGs", std::to_string(record->Xtgs()));
  }
  const TGjCustomProject* project = GetProject();
  PutFloorAndClass(env.WorkCs, record, project);
  PutJointThreshold(env.WorkCs, record, project);

  for (const char* line : {"GjGhZjW=", "GjGhZjN=", "GjGhZjL=", "GjFBC=0", "PjA@1=", "PjB@1=", "PjC@1=", "PjA@2=",
                           "PjB@2=", "PjC@2=", "PjGj1=", "PjGj2=", "PjGj3=", "PjGj4=", "TmpA=", "TmpB=", "TmpC=",
                           "TmpD=", "TmpE=", "TmpF=", "TmpG=", "TmpZ="}) {
    env.WorkCs.Put(line);
  }
}

}  // namespace vornak
