// Backward data flow of slot liveness over a compiled program.
#include "script/slot_liveness.h"

#include <algorithm>

namespace vornak {
namespace {

// Appends the slots instruction i reads to `uses` and the slots it always
// overwrites to `defs`.
void AddEffect(const ProgramView& program, size_t i, std::vector<int32_t>& uses, std::vector<int32_t>& defs) {
  const Instruction& ins = program.code[i];
  switch (ins.op) {
    case opAdd: case opSub: case opMul: case opIntDiv: case opMod: case opDivide:
    case opShl: case opShr: case opOr: case opXor: case opAnd:
    case opGe: case opEq: case opLe: case opNe: case opGt: case opLt:
      uses.insert(uses.end(), {ins.a, ins.b});
      defs.push_back(ins.a);
      break;
    case opNot: case opNeg: case opInc: case opDec:
      uses.push_back(ins.a);
      defs.push_back(ins.a);
      break;
    case opJumpIfFalse: case opContextSlot: uses.push_back(ins.a); break;
    case opLoadConst: case opNewArray: defs.push_back(ins.a); break;
    case opMove:
      uses.push_back(ins.b);
      defs.push_back(ins.a);
      break;
    case opCallNative: {  // Var arguments are written back too, but only read is certain
      const std::vector<int32_t> args = NativeArgSlots(program, i);
      uses.insert(uses.end(), args.begin(), args.end());
      defs.push_back(ins.a);
      break;
    }
    case opGetDyna: defs.push_back(program.code[i + 1].a); break;
    case opSetDyna: uses.push_back(program.code[i + 1].a); break;
    case opArrayPut: uses.insert(uses.end(), {ins.b, program.code[i + 1].a}); break;  // changed in place
    case opGetByName:
      uses.push_back(ins.a);
      defs.push_back(ins.b);
      break;
    case opSetByName: uses.insert(uses.end(), {ins.a, ins.b}); break;
    default: break;  // jumps, calls, returns, opContext, opHalt
  }
}

}  // namespace

std::vector<int32_t> NativeArgSlots(const ProgramView& program, size_t i) {
  const int count = program.nativeArgCounts[i];
  std::vector<int32_t> slots(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) slots[static_cast<size_t>(k)] = ArgSlot(&program.code[i + 1], k);
  return slots;
}

size_t NextInstruction(const ProgramView& program, size_t i) {
  switch (program.code[i].op) {
    case opCallNative: return i + 1 + static_cast<size_t>(ArgRecordCount(program.nativeArgCounts[i]));
    case opGetDyna: case opSetDyna: case opArrayPut: return i + 2;  // one slot record
    default: return i + 1;
  }
}

SlotLiveness::SlotLiveness(const ProgramView& program)
    : program_(program), next_(program.code.size()), effects_(program.code.size() + 1) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < program.code.size(); i = next_[i]) {
    next_[i] = NextInstruction(program, i);
    starts.push_back(i);
    if (program.code[i].op == opCall) returnPoints_.push_back(next_[i]);
    effects_[i] = {static_cast<uint32_t>(uses_.size()), static_cast<uint32_t>(defs_.size())};
    AddEffect(program, i, uses_, defs_);
  }
  effects_.back() = {static_cast<uint32_t>(uses_.size()), static_cast<uint32_t>(defs_.size())};
  int32_t highest = 0;
  for (int32_t slot : uses_) highest = std::max(highest, slot);
  for (int32_t slot : defs_) highest = std::max(highest, slot);
  words_ = static_cast<size_t>(highest) / 64 + 1;
  sets_.assign((program.code.size() + 1) * words_, 0);
  std::vector<size_t> scratch;
  std::vector<Word> live(words_);
  for (bool changed = true; changed;) {
    changed = false;
    for (auto i = starts.rbegin(); i != starts.rend(); ++i) changed = Update(*i, scratch, live) || changed;
  }
}

void SlotLiveness::Successors(size_t i, std::vector<size_t>& out) const {
  const Instruction& ins = program_.code[i];
  auto at = [this](int32_t label) { return static_cast<size_t>(program_.labels[static_cast<size_t>(label)]); };
  out.clear();
  switch (ins.op) {
    case opJump: case opCall: out.push_back(at(ins.a)); break;
    case opJumpIfFalse: out = {at(ins.b), next_[i]}; break;
    case opHalt: break;
    case opReturn: out = returnPoints_; break;
    default: out.push_back(next_[i]); break;
  }
}

bool SlotLiveness::Before(size_t i, int32_t slot) const {
  const auto s = static_cast<size_t>(slot);
  return s / 64 < words_ && (Set(i)[s / 64] >> (s % 64) & 1) != 0;
}

bool SlotLiveness::After(size_t i, int32_t slot) const {
  const Instruction& ins = program_.code[i];
  auto at = [this](int32_t label) { return static_cast<size_t>(program_.labels[static_cast<size_t>(label)]); };
  switch (ins.op) {
    case opJump: case opCall: return Before(at(ins.a), slot);
    case opJumpIfFalse: return Before(at(ins.b), slot) || Before(next_[i], slot);
    case opHalt: return false;
    case opReturn:
      return std::any_of(returnPoints_.begin(), returnPoints_.end(), [&](size_t next) { return Before(next, slot); });
    default: return Before(next_[i], slot);
  }
}

// Recomputes what is live before instruction i; true when it grew.
bool SlotLiveness::Update(size_t i, std::vector<size_t>& scratch, std::vector<Word>& live) {
  std::fill(live.begin(), live.end(), 0);
  Successors(i, scratch);
  for (size_t next : scratch)
    for (size_t w = 0; w < words_; ++w) live[w] |= Set(next)[w];
  const Effect& effect = effects_[i];
  const Effect& end = effects_[next_[i]];  // the effects of i end where the next one's begin
  for (uint32_t k = effect.defs; k < end.defs; ++k) live[static_cast<size_t>(defs_[k]) / 64] &= ~(Word{1} << (defs_[k] % 64));
  for (uint32_t k = effect.uses; k < end.uses; ++k) live[static_cast<size_t>(uses_[k]) / 64] |= Word{1} << (uses_[k] % 64);
  bool grew = false;
  for (size_t w = 0; w < words_; ++w) {
    grew = grew || live[w] != Set(i)[w];
    Set(i)[w] = live[w];
  }
  return grew;
}

}  // namespace vornak
