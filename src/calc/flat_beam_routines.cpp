// The flat-method beam routines: 初始化平法梁, ParsePfL and SetPfLCs fill the
// beam of the running calculation (CalcContext::beam.flat), 计算平法梁
// calculates it (flat_beam_calculation.h) and writes each bar group into the
// environment: a group that is saved runs its figure as 计算钢筋图 does, a
// piece goes to the through-bar stack as 计算通长钢筋 does, and the stack is
// closed and saved at the end.
#include "calc/calc_rounding.h"
#include "calc/calc_texts.h"
#include "calc/flat_beam_annotation.h"
#include "calc/flat_beam_calculation.h"
#include "calc/routine_support.h"
#include "calc/through_bar_saving.h"
#include "persist/text/format.h"
#include "persist/text/text_codec.h"

namespace vornak::routines {

namespace {

namespace t = calc_texts;

FlatBeamState& Beam() { return CalcContext::Active()->beam.flat; }

// A number of the environment; fallback when it is not one.
Extended Number(TCustomGjsjElement& e, std::string_view name, Extended fallback = 0) {
  try {
    const Variant value = e.GetParamVar(name);
    return value.IsEmpty() ? fallback : value.ToReal();
  } catch (const Error&) {
    return fallback;
  }
}

FlatBeamSettings ReadSettings(TCustomGjsjElement& e, const CalcSettings& calc) {
  FlatBeamSettings s;
  s.c = Number(e, "Bhchd");
  s.La = Number(e, "La");
  s.Lad = Number(e, "Lad");
  s.Ld = Number(e, "Ld");
  s.H15 = Number(e, "H15");
  s.tieBars = std::string(TrimBlanks(e.GetParamVar("@1").ToUtf8()));
  for (int group = 1; group <= 5; ++group) s.CMgcd[group] = Number(e, "CMgcd" + std::to_string(group));
  s.JLjDjcd = Number(e, "JLjDjcd");
  s.GjLjH1 = Number(e, "GjLjH1");
  s.GjLjH2 = Number(e, "GjLjH2");
  s.GjMinBhchd = Number(e, "GjMinBhchd");
  s.ZLSBWZCD = Number(e, "ZLSBWZCD");
  s.ZLXBWZCD = Number(e, "ZLXBWZCD");
  s.ZLMINMGXS = Number(e, "ZLMINMGXS");
  s.PFLFjCsType = calc.PFLFjCsType;
  s.PFLDjTcType = calc.PFLDjTcType;
  return s;
}

// An integer quantity as an integer value (a real beyond the 32-bit range).
Variant IntegerValue(Extended value) {
  if (value >= INT32_MIN && value <= INT32_MAX) return Variant(static_cast<int32_t>(value));
  return Variant(static_cast<double>(value));
}

// The group becomes the current bar of the environment and is saved or
// pushed.
void WriteBar(TCustomGjsjElement& e, const FlatBeamBar& bar) {
  e.SetParamVar("GjLx", Variant(bar.stirrup));
  e.SetParamVar("Gs", Variant(bar.count));
  e.SetParamVar("Gh", Variant(bar.grade));
  e.SetParamVar("Zj", Variant(static_cast<double>(bar.diameter)));
  e.SetParamVar("Jj", Variant(static_cast<double>(bar.spacing)));
  e.SetParamVar("Bz", Variant::FromUtf8(bar.remark));
  e.SetParamVar("Gjtbh", Variant::FromUtf8(bar.figure));
  for (const FlatBeamParam& p : bar.params) {
    if (p.minimum) {
      e.SetParamVar(p.name, IntegerValue(RoundUpToModulus(p.value, e.RoundModulus())));
    } else {
      e.SetParamVar(p.name, p.real ? Variant(static_cast<double>(p.value)) : IntegerValue(p.value));
    }
  }
  if (bar.piece) {
    PushThroughBar(e, bar.kind, bar.mode);
  } else {
    RunBarFigure(e, {});
  }
}

// The record's values the span's bars are made with.
void EnterSpan(TCustomGjsjElement& e, const FlatBeamBar& bar) {
  CalcContext::Active()->beam.spanNumber = bar.span;
  e.SetParamVar("Ln", Variant(bar.Ln));
  e.SetParamVar("a2", Variant(bar.a2));
  e.SetParamVar("a3", Variant(bar.a3));
}

}  // namespace

// 初始化平法梁(mode, fraction)
void FlatBeamInit(NativeCall& call) {
  if (!Current()) return;
  Beam().Init(call.ArgInteger(0), call.ArgInteger(1));
}

// ParsePfL(text, target, field); the parser gives no alarms, so templates
// may parse on trial.
void FlatBeamParse(NativeCall& call) {
  if (!Current()) return;
  ParseFlatBeamAnnotation(Beam(), GbkToUtf8(call.ArgText(0)), call.ArgInteger(1), call.ArgInteger(2));
}

// SetPfLCs(name, value, target): an empty value is no value; a negative one
// is refused with an alarm.
void FlatBeamSetValue(NativeCall& call) {
  if (!Current()) return;
  const Variant& value = call.Arg(1);
  if (value.IsEmpty() || (value.IsString() && TrimBlanks(value.ToUtf8()).empty())) return;
  const std::string name = GbkToUtf8(call.ArgText(0));
  const int32_t number = value.ToInteger();
  if (Beam().SetValue(name, number, call.ArgInteger(2)) == FlatBeamSet::Negative) {
    CalcContext::Active()->AddCurrentAlarm(Format(t::kFlatBeamNegativeValue, {name, std::to_string(number)}));
  }
}

// 计算平法梁: the beam's bars in span order, then the joined through bars.
void FlatBeamCalculate(NativeCall&) {
  TCustomGjsjElement* e = Current();
  if (!e) return;
  CalcContext& context = *CalcContext::Active();
  const FlatBeamResult result = CalculateFlatBeam(context.beam.flat, ReadSettings(*e, context.settings));
  DiscardThroughBars();
  int32_t span = 0;
  for (const FlatBeamBar& bar : result.bars) {
    if (bar.span != span) EnterSpan(*e, bar), span = bar.span;
    WriteBar(*e, bar);
  }
  for (const std::string& alarm : result.alarms) context.AddCurrentAlarm(alarm);
  SaveThroughBars(*e);
}

}  // namespace vornak::routines
