// The cutting-list calculation on a temporary element of the cutting list.
#include "calc/cutting_list_calc.h"

#include <cmath>
#include <optional>

#include "calc/bar_spec.h"
#include "calc/calc_state.h"
#include "calc/component_completion.h"
#include "calc/count_range.h"
#include "calc/cutting_list_texts.h"
#include "calc/figure_lookup.h"
#include "calc/gjsj_element.h"
#include "calc/result_texts.h"
#include "calc/script_runs.h"
#include "calc/unit_weight.h"
#include "calc/xld_project.h"
#include "library/mb_space.h"
#include "persist/text/format.h"
#include "persist/text/persist_texts.h"
#include "persist/text/rounding.h"
#include "persist/text/text_codec.h"
#include "project/csbh_entry.h"
#include "project/current_project.h"
#include "project/djlx_entry.h"
#include "project/fxgck_entry.h"

namespace vornak {
namespace {

namespace t = cutting_list_texts;
namespace rt = result_texts;

// The figure of the "460" key is a bar that never gets laps (as SaveBar).
constexpr std::string_view kNoLapFigure = "460";

// The unit weight and loss factor of one grade and diameter.
struct BarKind {
  int32_t gh = -1;
  int32_t zj10 = -1;
  Extended u = 0;  // kg/m
  Extended s = 1;  // loss factor
};

// What a row takes from the tables of the cutting list.
struct RowTables {
  const TCSBHEntry* floor = nullptr;
  const TFXGCKEntry* cls = nullptr;
  const TDjlxEntry* jointType = nullptr;  // the row's Djlx
  const TDjlxEntry* classJointType = nullptr;
};

const TDjlxEntry* FindJointType(const TDjlxk& types, int32_t code) {
  const std::string caption = std::to_string(code);
  for (int i = 0; i < types.Count(); ++i) {
    if (const TDjlxEntry* e = types.Entry(i); e && e->GetCaption() == caption) return e;
  }
  return nullptr;
}

std::string FormatRow(std::string_view pattern, const TGjylbEntry& row, std::initializer_list<std::string> more) {
  std::string text = FormatText(pattern, row.XhSm().empty() ? std::to_string(row.Xh()) : row.XhSm());
  for (const std::string& arg : more) text = FormatText(text, arg);
  return text;
}

// The element the figure scripts run on: no record, the cutting list as its
// project (current while it runs), the parameter set of a cutting list.
class CuttingListElement : public TCustomGjsjElement {
 public:
  explicit CuttingListElement(TXLdProject& project) : project_(project) {}

  void Run(CuttingListCalcResult& result) {
    RunCalculation(nullptr, [](CalcContext&) { return true; }, [this, &result] { CalculateRows(result); });
  }

  void InitParams() override {
    CalcEnvironment& env = Environment();
    env.InputCs.Clear();
    env.FigureCs.Clear();
    env.WorkCs.Clear();
    env.WorkCs.PutValue("JlqSpjKJj", std::to_string(CurrentCalcSettings().JlqJjJsType));
    for (const char* line : {"ZLSBWZCD=15", "ZLXBWZCD=10", "TCDj=8000", "ShxsL10=1.02", "ShxsG10=1.02",
                             "JLjDjcd=30", "GjQzms=1", "Gjtbh=", "Gjlx=False", "GSGHZJJJFBC=", "Gs=0", "Gh=0",
                             "Zj=0", "Jj=0", "FbC=0", "Dlcd=0", "Bz=", "XtGs=1"}) {
      env.WorkCs.Put(line);
    }
  }

 private:
  void CalculateRows(CuttingListCalcResult& result);
  void CalculateRow(TGjylbEntry& row, BarKind& kind, CuttingListCalcResult& result);
  void RecalculateLength(TGjylbEntry& row, TCustomMbSpace& figure, const RowTables& tables);
  void AddStatistics(const TGjylbEntry& row, const BarKind& kind, const RowTables& tables);
  RowTables TablesOf(const TGjylbEntry& row) const;
  Extended ReadNumber(std::string_view name, Extended fallback);

