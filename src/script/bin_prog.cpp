// Loading a compiled program and checking every operand before it runs, so
// that the loop can address slots, labels and constants without checks.
#include "script/bin_prog.h"

#include <stdexcept>

#include "script/fun_list.h"
#include "script/script_errors.h"
#include "script/script_texts.h"

namespace vornak {
namespace {

[[noreturn]] void BadForm() { throw ECompilerError(script_texts::kBadCompiledForm); }

Variant ConstantValue(const ConstValue& value) {
  if (auto* i = std::get_if<int32_t>(&value)) return Variant(*i);
  if (auto* d = std::get_if<double>(&value)) return Variant(*d);
  if (auto* s = std::get_if<std::string>(&value)) return Variant::Text(*s);
  return Variant(std::get<bool>(value));
}

bool InRange(int32_t value, size_t count) { return value >= 0 && static_cast<size_t>(value) < count; }

void CheckOperand(Operand kind, int32_t value, const CompiledForm& form) {
  bool valid = true;
  switch (kind) {
    case Operand::Slot: valid = InRange(value, kSlotCount); break;
    case Operand::Label: valid = InRange(value, form.labels.size()); break;
    case Operand::Const: valid = InRange(value, form.constants.size()); break;
    case Operand::Count: valid = InRange(value, Variant::kMaxArrayLength); break;
    case Operand::Index: valid = value >= 0; break;
    case Operand::Native: valid = InRange(value, static_cast<size_t>(FunList().Count())); break;
    case Operand::None:
    case Operand::Object:
    case Operand::DynaVar:
    case Operand::Provider: break;  // any value; providers are checked when used
  }
  if (!valid) BadForm();
}

}  // namespace

TBinProg::TBinProg(std::string_view compiledForm, std::optional<std::vector<int32_t>> variableSlots) {
  functions_ = &FunList();
  CompiledForm form = ReadCompiledForm(compiledForm);
  Check(form);
  variable_.assign(kSlotCount, !variableSlots);
  if (variableSlots)
    for (int32_t slot : *variableSlots)
      if (InRange(slot, kSlotCount)) variable_[static_cast<size_t>(slot)] = true;
  constants_.reserve(form.constants.size());
  for (const ConstValue& value : form.constants) constants_.push_back(ConstantValue(value));
  labels_ = std::move(form.labels);
  code_ = std::move(form.instructions);
  slots_.assign(kSlotCount, Variant(int32_t{0}));
  slots_.insert(slots_.end(), constants_.begin(), constants_.end());
  run_ = TranslateToRunCode(View(), constants_, variable_);
  returnStack_.reserve(kReturnStackSize);
}

int TBinProg::CallLine() const {
  if (callInstruction_ < 0 || static_cast<size_t>(callInstruction_) >= lines_.size()) return 0;
  return lines_[static_cast<size_t>(callInstruction_)];
}

size_t TBinProg::CheckedSlot(int index) {
  if (index < 0 || index >= kSlotCount) throw std::out_of_range("slot index");
  return static_cast<size_t>(index);
}

void TBinProg::Check(const CompiledForm& form) {
  const size_t count = form.instructions.size();
  instructionStart_.assign(count + 1, false);
  nativeArgCounts_.assign(count, 0);
  for (size_t i = 0; i < count;) {
    instructionStart_[i] = true;
    i = CheckInstruction(i, form);
  }
  instructionStart_[count] = true;  // a label may stand after the last instruction
  for (int32_t position : form.labels)
    if (!InRange(position, count + 1) || !instructionStart_[position]) BadForm();
}

// Checks instruction `index` and its records; returns the index after them.
size_t TBinProg::CheckInstruction(size_t index, const CompiledForm& form) {
  const Instruction& ins = form.instructions[index];
  const std::optional<OpInfo> info = FindOp(ins.op);
  if (!info || ins.op == opArg) throw ECompilerError(script_texts::kInvalidOpcode);
  CheckOperand(info->a, ins.a, form);
  CheckOperand(info->b, ins.b, form);
  size_t records = 0;
  std::vector<int32_t> slots;
  if (info->trailer == Trailer::ArgRecords) {
    const int argCount = FunList().Item(ins.b).paramCount;
    nativeArgCounts_[index] = argCount;
    records = static_cast<size_t>(ArgRecordCount(argCount));
    for (size_t r = 1; r <= records && index + r < form.instructions.size(); ++r) {
      const Instruction& record = form.instructions[index + r];
      slots.insert(slots.end(), {record.op, record.a, record.b});
    }
    slots.resize(static_cast<size_t>(argCount));
  } else if (info->trailer == Trailer::SlotRecord) {
    records = 1;
    if (index + 1 < form.instructions.size()) slots.push_back(form.instructions[index + 1].a);
  }
  if (index + records >= form.instructions.size() && records > 0) BadForm();
  for (int32_t slot : slots) CheckOperand(Operand::Slot, slot, form);
  return index + 1 + records;
}

}  // namespace vornak
