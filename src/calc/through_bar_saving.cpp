#include "calc/through_bar_saving.h"

#include <cmath>

#include "calc/calc_context.h"
#include "calc/calc_texts.h"
#include "calc/gjsj_element.h"
#include "calc/routine_support.h"
#include "persist/text/format.h"

namespace vornak {

namespace {

namespace t = calc_texts;

int32_t IntegerParam(TCustomGjsjElement& e, std::string_view name) { return e.GetParamVar(name).ToInteger(); }

// Writes the closed bar's values into the environment and runs its figure.
void SaveClosedBar(TCustomGjsjElement& e, const TLiaTcGjEntry& bar) {
  e.SetParamVar("GjLx", Variant(bar.barType != 0));
  e.SetParamVar("Gjtbh", Variant::FromUtf8(bar.figure));
  e.SetParamVar("Gs", Variant(bar.count));
  e.SetParamVar("Gh", Variant(bar.grade));
  e.SetParamVar("Zj", Variant(static_cast<double>(bar.diameter10) * 0.1));
  e.SetParamVar("Bz", Variant::FromUtf8(bar.remark));
  e.SetFigureLines(bar.params);
  routines::RunBarFigure(e, {});
}

}  // namespace

void PushThroughBar(TCustomGjsjElement& e, int32_t kind, int32_t mode) {
  CalcContext* context = CalcContext::Active();
  if (!context) return;
  TLiaTcGjEntry piece;
  piece.span = context->beam.spanNumber;
  piece.kind = kind;
  piece.barType = IntegerParam(e, "GjLx");
  piece.grade = IntegerParam(e, "Gh");
  piece.diameter10 = static_cast<int32_t>(std::lround(e.GetParamVar("Zj").ToReal() * 10));
  piece.count = IntegerParam(e, "Gs");
  piece.figure = e.GetParamVar("Gjtbh").ToUtf8();
  piece.params = e.GetFigureLines();
  piece.remark = e.GetParamVar("Bz").ToUtf8();
  piece.mode = mode;
  piece.a2 = IntegerParam(e, "a2");
  piece.a3 = IntegerParam(e, "a3");
  if (!context->beam.stack.Push(piece)) context->AddCurrentAlarm(Format(t::kThroughBarIgnored, {piece.figure}));
}

void SaveThroughBars(TCustomGjsjElement& e) {
  CalcContext* context = CalcContext::Active();
  if (!context || context->beam.stack.Empty()) return;
  for (const ClosedThroughBar& bar : context->beam.stack.Close()) {
    if (!bar.skipped.empty()) {
      context->AddCurrentAlarm(bar.skipped);
      continue;
    }
    SaveClosedBar(e, bar.bar);
  }
  if (!context->beam.stack.Empty()) {
    const int32_t left = static_cast<int32_t>(context->beam.stack.Entries().size());
    context->beam.stack.Clear();
    context->AddCurrentAlarm(Format(t::kThroughBarDuringClose, {left}));
  }
}

void DiscardThroughBars() {
  CalcContext* context = CalcContext::Active();
  if (!context || context->beam.stack.Empty()) return;
  const int32_t left = static_cast<int32_t>(context->beam.stack.Entries().size());
  context->beam.stack.Clear();
  context->AddCurrentAlarm(Format(t::kThroughBarsLeft, {left}));
}

}  // namespace vornak
