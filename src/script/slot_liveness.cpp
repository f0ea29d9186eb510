// Backward data flow of slot liveness over a compiled program.
#include "script/slot_liveness.h"

namespace vornak {
namespace {

// The slots instruction i reads and the slots it always overwrites.
struct SlotEffect {
  std::vector<int32_t> uses;
  std::vector<int32_t> defs;
};

SlotEffect EffectOf(const ProgramView& program, size_t i) {
  const Instruction& ins = program.code[i];
  switch (ins.op) {
    case opAdd: case opSub: case opMul: case opIntDiv: case opMod: case opDivide:
    case opShl: case opShr: case opOr: case opXor: case opAnd:
    case opGe: case opEq: case opLe: case opNe: case opGt: case opLt:
      return {{ins.a, ins.b}, {ins.a}};
    case opNot: case opNeg: case opInc: case opDec: return {{ins.a}, {ins.a}};
    case opJumpIfFalse: case opContextSlot: return {{ins.a}, {}};
    case opLoadConst: case opNewArray: return {{}, {ins.a}};
    case opMove: return {{ins.b}, {ins.a}};
    // Var arguments are written back too, but only read is certain.
    case opCallNative: return {NativeArgSlots(program, i), {ins.a}};
    case opGetDyna: return {{}, {program.code[i + 1].a}};
    case opSetDyna: return {{program.code[i + 1].a}, {}};
    case opArrayPut: return {{ins.b, program.code[i + 1].a}, {}};  // the array changes in place
    case opGetByName: return {{ins.a}, {ins.b}};
    case opSetByName: return {{ins.a, ins.b}, {}};
    default: return {};  // jumps, calls, returns, opContext, opHalt
  }
}

}  // namespace

std::vector<int32_t> NativeArgSlots(const ProgramView& program, size_t i) {
  const int count = program.nativeArgCounts[i];
  std::vector<int32_t> slots;
  slots.reserve(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) {
    const Instruction& record = program.code[i + 1 + static_cast<size_t>(k / 3)];
    slots.push_back(k % 3 == 0 ? record.op : k % 3 == 1 ? record.a : record.b);
  }
  return slots;
}

size_t NextInstruction(const ProgramView& program, size_t i) {
  const std::optional<OpInfo> info = FindOp(program.code[i].op);
  size_t records = 0;
  if (info->trailer == Trailer::ArgRecords) records = static_cast<size_t>(ArgRecordCount(program.nativeArgCounts[i]));
  else if (info->trailer == Trailer::SlotRecord) records = 1;
  return i + 1 + records;
}

SlotLiveness::SlotLiveness(const ProgramView& program) : program_(program), before_(program.code.size() + 1) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < program.code.size(); i = NextInstruction(program, i)) {
    starts.push_back(i);
    if (program.code[i].op == opCall) returnPoints_.push_back(NextInstruction(program, i));
  }
  for (bool changed = true; changed;) {
    changed = false;
    for (auto i = starts.rbegin(); i != starts.rend(); ++i) changed = Update(*i) || changed;
  }
}

SlotSet SlotLiveness::After(size_t i) const {
  const Instruction& ins = program_.code[i];
  const size_t next = NextInstruction(program_, i);
  auto at = [this](int32_t label) { return before_[static_cast<size_t>(program_.labels[label])]; };
  switch (ins.op) {
    case opJump: case opCall: return at(ins.a);
    case opJumpIfFalse: return at(ins.b) | before_[next];
    case opHalt: return {};
    case opReturn: {
      SlotSet live;
      for (size_t point : returnPoints_) live |= before_[point];
      return live;
    }
    default: return before_[next];
  }
}

// Recomputes what is live before instruction i; true when it grew.
bool SlotLiveness::Update(size_t i) {
  SlotSet live = After(i);
  const SlotEffect effect = EffectOf(program_, i);
  for (int32_t slot : effect.defs) live.reset(static_cast<size_t>(slot));
  for (int32_t slot : effect.uses) live.set(static_cast<size_t>(slot));
  if (live == before_[i]) return false;
  before_[i] = live;
  return true;
}

}  // namespace vornak
