// The fetch-execute loop of TBinProg: small cases that call helpers.
#include "script/bin_prog.h"

#include <climits>
#include <cmath>

#include "script/dyna_vars.h"
#include "script/fun_list.h"
#include "script/out_vars.h"
#include "script/script_errors.h"
#include "script/script_texts.h"

namespace vornak {
namespace {

VariantOp ArithmeticOp(int32_t op) {
  switch (op) {
    case opAdd: return VariantOp::Add;
    case opSub: return VariantOp::Sub;
    case opMul: return VariantOp::Mul;
    case opIntDiv: return VariantOp::IntDiv;
    case opMod: return VariantOp::Mod;
    case opDivide: return VariantOp::Divide;
    case opShl: return VariantOp::Shl;
    case opShr: return VariantOp::Shr;
    case opOr: return VariantOp::Or;
    case opXor: return VariantOp::Xor;
    default: return VariantOp::And;
  }
}

// The arithmetic of two integers or two numbers inline, when the result
// is what Arithmetic would give without overflow or fault; false leaves
// the case to Arithmetic.
template <int32_t op>
[[gnu::always_inline]] inline bool FastArithmetic(const Variant& a, const Variant& b, Variant& out) {
  if (a.IsInteger() && b.IsInteger()) {
    const int32_t x = a.IntegerValue(), y = b.IntegerValue();
    int32_t result;
    switch (op) {  // a constant: the compiler keeps one case
      case opAdd: if (__builtin_add_overflow(x, y, &result)) return false; break;
      case opSub: if (__builtin_sub_overflow(x, y, &result)) return false; break;
      case opMul: if (__builtin_mul_overflow(x, y, &result)) return false; break;
      case opIntDiv:
        if (y == 0 || (y == -1 && x == INT32_MIN)) return false;
        result = x / y;
        break;
      case opMod:
        if (y == 0 || (y == -1 && x == INT32_MIN)) return false;
        result = x % y;
        break;
      case opDivide:
        if (y == 0) return false;
        out.SetReal(static_cast<double>(x) / static_cast<double>(y));
        return true;
      default: return false;
    }
    out.SetInteger(result);
    return true;
  }
  const bool reals = (a.IsReal() || a.IsInteger()) && (b.IsReal() || b.IsInteger());
  if (!reals) return false;
  const double x = a.IsReal() ? a.RealValue() : a.IntegerValue();
  const double y = b.IsReal() ? b.RealValue() : b.IntegerValue();
  double result;
  switch (op) {
    case opAdd: result = x + y; break;
    case opSub: result = x - y; break;
    case opMul: result = x * y; break;
    case opDivide:
      if (y == 0) return false;
      result = x / y;
      break;
    default: return false;
  }
  if (!std::isfinite(result)) return false;
  out.SetReal(result);
  return true;
}

// The comparisons of two integers, and the ordering of two numbers, inline;
// false leaves the case to Compare.
template <int32_t op>
[[gnu::always_inline]] inline bool FastCompare(const Variant& a, const Variant& b, Variant& out, bool& result) {
  int order;
  if (a.IsInteger() && b.IsInteger()) {
    order = (a.IntegerValue() > b.IntegerValue()) - (a.IntegerValue() < b.IntegerValue());
  } else {
    // "=" and "<>" compare reals by their text forms: left to Compare.
    if (op == opEq || op == opNe) return false;
    if (!(a.IsReal() || a.IsInteger()) || !(b.IsReal() || b.IsInteger())) return false;
    const double x = a.IsReal() ? a.RealValue() : a.IntegerValue();
    const double y = b.IsReal() ? b.RealValue() : b.IntegerValue();
    if (std::isnan(x) || std::isnan(y)) return false;
    order = (x > y) - (x < y);
  }
  switch (op) {
    case opEq: result = order == 0; break;
    case opNe: result = order != 0; break;
    case opGe: result = order >= 0; break;
    case opLe: result = order <= 0; break;
    case opGt: result = order > 0; break;
    default: result = order < 0; break;
  }
  out.SetBoolean(result);
  return true;
}

// Fused ops: the first instruction of a common short sequence carries one
// in runCode_, and the loop runs the whole sequence in one step when the fast
// path takes its operation.  The sequence is run instruction by instruction
// as compiled (every slot gets what it would get), so a label inside it is
// harmless: the instruction there carries its own entry in runCode_.  When
// the fast path declines, the loads before the operation are done and the
// operation goes to Step.  Fused ops never appear in a compiled form.
//
// A sequence is: loads (opLoadConst / opMove, in one of the Prefix shapes),
// one operation of kFusedOps, then optionally its Tail: an opMove after an
// arithmetic op, or opJumpIfFalse on the result after a comparison.
enum class Prefix : int32_t { None, Const, Move, MoveConst, ConstMove, MoveMoveConst };
constexpr int32_t kPrefixCount = 6;
constexpr int32_t kPrefixOps[kPrefixCount][3] = {
    {},           {opLoadConst}, {opMove}, {opMove, opLoadConst}, {opLoadConst, opMove},
    {opMove, opMove, opLoadConst}};  // the first move stands apart: any slots
constexpr size_t PrefixLength(Prefix p) {
  constexpr size_t kLengths[kPrefixCount] = {0, 1, 1, 2, 2, 3};
  return kLengths[static_cast<int32_t>(p)];
}

constexpr int32_t kFusedOps[] = {opAdd, opSub, opMul, opIntDiv, opMod, opDivide,
                                 opGe,  opEq,  opLe,  opNe,     opGt,  opLt};
constexpr int32_t kFirstFusedOp = 1000;
constexpr int32_t kFusedOpCount = static_cast<int32_t>(std::size(kFusedOps)) * kPrefixCount * 2;
constexpr int32_t pairIncJump = kFirstFusedOp + kFusedOpCount;  // opInc / opDec before opJump
constexpr int32_t pairDecJump = pairIncJump + 1;

constexpr bool IsComparison(int32_t op) { return op >= opGe && op <= opLt; }
static_assert(kFirstFusedOp > kLastOpNumber, "fused ops are apart from the instruction set");
static_assert(!IsComparison(kFusedOps[5]) && IsComparison(kFusedOps[6]) && IsComparison(kFusedOps[11]),
              "six arithmetic ops, then six comparisons");

constexpr int32_t FusedOp(int32_t opIndex, Prefix prefix, bool tail) {
  return kFirstFusedOp + (opIndex * kPrefixCount + static_cast<int32_t>(prefix)) * 2 + (tail ? 1 : 0);
}

template <int32_t op>
[[gnu::always_inline]] inline bool FastOperation(const Variant& a, const Variant& b, Variant& out, bool& truth) {
  if constexpr (IsComparison(op)) return FastCompare<op>(a, b, out, truth);
  else return FastArithmetic<op>(a, b, out);
}

// Runs the sequence starting at code[pc - 1]; true: done, pc after it.
// false: the operation was declined, pc is just after it, for Step.
template <int32_t op, Prefix prefix, bool tail>
[[gnu::always_inline]] inline bool RunFused(Variant* slots, const Variant* constants, const int32_t* labels,
                     const Instruction* code, size_t& pc) {
  const Instruction* ins = &code[pc - 1];
  const Variant* left = nullptr;   // the operation's operands where they
  const Variant* right = nullptr;  // came from, read without a reload
  for (size_t k = 0; k < PrefixLength(prefix); ++k, ++ins) {
    if (kPrefixOps[static_cast<int32_t>(prefix)][k] == opMove) {
      slots[ins->a] = slots[ins->b];
      left = &slots[ins->b];
    } else {
      slots[ins->a] = constants[ins->b];
      right = &constants[ins->b];
    }
  }
  pc += PrefixLength(prefix);  // just after the operation
  if (!left) left = &slots[ins->a];
  if (!right) right = &slots[ins->b];
  bool truth;  // a comparison's result, for the jump without a reload
  if (!FastOperation<op>(*left, *right, slots[ins->a], truth)) return false;
  if constexpr (tail) {
    const Instruction& next = ins[1];
    ++pc;
    if constexpr (IsComparison(op)) {
      if (!truth) pc = static_cast<size_t>(labels[next.b]);
    } else {
      slots[next.a] = slots[next.b];
    }
  }
  return true;
}

// Whether the loads at code[i] feed the operation after them the way
// RunFused reads them: the (last) move fills the left operand, the constant
// the right one, and neither load overwrites what the other reads or fills.
// A leading move of MoveMoveConst may name any slots: the operands are read
// after all the loads, as the compiled order reads them.
bool OperandsUnaliased(const std::vector<Instruction>& code, Prefix prefix, size_t i) {
  const Instruction& operation = code[i + PrefixLength(prefix)];
  const Instruction* move = nullptr;
  const Instruction* constant = nullptr;
  for (size_t k = 0; k < PrefixLength(prefix); ++k)
    (kPrefixOps[static_cast<int32_t>(prefix)][k] == opMove ? move : constant) = &code[i + k];
  if (move && (move->a != operation.a || operation.b == operation.a)) return false;
  if (constant && (constant->a != operation.b || constant->a == operation.a)) return false;
  if (move && constant && move->b == constant->a) return false;
  return true;
}

// The fused op of the sequence at code[i] (all of it instruction starts),
// or 0.  The longest shape wins.
int32_t FusedOpAt(const std::vector<Instruction>& code, const std::vector<bool>& starts, size_t i) {
  auto opAt = [&](size_t k) { return k < code.size() && starts[k] ? code[k].op : -1; };
  if ((opAt(i) == opInc || opAt(i) == opDec) && opAt(i + 1) == opJump)
    return opAt(i) == opInc ? pairIncJump : pairDecJump;
  for (int32_t p = kPrefixCount - 1; p >= 0; --p) {
    const Prefix prefix = static_cast<Prefix>(p);
    const size_t length = PrefixLength(prefix);
    bool loads = true;
    for (size_t k = 0; k < length; ++k) loads = loads && opAt(i + k) == kPrefixOps[p][k];
    if (!loads) continue;
    const int32_t op = opAt(i + length);
    if (op >= 0 && !OperandsUnaliased(code, prefix, i)) continue;
    for (int32_t n = 0; n < static_cast<int32_t>(std::size(kFusedOps)); ++n) {
      if (kFusedOps[n] != op) continue;
      const int32_t next = opAt(i + length + 1);
      const Instruction& operation = code[i + length];
      const bool tail = IsComparison(op) ? next == opJumpIfFalse && code[i + length + 1].a == operation.a
                                         : next == opMove && code[i + length + 1].b == operation.a;
      if (prefix == Prefix::None && !tail) return 0;  // the plain fast case
      return FusedOp(n, prefix, tail);
    }
  }
  return 0;
}

}  // namespace

void TBinProg::BuildRunCode() {
  runCode_ = code_;
  for (size_t i = 0; i < code_.size(); ++i)
    if (instructionStart_[i])
      if (const int32_t fused = FusedOpAt(code_, instructionStart_, i)) runCode_[i].op = fused;
}

void TBinProg::Run(int start) {
  if (start < 0 || static_cast<size_t>(start) >= code_.size() || !instructionStart_[start])
    throw ECompilerError(script_texts::kInvalidOpcode);
  returnStack_.clear();  // a run ended by an error leaves nothing behind
  Variant* const slots = slots_.data();
  const Variant* const constants = constants_.data();
  const int32_t* const labels = labels_.data();
  const Instruction* const code = code_.data();
  const Instruction* const run = runCode_.data();
  const size_t count = code_.size();
  size_t pc = static_cast<size_t>(start);
  // The common ops on the common kinds are done here; everything else, and
  // every case a fast path declines, goes to Step with the general rules.
  while (pc < count) {
    const Instruction& ins = run[pc++];
    switch (ins.op) {
      case opMove: slots[ins.a] = slots[ins.b]; continue;
      case opLoadConst: slots[ins.a] = constants[ins.b]; continue;
      case opJump: pc = static_cast<size_t>(labels[ins.a]); continue;
      case opJumpIfFalse: {
        const Variant& v = slots[ins.a];
        const bool isFalse = v.IsBoolean()   ? !v.BooleanValue()
                             : v.IsInteger() ? v.IntegerValue() == 0
                                             : IsScriptFalse(v);
        if (isFalse) pc = static_cast<size_t>(labels[ins.b]);
        continue;
      }
#define VORNAK_FAST_CASE(op)                                                      \
      case op: {                                                                  \
        bool truth;                                                               \
        if (FastOperation<op>(slots[ins.a], slots[ins.b], slots[ins.a], truth)) continue; \
        break;                                                                    \
      }
      VORNAK_FAST_CASE(opAdd)
      VORNAK_FAST_CASE(opSub)
      VORNAK_FAST_CASE(opMul)
      VORNAK_FAST_CASE(opIntDiv)
      VORNAK_FAST_CASE(opMod)
      VORNAK_FAST_CASE(opDivide)
      VORNAK_FAST_CASE(opGe)
      VORNAK_FAST_CASE(opEq)
      VORNAK_FAST_CASE(opLe)
      VORNAK_FAST_CASE(opNe)
      VORNAK_FAST_CASE(opGt)
      VORNAK_FAST_CASE(opLt)
#undef VORNAK_FAST_CASE
#define VORNAK_FUSED_CASE(n, prefix, tail)                                              \
      case FusedOp(n, Prefix::prefix, tail):                                              \
        if (RunFused<kFusedOps[n], Prefix::prefix, tail>(slots, constants, labels, code, pc)) continue; \
        break;
#define VORNAK_FUSED_SHAPES(n, prefix) VORNAK_FUSED_CASE(n, prefix, false) VORNAK_FUSED_CASE(n, prefix, true)
#define VORNAK_FUSED_OP(n)                                                                  \
      VORNAK_FUSED_SHAPES(n, None) VORNAK_FUSED_SHAPES(n, Const) VORNAK_FUSED_SHAPES(n, Move) \
      VORNAK_FUSED_SHAPES(n, MoveConst) VORNAK_FUSED_SHAPES(n, ConstMove) VORNAK_FUSED_SHAPES(n, MoveMoveConst)
      VORNAK_FUSED_OP(0) VORNAK_FUSED_OP(1) VORNAK_FUSED_OP(2) VORNAK_FUSED_OP(3)
      VORNAK_FUSED_OP(4) VORNAK_FUSED_OP(5) VORNAK_FUSED_OP(6) VORNAK_FUSED_OP(7)
      VORNAK_FUSED_OP(8) VORNAK_FUSED_OP(9) VORNAK_FUSED_OP(10) VORNAK_FUSED_OP(11)
#undef VORNAK_FUSED_OP
#undef VORNAK_FUSED_SHAPES
#undef VORNAK_FUSED_CASE
      case pairIncJump: case pairDecJump: {
        Variant& v = slots[ins.a];
        int32_t result;
        if (v.IsInteger() && !__builtin_add_overflow(v.IntegerValue(), ins.op == pairIncJump ? 1 : -1, &result)) {
          v.SetInteger(result);
          pc = static_cast<size_t>(labels[code[pc].a]);
          continue;
        }
        break;
      }
      case opInc: case opDec: {
        Variant& v = slots[ins.a];
        int32_t result;
        if (v.IsInteger() && !__builtin_add_overflow(v.IntegerValue(), ins.op == opInc ? 1 : -1, &result)) {
          v.SetInteger(result);
          continue;
        }
        break;
      }
      case opHalt: return;
      default: break;
    }
    pc_ = pc;
    if (!Step(code[pc - 1])) return;  // the instruction as compiled, never a fused op
    pc = pc_;
  }
}

void TBinProg::RunStepwise(int start) {
  if (start < 0 || static_cast<size_t>(start) >= code_.size() || !instructionStart_[start])
    throw ECompilerError(script_texts::kInvalidOpcode);
  returnStack_.clear();
  pc_ = static_cast<size_t>(start);
  while (pc_ < code_.size())
    if (!Step(code_[pc_++])) return;
}

bool TBinProg::Step(const Instruction& ins) {
  switch (ins.op) {
    case opAdd: case opSub: case opMul: case opIntDiv: case opMod: case opDivide:
    case opShl: case opShr: case opOr: case opXor: case opAnd:
      Arithmetic2(ins);
      break;
    case opGe: case opEq: case opLe: case opNe: case opGt: case opLt:
      Compare(ins);
      break;
    case opNot: slots_[ins.a] = LogicalNot(slots_[ins.a]); break;
    case opNeg: slots_[ins.a] = Negate(slots_[ins.a]); break;
    case opInc: slots_[ins.a] = Arithmetic(VariantOp::Add, slots_[ins.a], Variant(int32_t{1})); break;
    case opDec: slots_[ins.a] = Arithmetic(VariantOp::Sub, slots_[ins.a], Variant(int32_t{1})); break;
    case opJump: JumpTo(ins.a); break;
    case opJumpIfFalse:
      if (IsScriptFalse(slots_[ins.a])) JumpTo(ins.b);
      break;
    case opLoadConst: slots_[ins.a] = constants_[ins.b]; break;
    case opMove: slots_[ins.a] = slots_[ins.b]; break;
    case opHalt: return false;
    case opCall: CallScript(ins.a); break;
    case opReturn: return Return();
    case opCallNative: CallNative(ins); break;
    case opContext: SetContext(ins.a); break;
    case opContextSlot: context_ = slots_[ins.a].ObjectValue(); break;
    case opGetDyna: GetDyna(ins); break;
    case opSetDyna: SetDyna(ins); break;
    case opNewArray: slots_[ins.a] = Variant::NewArray(ins.b); break;
    case opArrayPut: ArrayPut(ins); break;
    case opGetByName: GetByName(ins); break;
    case opSetByName: SetByName(ins); break;
    default: throw ECompilerError(script_texts::kInvalidOpcode);
  }
  return true;
}

void TBinProg::Arithmetic2(const Instruction& ins) {
  slots_[ins.a] = Arithmetic(ArithmeticOp(ins.op), slots_[ins.a], slots_[ins.b]);
}

void TBinProg::Compare(const Instruction& ins) {
  const Variant& a = slots_[ins.a];
  const Variant& b = slots_[ins.b];
  bool result;
  switch (ins.op) {
    case opEq: result = TextEqual(a, b); break;
    case opNe: result = !TextEqual(a, b); break;
    case opGe: result = CompareOrder(a, b) >= 0; break;
    case opLe: result = CompareOrder(a, b) <= 0; break;
    case opGt: result = CompareOrder(a, b) > 0; break;
    default: result = CompareOrder(a, b) < 0; break;
  }
  slots_[ins.a] = Variant(result);
}

void TBinProg::CallScript(int32_t label) {
  if (returnStack_.size() >= static_cast<size_t>(kReturnStackSize))
    throw EScriptRunError(script_texts::kReturnStackOverflow);
  returnStack_.push_back(static_cast<int32_t>(pc_));
  JumpTo(label);
}

bool TBinProg::Return() {
  if (returnStack_.empty()) return false;  // at top level: the run ends
  pc_ = static_cast<size_t>(returnStack_.back());
  returnStack_.pop_back();
  return true;
}

// opCallNative A, B: arguments from the records into the argument area, the
// call, its result into slot A, Var arguments back into their slots.
void TBinProg::CallNative(const Instruction& ins) {
  const TFunList& functions = FunList();
  const int argCount = nativeArgCounts_[pc_ - 1];
  if (ins.b >= functions.Count() || functions.Item(ins.b).paramCount != argCount)
    throw EScriptRunError(script_texts::kUnknownNative);
  // The records hold the argument slots three to a record, in Op, A, B.
  const Instruction* records = &code_[pc_];
  pc_ += static_cast<size_t>(ArgRecordCount(argCount));
  auto argSlot = [records](int i) {
    const Instruction& record = records[i / 3];
    return i % 3 == 0 ? record.op : i % 3 == 1 ? record.a : record.b;
  };
  for (int i = 0; i < argCount; ++i) args_[i] = slots_[argSlot(i)];
  slots_[ins.a] = functions.Call(ins.b, context_, args_.data());
  const std::vector<ParamKind>& kinds = functions.Item(ins.b).paramKinds;
  for (int i = 0; i < argCount; ++i)
    if (kinds[i] == ParamKind::Var) slots_[argSlot(i)] = args_[i];
}

void TBinProg::SetContext(int32_t objectId) {
  const bool known = objectId >= 1 && static_cast<size_t>(objectId) <= objects_.size();
  context_ = known ? objects_[objectId - 1] : nullptr;
}

void TBinProg::GetDyna(const Instruction& ins) {
  const Instruction& target = NextRecord();
  const TDynaVarItem& provider = DynaVars().Provider(ins.b);
  slots_[target.a] = provider.get ? provider.get(ins.a) : Variant(int32_t{0});
}

void TBinProg::SetDyna(const Instruction& ins) {
  const Instruction& value = NextRecord();
  const TDynaVarItem& provider = DynaVars().Provider(ins.b);
  if (provider.set) provider.set(ins.a, slots_[value.a]);
}

void TBinProg::ArrayPut(const Instruction& ins) {
  const Instruction& array = NextRecord();
  slots_[array.a].SetArrayItem(ins.a, slots_[ins.b]);
}

// The name is a text constant: its bytes are passed without a copy.
void TBinProg::GetByName(const Instruction& ins) {
  const Variant& name = slots_[ins.a];
  slots_[ins.b] = name.IsString() ? OutVars().Get(name.Gbk()) : OutVars().Get(name.ToText());
}

void TBinProg::SetByName(const Instruction& ins) {
  const Variant& name = slots_[ins.a];
  if (name.IsString()) OutVars().Set(name.Gbk(), slots_[ins.b]);
  else OutVars().Set(name.ToText(), slots_[ins.b]);
}

}  // namespace vornak
