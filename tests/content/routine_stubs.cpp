// Stand-ins of the calculation routines.
#include "routine_stubs.h"

#include <cmath>

#include "script/builtins.h"
#include "script/fun_list.h"

namespace vornak::test {
namespace {

// Every Look stub reads this at the time a script runs, not when it compiles, so UseRoutineValues
// can change the figures' routines between runs without compiling again.
RoutineValues current;

// One stub per field through a pointer to member: each table entry returns its own field of
// `current` as a real, so a value of 6.25 in WGCD makes WGCD() give 6.25.
template <double RoutineValues::*Field>
void Look(NativeCall& call) {
  call.result = Variant(current.*Field);
}

// Rounds half up through floor(x + 0.5): 2.5 gives 3, 2.4 gives 2, and -2.5 gives -2, not -3.
void MakeIntStub(NativeCall& call) { call.result = Variant(static_cast<int32_t>(std::floor(call.ArgReal(0) + 0.5))); }
// The calculation's modulus is 1 outside a calculation: a whole millimetre up.
void CeilQzmsStub(NativeCall& call) { call.result = Variant(static_cast<int32_t>(std::ceil(call.ArgReal(0) - 1e-7))); }
// Stands in for every procedure and for the functions whose value the figures do not use; it sets
// no result.
void Nothing(NativeCall&) {}

constexpr NativeKind kFunction = NativeKind::Function;
constexpr NativeKind kProcedure = NativeKind::Procedure;

// Names, kinds and parameters as the calculation registers them.
constexpr BuiltinEntry kStandIns[] = {
    {"WGCD", kFunction, "", Look<&RoutineValues::WGCD>},
    {"WGCDA", kFunction, "", Look<&RoutineValues::WGCDA>},
    {"GJWGCD", kFunction, "", Look<&RoutineValues::GJWGCD>},
    {"WZTZ45", kFunction, "", Look<&RoutineValues::WZTZ45>},
    {"WZTZ90", kFunction, "", Look<&RoutineValues::WZTZ90>},
    {"WZTZ135", kFunction, "", Look<&RoutineValues::WZTZ135>},
    {"CMgcd", kFunction, "", Look<&RoutineValues::CMgcd>},
    {"CDjcd", kFunction, "", Look<&RoutineValues::CDjcd>},
    {"MakeInt", kFunction, "x", MakeIntStub},
    {"CeilQzms", kFunction, "x", CeilQzmsStub},
    {"保存钢筋", kProcedure, "", Nothing},
    {"保存箍筋", kProcedure, "", Nothing},
    {"计算钢筋图", kProcedure, "x", Nothing},
    {"计算箍筋图", kProcedure, "xxxx", Nothing},
    {"计算组件图", kProcedure, "x", Nothing},
    {"计算箍筋配筋", kProcedure, "x", Nothing},
    {"计算梁配筋", kProcedure, "", Nothing},
    {"计算通长钢筋", kProcedure, "xx", Nothing},
    {"上一跨参数", kFunction, "x", Nothing},
    {"下一跨参数", kFunction, "x", Nothing},
    {"初始化平法梁", kFunction, "xx", Nothing},
    {"ParsePfL", kFunction, "xxx", Nothing},
    {"SetPfLCs", kFunction, "xxx", Nothing},
    {"计算平法梁", kFunction, "", Nothing},
};

}  // namespace

// The static is initialised on the first call only, so the table joins FunList() once however many
// tests call this; each later call only replaces the values.
void UseRoutineValues(const RoutineValues& values) {
  static const bool registered = (RegisterBuiltinTable(FunList(), kStandIns), true);
  (void)registered;
  // The whole struct is copied, so any field the caller's initialiser leaves out becomes 0 rather
  // than keeping its earlier value.
  current = values;
}

}  // namespace vornak::test
