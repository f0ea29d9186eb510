// Saving the current bar or stirrup of a calculation as a cutting-list row:
// its count over the identical components, its cut length with the splices
// that stock lengths need, its weight, and the alarm checks of a bar.
//
//   t = Round(T - c d)             usable part of a stock bar T long
//   k = (L - T) div t + 1          joints per bar of length L > T (else 0)
//   L' = L + Trunc(k c d)          cut length with the splice lengths
//   W = w L' n / 1000              weight of n bars, w in kg/m
//
// c is the splice length of the grade group, or of the joint type of the
// class or component from its smallest jointed diameter on: 0 there when
// neither has a joint type (the bar is welded).  A bar asked for that gives
// no row, and a diameter that is no bar's, are alarm lines.
#include <cmath>

#include "calc/bar_spec.h"
#include "calc/calc_context.h"
#include "calc/calc_node.h"
#include "calc/calc_texts.h"
#include "calc/count_range.h"
#include "calc/gjsj_element.h"
#include "calc/row_trace.h"
#include "calc/unit_weight.h"
#include "persist/text/float_text.h"
#include "persist/text/format.h"
#include "persist/text/number_parse.h"
#include "persist/text/rounding.h"
#include "persist/text/text_codec.h"

namespace vornak {

namespace {

namespace t = calc_texts;

// The stock length TcDj; 8000 when it does not read or is below 1000 (no
// stock bar is that short: such a value is a slip, and the slab split
// reads it the same way).
int64_t StockLength(TCustomGjsjElement& element) {
  constexpr int64_t kDefault = 8000;
  constexpr int64_t kShortest = 1000;
  try {
    const int64_t length = element.GetParamVar("TcDj").ToInteger();
    return length < kShortest ? kDefault : length;
  } catch (const std::exception&) {
    return kDefault;
  }
}

// What every saved bar and stirrup reads of the environment.
struct BarReading {
  std::string gjtbh;  // figure key
  int32_t lx = 0;     // bar type
  int32_t xtgs = 0;   // identical components
  int64_t n = 0;      // bars: Gs times XtGs
  int32_t gh = 0;     // grade
  int64_t c = 0;      // splice length of the grade group, multiples of d
  Extended d = 0;     // diameter, mm
  int64_t length = 0; // Round(Dlcd), mm
  std::string bz;     // remark
};

// The names a saved bar reads, hashed once.
struct BarNames {
  struct Name {
    std::string_view text;
    size_t hash;
  };
  static Name Of(std::string_view text) { return {text, TGjCalcCs::NameHash(text)}; }
  Name gjtbh = Of("Gjtbh"), gjLx = Of("GjLx"), xtGs = Of("XtGs"), gs = Of("Gs"), gh = Of("Gh"), zj = Of("Zj"),
       dlcd = Of("Dlcd"), bz = Of("Bz");
  // CDjcd1..CDjcd5: the splice lengths of the grade groups.
  Name cdjcd[5] = {Of("CDjcd1"), Of("CDjcd2"), Of("CDjcd3"), Of("CDjcd4"), Of("CDjcd5")};
};

BarReading ReadBar(TCustomGjsjElement& e) {
  static const BarNames names;
  bool hadValue = false;
  auto read = [&](const BarNames::Name& name) { return e.GetParamVarKeepingVarNull(name.text, name.hash, hadValue); };
  BarReading bar;
  bar.gjtbh = read(names.gjtbh).ToUtf8();
  bar.lx = read(names.gjLx).ToInteger();
  bar.xtgs = read(names.xtGs).ToInteger();
  bar.n = int64_t{read(names.gs).ToInteger()} * bar.xtgs;
  bar.gh = read(names.gh).ToInteger();
  bar.c = read(names.cdjcd[GradeGroup(bar.gh) - 1]).ToInteger();
  bar.d = read(names.zj).ToReal();
  bar.length = Round(read(names.dlcd).ToReal());
  bar.bz = read(names.bz).ToUtf8();
  e.SetVarNullAfterRead(hadValue);
  return bar;
}

// The row of a bar: floor, class and number come when the node completes it.
GjylbRowValues Row(const BarReading& bar, const std::vector<std::string>& figureLines, int64_t length, int64_t djcd,
                   Extended w, Extended weight, int64_t joints, Extended jointWeight) {
  GjylbRowValues row;
  row.TxCs = figureLines;
  row.Lx = bar.lx;
  row.Gh = bar.gh;
  row.Zj = bar.d;
  row.Gs = CheckedCount(bar.n);
  row.Gsxs = bar.xtgs;
  row.Djcd = CheckedCount(djcd);
  row.Dlcd = CheckedCount(length);
  row.Gjtbh = bar.gjtbh;
  row.GjBz = w;
  row.ZL = weight;
  row.DjGs = CheckedCount(joints);
  row.DjZL = jointWeight;
  row.Bz = bar.bz;
  return row;
}

// The numbers of a saved row for an active trace; splice: the stock
// length, splices per bar and the length they added.
SavedBarNumbers Traced(const BarReading& bar, SavedBarNumbers splice, bool stirrup, int64_t length) {
  splice.stirrup = stirrup;
  splice.gjtbh = bar.gjtbh;
  splice.gh = bar.gh;
  splice.d = bar.d;
  splice.bz = bar.bz;
  splice.dlcd = bar.length;
  splice.c = bar.c;
  splice.length = length;
  return splice;
}

// A bar refused before its numbers are read: an active trace still hears of
// it, so that what came before it explains no later bar.
void NoteRefused(TCustomGjsjElement& element) {
  if (CalcTrace* trace = CalcTrace::Active()) trace->Saved(element, {}, false);
}

// True when a value of the list reads as a number above limit.
bool HasValueAbove(const TGjCalcCs& list, Extended limit) {
  for (int i = 0; i < list.Count(); ++i) {
    const std::optional<Extended> number = list.NumberAt(i);
    if (number && *number > limit) return true;
  }
  return false;
}

// The bar in alarm lines: grade, diameter and remark ("L6(外箍)").
std::string BarText(const BarReading& bar) {
  std::string text;
  if (const char letter = GradeLetter(bar.gh)) text += letter;
  text += FloatToStr(bar.d);
  if (!bar.bz.empty()) text += "(" + bar.bz + ")";
  return text;
}

// A diameter that is no bar's is refused before anything is computed with it.
bool RefuseDiameter(CalcContext& context, const BarReading& bar) {
  if (std::isfinite(bar.d) && bar.d >= 0 && bar.d <= t::kMaxBarDiameter) return false;
  context.alarmFlags |= t::kAlarmBarData;
  BarReading shown = bar;
  shown.d = std::isfinite(bar.d) ? bar.d : 0;
  context.AddCurrentAlarm(Format(t::kDiameterOutOfRange, {BarText(shown)}));
  return true;
}

// A bar asked for that gives no row: a negative count or length, or a
// grade and diameter without a unit weight.  A bar of count, length or
// diameter 0 asks for nothing.
void AlarmLostBar(CalcContext& context, const BarReading& bar, Extended w) {
  if (bar.n < 0 || bar.length < 0) {
    context.AddCurrentAlarm(Format(t::kNegativeBar, {BarText(bar)}));
  } else if (bar.n > 0 && bar.length > 0 && bar.d > 0 && !(w > 0)) {
    context.AddCurrentAlarm(Format(t::kNoUnitWeight, {BarText(bar)}));
  }
}

}  // namespace

void TCustomGjsjElement::SaveBar(std::string_view flag) {
  CalcContext* context = CalcContext::Active();
  if (!context || !CalcNode_) return;
  context->CheckCancelled();
  context->CountSavedBar();
  BarReading bar = ReadBar(*this);
  if (RefuseDiameter(*context, bar)) return NoteRefused(*this);
  int64_t dj = GetParamVar("Djcd").ToInteger();
  const int64_t spacing = Round(GetParamVar("Jj").ToReal());
  const Extended minZj = GetParamVar("GJJtMinZj").ToReal();
  const Extended jointDjcd = GetParamVar("GJJtDjcd").ToReal();
  // From the class's (or component's) smallest jointed diameter on, its
  // joint type applies; a class without one welds (GB 50010 8.4.2 allows
  // no lap splices of thick bars): joints are counted, no length added.
  if (minZj >= 0 && bar.d >= minZj) {
    dj = jointDjcd >= 0 ? Round(jointDjcd) : 0;
    bar.c = dj;
  }
  const TGjCustomProject* project = GetProject();
  const Extended w = project ? UnitWeight(*project, bar.gh, bar.d) : 0;
  int64_t length = bar.length;
  int64_t joints = 0;
  Extended jointWeight = 0;
  int64_t flagJoints = 0;
  Extended flagWeight = 0;
  SavedBarNumbers traced;
  if (project) {
    const int64_t stock = StockLength(*this);
    const int64_t usable = Round(stock - bar.c * bar.d);
    if (stock > 0 && usable > 0 && !SameText(bar.gjtbh, "460")) {
      const int64_t perBar = length > stock ? (length - stock) / usable + 1 : 0;
      joints = CheckedMul(perBar, bar.n);
      jointWeight = static_cast<Extended>(joints) * bar.c * bar.d * w * 0.001L;
      length = CheckedAdd(length, Trunc(static_cast<Extended>(perBar) * bar.c * bar.d));
      traced.stock = stock;
      traced.usable = usable;
      traced.perBar = perBar;
      traced.added = length - bar.length;
    }
    if (flag == "1") {
      flagJoints = bar.n;
      flagWeight = static_cast<Extended>(bar.n) * dj * bar.d * w * 0.001L;
    }
  }
  const Extended weight = w * (length * 0.001L * bar.n);
  if (CalcTrace* trace = CalcTrace::Active()) trace->Saved(*this, Traced(bar, traced, false, length), weight > 0);
  if (weight > 0) {
    CalcNode_->AddBar(Row(bar, GetFigureLines(), length, bar.c, w, weight, joints, jointWeight));
    if (flagJoints > 0) {
      CalcNode_->AddJoint({bar.gh, 1, bar.d, 0, CheckedCount(dj), "", CheckedCount(flagJoints), flagWeight});
    }
  } else if (project) {
    AlarmLostBar(*context, bar, w);
  }
  CheckAlarms(bar.gh, bar.d, spacing, bar.n);
}

void TCustomGjsjElement::CheckAlarms(int32_t grade, Extended diameter, int64_t spacing, int64_t count) {
  CalcContext& context = *CalcContext::Active();
  const AlarmLimits& limits = context.limits;
  uint16_t& flags = context.alarmFlags;
  const CalcEnvironment& env = Environment();
  if (!(flags & t::kAlarmParameter)) {
    // Most bars of a component see the same entered values: a list is
    // read again only when it changed since it was last found below.
    uint64_t& figureSeen = context.belowParameterLimit[0];
    uint64_t& inputSeen = context.belowParameterLimit[1];
    const bool figureAbove = env.FigureCs.Stamp() != figureSeen && HasValueAbove(env.FigureCs, limits.maxParameter);
    const bool inputAbove =
        !figureAbove && env.InputCs.Stamp() != inputSeen && HasValueAbove(env.InputCs, limits.maxParameter);
    if (figureAbove || inputAbove) {
      flags |= t::kAlarmParameter;
    } else {
      figureSeen = env.FigureCs.Stamp();
      inputSeen = env.InputCs.Stamp();
    }
  }
  if (grade > limits.maxGrade) flags |= t::kAlarmGrade;
  if (diameter > limits.maxDiameter) flags |= t::kAlarmDiameter;
  if (spacing > limits.maxSpacing) flags |= t::kAlarmSpacing;
  if (count > 0 && diameter > 0 && grade == 0) flags |= t::kAlarmGrade;
  if (count > 0 && grade > 0 && diameter == 0) flags |= t::kAlarmDiameter;
}

void TCustomGjsjElement::SaveStirrup() {
  CalcContext* context = CalcContext::Active();
  if (!context || !CalcNode_) return;
  context->CheckCancelled();
  context->CountSavedBar();
  const BarReading bar = ReadBar(*this);
  if (RefuseDiameter(*context, bar)) return NoteRefused(*this);
  const TGjCustomProject* project = GetProject();
  const Extended w = project ? UnitWeight(*project, bar.gh, bar.d) : 0;
  int64_t length = bar.length;
  int64_t joints = 0;
  Extended jointWeight = 0;
  SavedBarNumbers traced;
  if (project) {
    const int64_t stock = StockLength(*this);
    if (stock > 0) {
      const int64_t perBar = length / stock;
      joints = CheckedMul(perBar, bar.n);
      jointWeight = bar.d * joints * bar.c * w * 0.001L;
      length = CheckedAdd(length, Trunc(bar.d * perBar * bar.c));
      traced.stock = stock;
      traced.perBar = perBar;
      traced.added = length - bar.length;
    }
  }
  const Extended weight = w * (length * 0.001L * bar.n);
  if (CalcTrace* trace = CalcTrace::Active()) trace->Saved(*this, Traced(bar, traced, true, length), weight > 0);
  if (weight > 0) {
    CalcNode_->AddStirrup(Row(bar, GetFigureLines(), length, bar.c, w, weight, joints, jointWeight));
  } else if (project) {
    AlarmLostBar(*context, bar, w);
  }
}

}  // namespace vornak
