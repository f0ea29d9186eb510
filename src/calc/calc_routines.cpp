// The table of the calculation's routines.
#include "calc/calc_routines.h"

#include "calc/routine_support.h"
#include "script/builtins.h"

namespace vornak {

namespace {

using namespace routines;
constexpr auto kFunction = NativeKind::Function;
constexpr auto kProcedure = NativeKind::Procedure;

// name, kind, parameters ('x' a value each), function.
constexpr BuiltinEntry kRoutines[] = {
    {"WGCD", kFunction, "", WGCD},
    {"WGCDA", kFunction, "", WGCDA},
    {"GJWGCD", kFunction, "", GJWGCD},
    {"WZTZ45", kFunction, "", WZTZ45},
    {"WZTZ90", kFunction, "", WZTZ90},
    {"WZTZ135", kFunction, "", WZTZ135},
    {"CMgcd", kFunction, "", CMgcd},
    {"CDjcd", kFunction, "", CDjcd},
    {"MakeInt", kFunction, "x", MakeIntRoutine},
    {"CeilQzms", kFunction, "x", CeilQzms},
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
    {"初始化平法梁", kFunction, "xx", FlatBeamStub},
    {"ParsePfL", kFunction, "xxx", FlatBeamStub},
    {"SetPfLCs", kFunction, "xxx", FlatBeamStub},
    {"计算平法梁", kFunction, "", FlatBeamStub},
};

}  // namespace

void RegisterCalcRoutines(TFunList& list) { RegisterBuiltinTable(list, kRoutines); }

void UnregisterCalcRoutines(TFunList& list) {
  for (const BuiltinEntry& routine : kRoutines) list.Unregister(routine.name);
}

}  // namespace vornak
