// The calculation run of a whole project: 10,000 component records over 20
// floors and 4 classes, each computed by a typical template (six bar rows
// through a rebar figure, two stirrup rows through a stirrup figure), into
// the result tree with its lists and summaries.  Beside it the bare time of
// the same scripts saving into nothing, and reloading the stored results.
// The beam-heavy variant makes every second record a 4-span flat-method beam
// through the shipped 平法梁04 (the system library, as the program loads
// it), annotated as a frame beam typically is.
// The counter "MB" is the growth of the resident memory from before the
// first run to after it (the calculated project with its results); "alarms"
// the alarm lines of a run (0: every beam calculated as annotated).
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "calc/calc_context.h"
#include "calc/calc_node.h"
#include "calc/calc_run.h"
#include "calc/comma_text.h"
#include "calc/gjsj_element.h"
#include "calc/result_tree.h"
#include "calc/row_trace.h"
#include "library/library_state.h"
#include "library/mb_space.h"
#include "library/tk_items.h"
#include "project/current_project.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"
#include "project/system_library.h"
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

// A frame beam of 4 spans on 600 columns: through, support, bottom and
// side bars, dense and middle stirrups, one span with its own section; the
// anchorage 40d given, since most floors of the project are not defined.
std::vector<std::string> BeamAnnotation(int i) {
  const int ln = 6000 + 300 * (i % 5);
  std::vector<std::string> lines = {
      "JZKS=(4)", "JZJM=300*700", "JZGJ=C10@100/200(2)", "JZSB=2C25", "JZYJ=G4C12",
      "Ln1=" + std::to_string(ln), "Ln2=" + std::to_string(ln + 600), "Ln3=" + std::to_string(ln),
      "Ln4=4500", "NZ0=4C25", "NZ1=6C25 4/2", "NZ2=6C25 4/2", "NZ3=6C25 4/2", "NZ4=4C25",
      "NX1=4C25", "NX2=6C25 2/4", "NX3=4C25", "NX4=3C22", "NG4=C8@100/200(2) 250*600", "La=40"};
  for (int a = 1; a <= 10; ++a) lines.push_back("a" + std::to_string(a) + "=300");
  return lines;
}

// Columns only, or every second record a flat-method beam.
enum class Mix { Columns, HalfBeams };

class Project10k {
 public:
  explicit Project10k(Mix mix = Mix::Columns) : previousSystem_(GetSystemProject()) {
    test::PrepareLibraryProject(project_);
    if (mix == Mix::HalfBeams) {
      SystemLibrarySource source;
      system_ = ReadSystemLibrary(std::nullopt, source);
      SetSystemProject(&system_->GjProject());
    }
    auto* item = dynamic_cast<TCustomTxSpaceItem*>(project_.Mbtk().AddNew());
    item->SetNumber("Z8");
    item->TxSpace().SetText(kTemplate);
    for (int i = 0; i < kRecords; ++i) {
      const std::string floor = std::to_string(i % kFloors + 1);
      const std::string cls = std::to_string(i / kFloors % 4 + 1);
      const bool beam = mix == Mix::HalfBeams && i % 2 == 1;
      const std::string number = (beam ? "KL" : "KZ") + std::to_string(i / kFloors / 4) + ",2";
      const char* key = beam ? "11:平法梁04" : "4:Z8";
      auto* record = dynamic_cast<TGjsjkItem*>(project_.ZGjsjk().CreateItem({floor, cls, number, "", key}));
      auto& element = dynamic_cast<TCustomGjsjElement&>(record->ZElement());
      element.InitInput();
      if (beam) {
        element.SetInputText(JoinCommaText(BeamAnnotation(i)));
      } else {
        element.SetInputValue("B", std::to_string(400 + 50 * (i % 8)));
      }
      elements_.push_back(&element);
    }
    root_ = BuildResultTree(project_);
  }
  ~Project10k() { SetSystemProject(previousSystem_); }

  int Calculate(CalcMode mode = CalcMode::Calculate) {
    const CalcRunResult result = RunCalculation(*root_, &project_, mode);
    alarms_ = result.alarms.size();
    return result.components;
  }
  size_t Alarms() const { return alarms_; }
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

  TGjCustomProject* previousSystem_;
  std::unique_ptr<TGjProjectFile> system_;
  size_t alarms_ = 0;
  TGjProject project_;
  CurrentProjectScope current_{&project_};
  LibraryReadyScope ready_{true};
  std::vector<TCustomGjsjElement*> elements_;  // owned by their records
  std::unique_ptr<TCustomGjNodeItem> root_;
};

void CalculateProject(benchmark::State& state, Mix mix) {
  Project10k project(mix);
  const long before = ResidentBytes();
  project.Calculate();
  state.counters["MB"] = static_cast<double>(ResidentBytes() - before) / (1024 * 1024);
  state.counters["rows"] = project.Root().Gjylb().Count();
  state.counters["alarms"] = static_cast<double>(project.Alarms());
  for (auto _ : state) benchmark::DoNotOptimize(project.Calculate());
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_CalculateProject10k(benchmark::State& state) { CalculateProject(state, Mix::Columns); }
BENCHMARK(BM_CalculateProject10k)->Name("calc/CalculateProject10k")->Unit(benchmark::kMillisecond);

void BM_CalculateBeamProject10k(benchmark::State& state) { CalculateProject(state, Mix::HalfBeams); }
BENCHMARK(BM_CalculateBeamProject10k)->Name("calc/CalculateBeamProject10k")->Unit(benchmark::kMillisecond);

// The same run with the trace of every saved row recorded (calc --explain
// and the desktop's explanation panel); its goal is within twice the run
// without it.
void BM_CalculateBeamProject10kTraced(benchmark::State& state) {
  Project10k project(Mix::HalfBeams);
  for (auto _ : state) {
    CalcTrace trace;
    CalcTraceScope tracing(trace);
    benchmark::DoNotOptimize(project.Calculate());
    state.counters["traced"] = static_cast<double>(trace.Rows().size());
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_CalculateBeamProject10kTraced)
    ->Name("calc/CalculateBeamProject10kTraced")
    ->Unit(benchmark::kMillisecond);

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
