// Which value slots are live at each point of a compiled program: read later
// on some path before being overwritten.  The run-code translation uses it
// to leave out stores to temporaries nobody reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "script/opcodes.h"

namespace vornak {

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

  // Whether slot is live just before instruction i (an instruction start or
  // the end), and just after it (what its successors read).
  bool Before(size_t i, int32_t slot) const;
  bool After(size_t i, int32_t slot) const;

 private:
  // The sets hold one bit per slot up to the highest slot the program names.
  using Word = uint64_t;
  const Word* Set(size_t i) const { return &sets_[i * words_]; }
  Word* Set(size_t i) { return &sets_[i * words_]; }
  void Successors(size_t i, std::vector<size_t>& out) const;
  bool Update(size_t i, std::vector<size_t>& scratch, std::vector<Word>& live);

  const ProgramView& program_;
  size_t words_ = 1;
  std::vector<size_t> next_;  // of each instruction start: the next one
  std::vector<size_t> returnPoints_;
  // The slots each instruction reads and overwrites: uses_ and defs_ hold
  // them one instruction after the other, from the instruction's Effect to
  // the next instruction's.
  struct Effect {
    uint32_t uses = 0;
    uint32_t defs = 0;
  };
  std::vector<Effect> effects_;  // of each instruction start, and the end
  std::vector<int32_t> uses_, defs_;
  std::vector<Word> sets_;  // live before each index, words_ words each
};

}  // namespace vornak
