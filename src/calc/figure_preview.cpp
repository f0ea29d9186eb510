// "察看钢筋": a template calculated on its defaults.
#include "calc/figure_preview.h"

#include "calc/calc_context.h"
#include "calc/calc_node.h"
#include "calc/gjsj_element.h"
#include "library/mb_space.h"
#include "project/current_project.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"

namespace vornak {
namespace {

// Collects the rows in the order the script saves them.
class PreviewNode : public CalcNode {
 public:
  explicit PreviewNode(std::vector<GjylbRowValues>& rows) : rows_(rows) {}
  void AddBar(const GjylbRowValues& row) override { rows_.push_back(row); }
  void AddStirrup(const GjylbRowValues& row) override { rows_.push_back(row); }
  void AddJoint(const JointValues&) override {}

 private:
  std::vector<GjylbRowValues>& rows_;
};

using Kind = CalcContext::StandInKind;

// A figure alone says nothing of its bar: the single bar (the outer
// stirrup) it is previewed as is one bar of grade A, 10 mm (the diameter
// its hooks and laps are sized by).
constexpr const char* kPreviewBarData = "1A10";

Kind StandInKindOf(int mode) {
  if (mode == 0) return Kind::Figure;
  return mode == 2 ? Kind::StirrupFigure : Kind::Template;
}

// The record kind that uses a template of the mode: 单根输入, 箍筋输入,
// 自定义组件输入.
int32_t RecordKindOf(int mode) {
  if (mode == 0) return 0;
  return mode == 2 ? 1 : 2;
}

// The record the template is previewed in: one component on the project's
// first floor and first class (whose anchorage and lap values the scripts
// read).  It is in no list: nothing of the project changes.
void PlaceRecord(TGjsjkItem& record, const TGjCustomProject* project) {
  if (!project) return;
  const TSysIniData& data = project->SysData();
  if (data.Csbhk().Count() > 0) record.SetCsh(data.Csbhk().Entry(0)->Csh());
  if (data.Fxgck().Count() > 0) record.SetFxgcdh(data.Fxgck().Entry(0)->Fxgcdh());
}

}  // namespace

FigurePreview PreviewFigure(TCustomMbSpace& space, int mode, TGjCustomProject* project, const std::string& key) {
  FigurePreview preview;
  TemplateValuesScope keep(space);
  CurrentProjectScope current(project);
  CalcContext context(project);
  context.standIn = {&space, StandInKindOf(mode), key};
  CalcRunScope run(context);
  TGjsjkItem record;
  PlaceRecord(record, project);
  record.SetLx(RecordKindOf(mode));
  auto* element = dynamic_cast<TCustomGjsjElement*>(&record.ZElement());
  if (!element) return preview;
  element->SetMbbh(key);
  element->InitInput();
  if (mode == 0) element->SetInputValue("@", kPreviewBarData);
  if (mode == 2) element->SetInputValue("A@", kPreviewBarData);
  PreviewNode node(preview.rows);
  element->Calculate(&node);
  for (const AlarmLine& alarm : context.alarms) preview.alarms.push_back(alarm.text);
  return preview;
}

}  // namespace vornak
