// The calculation of a node of the project tree: the result tree is built
// anew, the node found in it by its place, and the run calculates it.
#include "app/node_calculation.h"

#include <memory>

#include "calc/result_tree.h"
#include "persist/object/node_item.h"
#include "project/gj_project.h"
#include "reports/tables/node_results.h"

namespace vornak {

CalculationOutcome CalculateNode(TGjProject& project, const TCustomNodeItem& node, CalculationProgress* progress,
                                 uint64_t maxScriptSteps) {
  std::unique_ptr<TCustomGjNodeItem> results = BuildResultTree(project);
  TCustomGjNodeItem* target = ResultNodeAt(*results, node);
  if (!target) return {};
  CalcRunResult run = RunCalculation(*target, &project, CalcMode::Calculate, progress, maxScriptSteps);
  return {run.cancelled, run.components, std::move(run.alarms)};
}

}  // namespace vornak
