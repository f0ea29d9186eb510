// The table input over a large node: 10,000 component records of one
// template with 30 parameters.  Opening the record adapter (columns gathered
// over every row), reading the cells of 1,000 rows (scrolling through them),
// and pasting 1,000 rows of all columns over 1,000 selected rows (planned,
// written and posted; the values alternate so every paste changes them).
#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "grid/grid_plan.h"
#include "grid/grid_text.h"
#include "grid/plan_apply.h"
#include "grid/record_adapter.h"
#include "library/tk_items.h"
#include "persist/object/user_prompt.h"
#include "project/gj_project.h"
#include "project/gjsjk_doc.h"
#include "project/gjsjk_item.h"
#include "test_library.h"

namespace vornak {
namespace {

constexpr int kRecords = 10'000;
constexpr int kParameters = 30;
constexpr int kPasted = 1'000;

class Node10k {
 public:
  Node10k() {
    test::PrepareLibraryProject(project_);
    std::vector<std::string> text = {"构件参数"};
    for (int i = 1; i <= kParameters; ++i) text.push_back("P" + std::to_string(i) + "=" + std::to_string(i) + "{缺省值:1};");
    text.insert(text.end(), {"钢筋计算", "结束;"});
    auto* item = dynamic_cast<TCustomTxSpaceItem*>(project_.Mbtk().AddNew());
    item->SetNumber("T30");
    item->TxSpace().SetText(text);
    for (int i = 0; i < kRecords; ++i) {
      auto* record = dynamic_cast<TGjsjkItem*>(
          project_.ZGjsjk().CreateItem({std::to_string(i % 20 + 1), "1", "KZ" + std::to_string(i), "", "2:T30"}));
      record->ZElement().InitInput();
      records_.push_back(record);
    }
  }
  std::unique_ptr<RecordGridAdapter> Open() { return std::make_unique<RecordGridAdapter>(project_.ZGjsjk(), records_); }

 private:
  TGjProject project_;
  std::vector<TGjsjkItem*> records_;
};

Node10k& Node() {
  static Node10k node;
  return node;
}

// kPasted lines of every column, as copied from a spreadsheet.
std::string PasteText(const RecordGridAdapter& grid, int value) {
  std::vector<int> rows(kPasted);
  std::iota(rows.begin(), rows.end(), 0);
  std::string text = CopyText(grid, GridSelection::Rows(rows));
  std::string parameter = "=" + std::to_string(value);
  std::string out;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find("\r\n", at);
    std::string line = text.substr(at, end - at);
    line = line.substr(0, line.find("\tT30\t") + 5);
    for (int i = 0; i < kParameters; ++i) line += "\t" + std::to_string(value + i);
    out += line + "\r\n";
    at = end + 2;
  }
  return out;
}

void BM_OpenGrid(benchmark::State& state) {
  Node10k& node = Node();
  for (auto _ : state) benchmark::DoNotOptimize(node.Open());
  state.counters["columns"] = node.Open()->ColumnCount();
}
BENCHMARK(BM_OpenGrid)->Unit(benchmark::kMillisecond);

void BM_ScrollGrid(benchmark::State& state) {
  const std::unique_ptr<RecordGridAdapter> grid = Node().Open();
  for (auto _ : state) {
    size_t bytes = 0;
    for (int row = 0; row < kPasted; ++row) {
      for (int column = 0; column < grid->ColumnCount(); ++column) bytes += grid->CellText(row, column).size();
    }
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_ScrollGrid)->Unit(benchmark::kMillisecond);

void BM_Paste1000Rows(benchmark::State& state) {
  const std::unique_ptr<RecordGridAdapter> grid = Node().Open();
  const std::string texts[] = {PasteText(*grid, 100), PasteText(*grid, 200)};
  std::vector<int> rows(kPasted);
  std::iota(rows.begin(), rows.end(), 0);
  int turn = 0;
  for (auto _ : state) {
    const GridPlan plan = PlanPaste(*grid, GridSelection::Rows(rows), -1, texts[turn++ % 2]);
    const ApplyResult result = ApplyPlan(*grid, plan);
    if (result.refusedCells != 0 || result.rowsWritten != kPasted) state.SkipWithError("paste refused cells");
  }
}
BENCHMARK(BM_Paste1000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornak
