// The completion of a calculated component.
#include "calc/component_completion.h"

#include "calc/calc_context.h"
#include "calc/calc_state.h"
#include "calc/calc_texts.h"
#include "calc/count_range.h"
#include "calc/gj_node.h"
#include "calc/gjsj_element.h"
#include "calc/list_copy.h"
#include "calc/result_texts.h"
#include "calc/slab_averaging.h"
#include "project/csbh_entry.h"
#include "project/djlx_entry.h"
#include "project/fxgck_entry.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"

namespace vornak {

namespace {

namespace t = result_texts;

const TDjlxEntry* FindJointType(const TDjlxk& types, int32_t code) {
  const std::string caption = std::to_string(code);
  for (int i = 0; i < types.Count(); ++i) {
    if (const TDjlxEntry* e = types.Entry(i); e && e->GetCaption() == caption) return e;
  }
  return nullptr;
}

// The loss factor the calculation left for a diameter (in 0.1 mm): ShxsG10
// above 10 mm, ShxsL10 up to it; 1 when unreadable or 0.
Extended LossFactor(TCustomGjsjElement& element, int32_t zj10) {
  try {
    const Extended s = element.GetParamVar(zj10 > 100 ? "ShxsG10" : "ShxsL10").ToReal();
    return s == 0 ? 1 : s;
  } catch (const Error&) {
    return 1;
  }
}

void CompleteRow(TCustomGjNodeItem& node, TGjylbEntry& row, const TGjsjkItem& record, const ComponentSetting& cs,
                 TCustomGjsjElement& element) {
  const Extended s = LossFactor(element, row.Zj10());
  const Extended M = row.Dlcd() * 0.001L * row.Gs() * cs.Xtcs;
  const Extended W = cs.Xtcs * row.ZL();
  const Extended WJ = cs.Xtcs * row.DjZL();
  const int32_t J = CheckedCount(CheckedMul(row.DjGs(), cs.Xtcs));
  const Extended S = W * s;
  node.SetTotalWeight(node.TotalWeight() + W);

  row.SetCsh(record.Csh());
  row.SetFxgcdh(record.Fxgcdh());
  if (row.Gjbh().empty()) row.SetGjbh(record.GjBh());  // a slab presets its slab number
  row.SetGsxs(CheckedCount(CheckedMul(row.Gsxs(), cs.Xtcs)));
  row.SetDjlx(cs.jointType);
  if (row.Bz().empty()) row.SetBz(record.Srsm());
  row.SetZL(W);
  if (W > 0) {
    node.Gjtjb().Add(0, row.Lx(), row.Gh(), row.TxZj(), M, row.GjBz(), W, s, S);
    node.GjTdeb().Add(cs.classDedh, cs.className, S, std::string(t::kWeightUnit));
  }
  if (J > 0) {
    node.Djtjb().Add(row.Gh(), 0, row.TxZj(), cs.jointType, row.Djcd(), {}, J, WJ);
  }
}

// Names every joint entry and, without a regional variant, adds its quota
// row (the count times 1000: the quota table shows thousandths).
void NameJoints(TCustomGjNodeItem& node, const ComponentSetting& cs) {
  const int32_t variant = RegionalVariant();
  TDjtjbList& joints = node.Djtjb();
  for (int i = 0; i < joints.Count(); ++i) {
    TDjtjbEntry* e = joints.Entry(i);
    if (!e) continue;
    const bool ofType = !cs.jointName.empty() && !(cs.jointThreshold * 10 > e->Zj());
    e->SetDjMc(ofType ? cs.jointName : JointNameByLength(e->Djcd(), variant));
    if (variant != 0) continue;
    std::string code = ofType ? cs.jointDedh : std::string();
    std::string name = e->DjMc();
    if (code.empty() && e->Djcd() <= 4) {
      code = t::kQuotaElectroslag, name = t::kJointElectroslag;
    } else if (code.empty() && e->Djcd() <= 10) {
      code = t::kQuotaWelded, name = t::kJointWelded;
    }
    if (!code.empty()) node.GjTdeb().Add(code, name, e->Gs() * 1000.0L, std::string(t::kJointUnit));
  }
}

// The rows and joints the calculation left in node completed: repeat
// counts, the record's floor, class and number, statistics and quota.
void CompleteRows(TCustomGjNodeItem& node, const TGjsjkItem& record, const ComponentSetting& cs,
                  TCustomGjsjElement& element) {
  TDjtjbList& joints = node.Djtjb();
  for (int i = 0; i < joints.Count(); ++i) {
    if (TDjtjbEntry* e = joints.Entry(i)) {
      e->SetGs(CheckedCount(CheckedMul(e->Gs(), cs.Xtcs)));
      e->SetZL(e->ZL() * cs.Xtcs);
    }
  }
  TGjylbList& rows = node.Gjylb();
  for (int i = 0; i < rows.Count(); ++i) {
    if (TGjylbEntry* row = rows.Row(i)) CompleteRow(node, *row, record, cs, element);
  }
  rows.ReindexRows();
  NameJoints(node, cs);
}

// A component made of parts (a graphic slab): every part's node completed
// like a component, then each node above the parts merges its children, up
// to the component's node, which gathers its rows now.
void CompleteParts(TCustomGjNodeItem& node, const TGjsjkItem& record, const ComponentSetting& cs,
                   TCustomGjsjElement& element) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    TCustomGjNodeItem* child = node.GjChild(i);
    if (!child) continue;
    if (child->ChildCount() > 0) {
      CompleteParts(*child, record, cs, element);
    } else {
      child->SetTotalWeight(0);
      CompleteRows(*child, record, cs, element);
    }
  }
  node.Reaggregate();
  node.Gjylb();
}

}  // namespace

ComponentSetting ComponentSetting::Of(const TGjsjkItem& record, const TGjCustomProject* project) {
  ComponentSetting cs;
  if (!project) return cs;
  const TSysIniData& data = project->SysData();
  if (const TCSBHEntry* floor = data.Csbhk().FindFloor(record.Csh())) cs.Xtcs = floor->Xtcs();
  if (const TFXGCKEntry* cls = data.Fxgck().FindClass(record.Fxgcdh())) {
    cs.classDedh = cls->Dedh();
    cs.className = cls->Fxgcmc();
    cs.jointType = cls->Djlx();
    cs.jointThreshold = cls->DjZj();
  }
  if (record.Djlx() != 0) {
    cs.jointType = record.Djlx();
    cs.jointThreshold = 0;
  }
  if (const TDjlxEntry* type = FindJointType(data.Djlxk(), cs.jointType)) {
    cs.jointName = type->Name();
    cs.jointDedh = type->Dedh();
  }
  return cs;
}

std::string JointNameByLength(int32_t djcd, int32_t regionalVariant) {
  if (djcd < 5) return std::string(regionalVariant ? t::kJointSleeveVariant : t::kJointElectroslag);
  if (djcd <= 10) return std::string(regionalVariant ? t::kJointWeldedVariant : t::kJointWelded);
  return std::string(t::kJointLapped);
}

void CompleteComponent(TCustomGjNodeItem& node, TGjsjkItem& record, TCustomGjsjElement& element,
                       CalcContext& context) {
  const TGjCustomProject* project = record.Project();
  const ComponentSetting cs = ComponentSetting::Of(record, project);
  if (node.ChildCount() > 0) {
    CompleteParts(node, record, cs, element);
    if (!project || project->SysData().GjylbType() == 0) AverageSlabRows(node.Gjylb());
  } else {
    CompleteRows(node, record, cs, element);
  }
  if (node.TotalWeight() > context.limits.maxWeight) context.alarmFlags |= calc_texts::kAlarmHeavy;
  if (node.TotalWeight() < context.limits.minWeight) context.alarmFlags |= calc_texts::kAlarmLight;
  context.AddFlagAlarms(&record);
  CopyEntries<TGjylbEntry>(node.Gjylb(), element.Gjylb());
  CopyEntries<TGjtjbEntry>(node.Gjtjb(), element.Gjtjb());
  CopyEntries<TDjtjbEntry>(node.Djtjb(), element.Djtjb());
  CopyEntries<TGjTdeEntry>(node.GjTdeb(), element.GjTdeb());
}

}  // namespace vornak
