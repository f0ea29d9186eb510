// Speed of the script engine on a calculation script: compiling it (paid once
// per text) and running it (paid for every bar-figure evaluation).
#include <benchmark/benchmark.h>

#include <string>

#include "persist/text/text_codec.h"
#include "script/hal_runner.h"
#include "script/out_vars.h"

namespace vornak {
namespace {

const std::string& CalculationScript() {
  static const std::string text = Utf8ToGbk(
      "Var I,J,K:Integer;\n"
      "钢筋计算\n"
      "_L:=Ln+TmpB+TmpC;\n"
      "For I:=1 to 20 do Begin\n"
      "  If I Mod 2 = 0 then J:=J+I*2 else J:=J-1;\n"
      "  K:=ROUND(J/3.5)+Length('钢筋'+'计算');\n"
      "End;\n"
      "Gs:=Max(J, K);\n"
      "Bz:=Format('%d-%s', [J, 'A']);\n"
      "结束;\n");
  return text;
}

void BM_CompileCalculationScript(benchmark::State& state) {
  for (auto _ : state) {
    THalRuner runner(CalculationScript());
    runner.SetCompileOnly(true);
    runner.CompileAndRun();
    benchmark::DoNotOptimize(runner.Program());
  }
}
BENCHMARK(BM_CompileCalculationScript);

void BM_RunCalculationScript(benchmark::State& state) {
  OutVars().SetHooks([](std::string_view) { return Variant(int32_t{1500}); },
                     [](std::string_view, const Variant&) {});
  THalRuner runner(CalculationScript());
  runner.SetCompileOnly(true);
  runner.CompileAndRun();
  for (auto _ : state) runner.Program()->Run(0);
  OutVars().ClearHooks();
}
BENCHMARK(BM_RunCalculationScript);

// Control flow made to defeat a data-flow analysis that sweeps the program
// in text order: a function whose body is a chain of Gotos, each jumping
// back to the label before it (Chain), or loops nested by Gotos, each loop's
// exit leading to the back jump of the loop around it (Nested).  The
// function is called while "1 +" waits in a temporary, which is therefore
// live all through the body; the body ends by reading every variable.
std::string AdversarialScript(bool nested, int labels, int variables) {
  std::string vars = "Var X";
  std::string sum = "1";
  for (int v = 1; v <= variables; ++v) {
    vars += ", V" + std::to_string(v);
    sum += ";\n  Result := Result + V" + std::to_string(v);
  }
  std::string decl = "Label E";
  std::string body;
  auto label = [](char prefix, int k) { return std::string(1, prefix) + std::to_string(k); };
  for (int k = 1; k <= labels; ++k) decl += ", " + label('L', k) + (nested ? ", " + label('H', k) : "");
  if (!nested) {
    body = "  Goto " + label('L', labels) + ";\n  L1: Goto E;\n";
    for (int k = 2; k <= labels; ++k) body += "  " + label('L', k) + ": Goto " + label('L', k - 1) + ";\n";
  } else {
    for (int k = 1; k <= labels; ++k) body += "  " + label('H', k) + ": If X > 0 then Goto " + label('L', k) + ";\n";
    body += "  X := X - 1; Goto " + label('H', labels) + ";\n";
    for (int k = labels; k >= 2; --k) body += "  " + label('L', k) + ": Goto " + label('H', k - 1) + ";\n";
    body += "  L1: Goto E;\n";
  }
  return vars + ": Integer;\nfunction F: Integer;\n" + decl + ";\nbegin\n" + body + "  E: Result := " + sum +
         "\nend;\nbegin X := 1 + F() end.\n";
}

// Loading (compiling, checking and translating for the run) such a script:
// the time must grow in step with the number of labels.
void BM_LoadAdversarialControlFlow(benchmark::State& state) {
  const std::string gbk = AdversarialScript(state.range(0) != 0, static_cast<int>(state.range(1)),
                                            static_cast<int>(state.range(2)));
  for (auto _ : state) {
    THalRuner runner(gbk);
    runner.SetCompileOnly(true);
    runner.CompileAndRun();
    benchmark::DoNotOptimize(runner.Program());
  }
  state.counters["bytes"] = static_cast<double>(gbk.size());
}
BENCHMARK(BM_LoadAdversarialControlFlow)
    ->ArgNames({"nested", "labels", "variables"})
    ->ArgsProduct({{0, 1}, {1000, 4000, 16000}, {0, 990}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornak
