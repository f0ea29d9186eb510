// TBinProg: one compiled script, loaded from its compiled form and run by a
// fetch-execute loop over numbered value slots.  The slots keep their values
// from run to run.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "script/compiled_form.h"
#include "script/run_budget.h"
#include "script/run_code.h"
#include "script/variant.h"

namespace vornak {

class TBinProg {
 public:
  // Loads the compiled form and checks it: every op in the instruction set,
  // every slot, constant, label and native function number in range, the
  // argument records present, every label at an instruction.  Throws
  // ECompilerError ("读方法错", "Invalid opcode").  Every slot starts as
  // integer 0.
  // variableSlots: the slots of the script's variables, parameters and
  // results, as the compiler's identifier table gives them.  Only their
  // values are a run's result: the other slots hold the temporaries of one
  // statement, and what they hold after a run is unspecified.  Without the
  // list every slot counts as a variable.
  explicit TBinProg(std::string_view compiledForm,
                    std::optional<std::vector<int32_t>> variableSlots = std::nullopt);

  // Runs from instruction `start` (normally 0) until the program stops,
  // executing the run code (run_code.h) translated at load time.  Value
  // errors, native functions' and host callbacks' exceptions end the run and
  // propagate; variables keep what was stored so far.  More than 1001
  // nested script calls is EScriptRunError, and so is a run past its
  // budget; a run the budget cancels is EScriptCancelled.
  void Run(int start = 0);

  // Runs like Run, but one compiled instruction at a time by the general
  // value rules, with every slot (temporaries too) written as compiled:
  // the reference that Run's faster code must agree with.  It takes the
  // same steps as Run.
  void RunStepwise(int start = 0);

  // The budget of the runs that follow (default: no limits).
  const RunBudget& Budget() const { return budget_; }
  void SetBudget(RunBudget budget) { budget_ = std::move(budget); }

  // The host objects that opContext names: id i is objects[i - 1].
  void SetObjects(std::vector<void*> objects) { objects_ = std::move(objects); }

  // Slot 0..kSlotCount-1; std::out_of_range for any other index.
  const Variant& Slot(int index) const { return slots_.at(CheckedSlot(index)); }
  void SetSlot(int index, Variant value) { slots_.at(CheckedSlot(index)) = std::move(value); }
  int InstructionCount() const { return static_cast<int>(code_.size()); }
  // What Run executes (run_code.h).
  const RunCode& Translated() const { return run_; }
  // Of each instruction, the script line it was compiled from (the
  // compiler gives them; a program read from its compiled form alone has
  // none).
  void SetInstructionLines(std::vector<int32_t> lines) { lines_ = std::move(lines); }
  // The script line of the native call in progress or last made; 0 when
  // unknown.  A routine asks it to tell where the script called it.
  int CallLine() const;
  // The checked program, as the analyses of the translation read it.
  ProgramView View() const { return {code_, labels_, instructionStart_, nativeArgCounts_}; }

 private:
  void Check(const CompiledForm& form);
  static size_t CheckedSlot(int index);
  size_t CheckInstruction(size_t index, const CompiledForm& form);
  bool Step(const Instruction& ins);  // false: the run stops

  // Helpers of the loop, one per family of ops.
  void Arithmetic2(const Instruction& ins);
  void JumpTo(int32_t label);
  void CallScript(int32_t label);
  bool Return();
  void CallNative(const Instruction& ins);
  void CallNative(const RunOp& op);
  template <typename ValueOf, typename SlotOf>
  void CallNative(int32_t number, int argCount, ValueOf valueOf, SlotOf slotOf, int32_t result);
  void SetContext(int32_t objectId);
  void GetDyna(const Instruction& ins);
  void SetDyna(const Instruction& ins);
  void ArrayPut(const Instruction& ins);
  void GetByName(const Instruction& ins);
  void SetByName(const Instruction& ins);
  const Instruction& NextRecord() { return code_[pc_++]; }

  std::vector<Variant> constants_;
  std::vector<int32_t> labels_;
  std::vector<Instruction> code_;
  RunCode run_;  // code_ translated for Run
  std::vector<bool> instructionStart_;    // not an argument record
  std::vector<int32_t> nativeArgCounts_;  // of each opCallNative, as checked at load
  std::vector<Variant> slots_;  // kSlotCount slots, then a copy of the constants
  std::vector<bool> variable_;  // of each slot: see the constructor
  std::array<Variant, kArgAreaSize> args_;
  std::vector<int32_t> returnStack_;
  std::vector<void*> objects_;
  RunBudget budget_;
  StepCounter steps_;  // of the run in progress
  void* context_ = nullptr;  // the object context of native calls
  std::vector<int32_t> lines_;       // of each instruction, its script line
  int32_t callInstruction_ = -1;     // the native call in progress or last made
  const class TFunList* functions_;  // the process-wide table, kept at hand
  size_t pc_ = 0;
};

}  // namespace vornak
