// The fetch-execute loop of TBinProg: small cases that call helpers.
#include "script/bin_prog.h"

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

}  // namespace

void TBinProg::Run(int start) {
  if (start < 0 || static_cast<size_t>(start) >= code_.size() || !instructionStart_[start])
    throw ECompilerError(script_texts::kInvalidOpcode);
  pc_ = static_cast<size_t>(start);
  returnStack_.clear();  // a run ended by an error leaves nothing behind
  while (pc_ < code_.size()) {
    const Instruction& ins = code_[pc_++];
    if (!Step(ins)) return;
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
  std::array<int32_t, kMaxNativeParams + 2> argSlots{};
  for (int r = 0; r < ArgRecordCount(argCount); ++r) {
    const Instruction& record = NextRecord();
    argSlots[3 * r] = record.op;
    argSlots[3 * r + 1] = record.a;
    argSlots[3 * r + 2] = record.b;
  }
  for (int i = 0; i < argCount; ++i) args_[i] = slots_[argSlots[i]];
  slots_[ins.a] = functions.Call(ins.b, context_, args_.data());
  const std::vector<ParamKind>& kinds = functions.Item(ins.b).paramKinds;
  for (int i = 0; i < argCount; ++i)
    if (kinds[i] == ParamKind::Var) slots_[argSlots[i]] = args_[i];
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

void TBinProg::GetByName(const Instruction& ins) { slots_[ins.b] = OutVars().Get(slots_[ins.a].ToText()); }

void TBinProg::SetByName(const Instruction& ins) { OutVars().Set(slots_[ins.a].ToText(), slots_[ins.b]); }

}  // namespace vornak
