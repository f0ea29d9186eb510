// What the routines share: the current element of the running calculation
// and reading its parameters as numbers.
#pragma once

#include <string_view>

#include "calc/calc_context.h"
#include "calc/gjsj_element.h"
#include "script/fun_list.h"

namespace vornak::routines {

// The element being calculated, or null outside a calculation.
inline TCustomGjsjElement* Current() {
  const CalcContext* context = CalcContext::Active();
  return context ? context->currentElement : nullptr;
}

inline CalcSettings Settings() { return CalcContext::Active()->settings; }

inline int32_t Integer(TCustomGjsjElement& e, std::string_view name) { return e.GetParamVar(name).ToInteger(); }
inline double Real(TCustomGjsjElement& e, std::string_view name) { return e.GetParamVar(name).ToReal(); }

// The routines of each family (one table row each).
void WGCD(NativeCall& call);
void WGCDA(NativeCall& call);
void GJWGCD(NativeCall& call);
void WZTZ45(NativeCall& call);
void WZTZ90(NativeCall& call);
void WZTZ135(NativeCall& call);
void CMgcd(NativeCall& call);
void CDjcd(NativeCall& call);
void MakeIntRoutine(NativeCall& call);
void CeilQzms(NativeCall& call);

void SaveBarRoutine(NativeCall& call);
void SaveStirrupRoutine(NativeCall& call);
void BarFigure(NativeCall& call);
// 计算钢筋图's work: the figure Gjtbh computes the current bar, which is saved
// (flag "1": one joint per bar).
void RunBarFigure(TCustomGjsjElement& e, std::string_view flag);
void StirrupFigure(NativeCall& call);
void ComponentTemplate(NativeCall& call);
void StirrupLayout(NativeCall& call);

void BeamSpans(NativeCall& call);
void ThroughBar(NativeCall& call);
void PreviousSpanParam(NativeCall& call);
void NextSpanParam(NativeCall& call);
void FlatBeamStub(NativeCall& call);

}  // namespace vornak::routines
