// Calculates a small project of arbitrary components through its result
// tree: the first line of the input holds the format switches as a number
// (bits 分层, 分项, 分构件, 备注, then 箍筋分开统计), the second the entered
// values of every component, the others the statements of their template.
// Four components on two floors (the second counted three times) and two
// classes are calculated, one of them again, cancelled runs interleave,
// and the stored results are reloaded.  No order may leave a node holding
// other rows than its leaves.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_run.h"
#include "calc/calc_state.h"
#include "calc/gjsj_element.h"
#include "calc/result_tree.h"
#include "library/library_state.h"
#include "library/mb_space.h"
#include "library/tk_items.h"
#include "persist/object/string_list.h"
#include "project/csbh_entry.h"
#include "project/current_project.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"
#include "test_library.h"

namespace {

using namespace vornak;

constexpr uint64_t kSteps = 20'000;

struct Setting {
  Setting() {
    test::PrepareLibraryProject(project);
    if (TCSBHEntry* floor = project.SysData().Csbhk().FindFloor(2)) floor->SetXtcs(3);
    auto* item = dynamic_cast<TCustomTxSpaceItem*>(project.Mbtk().AddNew());
    item->SetNumber("F");
    space = &item->TxSpace();
    for (const auto& fields : {std::vector<std::string>{"1", "1", "KZ1,2", "上部", "2:F"},
                               {"1", "1", "KZ1,2", "下部", "2:F"},
                               {"1", "2", "KL1,1", "", "2:F"},
                               {"2", "1", "KZ1,1", "", "2:F"}}) {
      records.push_back(dynamic_cast<TGjsjkItem*>(project.ZGjsjk().CreateItem(fields)));
    }
  }
  TGjProject project;
  CurrentProjectScope current{&project};
  LibraryReadyScope ready{true};
  TCustomMbSpace* space = nullptr;
  std::vector<TGjsjkItem*> records;
};

// Cancels at the nth question.
class Cancelling : public CalcProgress {
 public:
  explicit Cancelling(int at) : at_(at) {}
  void Begin(int) override {}
  void Step(const std::string&) override {}
  bool CancelRequested() override { return ++asked_ >= at_; }
  void End() override {}

 private:
  int at_;
  int asked_ = 0;
};

int LeafRows(const TCustomGjNodeItem& node) {
  if (node.ChildCount() == 0) return node.Gjylb().Count();
  int rows = 0;
  for (int i = 0; i < node.ChildCount(); ++i) rows += LeafRows(*node.GjChild(i));
  return rows;
}

// With every switch on, rows pass up unchanged: a node has its leaves' rows.
void CheckPassedUp(const TCustomGjNodeItem& node, bool passThrough) {
  if (passThrough && node.Gjylb().Count() != LeafRows(node)) std::abort();
  for (int i = 0; i < node.ChildCount(); ++i) CheckPassedUp(*node.GjChild(i), passThrough);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Setting& setting = *new Setting;
  TRvStringList text;
  text.SetText(std::string_view(reinterpret_cast<const char*>(data), size));
  std::vector<std::string> lines = text.Lines();
  if (lines.size() < 2) return 0;
  const unsigned flags = static_cast<unsigned>(std::strtoul(lines[0].c_str(), nullptr, 10));
  const std::string entered = lines[1];
  lines.erase(lines.begin(), lines.begin() + 2);
  lines.insert(lines.begin(), {"构件参数", "钢筋计算"});
  lines.push_back("结束;");
  setting.space->SetText(lines);
  for (TGjsjkItem* record : setting.records) {
    auto& element = dynamic_cast<TCustomGjsjElement&>(record->ZElement());
    element.ClearResults();
    element.Data().AssignLines({});
    element.SetInputText(entered);
  }
  ReportFormatSwitches& switches = FormatSwitches();
  switches = {.byFloor = (flags & 1) != 0, .byClass = (flags & 2) != 0, .byComponent = (flags & 4) != 0,
              .byRemark = (flags & 8) != 0};
  setting.project.SysData().SetGjTjType((flags & 16) != 0);
  const bool passThrough = (flags & 15) == 15;

  std::unique_ptr<TCustomGjNodeItem> root = BuildResultTree(setting.project);
  RunCalculation(*root, &setting.project, CalcMode::Calculate, nullptr, kSteps);
  CheckPassedUp(*root, passThrough);
  if (TCustomGjNodeItem* leaf = FindResultNode(*root, "1/1/KZ1/上部")) {
    RunCalculation(*leaf, &setting.project, CalcMode::Calculate, nullptr, kSteps);
    Cancelling cancel(static_cast<int>(flags >> 5) % 5 + 1);
    RunCalculation(*root, &setting.project, CalcMode::Calculate, &cancel, kSteps);
    CheckPassedUp(*root, passThrough);
  }
  std::unique_ptr<TCustomGjNodeItem> reloaded = BuildResultTree(setting.project);
  RunCalculation(*reloaded, &setting.project, CalcMode::Reload);
  CheckPassedUp(*reloaded, passThrough);
  switches = {};
  return 0;
}
