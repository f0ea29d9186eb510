// A node's results for its tables, through the calculation run.
#include "reports/tables/node_results.h"

#include "calc/calc_run.h"
#include "calc/gjsj_element.h"
#include "calc/result_tree.h"
#include "persist/object/node_item.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"

namespace vornak {
namespace {

// The indexes of node's place, from the root's children down.
std::vector<int> PlaceInTree(const TCustomNodeItem& node) {
  std::vector<int> place;
  for (const TCustomNodeItem* at = &node; at->ParentNode(); at = at->ParentNode())
    place.insert(place.begin(), at->ParentList()->IndexOf(at));
  return place;
}

bool HoldsStoredResults(const TGjsjkItem& record) {
  auto* element = dynamic_cast<const TCustomGjsjElement*>(&record.ZElement());
  return element && element->Gjylb().Count() + element->Gjtjb().Count() > 0;
}

void CountRecords(const TCustomGjNodeItem& node, NodeResults& results) {
  if (const TGjsjkItem* record = node.Record(); record && node.ChildCount() == 0) {
    ++results.records;
    if (HoldsStoredResults(*record)) ++results.stored;
    return;
  }
  for (int i = 0; i < node.ChildCount(); ++i)
    if (const TCustomGjNodeItem* child = node.GjChild(i)) CountRecords(*child, results);
}

}  // namespace

RebarResultLists NodeResults::Lists() const {
  if (!node) return {};
  return {.bars = &node->Gjylb(),
          .weights = &node->Gjtjb(),
          .summary1 = bySize_.get(),
          .summary2 = bySubNode_.get(),
          .joints = &node->Djtjb(),
          .quota = &node->GjTdeb()};
}

TCustomGjNodeItem* ResultNodeAt(TCustomGjNodeItem& root, const TCustomNodeItem& node) {
  TCustomNodeItem* at = &root;
  for (int index : PlaceInTree(node)) {
    TCustomNodeList* children = at->Children();
    if (!children || index < 0 || index >= children->Count()) return nullptr;
    at = children->Nodes(index);
  }
  return dynamic_cast<TCustomGjNodeItem*>(at);
}

std::unique_ptr<NodeResults> LoadNodeResults(TGjProject& project, const TCustomNodeItem& node,
                                             MissingResults missing) {
  auto results = std::make_unique<NodeResults>();
  results->tree = BuildResultTree(project);
  results->node = ResultNodeAt(*results->tree, node);
  if (!results->node) return nullptr;
  CountRecords(*results->node, *results);
  results->calculated = results->stored == 0 && results->records > 0 && missing == MissingResults::Calculate;
  CalcRunResult run = RunCalculation(*results->node, &project,
                                     results->calculated ? CalcMode::Calculate : CalcMode::Reload);
  results->alarms = std::move(run.alarms);
  results->bySize_ = std::make_unique<Gj2DbSummary>(results->node->BarSizeSummary());
  results->bySubNode_ = std::make_unique<Gj2DbSummary>(results->node->SubNodeSummary());
  return results;
}

}  // namespace vornak
