// Translation of a compiled program into run code, one basic block at a
// time.  Loads into temporaries are not stored at once: the temporary is
// "pending" and its readers read the source.  A pending temporary is stored
// only where something may still read it: before its source changes, at the
// end of a block, or before an instruction the translation does not take
// apart.
#include "script/run_code.h"

#include <algorithm>

namespace vornak {
namespace {

constexpr int32_t kNone = -1;

int32_t RunArithmetic(int32_t op) {
  switch (op) {
    case opAdd: return runAdd;
    case opSub: return runSub;
    case opMul: return runMul;
    case opIntDiv: return runIntDiv;
    case opMod: return runMod;
    case opDivide: return runDivide;
    case opShl: return runShl;
    case opShr: return runShr;
    case opOr: return runOr;
    case opXor: return runXor;
    default: return runAnd;
  }
}

// The slots that are not variables: the only ones whose liveness matters.
std::vector<bool> Temporaries(const std::vector<bool>& variable) {
  std::vector<bool> temporary(variable.size());
  for (size_t slot = 0; slot < variable.size(); ++slot) temporary[slot] = !variable[slot];
  return temporary;
}

class Translator {
 public:
  Translator(const ProgramView& program, const std::vector<Variant>& constants, std::vector<bool> variable)
      : program_(program), constants_(constants), live_(program, Temporaries(variable)), variable_(std::move(variable)),
        leader_(program.code.size() + 1, false), source_(kSlotCount, kNone) {
    leader_[0] = true;
    for (int32_t position : program.labels) leader_[static_cast<size_t>(position)] = true;
    for (size_t slot = 0; slot < kSlotCount; ++slot)
      if (live_.Before(0, static_cast<int32_t>(slot))) variable_[slot] = true;
    code_.entry.assign(program.code.size() + 1, kNone);
  }

  RunCode Translate() {
    const size_t count = program_.code.size();
    for (size_t i = 0; i < count;) {
      if (leader_[i]) StartBlock(i);
      i = TranslateAt(i);
    }
    StartBlock(count);
    Emit(runHalt);
    for (size_t k : jumps_) {
      const int32_t label = code_.ops[k].target;
      code_.ops[k].target = code_.entry[static_cast<size_t>(program_.labels[static_cast<size_t>(label)])];
    }
    for (RunOp& op : code_.ops) FuseLoopStep(op);
    for (RunOp& op : code_.ops) TakeIntegerInPlace(op);
    code_.callInstruction.resize(code_.ops.size(), -1);
    return std::move(code_);
  }

 private:
  // Where an operation's result goes, and where the translation goes on.
  struct Result {
    int32_t slot;
    size_t after;  // the instruction after which the stores happen
    size_t next;
  };

  bool IsTemporary(int32_t slot) const { return !variable_[static_cast<size_t>(slot)]; }
  const Instruction& At(size_t i) const { return program_.code[i]; }
  size_t Next(size_t i) const { return NextInstruction(program_, i); }
  // Whether code[j] continues the block of the instruction before it.
  bool InBlock(size_t j) const { return j < program_.code.size() && !leader_[j]; }

  void StartBlock(size_t i) {
    Flush(LiveBefore(i));
    code_.entry[i] = static_cast<int32_t>(code_.ops.size());
  }

  size_t Emit(int32_t op, int32_t a = 0, int32_t b = 0, int32_t c = 0, int32_t target = 0) {
    code_.ops.push_back(RunOp{op, a, b, c, target});
    return code_.ops.size() - 1;
  }
  void EmitJump(int32_t op, int32_t a, int32_t b, int32_t c, int32_t label) {
    jumps_.push_back(Emit(op, a, b, c, label));
  }

  // The value index that holds slot's current value.
  int32_t Read(int32_t slot) const {
    const int32_t source = source_[static_cast<size_t>(slot)];
    return source == kNone ? slot : source;
  }

  void SetPending(int32_t slot, int32_t source) {
    if (source_[static_cast<size_t>(slot)] == kNone) pending_.push_back(slot);
    source_[static_cast<size_t>(slot)] = source;
  }
  void Forget(int32_t slot) {
    if (source_[static_cast<size_t>(slot)] == kNone) return;
    source_[static_cast<size_t>(slot)] = kNone;
    pending_.erase(std::find(pending_.begin(), pending_.end(), slot));
  }
  void Store(int32_t slot) {
    Emit(runMove, slot, source_[static_cast<size_t>(slot)]);
    Forget(slot);
  }

