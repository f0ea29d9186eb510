// The calculation run of a whole project: 10,000 component records over 20
// floors and 4 classes, each computed by a typical template (six bar rows
// through a rebar figure, two stirrup rows through a stirrup figure), into
// the result tree with its lists and summaries.  Beside it the bare time of
// the same scripts saving into nothing, and reloading the stored results.
// The counter "MB" is the growth of the resident memory from before the
// first run to after it (the calculated project with its results).
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "calc/calc_context.h"
#include "calc/calc_node.h"
#include "calc/calc_run.h"
#include "calc/gjsj_element.h"
#include "calc/result_tree.h"
#include "library/library_state.h"
#include "library/mb_space.h"
#include "library/tk_items.h"
#include "project/current_project.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"
#include "test_library.h"

namespace vornak {
namespace {

constexpr int kRecords = 10'000;
constexpr int kFloors = 20;

// Six bars and two stirrup layouts of a column.
const std::vector<std::string> kTemplate = {
    "构件参数",
    "B=600{缺省值:600};",
    "H=600{缺省值:600};",
    "ZJGH=12C25{缺省值:12C25};",
    "GJGH=A10@200{缺省值:A10@200};",
    "钢筋计算",
    "Gjlx:=False;",
    "Gjtbh:='201';",
    "_H1:=0;",
    "GSGHZJJJFBC:=ZJGH; _L:=Cg+500; _H2:=12*Zj; Bz:='角筋'; 计算钢筋图(0);",
    "GSGHZJJJFBC:='4C22'; _L:=Cg+500; _H2:=12*Zj; Bz:='b边中部筋'; 计算钢筋图(0);",
    "GSGHZJJJFBC:='4C20'; _L:=Cg+500; _H2:=12*Zj; Bz:='h边中部筋'; 计算钢筋图(0);",
    "GSGHZJJJFBC:='2C16'; _L:=B-50; _H2:=0; Bz:='拉结筋'; 计算钢筋图(0);",
    "GSGHZJJJFBC:='4C12'; _L:=H+300; _H2:=0; Bz:='插筋'; 计算钢筋图(0);",
    "GSGHZJJJFBC:='2C14'; _L:=Cg-200; _H2:=0; Bz:='附加筋'; 计算钢筋图(0);",
    "计算箍筋图('G2',GJGH,'','');",
    "计算箍筋图('G2','A8@100','','');",
    "结束;",
};

long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4096;
}

class Project10k {
 public:
  Project10k() {
    test::PrepareLibraryProject(project_);
    auto* item = dynamic_cast<TCustomTxSpaceItem*>(project_.Mbtk().AddNew());
    item->SetNumber("Z8");
    item->TxSpace().SetText(kTemplate);
    for (int i = 0; i < kRecords; ++i) {
      const std::string floor = std::to_string(i % kFloors + 1);
      const std::string cls = std::to_string(i / kFloors % 4 + 1);
      const std::string number = "KZ" + std::to_string(i / kFloors / 4) + ",2";
      auto* record = dynamic_cast<TGjsjkItem*>(project_.ZGjsjk().CreateItem({floor, cls, number, "", "4:Z8"}));
      auto& element = dynamic_cast<TCustomGjsjElement&>(record->ZElement());
      element.InitInput();
      element.SetInputValue("B", std::to_string(400 + 50 * (i % 8)));
      elements_.push_back(&element);
    }
    root_ = BuildResultTree(project_);
  }

  int Calculate(CalcMode mode = CalcMode::Calculate) {
    return RunCalculation(*root_, &project_, mode).components;
  }
  const TCustomGjNodeItem& Root() const { return *root_; }

  // The scripts alone: every row saved into nothing.
  void CalculateBare() {
    CalcContext context(&project_);
    CalcRunScope run(context);
    DiscardingNode node;
    for (TCustomGjsjElement* element : elements_) {
      context.BeginComponent();
      element->Calculate(&node);
    }
  }

 private:
  class DiscardingNode : public CalcNode {
   public:
    void AddBar(const GjylbRowValues&) override {}
    void AddStirrup(const GjylbRowValues&) override {}
    void AddJoint(const JointValues&) override {}
  };

  TGjProject project_;
  CurrentProjectScope current_{&project_};
  LibraryReadyScope ready_{true};
  std::vector<TCustomGjsjElement*> elements_;  // owned by their records
  std::unique_ptr<TCustomGjNodeItem> root_;
};

void BM_CalculateProject10k(benchmark::State& state) {
  Project10k project;
  const long before = ResidentBytes();
  project.Calculate();
  state.counters["MB"] = static_cast<double>(ResidentBytes() - before) / (1024 * 1024);
  state.counters["rows"] = project.Root().Gjylb().Count();
  for (auto _ : state) benchmark::DoNotOptimize(project.Calculate());
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_CalculateProject10k)->Name("calc/CalculateProject10k")->Unit(benchmark::kMillisecond);

void BM_BareScripts10k(benchmark::State& state) {
  Project10k project;
  for (auto _ : state) project.CalculateBare();
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_BareScripts10k)->Name("calc/BareScripts10k")->Unit(benchmark::kMillisecond);

void BM_ReloadProject10k(benchmark::State& state) {
  Project10k project;
  project.Calculate();
  for (auto _ : state) benchmark::DoNotOptimize(project.Calculate(CalcMode::Reload));
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ReloadProject10k)->Name("calc/ReloadProject10k")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornak
