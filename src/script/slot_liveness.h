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

// Appends the slots instruction i reads to `uses` and the slots it always
// overwrites to `defs` (a Var argument of a native call is only read: that
// it is written back is not certain).
void AddSlotEffect(const ProgramView& program, size_t i, std::vector<int32_t>& uses, std::vector<int32_t>& defs);

// Slot liveness by backward data flow over the basic blocks of the program.
// Control leaves opReturn for the instruction after any opCall; the end of
// the code, opHalt and a top-level opReturn end the run, where nothing is
// live (the caller keeps the values of variables, which the translation
// never drops).
//
// The blocks are solved with a worklist that starts in post-order (a block
// after the blocks it leads to) and takes a block up again only when a block
// it leads to changed, so that a chain of backward jumps costs one visit per
// block, not one sweep of the program per jump.  Should the visits still
// run past a bound in proportion to the program, every tracked slot is taken
// as live wherever the blocks meet: less precise, never wrong, and the time
// stays linear.
class SlotLiveness {
 public:
  // Ordinary programs take one to four visits a node.
  static constexpr size_t kVisitsPerNode = 32;

  // tracked: of each slot (kSlotCount entries), whether to work out where it
  // is live.  A slot not tracked counts as live everywhere.  visitsPerNode:
  // the bound of the worklist, in visits per node of the flow graph.
  SlotLiveness(const ProgramView& program, const std::vector<bool>& tracked,
               size_t visitsPerNode = kVisitsPerNode);

  // Whether slot is live just before instruction i (an instruction start or
  // the end), and just after it (what its successors read).
  bool Before(size_t i, int32_t slot) const;
  bool After(size_t i, int32_t slot) const;

  // Whether the worklist ran past its bound and fell back (for tests).
  bool FellBack() const { return fellBack_; }

 private:
  // The sets hold one bit per tracked slot that the program names.
  using Word = uint64_t;
  struct Block {
    uint32_t first;  // index into starts_ of its first and last instruction
    uint32_t last;
  };
  // The nodes of the flow graph are the blocks and, last, one node that
  // stands for every return: it leads to every return point.
  struct Graph {
    std::vector<uint32_t> succBegin, succ, predBegin, pred;  // by node
  };

  const Word* Set(size_t i) const { return &sets_[i * words_]; }
  Word* Set(size_t i) { return &sets_[i * words_]; }
  static bool Bit(const Word* set, int32_t bit) { return (set[bit / 64] >> (bit % 64) & 1) != 0; }
  static void SetBit(Word* set, int32_t bit) { set[bit / 64] |= Word{1} << (bit % 64); }
  static void ClearBit(Word* set, int32_t bit) { set[bit / 64] &= ~(Word{1} << (bit % 64)); }
  // Calls f with the bit of each tracked slot that instruction starts_[k]
  // reads, or overwrites.
  template <typename F>
  void ForEachUse(uint32_t k, F f) const {
    for (uint32_t u = effects_[k].uses; u < effects_[k + 1].uses; ++u)
      if (const int32_t bit = bitOf_[static_cast<size_t>(uses_[u])]; bit >= 0) f(bit);
  }
  template <typename F>
  void ForEachDef(uint32_t k, F f) const {
    for (uint32_t d = effects_[k].defs; d < effects_[k + 1].defs; ++d)
      if (const int32_t bit = bitOf_[static_cast<size_t>(defs_[d])]; bit >= 0) f(bit);
  }
  size_t LabelAt(int32_t label) const { return static_cast<size_t>(program_.labels[static_cast<size_t>(label)]); }

  void ReadEffects();
  void FindBlocks();
  Graph BuildGraph() const;
  void Solve(const Graph& graph, size_t visitsPerNode);
  void LiveOut(const Graph& graph, size_t node, Word* out) const;
  void FillInstructionSets(const Graph& graph);

  const ProgramView& program_;
  // Of each slot: its bit in the sets, or one of these.
  static constexpr int32_t kAlwaysLive = -1;  // not tracked
  static constexpr int32_t kNeverLive = -2;   // tracked, and no instruction names it
  std::vector<int32_t> bitOf_;
  size_t words_ = 1;
  std::vector<size_t> starts_;  // the instruction starts in order
  std::vector<size_t> next_;    // of each instruction start: the next one
  // The slots each instruction reads and overwrites: those of starts_[k]
  // run from effects_[k] to effects_[k + 1] in uses_ and defs_.
  struct Effect {
    uint32_t uses = 0;
    uint32_t defs = 0;
  };
  std::vector<Effect> effects_;
  std::vector<int32_t> uses_, defs_;
  std::vector<Block> blocks_;
  std::vector<int32_t> blockAt_;     // of each block's first instruction (and the end: -1)
  std::vector<size_t> returnPoints_;
  std::vector<Word> liveIn_;         // of each node, words_ words each
  std::vector<Word> sets_;           // live before each instruction start and the end
  bool fellBack_ = false;
};

}  // namespace vornak
