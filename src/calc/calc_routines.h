// The calculation's routines, the native functions and procedures that
// template and figure scripts call by name (保存钢筋, 计算钢筋图, WGCD ...).
// All of them act on the current element of the active calculation and do
// nothing (functions give 0) outside a calculation.
//
//   calc_routines.cpp      the table of names, parameters and functions
//   routine_lookups.cpp    hooks, bends, anchorage, splices, MakeInt
//   routine_scripts.cpp    saving bars and running other scripts
//   beam_routines.cpp      the beam routines
//   flat_beam_routines.cpp the flat-method beam routines
#pragma once

namespace vornak {

class TFunList;

// Registers every routine into the table (calling it again replaces them).
void RegisterCalcRoutines(TFunList& list);
// Removes them.
void UnregisterCalcRoutines(TFunList& list);

}  // namespace vornak
