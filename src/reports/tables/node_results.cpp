// A node's results for its tables, through the calculation run.
#include "reports/tables/node_results.h"

#include <algorithm>

#include "calc/calc_run.h"
#include "calc/result_tree.h"
#include "persist/object/node_item.h"
#include "project/gj_project.h"
#include "persist/text/format.h"
#include "project/gjsjk_item.h"
#include "reports/tables/rebar_table_texts.h"

namespace vornak {
namespace {

// The indexes of node's place, from the root's children down.
std::vector<int> PlaceInTree(const TCustomNodeItem& node) {
  std::vector<int> place;
  for (const TCustomNodeItem* at = &node; at->ParentNode(); at = at->ParentNode())
    place.insert(place.begin(), at->ParentList()->IndexOf(at));
  return place;
}

// The records of the leaves below node; those needing calculation into pending.
void CollectRecords(const TCustomGjNodeItem& node, int& records, RecordSet& pending) {
  if (const TGjsjkItem* record = node.Record()) {
    ++records;
    if (record->NeedsCalculation()) pending.insert(record);
    return;
  }
  for (int i = 0; i < node.ChildCount(); ++i)
    if (const TCustomGjNodeItem* child = node.GjChild(i)) CollectRecords(*child, records, pending);
}

int CountPending(const RecordSet& records) {
  return static_cast<int>(std::count_if(records.begin(), records.end(),
                                        [](const TGjsjkItem* record) { return record->NeedsCalculation(); }));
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
  RecordSet pending;
  CollectRecords(*results->node, results->records, pending);
  const bool calculate = !pending.empty() && missing == MissingResults::Calculate;
  CalcRunResult run = RunCalculationOf(*results->node, &project, calculate ? CalcMode::Calculate : CalcMode::Reload,
                                       calculate ? &pending : nullptr);
  if (calculate) results->calculated = run.components;
  results->pending = CountPending(pending);
  results->alarms = std::move(run.alarms);
  results->bySize_ = std::make_unique<Gj2DbSummary>(results->node->BarSizeSummary());
  results->bySubNode_ = std::make_unique<Gj2DbSummary>(results->node->SubNodeSummary());
  return results;
}

CalcRunResult CalculateNodeRecords(TGjProject& project, const TCustomNodeItem& node,
                                   const std::vector<TGjsjkItem*>& records, CalcProgress* progress,
                                   uint64_t maxScriptSteps) {
  std::unique_ptr<TCustomGjNodeItem> tree = BuildResultTree(project);
  TCustomGjNodeItem* target = ResultNodeAt(*tree, node);
  if (!target) return {};
  const RecordSet chosen(records.begin(), records.end());
  return RunCalculationOf(*target, &project, CalcMode::Calculate, records.empty() ? nullptr : &chosen, progress,
                          maxScriptSteps);
}

std::string PendingNotice(int pending) {
  return pending > 0 ? Format(rebar_table_texts::kPendingNotice, {pending}) : std::string();
}

}  // namespace vornak
