// Which value slots are live before each instruction of a compiled program:
// read later on some path before being overwritten.  The run-code
// translation uses it to leave out stores to temporaries nobody reads.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "script/opcodes.h"

namespace vornak {

using SlotSet = std::bitset<kSlotCount>;

// A loaded and checked program, as the analyses read it.
struct ProgramView {
  const std::vector<Instruction>& code;
  const std::vector<int32_t>& labels;           // instruction index of each label
  const std::vector<bool>& instructionStart;    // code.size() + 1 entries
  const std::vector<int32_t>& nativeArgCounts;  // of each opCallNative
};

// The argument slots of the opCallNative at code[i], from its records.
std::vector<int32_t> NativeArgSlots(const ProgramView& program, size_t i);

// The index after instruction i and its records.
size_t NextInstruction(const ProgramView& program, size_t i);

// Slot liveness by backward data flow over the whole program.  Control
// leaves opReturn for the instruction after any opCall; the end of the code,
// opHalt and a top-level opReturn end the run, where nothing is live (the
// caller keeps the values of variables, which the translation never drops).
class SlotLiveness {
 public:
  explicit SlotLiveness(const ProgramView& program);

  // Live just before instruction i (i an instruction start or the end).
  const SlotSet& Before(size_t i) const { return before_[i]; }
  // Live just after instruction i: what its successors need.
  SlotSet After(size_t i) const;

 private:
  bool Update(size_t i);

  const ProgramView& program_;
  std::vector<size_t> returnPoints_;
  std::vector<SlotSet> before_;
};

}  // namespace vornak
