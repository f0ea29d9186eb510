// The table of the calculation's routines.
#include "calc/calc_routines.h"

#include "calc/routine_support.h"
#include "calc/row_trace.h"
#include "script/builtins.h"

namespace vornak {

namespace {

using namespace routines;
constexpr auto kFunction = NativeKind::Function;
constexpr auto kProcedure = NativeKind::Procedure;

// A routine whose result goes into bar lengths: an active trace records
// it with the parameters it read.
template <void (*Routine)(NativeCall&)>
void Traced(NativeCall& call) {
  CalcTrace* trace = CalcTrace::Active();
  if (!trace) return Routine(call);
  const uint64_t reads = trace->ReadCount();
  Routine(call);
  trace->Routine(call, reads);
}

// name, kind, parameters ('x' a value each), function.
constexpr BuiltinEntry kRoutines[] = {
    {"WGCD", kFunction, "", Traced<WGCD>},
    {"WGCDA", kFunction, "", Traced<WGCDA>},
    {"GJWGCD", kFunction, "", Traced<GJWGCD>},
    {"WZTZ45", kFunction, "", Traced<WZTZ45>},
    {"WZTZ90", kFunction, "", Traced<WZTZ90>},
    {"WZTZ135", kFunction, "", Traced<WZTZ135>},
    {"CMgcd", kFunction, "", Traced<CMgcd>},
    {"CDjcd", kFunction, "", Traced<CDjcd>},
    {"MakeInt", kFunction, "x", Traced<MakeIntRoutine>},
    {"CeilQzms", kFunction, "x", Traced<CeilQzms>},
    {"保存钢筋", kProcedure, "", SaveBarRoutine},
    {"保存箍筋", kProcedure, "", SaveStirrupRoutine},
    {"计算钢筋图", kProcedure, "x", BarFigure},
    {"计算箍筋图", kProcedure, "xxxx", StirrupFigure},
    {"计算组件图", kProcedure, "x", ComponentTemplate},
    {"计算箍筋配筋", kProcedure, "x", StirrupLayout},
    {"计算梁配筋", kProcedure, "", BeamSpans},
    {"计算通长钢筋", kProcedure, "xx", ThroughBar},
    {"上一跨参数", kFunction, "x", PreviousSpanParam},
    {"下一跨参数", kFunction, "x", NextSpanParam},
    {"初始化平法梁", kFunction, "xx", FlatBeamInit},
    {"ParsePfL", kFunction, "xxx", FlatBeamParse},
    {"SetPfLCs", kFunction, "xxx", FlatBeamSetValue},
    {"计算平法梁", kFunction, "", FlatBeamCalculate},
};

}  // namespace

void RegisterCalcRoutines(TFunList& list) { RegisterBuiltinTable(list, kRoutines); }

void UnregisterCalcRoutines(TFunList& list) {
  for (const BuiltinEntry& routine : kRoutines) list.Unregister(routine.name);
}

}  // namespace vornak
