// Runs arbitrary bytes as a script: compiled against the built-in functions
// and, taken as they are, as a compiled form.  A budget bounds every run, so
// that any program, endless loops and runaway values included, must end by
// finishing or by an error of the system, on both loops.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "script/bin_prog.h"
#include "script/dyna_vars.h"
#include "script/fun_list.h"
#include "script/hal_compiler.h"
#include "script/run_budget.h"
#include "script/script_errors.h"

namespace {

// Small enough to keep each input quick.
constexpr uint64_t kSteps = 20'000;
constexpr uint64_t kBytes = 1 << 20;

void RunBounded(vornak::TBinProg& program) {
  program.SetBudget(vornak::RunBudget{.maxSteps = kSteps, .maxBytes = kBytes});
  for (bool stepwise : {false, true}) {
    try {
      if (stepwise) program.RunStepwise();
      else program.Run();
    } catch (const vornak::Error&) {  // the script's error, in the system's words
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    vornak::TBinProg loaded(bytes);
    RunBounded(loaded);
  } catch (const vornak::ECompilerError&) {  // not a compiled form
  }
  vornak::CompileLinks links;
  links.findNative = [](std::string_view name) { return vornak::FunList().Signature(name); };
  links.findDyna = [](std::string_view name) { return vornak::DynaVars().Find(name, nullptr); };
  vornak::THalCompiler compiler(bytes, links);
  std::string form;
  try {
    form = compiler.Compile();
  } catch (const vornak::ECompilerError&) {
    return 0;
  }
  std::vector<int32_t> variables;
  for (const auto& [key, item] : compiler.Idents().Items())
    if (item.Kind == vornak::IdentKind::Variable) variables.push_back(item.Slot);
  vornak::TBinProg program(form, variables);
  RunBounded(program);
  return 0;
}
