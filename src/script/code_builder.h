// The growing program of one compilation: constants, labels, instructions
// and the slot counter, with the checks that keep them inside the compiled
// form's limits.
#pragma once

#include <cstdint>
#include <vector>

#include "script/compiled_form.h"
#include "script/lexer.h"

namespace vornak {

class CodeBuilder {
 public:
  // Limits are reported through lexer.Fail(), with the current line.
  explicit CodeBuilder(const Lexer& lexer) : lexer_(lexer) {}

  int Emit(OpCode op, int32_t a = 0, int32_t b = 0);
  // An argument record: three raw fields.
  void EmitRecord(int32_t op, int32_t a, int32_t b);
  int InstructionCount() const { return static_cast<int>(form_.instructions.size()); }

  int AddConst(ConstValue value);  // fails for a string over 255 bytes

  int NewLabel(bool referenced);
  void ReferenceLabel(int label);
  // Puts the label before the next instruction (a second placement moves it).
  void PlaceLabel(int label);
  // Every label must be referenced exactly when it is placed.
  void CheckLinks() const;

  // Slots: variables take them for good, temporaries until SetNextFree.
  int NewSlot();
  int NextFree() const { return nextFree_; }
  void SetNextFree(int slot) { nextFree_ = slot; }
  // The first slot above everything handed out so far.
  int HighWater() const { return highWater_; }

  const CompiledForm& Form() const { return form_; }
  // Of each instruction, the script line it was compiled from (1-based).
  const std::vector<int32_t>& Lines() const { return lines_; }

 private:
  struct LabelFlags {
    bool referenced = false;
    bool defined = false;
  };

  const Lexer& lexer_;
  CompiledForm form_;
  std::vector<int32_t> lines_;
  std::vector<LabelFlags> labelFlags_;
  int nextFree_ = 0;
  int highWater_ = 0;
};

}  // namespace vornak
