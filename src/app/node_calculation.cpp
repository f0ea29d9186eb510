// The calculation of a node's records, component by component.
#include "app/node_calculation.h"

#include "app/app_texts.h"
#include "calc/calc_node.h"
#include "calc/gjsj_element.h"
#include "persist/object/node_item.h"
#include "project/current_project.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"

namespace vornak {
namespace {

// The element keeps the rows and joints of its new calculation.
void StoreResults(TCustomGjsjElement& element, const TGjylbList& rows, const TDjtjbList& joints) {
  element.ClearResults();
  for (int i = 0; i < rows.Count(); ++i) {
    auto row = std::make_unique<TGjylbEntry>(&element.Gjylb());
    rows.Row(i)->AssignTo(*row);
    element.Gjylb().Add(std::move(row));
  }
  for (int i = 0; i < joints.Count(); ++i) {
    const TDjtjbEntry& e = *joints.Entry(i);
    element.Djtjb().Add(e.Gh(), e.Djfs(), e.Zj() * 0.1L, e.Djlx(), e.Djcd(), e.DjMc(), e.Gs(), e.ZL());
  }
}

void CalculateRecord(CalcContext& context, TGjsjkItem& record) {
  auto* element = dynamic_cast<TCustomGjsjElement*>(&record.ZElement());
  if (!element) return;
  context.BeginComponent();
  TGjylbList rows;
  TDjtjbList joints;
  ListCalcNode node(rows, joints);
  try {
    element->Calculate(&node);
  } catch (const ECalcCancelled&) {
    throw;  // the element keeps what it had before this run
  } catch (const Error& e) {
    context.AddAlarm(&record, std::string(" ") + e.what());
    element->ClearResults();
    return;
  }
  StoreResults(*element, rows, joints);
}

}  // namespace

CalculationOutcome CalculateNode(TGjProject& project, const TCustomNodeItem& node, CalculationProgress* progress,
                                 uint64_t maxScriptSteps) {
  CurrentProjectScope current(&project);
  CalcContext context(&project);
  context.maxScriptSteps = maxScriptSteps;
  CalcRunScope scope(context);
  context.cancelled = [progress] { return progress && progress->CancelRequested(); };

  std::vector<TPersistent*> records;
  node.CollectData(records, TGjsjkItem::StaticClassInfo());
  if (progress) progress->Begin(static_cast<int>(records.size()));
  CalculationOutcome outcome;
  try {
    for (TPersistent* data : records) {
      auto& record = static_cast<TGjsjkItem&>(*data);
      context.CheckCancelled();
      if (progress) progress->Step(std::string(app_texts::kProgressComponent) + record.KeyText());
      CalculateRecord(context, record);
      ++outcome.components;
    }
  } catch (const ECalcCancelled&) {
    outcome.cancelled = true;
  }
  if (progress) progress->End();
  outcome.alarms = std::move(context.alarms);
  return outcome;
}

}  // namespace vornak
