// The variable bridge: how a script reads and writes the names it does not
// declare, and the figure parameters (FigureCs).
#include <cmath>
#include <optional>

#include "calc/bar_spec.h"
#include "calc/calc_context.h"
#include "calc/calc_rounding.h"
#include "calc/calc_texts.h"
#include "calc/figure_lookup.h"
#include "calc/gjsj_element.h"
#include "calc/param_values.h"
#include "calc/row_trace.h"
#include "persist/text/float_text.h"
#include "persist/text/format.h"
#include "persist/text/number_parse.h"
#include "persist/text/rounding.h"
#include "persist/text/text_codec.h"

namespace vornak {

namespace {

// VARNULL after a read: -10000 when the name had a value, else 0.
constexpr int32_t kHadValue = -10000;
constexpr std::string_view kHadValueText = "-10000";

// Where a name's value is: the first of the three lists that has a value
// for it (list null: none has).
struct ValuePlace {
  const TGjCalcCs* list = nullptr;
  int index = -1;
  std::string_view Text() const { return list ? std::string_view(list->ValueAt(index)) : std::string_view(); }
};

ValuePlace Locate(const CalcEnvironment& env, std::string_view name, size_t hash) {
  for (const TGjCalcCs* list : {&env.FigureCs, &env.InputCs, &env.WorkCs}) {
    const int i = list->IndexOfName(name, hash);
    if (i >= 0 && !list->ValueAt(i).empty()) return {list, i};
  }
  return {};
}

std::string_view LookUp(const CalcEnvironment& env, std::string_view name) {
  return Locate(env, name, TGjCalcCs::NameHash(name)).Text();
}

// "JD" in the name, either case.
bool IsAngle(std::string_view name) {
  for (size_t i = 0; i + 1 < name.size(); ++i) {
    if ((name[i] == 'J' || name[i] == 'j') && (name[i + 1] == 'D' || name[i + 1] == 'd')) return true;
  }
  return false;
}

// The group a bar-data text stands for in alarms: the entered bar-data
// parameter ("@" in its name) that holds it, as "GJ@=C10@0", else the text.
std::string BarGroup(const CalcEnvironment& env, std::string_view text) {
  for (const TGjCalcCs* list : {&env.InputCs, &env.FigureCs, &env.WorkCs}) {
    for (int i = 0; i < list->Count(); ++i) {
      const std::string& name = list->NameAt(i);
      if (name.find('@') != std::string::npos && list->ValueAt(i) == text) return name + "=" + std::string(text);
    }
  }
  return "\"" + std::string(text) + "\"";
}

// A diameter that is no bar's: not a number, below 0 or above the largest.
bool DiameterOutOfRange(Extended zj) {
  return !std::isfinite(zj) || zj < 0 || zj > calc_texts::kMaxBarDiameter;
}

// The wall's edge distance of vertical bars: "@" is the spacing, "@/n" the
// spacing divided by n ("@/2": half a spacing from the boundary element).
std::optional<Extended> EdgeDistanceDivisor(std::string_view text) {
  if (text.size() < 3 || text.substr(0, 2) != "@/") return std::nullopt;
  std::optional<Extended> divisor = ParseExtended(text.substr(2));
  if (!divisor || !(*divisor > 0)) return std::nullopt;
  return divisor;
}

Variant Real(Extended value) { return Variant(static_cast<double>(value)); }

}  // namespace

Variant TCustomGjsjElement::GetParamVar(std::string_view name) {
  bool hadValue = false;
  Variant result = GetParamVarKeepingVarNull(name, TGjCalcCs::NameHash(name), hadValue);
  SetVarNullAfterRead(hadValue);
  return result;
}

Variant TCustomGjsjElement::GetParamVarKeepingVarNull(std::string_view name, size_t hash, bool& hadValue) {
  CalcEnvironment& env = BridgeEnvironment();
  if (env.varNull.pending && SameText(name, "VARNULL")) WritePendingVarNull(env);
  const ValuePlace place = Locate(env, name, hash);
  std::string_view text = place.Text();
  std::string scaled;
  Variant result;
  // The wall's edge distance of vertical bars defaults to their spacing.
  if (SameText(name, "QSxjZBJj")) {
    if (text.empty() || text == "@") {
      text = LookUp(env, "Jj");
    } else if (std::optional<Extended> divisor = EdgeDistanceDivisor(text)) {
      const std::optional<Extended> spacing = ParseExtended(LookUp(env, "Jj"));
      scaled = FloatToStr(spacing ? *spacing / *divisor : 0);
      text = scaled;
    }
    result = ValueToVariant(name, text);
  } else if (place.list) {
    // The item's name folds to the asked one, and the typing asks the name
    // with the letters folded: the parse is the same for both.
    result = place.list->ParsedAt(place.index, ValueToVariant);
  } else {
    result = ValueToVariant(name, text);
  }
  if (result.IsString() && !text.empty() && !IsTextParameter(name)) NoteTextRead(name, text);
  hadValue = !text.empty() || SameText(name, "VARNULL");
  if (CalcTrace* trace = CalcTrace::Active()) trace->Read(*this, name, result, env, place.list);
  return result;
}

// What SetParamVar("VARNULL", ...) does, without writing the number.
void TCustomGjsjElement::SetVarNullAfterRead(bool hadValue) {
  StoreVarNull(hadValue ? kHadValue : 0, hadValue ? kHadValueText : "0");
}

void TCustomGjsjElement::SetParamVar(std::string_view name, const Variant& value) {
  const std::string text = value.ToUtf8();
  StoreParam(name, value, text);
  if (CalcTrace* trace = CalcTrace::Active()) trace->Wrote(*this, name);
  if (SameText(name, "Gjtbh")) {
    SetFigure(text);
  } else if (SameText(name, "GSGHZJJJFBC")) {
    const ParsedBarSpec parsed = ParseBarSpec(text);
    BarSpec bar = parsed.bar;
    CheckBarData(text, parsed, bar);
    if (bar.Gs >= 0) SetParamVar("Gs", Variant(bar.Gs));
    SetParamVar("Gh", Variant(std::max(bar.Gh, int32_t{0})));
    SetParamVar("Zj", Real(std::max(bar.Zj, Extended{0})));
    SetParamVar("Jj", Real(std::max(bar.Jj, Extended{0})));
    SetParamVar("Fbc", Real(std::max(bar.Fbc, Extended{0})));
    SetParamVar("Mgcd", bar.Mgcd >= 0 ? Real(bar.Mgcd) : Variant::Text(""));
  }
}

// A bar-data text that asks for bars the calculation cannot give as asked
// gets an alarm line naming its group; a diameter out of range is refused
// (0: the group has no diameter) before anything is computed with it.
void TCustomGjsjElement::CheckBarData(std::string_view text, const ParsedBarSpec& parsed, BarSpec& bar) {
  namespace t = calc_texts;
  CalcContext* context = CalcContext::Active();
  if (!context) return;
  if (parsed.faulty) context->alarmFlags |= t::kAlarmBarData;
  const CalcEnvironment& env = Environment();
  auto alarm = [&](std::string_view pattern) { context->AddCurrentAlarm(Format(pattern, {BarGroup(env, text)})); };
  if (parsed.hasDiameter && DiameterOutOfRange(bar.Zj)) {
    context->alarmFlags |= t::kAlarmBarData;
    alarm(t::kDiameterOutOfRange);
    bar.Zj = 0;
  }
  if (parsed.hasCount && bar.Gs < 0) alarm(t::kCountNegative);
  if (parsed.hasSpacing && !(bar.Jj > 0)) alarm(t::kSpacingNotPositive);
}

// A value read as text where the name would take a number: a script error
// about a text that is not a number names it.
void TCustomGjsjElement::NoteTextRead(std::string_view name, std::string_view text) {
  if (CalcContext* context = CalcContext::Active()) {
    context->lastTextName = std::string(name);
    context->lastTextValue = std::string(text);
  }
}

// Every list that has the name takes the value; without one, WorkCs gets it.
// A whole number's reading goes with it: scripts read back what they wrote.
void TCustomGjsjElement::StoreParam(std::string_view name, const Variant& value, std::string_view text) {
  static const size_t varNullHash = TGjCalcCs::NameHash("VARNULL");
  const size_t hash = name == "VARNULL" ? varNullHash : TGjCalcCs::NameHash(name);
  CalcEnvironment& env = BridgeEnvironment();
  // Writing VARNULL itself replaces a pending value; other names leave
  // every item where it is.
  if (env.varNull.pending && SameText(name, "VARNULL")) env.varNull.pending = false;
  const std::optional<Extended> whole = WholeNumberOf(value);
  const std::optional<Variant> reading = whole ? WholeNumberReading(name, *whole) : std::nullopt;
  const KnownReading known{whole.value_or(0), reading ? &*reading : nullptr};
  const KnownReading* knownIfWhole = whole ? &known : nullptr;
  auto store = [&](TGjCalcCs& list, int i) {
    if (knownIfWhole) {
      list.SetValueAt(i, text, known);
    } else {
      list.SetValueAt(i, text);
    }
  };
  bool found = false;
  if (const int i = env.WorkCs.IndexOfName(name, hash); i >= 0) {
    store(env.WorkCs, i);
    found = true;
  }
  if (const int i = env.InputCs.IndexOfName(name, hash); i >= 0) {
    store(env.InputCs, i);
    found = true;
  }
  if (const int i = env.FigureCs.IndexOfName(name, hash); i >= 0) {
    SetFigureValue(i, value, text, knownIfWhole);
    found = true;
  }
  if (!found) env.WorkCs.PutValue(name, text, hash, knownIfWhole);
}

void TCustomGjsjElement::FindVarNull(int32_t value, std::string_view text) {
  CalcEnvironment& env = BridgeEnvironment();
  StoreParam("VARNULL", Variant(value), text);
  static const size_t hash = TGjCalcCs::NameHash("VARNULL");
  const TGjCalcCs* lists[3] = {&env.WorkCs, &env.InputCs, &env.FigureCs};
  CalcEnvironment::VarNullPlaces& places = env.varNull;
  for (int k = 0; k < 3; ++k) {
    places.index[k] = lists[k]->IndexOfName("VARNULL", hash);
    places.namesStamps[k] = lists[k]->NamesStamp();
  }
}

// The pending VARNULL into its places.  An integer is written into a figure
// parameter as it is (no rounding).  The places hold: the bridge only
// appends names while a value waits, and an append moves no item.
void TCustomGjsjElement::WritePendingVarNull(CalcEnvironment& env) {
  CalcEnvironment::VarNullPlaces& places = env.varNull;
  places.pending = false;
  const std::string text = places.value == kHadValue ? std::string(kHadValueText) : std::to_string(places.value);
  const auto number = static_cast<Extended>(places.value);
  const Variant reading(static_cast<double>(number));  // what a read of VARNULL's text gives
  TGjCalcCs* lists[3] = {&env.WorkCs, &env.InputCs, &env.FigureCs};
  for (int k = 0; k < 3; ++k) {
    if (places.index[k] >= 0) lists[k]->SetValueAt(places.index[k], text, KnownReading{number, &reading});
  }
}

// A real written into a figure parameter is rounded: an angle ("JD" in its
// name) to a whole degree, a length to the modulus GjQzms; the diameter Zj
// stays as it is.
void TCustomGjsjElement::SetFigureValue(int i, const Variant& value, std::string_view text, const KnownReading* known) {
  TGjCalcCs& figure = BridgeEnvironment().FigureCs;
  const std::string& name = figure.NameAt(i);
  if (!value.IsReal() || SameText(name, "Zj")) {
    if (known) {
      figure.SetValueAt(i, text, *known);
    } else {
      figure.SetValueAt(i, text);
    }
    return;
  }
  const Extended real = value.RealValue();
  const int64_t rounded = IsAngle(name) ? Round(real) : RoundToModulus(real, RoundModulus_);
  const auto number = static_cast<Extended>(rounded);
  const std::optional<Variant> reading = WholeNumberReading(name, number);
  figure.SetValueAt(i, std::to_string(rounded), KnownReading{number, reading ? &*reading : nullptr});
}

void TCustomGjsjElement::SetFigure(std::string_view key) {
  TGjCalcCs& figure = Environment().FigureCs;
  const TGjCustomProject* project = key.empty() ? nullptr : GetProject();
  TCustomMbSpace* space = project ? FindFigureSpace(project, key) : nullptr;
  // The same figure again (every bar of a beam sets it) only takes the
  // defaults anew.
  if (space && figure.ReassignLines(DeclaredParameterLines(*space))) return;
  figure.Clear();
  if (space) figure.PutLines(DeclaredParameterLines(*space));
}

const std::vector<std::string>& TCustomGjsjElement::GetFigureLines() {
  CalcEnvironment& env = Environment();
  env.figureLines.clear();
  env.FigureCs.GetLines(env.figureLines);
  return env.figureLines;
}

void TCustomGjsjElement::SetFigureLines(const std::vector<std::string>& lines) {
  TGjCalcCs& figure = Environment().FigureCs;
  figure.Clear();
  figure.PutLines(lines);
}

void TCustomGjsjElement::ClampFigureValues() {
  TGjCalcCs& figure = Environment().FigureCs;
  CalcContext* context = CalcContext::Active();
  for (int i = 0; i < figure.Count(); ++i) {
    const std::optional<Extended> number = figure.NumberAt(i);
    if (!number || !(*number < 0)) continue;
    if (context) {
      const std::string key(LookUp(Environment(), "Gjtbh"));
      context->AddCurrentAlarm(Format(calc_texts::kNegativeFigureValue, {key, figure.NameAt(i), figure.ValueAt(i)}));
    }
    figure.SetValueAt(i, "0");
  }
}

}  // namespace vornak