  TXLdProject& project_;
};

// The lap multiple a joint type sets instead of the floor's, as the project's
// calculation takes it: a component's own type always; the class's from its
// smallest jointed diameter on, 0 (welded) when the class has no type.
std::optional<int64_t> JointLapMultiple(const TGjylbEntry& row, const RowTables& tables) {
  const bool ownType = row.Djlx() != 0 && (!tables.cls || tables.cls->Djlx() != row.Djlx());
  if (ownType && tables.jointType) return Round(tables.jointType->Cd());
  if (!tables.cls || row.TxZj() < tables.cls->DjZj()) return std::nullopt;
  return tables.classJointType ? Round(tables.classJointType->Cd()) : 0;
}

Extended CuttingListElement::ReadNumber(std::string_view name, Extended fallback) {
  try {
    const Extended value = GetParamVar(name).ToReal();
    return std::isfinite(value) ? value : fallback;
  } catch (const Error&) {
    return fallback;
  }
}

RowTables CuttingListElement::TablesOf(const TGjylbEntry& row) const {
  const TSysIniData& data = project_.SysData();
  RowTables tables;
  tables.floor = data.Csbhk().FindFloor(row.Csh());
  tables.cls = data.Fxgck().FindClass(row.Fxgcdh());
  tables.jointType = FindJointType(data.Djlxk(), row.Djlx());
  if (tables.cls) tables.classJointType = FindJointType(data.Djlxk(), tables.cls->Djlx());
  return tables;
}

void CuttingListElement::CalculateRows(CuttingListCalcResult& result) {
  project_.Gjtjb().Clear();
  project_.Djtjb().Clear();
  project_.GjTdeb().Clear();
  BarKind kind;
  CalcContext& context = *CalcContext::Active();
  TGjylbList& rows = project_.Gjylb();
  for (int i = 0; i < rows.Count(); ++i) {
    context.CheckCancelled();
    context.BeginComponent();
    if (TGjylbEntry* row = rows.Row(i)) CalculateRow(*row, kind, result);
  }
  rows.ReindexRows();
}

void CuttingListElement::CalculateRow(TGjylbEntry& row, BarKind& kind, CuttingListCalcResult& result) {
  if (row.Gh() != kind.gh || row.Zj10() != kind.zj10) {
    kind.gh = row.Gh();
    kind.zj10 = row.Zj10();
    kind.u = UnitWeight(project_, row.Gh(), row.TxZj());
    const Extended s = std::round(ReadNumber(row.Zj10() > 100 ? "ShxsG10" : "ShxsL10", 1) * 1e5L) / 1e5L;
    kind.s = s == 0 ? 1 : s;
  }
  const RowTables tables = TablesOf(row);
  TCustomMbSpace* figure = FindFigureSpace(&project_, row.Gjtbh());
  if (!figure) {
    result.alarms.push_back(FormatRow(t::kRowFigureMissing, row, {row.Gjtbh()}));
  } else {
    try {
      RecalculateLength(row, *figure, tables);
    } catch (const ECalcScriptError& e) {
      result.alarms.push_back(FormatRow(t::kRowScriptFailed, row, {row.Gjtbh(), e.what()}));
    } catch (const ECalcCancelled&) {
      throw;
    } catch (const Error&) {
      result.alarms.push_back(FormatRow(t::kRowOutOfRange, row, {}));
    }
  }
  row.SetGjBz(kind.u);
  row.SetZL(row.Gs() * (row.Dlcd() * 0.001L) * kind.u);
  row.SetDjZL(row.Djcd() * static_cast<Extended>(row.DjGs()) * (row.Zj10() * 0.1L) * 0.001L * kind.u);
  AddStatistics(row, kind, tables);
}

// The figure's script gives the cut length D; every stock length begun past
// the first needs a lap of k d (k the floor's lap multiple of the grade, or
// the joint type's).
void CuttingListElement::RecalculateLength(TGjylbEntry& row, TCustomMbSpace& figure, const RowTables& tables) {
  CalcEnvironment& env = Environment();
  if (tables.floor) {
    for (int group = 1; group <= kGradeGroupCount; ++group) {
      env.WorkCs.PutValue("CDjcd" + std::to_string(group), Format("%1.2g", {tables.floor->CDjCd(group)}));
    }
  }
  SetParamVar("Gjtbh", Variant::FromUtf8(row.Gjtbh()));  // the figure's declared parameters
  env.FigureCs.PutLines(row.TxCs());
  SetParamVar("GjLx", Variant(row.Lx()));
  SetParamVar("Gs", Variant(row.Gs()));
  SetParamVar("Gh", Variant(row.Gh()));
  SetParamVar("Zj", Variant(static_cast<double>(row.TxZj())));
  SetParamVar("Dlcd", Variant(0));  // never the previous row's length
  ClampFigureValues();
  RunSpaceScript(figure);

  const Extended d = row.TxZj();
  int64_t length = Round(ReadNumber("Dlcd", 0));
  const int64_t k = JointLapMultiple(row, tables)
                        .value_or(Trunc(ReadNumber("CDjcd" + std::to_string(GradeGroup(row.Gh())), 0)));
  int64_t stock = Trunc(ReadNumber("TcDj", 0));
  if (stock < 1000) stock = 8000;  // no stock bar is that short: a slip, as SaveBar reads it
  const int64_t usable = Round(stock - k * d);
  if (usable > 0 && length > stock && !SameText(row.Gjtbh(), kNoLapFigure)) {
    const int64_t laps = (length - stock) / usable + 1;
    length = CheckedAdd(length, Trunc(static_cast<Extended>(laps) * k * d));
  }
  row.SetDlcd(CheckedCount(length));
}

void CuttingListElement::AddStatistics(const TGjylbEntry& row, const BarKind& kind, const RowTables& tables) {
  const Extended zl = row.ZL();
  if (zl > 0) {
    const Extended length = row.Gs() * (row.Dlcd() * 0.001L);
    project_.Gjtjb().Add(0, row.Lx(), row.Gh(), row.TxZj(), length, kind.u, zl, kind.s, zl * kind.s);
    project_.GjTdeb().Add(tables.cls ? tables.cls->Dedh() : std::string(),
                          tables.cls ? tables.cls->Fxgcmc() : std::string(), zl * kind.s,
                          std::string(rt::kWeightUnit));
  }
  // Welded joints have no splice length but are counted all the same.
  const int32_t joints = row.DjGs();
  if (joints <= 0) return;
  // A bar thinner than its class's threshold is joined by its length.
  const bool belowThreshold =
      tables.cls && tables.cls->Djlx() == row.Djlx() && tables.cls->DjZj() * 10 > row.Zj10();
  const bool ofType = tables.jointType && !tables.jointType->Name().empty() && !belowThreshold;
  const int32_t variant = RegionalVariant();
  const std::string name = ofType ? tables.jointType->Name() : JointNameByLength(row.Djcd(), variant);
  project_.Djtjb().Add(row.Gh(), 0, row.TxZj(), row.Djlx(), row.Djcd(), name, joints, row.DjZL());
  if (variant != 0) return;
  std::string code = ofType ? tables.jointType->Dedh() : std::string();
  std::string quotaName = name;
  if (code.empty() && row.Djcd() < 5) {
    code = rt::kQuotaElectroslag, quotaName = rt::kJointElectroslag;
  } else if (code.empty() && row.Djcd() <= 10) {
    code = rt::kQuotaWelded, quotaName = rt::kJointWelded;
  }
  if (!code.empty()) project_.GjTdeb().Add(code, quotaName, joints * 1000.0L, std::string(rt::kJointUnit));
}

}  // namespace

CuttingListCalcResult CalculateCuttingList(TXLdProject& project, uint64_t maxScriptSteps) {
  CurrentProjectScope current(&project);
  CalcContext context(&project);
  context.maxScriptSteps = maxScriptSteps;
  CalcRunScope run(context);
  CuttingListCalcResult result;
  CuttingListElement element(project);
  element.Run(result);
  for (const AlarmLine& line : context.alarms) result.alarms.push_back(line.text);
  return result;
}

}  // namespace vornak