  // A point of the program where pending temporaries may be stored: just
  // before or just after instruction `index`, or the end of the run.
  struct Point {
    size_t index;
    enum { Before, After, End } where;
  };
  static Point LiveBefore(size_t i) { return {i, Point::Before}; }
  static Point LiveAfter(size_t i) { return {i, Point::After}; }
  bool IsLive(Point point, int32_t slot) const {
    switch (point.where) {
      case Point::Before: return live_.Before(point.index, slot);
      case Point::After: return live_.After(point.index, slot);
      default: return false;
    }
  }

  // Stores the pending temporaries that are live at the point, forgets the rest.
  void Flush(Point point) {
    for (int32_t slot : pending_) {
      if (IsLive(point, slot)) Emit(runMove, slot, source_[static_cast<size_t>(slot)]);
      source_[static_cast<size_t>(slot)] = kNone;
    }
    pending_.clear();
  }

  // Before slot is overwritten: temporaries that read it get their value
  // stored when still live after instruction `after`.
  void BeforeWrite(int32_t slot, size_t after) {
    for (size_t k = 0; k < pending_.size();) {
      const int32_t other = pending_[k];
      if (source_[static_cast<size_t>(other)] != slot) {
        ++k;
      } else if (live_.After(after, other)) {
        Store(other);
      } else {
        Forget(other);
      }
    }
    Forget(slot);
  }

  // The result of the instruction at i goes to `slot`, or straight to the
  // target of a following move when slot is a temporary read by nothing else
  // and the target is none of the slots `i` writes after its result.
  Result ResultOf(size_t i, int32_t slot, const std::vector<int32_t>& writtenAfter = {}) {
    const size_t j = Next(i);
    if (InBlock(j) && At(j).op == opMove && At(j).b == slot && At(j).a != slot && IsTemporary(slot) &&
        !live_.After(j, slot) && std::find(writtenAfter.begin(), writtenAfter.end(), At(j).a) == writtenAfter.end()) {
      Forget(slot);
      return {At(j).a, j, Next(j)};
    }
    return {slot, i, j};
  }

  void Assign(size_t i, int32_t slot, int32_t source) {
    if (source == slot) return;
    BeforeWrite(slot, i);
    if (IsTemporary(slot)) SetPending(slot, source);
    else Emit(runMove, slot, source);
  }

  size_t TranslateAt(size_t i) {
    const Instruction& ins = At(i);
    switch (ins.op) {
      case opLoadConst: Assign(i, ins.a, ConstIndex(ins.b)); return Next(i);
      case opMove: Assign(i, ins.a, Read(ins.b)); return Next(i);
      case opAdd: case opSub: case opMul: case opIntDiv: case opMod: case opDivide:
      case opShl: case opShr: case opOr: case opXor: case opAnd:
        return Operation(i, RunArithmetic(ins.op));
      case opGe: case opEq: case opLe: case opNe: case opGt: case opLt:
        return Comparison(i);
      case opNot: case opNeg: return Operation(i, ins.op == opNot ? runNot : runNeg);
      case opInc: case opDec: return Increment(i);
      case opJump:
        Flush(LiveAfter(i));
        EmitJump(runJump, 0, 0, 0, ins.a);
        return Next(i);
      case opJumpIfFalse: {
        const int32_t value = Read(ins.a);
        Flush(LiveAfter(i));
        EmitJump(runJumpIfFalse, 0, value, 0, ins.b);
        return Next(i);
      }
      case opCall:
        Flush(LiveAfter(i));
        EmitJump(runCall, 0, 0, 0, ins.a);
        return Next(i);
      case opReturn: Flush(LiveAfter(i)); Emit(runReturn); return Next(i);
      case opHalt: Flush({i, Point::End}); Emit(runHalt); return Next(i);
      case opCallNative: return CallNative(i);
      case opGetByName: {
        const int32_t name = Read(ins.a);
        const Result result = ResultOf(i, ins.b);
        BeforeWrite(result.slot, result.after);
        Emit(runGetByName, result.slot, name);
        return result.next;
      }
      case opSetByName: Emit(runSetByName, 0, Read(ins.a), Read(ins.b)); return Next(i);
      default:
        Flush(LiveBefore(i));
        Emit(runStep, 0, 0, 0, static_cast<int32_t>(i));
        return Next(i);
    }
  }

  // A := A op B, and A := op A.
  size_t Operation(size_t i, int32_t op) {
    const Instruction& ins = At(i);
    const bool unary = op == runNot || op == runNeg;  // B is unused, any value
    const int32_t left = Read(ins.a);
    const int32_t right = unary ? 0 : Read(ins.b);
    const Result result = ResultOf(i, ins.a);
    BeforeWrite(result.slot, result.after);
    const size_t k = Emit(op, result.slot, left, right);
    if (op == runIntDiv || op == runMod) ByConstant(code_.ops[k]);
    return result.next;
  }

  // Div and Mod by an integer constant of 2 or more: without a division.
  void ByConstant(RunOp& op) {
    if (op.c < kSlotCount) return;
    const Variant& divisor = constants_[static_cast<size_t>(op.c - kSlotCount)];
    if (!divisor.IsInteger() || divisor.IntegerValue() < 2) return;
    op.op = op.op == runIntDiv ? runDivBy : runModBy;
    op.target = static_cast<int32_t>(code_.divisors.size());
    code_.divisors.emplace_back(static_cast<uint32_t>(divisor.IntegerValue()));
  }

  // A comparison; when only the following conditional jump reads it, one
  // compare-and-jump.
  size_t Comparison(size_t i) {
    const Instruction& ins = At(i);
    const size_t j = Next(i);
    if (InBlock(j) && At(j).op == opJumpIfFalse && At(j).a == ins.a && IsTemporary(ins.a) &&
        !live_.After(j, ins.a)) {
      const int32_t left = Read(ins.a);
      const int32_t right = Read(ins.b);
      Forget(ins.a);
      Flush(LiveAfter(j));
      EmitJump(runJumpIfNotGe + (ins.op - opGe), 0, left, right, At(j).b);
      return Next(j);
    }
    return Operation(i, runGe + (ins.op - opGe));
  }

  // opInc / opDec, with a following jump as one step.
  size_t Increment(size_t i) {
    const Instruction& ins = At(i);
    const int32_t source = Read(ins.a);
    BeforeWrite(ins.a, i);
    if (source != ins.a) Emit(runMove, ins.a, source);  // its pending value, stored first
    const size_t j = Next(i);
    if (InBlock(j) && At(j).op == opJump) {
      Flush(LiveAfter(j));
      EmitJump(ins.op == opInc ? runIncJump : runDecJump, ins.a, 0, 0, At(j).a);
      return Next(j);
    }
    Emit(ins.op == opInc ? runInc : runDec, ins.a);
    return j;
  }

  // The step at the end of a For loop jumps back to the test of the loop
  // variable: the two become one op.
  void FuseLoopStep(RunOp& op) const {
    if (op.op != runIncJump && op.op != runDecJump) return;
    const RunOp& test = code_.ops[static_cast<size_t>(op.target)];
    const int32_t shape = op.op == runIncJump ? runJumpIfNotLe : runJumpIfNotGe;
    if (test.op != shape || test.b != op.a) return;
    op = RunOp{op.op == runIncJump ? runIncLoop : runDecLoop, op.a, test.target, test.c, op.target + 1};
  }

  // +, -, * and the compare-and-jumps with an integer constant on the right
  // carry the integer itself.
  void TakeIntegerInPlace(RunOp& op) const {
    const bool arithmetic = op.op == runAdd || op.op == runSub || op.op == runMul;
    const bool jump = op.op >= runJumpIfNotGe && op.op <= runJumpIfNotLt;
    if ((!arithmetic && !jump) || op.c < kSlotCount) return;
    const Variant& constant = constants_[static_cast<size_t>(op.c - kSlotCount)];
    if (!constant.IsInteger()) return;
    op.op = jump ? runJumpIfNotGeInt + (op.op - runJumpIfNotGe)
                 : op.op == runAdd ? runAddInt : op.op == runSub ? runSubInt : runMulInt;
    op.c = constant.IntegerValue();
  }

  // The arguments are read where their values are; a pending argument that
  // is still read after the call is stored first, since a Var parameter's
  // value comes back into its slot.  (The result slot is often the first
  // argument's: what is read there after the call is the result.)  For the
  // same reason the result never goes straight into an argument's slot: in
  // 「V := F(V)」 the value written back would overwrite it.
  size_t CallNative(size_t i) {
    const Instruction& ins = At(i);
    const std::vector<int32_t> slots = NativeArgSlots(program_, i);
    const auto first = static_cast<int32_t>(code_.nativeArgs.size());
    for (int32_t slot : slots) {
      if (Read(slot) != slot && slot != ins.a && live_.After(i, slot)) Store(slot);
      code_.nativeArgs.push_back({Read(slot), slot});
    }
    for (int32_t slot : slots) BeforeWrite(slot, i);
    const Result result = ResultOf(i, ins.a, slots);
    BeforeWrite(result.slot, result.after);
    const size_t op = Emit(runCallNative, result.slot, ins.b, static_cast<int32_t>(slots.size()), first);
    code_.callInstruction.resize(code_.ops.size(), -1);
    code_.callInstruction[op] = static_cast<int32_t>(i);
    return result.next;
  }

  const ProgramView& program_;
  const std::vector<Variant>& constants_;
  SlotLiveness live_;
  std::vector<bool> variable_;
  std::vector<bool> leader_;
  std::vector<int32_t> source_;   // of each slot: the value index it stands for, or kNone
  std::vector<int32_t> pending_;  // the slots with a source
  std::vector<size_t> jumps_;     // ops whose target is still a label
  RunCode code_;
};

}  // namespace

RunCode TranslateToRunCode(const ProgramView& program, const std::vector<Variant>& constants,
                           std::vector<bool> variable) {
  return Translator(program, constants, std::move(variable)).Translate();
}

std::string ListRunCode(const RunCode& code) {
  static constexpr const char* kNames[] = {
#define VORNAK_RUN_NAME(name, effect) #name,
      VORNAK_RUN_OPS(VORNAK_RUN_NAME)
#undef VORNAK_RUN_NAME
  };
  auto value = [](int32_t index) {
    return index >= kSlotCount ? "k" + std::to_string(index - kSlotCount) : "s" + std::to_string(index);
  };
  std::string text;
  for (size_t k = 0; k < code.ops.size(); ++k) {
    const RunOp& op = code.ops[k];
    text += std::to_string(k) + " " + kNames[op.op];
    switch (op.op) {
      case runMove: case runNot: case runNeg: text += " s" + std::to_string(op.a) + " " + value(op.b); break;
      case runInc: case runDec: text += " s" + std::to_string(op.a); break;
      case runIncJump: case runDecJump: text += " s" + std::to_string(op.a) + " ->" + std::to_string(op.target); break;
      case runIncLoop: case runDecLoop:
        text += " s" + std::to_string(op.a) + " " + value(op.c) + " ->" + std::to_string(op.target) + " else ->" +
                std::to_string(op.b);
        break;
      case runJump: case runCall: text += " ->" + std::to_string(op.target); break;
      case runJumpIfFalse: text += " " + value(op.b) + " ->" + std::to_string(op.target); break;
      case runReturn: case runHalt: break;
      case runCallNative:
        text += " s" + std::to_string(op.a) + " f" + std::to_string(op.b) + "(";
        for (int32_t i = 0; i < op.c; ++i)
          text += (i ? " " : "") + value(code.nativeArgs[static_cast<size_t>(op.target + i)].value);
        text += ")";
        break;
      case runGetByName: text += " s" + std::to_string(op.a) + " " + value(op.b); break;
      case runSetByName: text += " " + value(op.b) + " " + value(op.c); break;
      case runStep: text += " @" + std::to_string(op.target); break;
      case runAddInt: case runSubInt: case runMulInt:
        text += " s" + std::to_string(op.a) + " " + value(op.b) + " #" + std::to_string(op.c);
        break;
      default:
        if (op.op >= runJumpIfNotGeInt && op.op <= runJumpIfNotLtInt)
          text += " " + value(op.b) + " #" + std::to_string(op.c) + " ->" + std::to_string(op.target);
        else if (op.op >= runJumpIfNotGe && op.op <= runJumpIfNotLt)
          text += " " + value(op.b) + " " + value(op.c) + " ->" + std::to_string(op.target);
        else
          text += " s" + std::to_string(op.a) + " " + value(op.b) + " " + value(op.c);
    }
    text += "\n";
  }
  return text;
}

}  // namespace vornak
