// THalRuner: a script text and its compiled program.  Compiles on first use
// (against the native function table and the dyna-variable providers of the
// moment), then runs.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/bin_prog.h"
#include "script/compile_links.h"
#include "script/ident_table.h"
#include "script/run_budget.h"

namespace vornak {

class THalRuner {
 public:
  // gbkSource: the script text in GBK.  owner: the host component the
  // script is compiled for (it selects the providers owned by it); not owned.
  explicit THalRuner(std::string gbkSource, const void* owner = nullptr);

  // Registers a host object under a name (UTF-8) with its class name; the
  // object is not owned.  Register objects before the first compile.
  void AddObject(std::string_view name, std::string_view className, void* object);
  void ClearObjects() { objects_.clear(); }

  void SetCompileOnly(bool compileOnly) { compileOnly_ = compileOnly; }
  // Keep a copy of the identifier table after compiling.
  void SetKeepIdents(bool keep) { keepIdents_ = keep; }
  // Called before every token while compiling.
  void SetMessageHook(std::function<void()> hook) { messageHook_ = std::move(hook); }
  // The budget of every run (default: no limits; run_budget.h).
  const RunBudget& Budget() const { return budget_; }
  void SetBudget(RunBudget budget);

  // Compiles unless compiled (a compile error leaves the runner uncompiled
  // and propagates), then runs from instruction 0 unless compile-only.
  // Calling it again while it compiles or runs is EScriptRunError; so is a
  // run past its budget (EScriptCancelled when the budget cancels it).
  void CompileAndRun();

  bool Compiled() const { return program_ != nullptr; }
  TBinProg* Program() { return program_.get(); }
  // The kept identifier table, or nullptr.
  const TIdentList* Idents() const { return idents_ ? &*idents_ : nullptr; }
  const std::string& AncestorName() const { return ancestor_; }
  // The script's variables after compiling: the identifier's key (upper
  // case GBK) and its slot, whose value the program keeps after a run.
  struct VariableSlot {
    std::string key;
    int32_t slot;
  };
  const std::vector<VariableSlot>& Variables() const { return variables_; }

 private:
  struct HostObject {
    std::string name;       // upper case GBK
    std::string className;  // upper case GBK
    void* object;
  };

  void Compile();
  CompileLinks Links() const;

  std::string source_;
  const void* owner_;
  std::vector<HostObject> objects_;  // object id = index + 1
  std::function<void()> messageHook_;
  RunBudget budget_;
  bool compileOnly_ = false;
  bool keepIdents_ = false;
  bool busy_ = false;
  std::unique_ptr<TBinProg> program_;
  std::optional<TIdentList> idents_;
  std::vector<VariableSlot> variables_;
  std::string ancestor_;
};

}  // namespace vornak
