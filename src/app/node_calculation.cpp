// The calculation of a node of the project tree: the result tree is built
// anew, the node found in it by its place, and the run calculates it.
#include "app/node_calculation.h"

#include <memory>
#include <vector>

#include "calc/result_tree.h"
#include "persist/object/node_item.h"
#include "project/gj_project.h"

namespace vornak {
namespace {

// The indexes of node and its ancestors' places, from the root down.
std::vector<int> PlaceInTree(const TCustomNodeItem& node) {
  std::vector<int> place;
  for (const TCustomNodeItem* at = &node; at->ParentList(); at = at->ParentNode()) {
    place.insert(place.begin(), at->ParentList()->IndexOf(at));
    if (!at->ParentNode()) break;
  }
  return place;
}

// The result node at the same place, or null when the trees differ.
TCustomGjNodeItem* ResultNodeAt(TCustomGjNodeItem& root, const std::vector<int>& place) {
  TCustomNodeItem* at = &root;
  for (int index : place) {
    TCustomNodeList* children = at->Children();
    if (!children || index < 0 || index >= children->Count()) return nullptr;
    at = children->Nodes(index);
  }
  return dynamic_cast<TCustomGjNodeItem*>(at);
}

}  // namespace

CalculationOutcome CalculateNode(TGjProject& project, const TCustomNodeItem& node, CalculationProgress* progress,
                                 uint64_t maxScriptSteps) {
  std::unique_ptr<TCustomGjNodeItem> results = BuildResultTree(project);
  std::vector<int> place = PlaceInTree(node);
  // The window's tree holds its root in a list of its own: the result
  // tree starts at that root.
  if (!place.empty()) place.erase(place.begin());
  TCustomGjNodeItem* target = ResultNodeAt(*results, place);
  if (!target) return {};
  CalcRunResult run = RunCalculation(*target, &project, CalcMode::Calculate, progress, maxScriptSteps);
  return {run.cancelled, run.components, std::move(run.alarms)};
}

}  // namespace vornak
