// The general-purpose native functions the engine registers at start-up:
// text, conversion and formatting, dates, and mathematics, one family per
// file, each described by a table of BuiltinEntry rows.
#pragma once

#include <span>

#include "script/fun_list.h"

namespace vornak {

// Registers every built-in into the table (FunList() does so on first use).
void RegisterBuiltins(TFunList& list);

// One family each, in this order.
void RegisterTextBuiltins(TFunList& list);
void RegisterConvertBuiltins(TFunList& list);
void RegisterDateBuiltins(TFunList& list);
void RegisterMathBuiltins(TFunList& list);

// One row of a family's registration table.  `params` spells the parameter
// kinds as the function reference does: 'x' value, 'V' Var, 'A' open array,
// '=' assigned value; "" means no parameters.
struct BuiltinEntry {
  const char* name;
  NativeKind kind;
  const char* params;
  void (*function)(NativeCall& call);
};

void RegisterBuiltinTable(TFunList& list, std::span<const BuiltinEntry> table);

}  // namespace vornak
