// Gathering a node's stored results from its records' elements.
#include "reports/tables/node_results.h"

#include "calc/gjsj_element.h"
#include "persist/object/node_item.h"
#include "project/gjsjk_item.h"

namespace vornak {
namespace {

void AddRecordResults(const TCustomGjsjElement& element, NodeResults& results) {
  for (int i = 0; i < element.Gjylb().Count(); ++i) {
    auto row = std::make_unique<TGjylbEntry>(&results.bars);
    element.Gjylb().Row(i)->AssignTo(*row);
    results.bars.Add(std::move(row));
  }
  for (int i = 0; i < element.Gjtjb().Count(); ++i) {
    const TGjtjbEntry& e = *element.Gjtjb().Entry(i);
    results.weights.Add(e.Lx(), e.Yt(), e.Gh(), e.Zj() * 0.1L, e.Cd(), e.GjBz(), e.ZL(), e.ShXs(), e.ShZL());
  }
  for (int i = 0; i < element.Djtjb().Count(); ++i) {
    const TDjtjbEntry& e = *element.Djtjb().Entry(i);
    results.joints.Add(e.Gh(), e.Djfs(), e.Zj() * 0.1L, e.Djlx(), e.Djcd(), e.DjMc(), e.Gs(), e.ZL());
  }
  for (int i = 0; i < element.GjTdeb().Count(); ++i) {
    const TGjTdeEntry& e = *element.GjTdeb().Entry(i);
    results.quota.Add(e.Dedh(), e.DeMc(), e.ZL(), e.Dedw());
  }
}

void Gather(const TCustomNodeItem& node, NodeResults& results) {
  if (auto* record = dynamic_cast<TGjsjkItem*>(node.Data())) {
    ++results.records;
    auto* element = dynamic_cast<const TCustomGjsjElement*>(&record->ZElement());
    if (element && element->Gjylb().Count() + element->Gjtjb().Count() > 0) {
      ++results.calculated;
      AddRecordResults(*element, results);
    }
  }
  const TCustomNodeList* children = node.Children();
  for (int i = 0; children && i < children->Count(); ++i)
    if (const TCustomNodeItem* child = children->Nodes(i)) Gather(*child, results);
}

}  // namespace

RebarResultLists NodeResults::Lists() const {
  return {.bars = &bars, .weights = &weights, .joints = &joints, .quota = &quota};
}

std::unique_ptr<NodeResults> GatherStoredResults(const TCustomNodeItem& node) {
  auto results = std::make_unique<NodeResults>();
  Gather(node, *results);
  return results;
}

}  // namespace vornak
