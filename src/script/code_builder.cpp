// Emitting instructions, constants and labels; slot allocation.
#include "script/code_builder.h"

#include <algorithm>

namespace vornak {

int CodeBuilder::Emit(OpCode op, int32_t a, int32_t b) {
  form_.instructions.push_back({a, b, op});
  lines_.push_back(lexer_.TokenLine());
  return InstructionCount() - 1;
}

void CodeBuilder::EmitRecord(int32_t op, int32_t a, int32_t b) {
  form_.instructions.push_back({a, b, op});
  lines_.push_back(lexer_.TokenLine());
}

int CodeBuilder::AddConst(ConstValue value) {
  if (auto* s = std::get_if<std::string>(&value); s && s->size() > kMaxStringConst) lexer_.Fail();
  form_.constants.push_back(std::move(value));
  return static_cast<int>(form_.constants.size()) - 1;
}

int CodeBuilder::NewLabel(bool referenced) {
  form_.labels.push_back(0);
  labelFlags_.push_back({referenced, false});
  return static_cast<int>(form_.labels.size()) - 1;
}

void CodeBuilder::ReferenceLabel(int label) { labelFlags_[label].referenced = true; }

void CodeBuilder::PlaceLabel(int label) {
  form_.labels[label] = InstructionCount();
  labelFlags_[label].defined = true;
}

void CodeBuilder::CheckLinks() const {
  for (const LabelFlags& flags : labelFlags_)
    if (flags.referenced != flags.defined) lexer_.Fail();
}

int CodeBuilder::NewSlot() {
  if (nextFree_ >= kSlotCount) lexer_.Fail();
  highWater_ = std::max(highWater_, nextFree_ + 1);
  return nextFree_++;
}

}  // namespace vornak
