// Calculates arbitrary components: the first line of the input is the
// component's entered values (comma text), the other lines are the
// statements of its template.  The project has the built-in system data and
// the small library of the calculation tests (rebar figures 201 and 700,
// the stirrup figure G2, the column template KZ-A), so a script can run
// them.  Whatever the script does, the calculation ends with rows, alarm
// lines or both, and the rows merge into lists; a run budget bounds every
// script and a bound the bars one component saves.  A diameter that is no
// bar's is refused before any arithmetic (seed huge_diameter).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_context.h"
#include "calc/calc_node.h"
#include "calc/gjsj_element.h"
#include "library/library_state.h"
#include "library/mb_space.h"
#include "library/tk_items.h"
#include "project/current_project.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"
#include "test_library.h"

namespace {

using namespace vornak;

// Small enough to keep each input quick.
constexpr uint64_t kSteps = 20'000;

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The project every input is calculated in, with its record of kind 2
// whose template "F" takes the input's statements.
struct Setting {
  Setting() {
    test::PrepareLibraryProject(project);
    auto* item = dynamic_cast<TCustomTxSpaceItem*>(project.Mbtk().AddNew());
    item->SetNumber("F");
    space = &item->TxSpace();
    record = dynamic_cast<TGjsjkItem*>(project.ZGjsjk().CreateItem({"1", "1", "KZ1,2", "", "2:F"}));
  }
  TGjProject project;
  CurrentProjectScope current{&project};
  LibraryReadyScope ready{true};
  TCustomMbSpace* space = nullptr;
  TGjsjkItem* record = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Setting& setting = *new Setting;
  std::vector<std::string> lines = SplitLines(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string entered = lines.front();
  lines.front() = "构件参数";
  lines.insert(lines.begin() + 1, "钢筋计算");
  lines.push_back("结束;");
  setting.space->SetText(lines);

  auto& element = dynamic_cast<TCustomGjsjElement&>(setting.record->ZElement());
  element.Data().AssignLines({});
  element.SetInputValue("B", "400");
  element.Data().AddLines(SplitLines(entered));
  element.SetInputText(entered);

  CalcContext context(&setting.project);
  context.maxScriptSteps = kSteps;
  CalcRunScope run(context);
  TGjylbList rows;
  TDjtjbList joints;
  ListCalcNode node(rows, joints);
  context.BeginComponent();
  try {
    element.Calculate(&node);
  } catch (const ECalcLimit&) {
    // Past the bars one component may save: the run ends the component
    // with an alarm, as here.
    context.AddAlarm(setting.record, "limit");
  }
  context.AddFlagAlarms(setting.record);
  return 0;
}
