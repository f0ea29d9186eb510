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
inline bool FastArithmetic(Variant& a, const Variant& b) {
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
        a.SetReal(static_cast<double>(x) / static_cast<double>(y));
        return true;
      default: return false;
    }
    a.SetInteger(result);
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
  a.SetReal(result);
  return true;
}

// The comparisons of two integers, and the ordering of two numbers, inline;
// false leaves the case to Compare.
template <int32_t op>
inline bool FastCompare(Variant& a, const Variant& b) {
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
  bool result;
  switch (op) {
    case opEq: result = order == 0; break;
    case opNe: result = order != 0; break;
    case opGe: result = order >= 0; break;
    case opLe: result = order <= 0; break;
    case opGt: result = order > 0; break;
    default: result = order < 0; break;
  }
  a.SetBoolean(result);
  return true;
}

// Pair ops: the first instruction of a common pair carries one in
// runCode_, and the loop runs the pair in one step when the fast path takes
// the second instruction.  They never appear in a compiled form.
enum PairOp : int32_t {
  // opLoadConst T, C followed by an arithmetic op S, T.
  pairConstAdd = 1000, pairConstSub, pairConstMul, pairConstIntDiv, pairConstMod, pairConstDivide,
  // A comparison S, X followed by opJumpIfFalse S, L.
  pairGeJump, pairEqJump, pairLeJump, pairNeJump, pairGtJump, pairLtJump,
};
constexpr int32_t kPairArithmetic[] = {opAdd, opSub, opMul, opIntDiv, opMod, opDivide};
constexpr int32_t kPairCompare[] = {opGe, opEq, opLe, opNe, opGt, opLt};
static_assert(pairConstDivide - pairConstAdd + 1 == std::size(kPairArithmetic));
static_assert(pairLtJump - pairGeJump + 1 == std::size(kPairCompare));

// The pair op of two instructions, or 0.
int32_t PairOpOf(const Instruction& first, const Instruction& second) {
  for (size_t k = 0; k < std::size(kPairArithmetic); ++k)
    if (first.op == opLoadConst && second.op == kPairArithmetic[k] && second.b == first.a)
      return pairConstAdd + static_cast<int32_t>(k);
  for (size_t k = 0; k < std::size(kPairCompare); ++k)
    if (first.op == kPairCompare[k] && second.op == opJumpIfFalse && second.a == first.a)
      return pairGeJump + static_cast<int32_t>(k);
  return 0;
}

}  // namespace

void TBinProg::BuildRunCode() {
  runCode_ = code_;
  for (size_t i = 0; i + 1 < code_.size(); ++i)
    if (instructionStart_[i] && instructionStart_[i + 1])
      if (const int32_t pair = PairOpOf(code_[i], code_[i + 1])) runCode_[i].op = pair;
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
#define VORNAK_FAST_CASE(op, fast) \
      case op:                        \
        if (fast<op>(slots[ins.a], slots[ins.b])) continue; \
        break;
      VORNAK_FAST_CASE(opAdd, FastArithmetic)
      VORNAK_FAST_CASE(opSub, FastArithmetic)
      VORNAK_FAST_CASE(opMul, FastArithmetic)
      VORNAK_FAST_CASE(opIntDiv, FastArithmetic)
      VORNAK_FAST_CASE(opMod, FastArithmetic)
      VORNAK_FAST_CASE(opDivide, FastArithmetic)
      VORNAK_FAST_CASE(opGe, FastCompare)
      VORNAK_FAST_CASE(opEq, FastCompare)
      VORNAK_FAST_CASE(opLe, FastCompare)
      VORNAK_FAST_CASE(opNe, FastCompare)
      VORNAK_FAST_CASE(opGt, FastCompare)
      VORNAK_FAST_CASE(opLt, FastCompare)
#undef VORNAK_FAST_CASE
#define VORNAK_CONST_PAIR(pair, op)                                       \
      case pair:                                                          \
        slots[ins.a] = constants[ins.b];                                  \
        if (FastArithmetic<op>(slots[code[pc].a], slots[code[pc].b])) ++pc; \
        continue;
      VORNAK_CONST_PAIR(pairConstAdd, opAdd)
      VORNAK_CONST_PAIR(pairConstSub, opSub)
      VORNAK_CONST_PAIR(pairConstMul, opMul)
      VORNAK_CONST_PAIR(pairConstIntDiv, opIntDiv)
      VORNAK_CONST_PAIR(pairConstMod, opMod)
      VORNAK_CONST_PAIR(pairConstDivide, opDivide)
#undef VORNAK_CONST_PAIR
#define VORNAK_JUMP_PAIR(pair, op)                                        \
      case pair:                                                          \
        if (FastCompare<op>(slots[ins.a], slots[ins.b])) {                \
          const int32_t label = code[pc++].b;                             \
          if (!slots[ins.a].BooleanValue()) pc = static_cast<size_t>(labels[label]); \
          continue;                                                       \
        }                                                                 \
        break;
      VORNAK_JUMP_PAIR(pairGeJump, opGe)
      VORNAK_JUMP_PAIR(pairEqJump, opEq)
      VORNAK_JUMP_PAIR(pairLeJump, opLe)
      VORNAK_JUMP_PAIR(pairNeJump, opNe)
      VORNAK_JUMP_PAIR(pairGtJump, opGt)
      VORNAK_JUMP_PAIR(pairLtJump, opLt)
#undef VORNAK_JUMP_PAIR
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
    if (!Step(code[pc - 1])) return;  // the instruction as compiled, never a pair op
    pc = pc_;
  }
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
