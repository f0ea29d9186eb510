// The two loops of TBinProg: Run over the run code, with inline fast paths
// for the common kinds, and RunStepwise over the compiled instructions, with
// the general value rules only.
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

// The arithmetic of two integers or two numbers, and the joining of two
// texts, inline, when the result is what Arithmetic would give without
// overflow or fault; false leaves the case to Arithmetic.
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
  if constexpr (op == opAdd) {
    if (a.IsString() && b.IsString()) {  // out may be a or b: SetText allows it
      out.SetText(a.Gbk(), b.Gbk());
      return true;
    }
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

// The ordering of two integers, or of two numbers that are not NaN,
// inline; false leaves the case to the general rules.  "=" and "<>" compare
// reals by their text forms, so equality is fast for integers only.
template <int32_t op>
[[gnu::always_inline]] inline bool FastRelation(const Variant& a, const Variant& b, bool& result) {
  int order;
  if (a.IsInteger() && b.IsInteger()) {
    order = (a.IntegerValue() > b.IntegerValue()) - (a.IntegerValue() < b.IntegerValue());
  } else {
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
  return true;
}

// A relation by the general rules.
bool Relation(int32_t op, const Variant& a, const Variant& b) {
  switch (op) {
    case opEq: return TextEqual(a, b);
    case opNe: return !TextEqual(a, b);
    case opGe: return CompareOrder(a, b) >= 0;
    case opLe: return CompareOrder(a, b) <= 0;
    case opGt: return CompareOrder(a, b) > 0;
    default: return CompareOrder(a, b) < 0;
  }
}

template <int32_t op>
[[gnu::always_inline]] inline bool Holds(const Variant& a, const Variant& b) {
  bool result;
  return FastRelation<op>(a, b, result) ? result : Relation(op, a, b);
}

[[gnu::always_inline]] inline bool IsFalse(const Variant& v) {
  return v.IsBoolean() ? !v.BooleanValue() : v.IsInteger() ? v.IntegerValue() == 0 : IsScriptFalse(v);
}

// v + step for an integer that does not overflow, else false.
[[gnu::always_inline]] inline bool FastStep(Variant& v, int32_t step) {
  int32_t result;
  if (!v.IsInteger() || __builtin_add_overflow(v.IntegerValue(), step, &result)) return false;
  v.SetInteger(result);
  return true;
}

// v + 1 or v - 1 (step 1 or -1) by the language's rules.
[[gnu::always_inline]] inline void StepBy(Variant& v, int32_t step) {
  if (!FastStep(v, step)) v = Arithmetic(step > 0 ? VariantOp::Add : VariantOp::Sub, v, Variant(int32_t{1}));
}

}  // namespace

// The loop over the run code.  Each op jumps straight to the next op's
// code (a jump per op, which the processor predicts better than one shared
// switch).  Common kinds take the inline fast paths; everything else goes
// through the general value rules.  A jump back and a call are a step of
// the budget; so is the end of a For loop's turn, which stands for the
// compiled jump back to the loop's test.
void TBinProg::Run(int start) {
  if (start < 0 || static_cast<size_t>(start) >= code_.size() || !instructionStart_[start])
    throw ECompilerError(script_texts::kInvalidOpcode);
  const int32_t entry = run_.entry[static_cast<size_t>(start)];
  if (entry < 0) return RunStepwise(start);  // not a block start: no run code begins there
  const ByteLimitScope byteLimit(budget_);
  steps_ = StepCounter(budget_);
  returnStack_.clear();  // a run ended by an error leaves nothing behind
  Variant* const v = slots_.data();  // the slots, then the constants
  const RunOp* const ops = run_.ops.data();
  const RunOp* op = ops + entry;
  static constexpr void* kDispatch[kRunOpCount] = {
#define VORNAK_RUN_LABEL(name, effect) &&name##_,
      VORNAK_RUN_OPS(VORNAK_RUN_LABEL)
#undef VORNAK_RUN_LABEL
  };
#define VORNAK_DISPATCH() goto* kDispatch[op->op]
#define VORNAK_NEXT() \
  do {                \
    ++op;             \
    VORNAK_DISPATCH(); \
  } while (false)
#define VORNAK_GO()     \
  do {                   \
    op = ops + op->target; \
    VORNAK_DISPATCH();   \
  } while (false)
#define VORNAK_JUMP()                        \
  do {                                       \
    const RunOp* const to = ops + op->target; \
    if (to <= op) steps_.Step();             \
    op = to;                                 \
    VORNAK_DISPATCH();                       \
  } while (false)
  VORNAK_DISPATCH();

runMove_:
  v[op->a] = v[op->b];
  VORNAK_NEXT();
#define VORNAK_ARITHMETIC(name, compiled, variantOp)                                    \
  name##_:                                                                               \
  if (!FastArithmetic<compiled>(v[op->b], v[op->c], v[op->a]))                           \
    v[op->a] = Arithmetic(VariantOp::variantOp, v[op->b], v[op->c]);                      \
  VORNAK_NEXT();
  VORNAK_ARITHMETIC(runAdd, opAdd, Add)
  VORNAK_ARITHMETIC(runSub, opSub, Sub)
  VORNAK_ARITHMETIC(runMul, opMul, Mul)
  VORNAK_ARITHMETIC(runIntDiv, opIntDiv, IntDiv)
  VORNAK_ARITHMETIC(runMod, opMod, Mod)
  VORNAK_ARITHMETIC(runDivide, opDivide, Divide)
  VORNAK_ARITHMETIC(runShl, opShl, Shl)
  VORNAK_ARITHMETIC(runShr, opShr, Shr)
  VORNAK_ARITHMETIC(runOr, opOr, Or)
  VORNAK_ARITHMETIC(runXor, opXor, Xor)
  VORNAK_ARITHMETIC(runAnd, opAnd, And)
#undef VORNAK_ARITHMETIC
#define VORNAK_ARITHMETIC_INT(name, compiled, variantOp, checked)                          \
  name##_: {                                                                              \
    const Variant& x = v[op->b];                                                          \
    int32_t result;                                                                       \
    if (x.IsInteger() && !checked(x.IntegerValue(), op->c, &result))                      \
      v[op->a].SetInteger(result);                                                        \
    else if (const Variant y(op->c); !FastArithmetic<compiled>(x, y, v[op->a]))           \
      v[op->a] = Arithmetic(VariantOp::variantOp, x, y);                                  \
    VORNAK_NEXT();                                                                        \
  }
  VORNAK_ARITHMETIC_INT(runAddInt, opAdd, Add, __builtin_add_overflow)
  VORNAK_ARITHMETIC_INT(runSubInt, opSub, Sub, __builtin_sub_overflow)
  VORNAK_ARITHMETIC_INT(runMulInt, opMul, Mul, __builtin_mul_overflow)
#undef VORNAK_ARITHMETIC_INT
#define VORNAK_RELATION_INT(relation, test)                                                  \
  runJumpIfNot##relation##Int_: {                                                            \
    const Variant& x = v[op->b];                                                             \
    if (x.IsInteger() ? x.IntegerValue() test op->c : Holds<op##relation>(x, Variant(op->c))) \
      VORNAK_NEXT();                                                                         \
    VORNAK_JUMP();                                                                           \
  }
  VORNAK_RELATION_INT(Ge, >=)
  VORNAK_RELATION_INT(Eq, ==)
  VORNAK_RELATION_INT(Le, <=)
  VORNAK_RELATION_INT(Ne, !=)
  VORNAK_RELATION_INT(Gt, >)
  VORNAK_RELATION_INT(Lt, <)
#undef VORNAK_RELATION_INT
runDivBy_:
  if (v[op->b].IsInteger()) v[op->a].SetInteger(run_.divisors[static_cast<size_t>(op->target)].Div(v[op->b].IntegerValue()));
  else v[op->a] = Arithmetic(VariantOp::IntDiv, v[op->b], v[op->c]);
  VORNAK_NEXT();
runModBy_:
  if (v[op->b].IsInteger()) v[op->a].SetInteger(run_.divisors[static_cast<size_t>(op->target)].Mod(v[op->b].IntegerValue()));
  else v[op->a] = Arithmetic(VariantOp::Mod, v[op->b], v[op->c]);
  VORNAK_NEXT();
#define VORNAK_RELATION(relation)                  \
  run##relation##_:                                               \
  v[op->a].SetBoolean(Holds<op##relation>(v[op->b], v[op->c])); \
  VORNAK_NEXT();                                         \
  runJumpIfNot##relation##_:                              \
  if (Holds<op##relation>(v[op->b], v[op->c])) VORNAK_NEXT(); \
  VORNAK_JUMP();
  VORNAK_RELATION(Ge)
  VORNAK_RELATION(Eq)
  VORNAK_RELATION(Le)
  VORNAK_RELATION(Ne)
  VORNAK_RELATION(Gt)
  VORNAK_RELATION(Lt)
#undef VORNAK_RELATION
runNot_:
  v[op->a] = LogicalNot(v[op->b]);
  VORNAK_NEXT();
runNeg_:
  v[op->a] = Negate(v[op->b]);
  VORNAK_NEXT();
runInc_:
  StepBy(v[op->a], 1);
  VORNAK_NEXT();
runDec_:
  StepBy(v[op->a], -1);
  VORNAK_NEXT();
runIncJump_:
  StepBy(v[op->a], 1);
  VORNAK_JUMP();
runDecJump_:
  StepBy(v[op->a], -1);
  VORNAK_JUMP();
runIncLoop_:
  StepBy(v[op->a], 1);
  op = ops + (Holds<opLe>(v[op->a], v[op->c]) ? op->target : op->b);
  steps_.Step();  // after the test, which then needs no values reloaded
  VORNAK_DISPATCH();
runDecLoop_:
  StepBy(v[op->a], -1);
  op = ops + (Holds<opGe>(v[op->a], v[op->c]) ? op->target : op->b);
  steps_.Step();
  VORNAK_DISPATCH();
runJump_:
  VORNAK_JUMP();
runJumpIfFalse_:
  if (IsFalse(v[op->b])) VORNAK_JUMP();
  VORNAK_NEXT();
runCall_:
  if (returnStack_.size() >= static_cast<size_t>(kReturnStackSize))
    throw EScriptRunError(script_texts::kReturnStackOverflow);
  steps_.Step();
  returnStack_.push_back(static_cast<int32_t>(op - ops + 1));
  VORNAK_GO();
runReturn_:
  if (returnStack_.empty()) return;  // at top level: the run ends
  op = ops + returnStack_.back();
  returnStack_.pop_back();
  VORNAK_DISPATCH();
runHalt_:
  return;
runCallNative_:
  CallNative(*op);
  VORNAK_NEXT();
runGetByName_:
  v[op->a] = v[op->b].IsString() ? OutVars().Get(v[op->b].Gbk()) : OutVars().Get(v[op->b].ToText());
  VORNAK_NEXT();
runSetByName_:
  if (v[op->b].IsString()) OutVars().Set(v[op->b].Gbk(), v[op->c]);
  else OutVars().Set(v[op->b].ToText(), v[op->c]);
  VORNAK_NEXT();
runStep_:
  pc_ = static_cast<size_t>(op->target) + 1;
  Step(code_[static_cast<size_t>(op->target)]);  // never a jump, call or stop
  VORNAK_NEXT();
#undef VORNAK_JUMP
#undef VORNAK_GO
#undef VORNAK_NEXT
#undef VORNAK_DISPATCH
}

void TBinProg::RunStepwise(int start) {
  if (start < 0 || static_cast<size_t>(start) >= code_.size() || !instructionStart_[start])
    throw ECompilerError(script_texts::kInvalidOpcode);
  const ByteLimitScope byteLimit(budget_);
  steps_ = StepCounter(budget_);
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
      slots_[ins.a] = Variant(Relation(ins.op, slots_[ins.a], slots_[ins.b]));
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

// A jump back is a step of the budget.
void TBinProg::JumpTo(int32_t label) {
  const auto to = static_cast<size_t>(labels_[label]);
  if (to < pc_) steps_.Step();  // pc_ is past the jump already
  pc_ = to;
}

void TBinProg::CallScript(int32_t label) {
  if (returnStack_.size() >= static_cast<size_t>(kReturnStackSize))
    throw EScriptRunError(script_texts::kReturnStackOverflow);
  steps_.Step();
  returnStack_.push_back(static_cast<int32_t>(pc_));
  pc_ = static_cast<size_t>(labels_[label]);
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
  callInstruction_ = static_cast<int32_t>(pc_ - 1);
  const int argCount = nativeArgCounts_[pc_ - 1];
  const Instruction* records = &code_[pc_];
  pc_ += static_cast<size_t>(ArgRecordCount(argCount));
  auto argSlot = [records](int i) { return ArgSlot(records, i); };
  CallNative(ins.b, argCount, argSlot, argSlot, ins.a);
}

// runCallNative: the arguments are read where the run code found them (a
// program whose calls all lack arguments has none).
void TBinProg::CallNative(const RunOp& op) {
  callInstruction_ = run_.callInstruction[static_cast<size_t>(&op - run_.ops.data())];
  const NativeArg* args = run_.nativeArgs.data() + op.target;
  CallNative(op.b, op.c, [args](int i) { return args[i].value; }, [args](int i) { return args[i].slot; }, op.a);
}

template <typename ValueOf, typename SlotOf>
void TBinProg::CallNative(int32_t number, int argCount, ValueOf valueOf, SlotOf slotOf, int32_t result) {
  const TFunList& functions = *functions_;
  if (number >= functions.Count() || functions.Item(number).paramCount != argCount)
    throw EScriptRunError(script_texts::kUnknownNative);
  for (int i = 0; i < argCount; ++i) args_[i] = slots_[valueOf(i)];
  slots_[result] = functions.Call(number, context_, args_.data());
  // The area lets go of the arguments: a text it kept would count as
  // shared, and joining onto its variable would have to copy it.
  const std::vector<ParamKind>& kinds = functions.Item(number).paramKinds;
  for (int i = 0; i < argCount; ++i) {
    if (kinds[i] == ParamKind::Var) slots_[slotOf(i)] = std::move(args_[i]);
    else args_[i] = Variant();
  }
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
