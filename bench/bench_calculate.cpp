// The calculation of one typical component: the column template of the
// calculation tests (12 vertical bars through a rebar figure with a joint,
// stirrups through a stirrup figure) with the built-in system data, its rows
// merged into a cutting list; and a floor of 1,000 such columns with their
// own entered values, which share the compiled scripts.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "calc/calc_context.h"
#include "calc/calc_node.h"
#include "calc/gjsj_element.h"
#include "library/library_state.h"
#include "project/current_project.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"
#include "test_library.h"

namespace vornak {
namespace {

class ColumnProject {
 public:
  explicit ColumnProject(int columns) {
    test::PrepareLibraryProject(project_);
    for (int i = 0; i < columns; ++i) {
      auto* record = dynamic_cast<TGjsjkItem*>(
          project_.ZGjsjk().CreateItem({"1", "1", "KZ" + std::to_string(i) + ",2", "", "4:KZ-A"}));
      auto& element = dynamic_cast<TCustomGjsjElement&>(record->ZElement());
      element.InitInput();
      element.SetInputValue("B", std::to_string(400 + 50 * (i % 8)));
      element.SetInputValue("ZJGH", std::to_string(8 + 4 * (i % 3)) + "C" + std::to_string(20 + 2 * (i % 4)));
      elements_.push_back(&element);
    }
  }

  // Calculates every column into fresh lists; the number of rows.
  int CalculateAll() {
    CalcContext context(&project_);
    CalcRunScope run(context);
    TGjylbList rows;
    TDjtjbList joints;
    ListCalcNode node(rows, joints);
    for (TCustomGjsjElement* element : elements_) {
      context.BeginComponent();
      element->Calculate(&node);
    }
    return rows.Count();
  }

 private:
  TGjProject project_;
  CurrentProjectScope current_{&project_};
  LibraryReadyScope ready_{true};
  std::vector<TCustomGjsjElement*> elements_;  // owned by their records
};

void BM_CalculateColumn(benchmark::State& state) {
  ColumnProject project(1);
  for (auto _ : state) benchmark::DoNotOptimize(project.CalculateAll());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CalculateColumn)->Unit(benchmark::kMicrosecond);

void BM_CalculateFloorOfColumns(benchmark::State& state) {
  ColumnProject project(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(project.CalculateAll());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CalculateFloorOfColumns)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornak
