// The instruction set of compiled scripts: one table, one op a line, with
// its operands and effect.  The op numbers are stored in compiled programs:
// they never change.  An instruction is three 32-bit integers (A, B, Op);
// some ops are followed by argument records that are never executed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace vornak {

// What an operand field names; the loader checks each against its range.
enum class Operand : uint8_t {
  None,      // unused, written as 0
  Slot,      // a value slot, 0..kSlotCount-1
  Label,     // a label number (an index into the label table)
  Const,     // a constant number (an index into the constant table)
  Count,     // a plain count (the top index of a new array)
  Index,     // an array element index
  Native,    // a native function number (an index into the function table)
  Object,    // a host object id
  DynaVar,   // a dyna-variable id, given by its provider
  Provider,  // a dyna-variable provider number
};

// What follows an instruction in the list.
enum class Trailer : uint8_t {
  None,
  ArgRecords,   // ceil(n/3) records of argument slots in Op, A, B (n = the
                // native function's parameter count)
  SlotRecord,   // one record whose A field is a slot (opArg, or Op 0 after
                // opArrayPut)
};

//  X(name, number, A, B, trailer, effect)
#define VORNAK_SCRIPT_OPS(X)                                                                 \
  X(opAdd, 0, Slot, Slot, None, "A := A + B")                                                \
  X(opSub, 1, Slot, Slot, None, "A := A - B")                                                \
  X(opMul, 2, Slot, Slot, None, "A := A * B")                                                \
  X(opIntDiv, 3, Slot, Slot, None, "A := A Div B")                                           \
  X(opMod, 4, Slot, Slot, None, "A := A Mod B")                                              \
  X(opDivide, 5, Slot, Slot, None, "A := A / B (real division)")                             \
  X(opShl, 6, Slot, Slot, None, "A := A Shl B")                                              \
  X(opShr, 7, Slot, Slot, None, "A := A Shr B")                                              \
  X(opNot, 8, Slot, None, None, "A := Not A")                                                \
  X(opOr, 9, Slot, Slot, None, "A := A Or B")                                                \
  X(opXor, 10, Slot, Slot, None, "A := A Xor B")                                             \
  X(opAnd, 11, Slot, Slot, None, "A := A And B")                                             \
  X(opGe, 12, Slot, Slot, None, "A := (A >= B)")                                             \
  X(opEq, 13, Slot, Slot, None, "A := (A = B), compared as text")                            \
  X(opLe, 14, Slot, Slot, None, "A := (A <= B)")                                             \
  X(opNe, 15, Slot, Slot, None, "A := (A <> B), compared as text")                           \
  X(opGt, 16, Slot, Slot, None, "A := (A > B)")                                              \
  X(opLt, 17, Slot, Slot, None, "A := (A < B)")                                              \
  X(opNeg, 18, Slot, None, None, "A := -A (a real)")                                         \
  X(opJump, 19, Label, None, None, "continue at label A")                                    \
  X(opJumpIfFalse, 20, Slot, Label, None, "if A is false continue at label B")               \
  X(opLoadConst, 23, Slot, Const, None, "A := constant B")                                   \
  X(opHalt, 26, None, None, None, "stop the run")                                            \
  X(opInc, 29, Slot, None, None, "A := A + 1")                                               \
  X(opDec, 30, Slot, None, None, "A := A - 1")                                               \
  X(opArg, 34, Slot, None, None, "record after opGetDyna/opSetDyna; never executed")         \
  X(opCallNative, 42, Slot, Native, ArgRecords, "A := native function B(argument records)")  \
  X(opContext, 44, Object, None, None, "object context of the next native call := A")       \
  X(opGetDyna, 45, DynaVar, Provider, SlotRecord, "next record's A := dyna-variable A of B") \
  X(opSetDyna, 46, DynaVar, Provider, SlotRecord, "dyna-variable A of B := next record's A") \
  X(opContextSlot, 47, Slot, None, None, "object context := the object held in slot A")     \
  X(opMove, 48, Slot, Slot, None, "A := B")                                                  \
  X(opCall, 49, Label, None, None, "push the return point, continue at label A")            \
  X(opReturn, 50, None, None, None, "pop the return point; at top level stop the run")      \
  X(opNewArray, 51, Slot, Count, None, "A := new array with elements 0..B")                  \
  X(opArrayPut, 52, Index, Slot, SlotRecord, "(array in next record's A)[A] := B")           \
  X(opGetByName, 100, Slot, Slot, None, "B := host value of the name held in A")            \
  X(opSetByName, 101, Slot, Slot, None, "host value of the name held in A := B")

enum OpCode : int32_t {
#define VORNAK_OP_ENUM(name, number, a, b, trailer, effect) name = number,
  VORNAK_SCRIPT_OPS(VORNAK_OP_ENUM)
#undef VORNAK_OP_ENUM
};

struct OpInfo {
  OpCode op;
  const char* name;
  Operand a;
  Operand b;
  Trailer trailer;
  const char* effect;
};

inline constexpr OpInfo kOpTable[] = {
#define VORNAK_OP_INFO(name, number, a, b, trailer, effect) \
  {name, #name, Operand::a, Operand::b, Trailer::trailer, effect},
    VORNAK_SCRIPT_OPS(VORNAK_OP_INFO)
#undef VORNAK_OP_INFO
};

constexpr int32_t kLastOpNumber = 101;   // every op above is invalid
constexpr int kSlotCount = 1001;         // value slots of a program
constexpr int kArgAreaSize = 101;        // parameters of one native call
constexpr int kMaxNativeParams = 100;    // parameters a native function may have
constexpr int kReturnStackSize = 1001;   // return points of nested opCall

constexpr bool OpTableSorted() {
  for (size_t i = 1; i < std::size(kOpTable); ++i)
    if (kOpTable[i - 1].op >= kOpTable[i].op) return false;
  return kOpTable[std::size(kOpTable) - 1].op == kLastOpNumber;
}
static_assert(OpTableSorted(), "ops are listed by number, the last is the highest");

// The table row of an op number, or nullopt for a number not in the set.
constexpr std::optional<OpInfo> FindOp(int32_t number) {
  for (const OpInfo& info : kOpTable)
    if (info.op == number) return info;
  return std::nullopt;
}

// One instruction or argument record, in the field order of the compiled form.
struct Instruction {
  int32_t a = 0;
  int32_t b = 0;
  int32_t op = 0;
  friend bool operator==(const Instruction&, const Instruction&) = default;
};

// Records after opCallNative for a call with argCount arguments.
constexpr int ArgRecordCount(int argCount) { return (argCount + 2) / 3; }

// The slot of argument i in the records that follow an opCallNative: three
// to a record, in the fields Op, A, B.
constexpr int32_t ArgSlot(const Instruction* records, int i) {
  const Instruction& record = records[i / 3];
  return i % 3 == 0 ? record.op : i % 3 == 1 ? record.a : record.b;
}

}  // namespace vornak
