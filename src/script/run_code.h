// The run code: a compiled program translated at load time into what the
// loop executes fastest.  Operands are value indexes (slots, then the
// constants after them), so an operation reads a constant where it stands
// instead of loading it into a slot first; stores to temporaries that
// nothing reads are left out; an operation stores its result where the
// following move would have put it; a comparison and the jump on it are one
// operation.  Variables are stored exactly as the compiled order stores them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "script/constant_divisor.h"
#include "script/slot_liveness.h"
#include "script/variant.h"

namespace vornak {

//  X(name, effect)        a: a slot; b, c: value indexes; target: a run index
#define VORNAK_RUN_OPS(X)                                                  \
  X(runMove, "a := b")                                                     \
  X(runAdd, "a := b + c")                                                  \
  X(runSub, "a := b - c")                                                  \
  X(runMul, "a := b * c")                                                  \
  X(runIntDiv, "a := b Div c")                                             \
  X(runMod, "a := b Mod c")                                                \
  X(runDivBy, "a := b Div c, c an integer constant >= 2: divisors[target]") \
  X(runModBy, "a := b Mod c, c an integer constant >= 2: divisors[target]") \
  X(runDivide, "a := b / c")                                               \
  X(runShl, "a := b Shl c")                                                \
  X(runShr, "a := b Shr c")                                                \
  X(runOr, "a := b Or c")                                                  \
  X(runXor, "a := b Xor c")                                                \
  X(runAnd, "a := b And c")                                                \
  X(runGe, "a := (b >= c)")                                                \
  X(runEq, "a := (b = c)")                                                 \
  X(runLe, "a := (b <= c)")                                                \
  X(runNe, "a := (b <> c)")                                                \
  X(runGt, "a := (b > c)")                                                 \
  X(runLt, "a := (b < c)")                                                 \
  X(runJumpIfNotGe, "unless b >= c continue at target")                    \
  X(runJumpIfNotEq, "unless b = c continue at target")                     \
  X(runJumpIfNotLe, "unless b <= c continue at target")                    \
  X(runJumpIfNotNe, "unless b <> c continue at target")                    \
  X(runJumpIfNotGt, "unless b > c continue at target")                     \
  X(runJumpIfNotLt, "unless b < c continue at target")                     \
  X(runAddInt, "a := b + c, c an integer given in place")                  \
  X(runSubInt, "a := b - c, c an integer given in place")                  \
  X(runMulInt, "a := b * c, c an integer given in place")                  \
  X(runJumpIfNotGeInt, "unless b >= c (an integer in place) continue at target") \
  X(runJumpIfNotEqInt, "unless b = c (an integer in place) continue at target")  \
  X(runJumpIfNotLeInt, "unless b <= c (an integer in place) continue at target") \
  X(runJumpIfNotNeInt, "unless b <> c (an integer in place) continue at target") \
  X(runJumpIfNotGtInt, "unless b > c (an integer in place) continue at target")  \
  X(runJumpIfNotLtInt, "unless b < c (an integer in place) continue at target")  \
  X(runNot, "a := Not b")                                                  \
  X(runNeg, "a := -b")                                                     \
  X(runInc, "a := a + 1")                                                  \
  X(runDec, "a := a - 1")                                                  \
  X(runIncJump, "a := a + 1, continue at target")                          \
  X(runDecJump, "a := a - 1, continue at target")                          \
  X(runIncLoop, "a := a + 1; if a <= c continue at target, else at b")     \
  X(runDecLoop, "a := a - 1; if a >= c continue at target, else at b")     \
  X(runJump, "continue at target")                                         \
  X(runJumpIfFalse, "if b is false continue at target")                    \
  X(runCall, "push the next run index, continue at target")               \
  X(runReturn, "pop a run index; at top level stop")                       \
  X(runHalt, "stop the run")                                               \
  X(runCallNative, "a := native b(c arguments at nativeArgs[target])")     \
  X(runGetByName, "a := host value of the name b")                         \
  X(runSetByName, "host value of the name b := c")                         \
  X(runStep, "the compiled instruction at target, by the general rules")

enum RunOpCode : int32_t {
#define VORNAK_RUN_ENUM(name, effect) name,
  VORNAK_RUN_OPS(VORNAK_RUN_ENUM)
#undef VORNAK_RUN_ENUM
  kRunOpCount
};

// Comparison and compare-and-jump ops follow the order of opGe..opLt, so
// one maps onto the other by offset.
static_assert(runLt - runGe == opLt - opGe && runJumpIfNotLt - runJumpIfNotGe == opLt - opGe &&
              runJumpIfNotLtInt - runJumpIfNotGeInt == opLt - opGe);

struct RunOp {
  int32_t op = runHalt;
  int32_t a = 0;
  int32_t b = 0;
  int32_t c = 0;
  int32_t target = 0;
};

// An argument of runCallNative: where its value is read, and the slot a Var
// parameter's value is written back to (the compiled argument slot).
struct NativeArg {
  int32_t value;
  int32_t slot;
};

// The value index of constant k.
constexpr int32_t ConstIndex(int32_t k) { return kSlotCount + k; }

struct RunCode {
  std::vector<RunOp> ops;  // ends with runHalt
  std::vector<NativeArg> nativeArgs;
  std::vector<ConstantDivisor> divisors;
  // For each instruction index (and the end), the run index where a run
  // may start there, or -1: instruction 0, labels and the end.
  std::vector<int32_t> entry;
  // For each run op, the instruction index of the native call it makes, or
  // -1 (where a routine's caller is in the script).
  std::vector<int32_t> callInstruction;
};

// Translates a checked program with its constants.  variable: of each slot,
// whether its value is a run's result (kept exact); a temporary read before
// it is written is treated as a variable too.
RunCode TranslateToRunCode(const ProgramView& program, const std::vector<Variant>& constants,
                           std::vector<bool> variable);

// The run code as text, an op a line: "3 runAdd s1 s0 k2 ->7" (s: a slot,
// k: a constant, ->: the target).  For tests and for reading the
// translation.
std::string ListRunCode(const RunCode& code);

}  // namespace vornak
