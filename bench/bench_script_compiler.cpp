// Speed of the script engine on a calculation script: compiling it (paid once
// per text) and running it (paid for every bar-figure evaluation).
#include <benchmark/benchmark.h>

#include "persist/text_codec.h"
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

}  // namespace
}  // namespace vornak
