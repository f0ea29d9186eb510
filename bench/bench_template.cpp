// The work a template's text costs the calculation of each component and the
// template editor at each change, on a template of 60 parameters and 200
// calculation lines: reading the parameter list, the defaults, the extracted
// section, the generated script, the cached list, a synchronisation with a
// box per parameter, and finding a template among 2,000.
#include <benchmark/benchmark.h>

#include "library/mb_space.h"
#include "library/template_defaults.h"
#include "library/template_script.h"
#include "library/template_sync.h"
#include "library/tk_collections.h"

namespace vornak {
namespace {

std::vector<std::string> TemplateText() {
  std::vector<std::string> lines = {"构件参数"};
  for (int i = 0; i < 60; ++i) {
    const std::string n = std::to_string(i);
    if (i % 10 == 0) lines.push_back("第" + n + "组:");
    lines.push_back("{说明" + n + "} P" + n + "=" + (i % 3 ? n + "00" : "") + "{缺省值:" + n + "};");
  }
  lines.push_back("钢筋计算");
  for (int i = 0; i < 200; ++i) lines.push_back("Dlcd" + std::to_string(i % 7) + "=P" + std::to_string(i % 60) + "+100;");
  lines.push_back("结束;");
  return lines;
}

void BM_ReadParameterList(benchmark::State& state) {
  const std::vector<std::string> text = TemplateText();
  for (auto _ : state) benchmark::DoNotOptimize(ReadParameterList(text));
}
BENCHMARK(BM_ReadParameterList);

void BM_ParameterDefaults(benchmark::State& state) {
  const std::vector<std::string> text = TemplateText();
  for (auto _ : state) benchmark::DoNotOptimize(ParameterDefaults(text, nullptr));
}
BENCHMARK(BM_ParameterDefaults);

void BM_ExtractParameterSection(benchmark::State& state) {
  const std::vector<std::string> text = TemplateText();
  for (auto _ : state) benchmark::DoNotOptimize(ExtractParameterSection(text, nullptr));
}
BENCHMARK(BM_ExtractParameterSection);

void BM_GenerateScript(benchmark::State& state) {
  const std::vector<std::string> text = TemplateText();
  for (auto _ : state) benchmark::DoNotOptimize(GenerateScript(text, AssignmentLine));
}
BENCHMARK(BM_GenerateScript);

// A space's list when its text has not changed: the cache check only.
void BM_CachedParamList(benchmark::State& state) {
  TGjSpace space;
  space.SetText(TemplateText());
  for (auto _ : state) benchmark::DoNotOptimize(space.ParamList().size());
}
BENCHMARK(BM_CachedParamList);

void BM_SynchronizeText(benchmark::State& state) {
  const std::vector<std::string> text = TemplateText();
  std::vector<std::string> entries;
  for (int i = 0; i < 60; ++i) entries.push_back("P" + std::to_string(i) + "=" + std::to_string(7 * i));
  for (auto _ : state) {
    std::vector<std::string> lines = text;
    benchmark::DoNotOptimize(SynchronizeText(lines, entries));
  }
}
BENCHMARK(BM_SynchronizeText);

void BM_FindTemplate(benchmark::State& state) {
  TMbtCollect templates;
  for (int i = 0; i < 2000; ++i) {
    dynamic_cast<TCustomTxSpaceItem*>(templates.AddNew())->SetNumber("MB" + std::to_string(100000 + i * 7919 % 2000));
  }
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(templates.Find("MB" + std::to_string(100000 + (i++ % 2000))));
}
BENCHMARK(BM_FindTemplate);

}  // namespace
}  // namespace vornak
