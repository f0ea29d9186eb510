// THalComp: the script host that the rest of the system holds, and the way
// into the script engine.  It owns the script text (UTF-8 lines), compiles
// it on demand into a runner, keeps the compiled program while the text is
// unchanged, and runs it within the host's budget.
//
// The road of a script through src/script:
//
//   text           the host's lines joined by CR LF, in GBK
//   -> lexer       lexer.h: one token per call; tokens.h holds the keyword
//                  table, res_consts.h the names replaced by constants
//   -> parser      script_parser.h and parser_*.cpp: recursive descent that
//                  emits code as it reads, into code_builder.h; names in
//                  ident_table.h; native functions, dyna-variables and host
//                  objects looked up through compile_links.h.  THalCompiler
//                  (hal_compiler.h) is the face of lexer and parser.
//   -> compiled    compiled_form.h: constants, labels and instructions
//      form        (opcodes.h), the bytes a compiled program is.
//   -> load and    TBinProg (bin_prog.h, bin_prog.cpp) reads the form and
//      check       checks every operand, so that the loop need not.
//   -> run code    run_code.h: the program translated once, at load, into
//                  what runs fastest; slot_liveness.h tells it which
//                  temporaries are still read.
//   -> run         bin_prog_run.cpp: Run over the run code, RunStepwise over
//                  the instructions (the reference Run must agree with).
//                  Values and their rules: variant.h.  Native functions:
//                  fun_list.h, the built-ins builtins*.cpp.  Host names:
//                  out_vars.h, dyna_vars.h.  Limits: run_budget.h.
//
// THalRuner (hal_runner.h) is one text and its program: it compiles on first
// use and runs as often as asked.  THalComp holds a runner for a text that
// may change: the first Compile after a change makes a new runner.
//
// Process-wide state, all of it used on one thread: the native function
// table FunList(), the dyna-variable providers DynaVars() with the internal
// variables InternalVar(), the host name hooks OutVars(), the resource
// constants (res_consts.h), the keyword table (tokens.h), the bytes held by
// values ScriptValueMemory() and the generator of RANDOMIZE.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "script/dyna_vars.h"
#include "script/hal_runner.h"
#include "script/run_budget.h"

namespace vornak {

class THalComp {
 public:
  // Script: "begin", "end." (default).
  THalComp();
  ~THalComp();
  THalComp(const THalComp&) = delete;
  THalComp& operator=(const THalComp&) = delete;

  // The program text, one UTF-8 line each.  Any change makes the next
  // Compile rebuild the runner.
  const std::vector<std::string>& Script() const { return script_; }
  void SetScript(std::vector<std::string> lines);

  // An expression to evaluate (default ""): sets the internal "Result" to 0
  // and the script to "begin", "Result:=" EXPR ";", "end." (EXPR "0" when
  // empty).  Running it leaves the value in InternalVar().Result().
  const std::string& Expression() const { return expression_; }
  void SetExpression(std::string_view expression);

  // The host's name, under which Loaded registers it as a provider.
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Dyna-variable callbacks (default: none).
  void SetVarNameTOID(TDynaVarNameTOId callback) { varNameToId_ = std::move(callback); }
  void SetGetVar(TDynaGetVar callback) { getVar_ = std::move(callback); }
  void SetSetVar(TDynaSetVar callback) { setVar_ = std::move(callback); }
  // After the host is set up as if read from a form: with all three
  // callbacks it becomes a provider under its name, serving only its own
  // scripts.
  void Loaded();

  // Called before every token while compiling (default: none).
  void SetMessageHook(std::function<void()> hook) { messageHook_ = std::move(hook); }
  // What each run may spend (default: no limits; run_budget.h).  A run past
  // it ends in EScriptRunError, a cancelled one in EScriptCancelled.
  const RunBudget& Budget() const { return budget_; }
  void SetBudget(RunBudget budget);

  // Builds the runner if the text changed or there is none, and compiles
  // it; ECompilerError propagates (the runner stays uncompiled and the next
  // Run reports the error again).  The sender, when given, is registered
  // under senderName for the next run; it is not owned.
  void Compile(std::string_view senderName = {}, void* sender = nullptr);
  // Runs the compiled program (compiling it first if the last Compile
  // failed).  Without a Compile first: Error "运行前要编译".  Errors of the
  // run propagate; the compiled program is kept.
  void Run();

  // The ancestor name the last run's compiler reported.
  const std::string& AncestorName() const { return ancestor_; }
  // The runner, or nullptr before the first Compile.
  THalRuner* Runner() { return runner_.get(); }

 private:
  void CheckNotBusy() const;

  std::vector<std::string> script_{"begin", "end."};
  std::string expression_;
  std::string name_;
  TDynaVarNameTOId varNameToId_;
  TDynaGetVar getVar_;
  TDynaSetVar setVar_;
  std::function<void()> messageHook_;
  RunBudget budget_;
  std::unique_ptr<THalRuner> runner_;
  bool textChanged_ = false;
  bool provider_ = false;
  bool busy_ = false;
  std::string senderName_;
  void* sender_ = nullptr;
  std::string ancestor_;
};

}  // namespace vornak
