// Random script texts that always terminate, for differential tests of the
// script engine: declarations, user routines, loops with guaranteed bounds,
// host names and expressions over every operator, drawn by a seeded generator.
#pragma once

#include <cstdint>
#include <string>

namespace vornak::test {

// Host names the scripts read and write (undeclared, so they go to the
// host), which expressions use as an integer, a real, a text, a boolean and
// a number (serve a text that reads as one there).  HN is only read, as a
// loop bound: serve a small number.
inline constexpr const char* kRandomScriptHostNames[] = {"HA", "HB", "HC", "HD", "HE"};
inline constexpr const char* kRandomScriptBoundName = "HN";
// A host name whose reads and writes the host refuses with an exception.
inline constexpr const char* kRandomScriptRefusedName = "HX";
// Names the scripts use as an integer and a text, for a dyna-variable
// provider to serve.
inline constexpr const char* kRandomScriptDynaNames[] = {"DYA", "DYB"};
// A host object (id 1) of a host class with one method, Next(x) (an
// integer): scripts call it as OBJECT.Next(...), and through the variable
// O of the class after O := HO (the host serves the object itself).
inline constexpr const char* kRandomScriptObject = "OBJ";
inline constexpr const char* kRandomScriptObjectClass = "TEqObj";
inline constexpr const char* kRandomScriptObjectHostName = "HO";
// A native function with a Var parameter, EqSwap(Var x): its result is the
// x it was given, and it writes back another value of x's kind.  Scripts
// call it as 「V := EqSwap(V)」, where result and argument meet in one
// variable, and on other variables.
inline constexpr const char* kRandomScriptVarFunction = "EqSwap";

struct RandomScript {
  std::string text;    // UTF-8
  int statements = 0;  // every statement, nested ones included
};

// The script of (seed, index): the same pair always gives the same text.
RandomScript MakeRandomScript(uint32_t seed, uint32_t index);

}  // namespace vornak::test
