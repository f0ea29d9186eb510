// Loading a large project: reading the object stream of 10,000 and 100,000
// single-bar component records into the model, building their project tree,
// and, for scale, the text dump of the same stream.  Loading and the tree
// should grow as n log n at most and stay within a few times the dump.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "calc/calc_classes.h"
#include "calc/gjsj_element.h"
#include "persist/object/node_item.h"
#include "persist/stream/object_text.h"
#include "persist/text/text_codec.h"
#include "persist/object/tx_reader.h"
#include "persist/object/tx_writer.h"
#include "project/default_sys_data.h"
#include "project/gj_project.h"

namespace vornak {
namespace {

// Ten floors of five classes; two records (upper and lower part) per
// component number, so each class node holds count / 100 numbers.
std::string ProjectStream(int count) {
  RegisterCalcClasses();
  TGjProjectFile file;
  TGjProject& project = file.GjProject();
  FillBuiltInSysData(project.SysData());
  TGjsjCollect& records = project.ZGjsjk().Records();
  for (int i = 0; i < count; ++i) {
    auto record = std::make_unique<TGjsjkItem>();
    record->SetCsh(1 + i % 10);
    record->SetFxgcdh(1 + (i / 10) % 5);
    record->SetGjBh("KZ" + std::to_string(i / 2));
    record->SetSrsm(i % 2 ? "下部" : "上部");
    record->ZElement().SetMbbh("A1");
    dynamic_cast<TCustomGjsjElement&>(record->ZElement()).Data().AssignLines({"L=6000", "GJ=2C25"});
    records.Add(std::move(record));
  }
  std::string stream;
  TTxWriter(stream).WriteObject(file);
  return stream;
}

void BM_LoadProject(benchmark::State& state) {
  std::string stream = ProjectStream(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TGjProjectFile file;
    TTxReader(stream).ReadRoot(file);
    benchmark::DoNotOptimize(file.GjProject().ZGjsjk().Records().Count());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(stream.size()));
}
BENCHMARK(BM_LoadProject)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LoadProjectAndBuildTree(benchmark::State& state) {
  std::string stream = ProjectStream(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TGjProjectFile file;
    TTxReader(stream).ReadRoot(file);
    std::unique_ptr<TCustomNodeList> tree = file.GjProject().ZGjsjk().BuildTree();
    benchmark::DoNotOptimize(tree->Count());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadProjectAndBuildTree)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// What "vornak-cli dump" does with the same stream, the yardstick.
void BM_DumpProjectText(benchmark::State& state) {
  std::string stream = ProjectStream(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string text;
    ObjectBinaryToText(stream, text);
    std::string utf8 = GbkToUtf8(text);
    benchmark::DoNotOptimize(utf8.size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DumpProjectText)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornak
