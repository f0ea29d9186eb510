// Gathering a node's stored results from its records' elements.
#include "cli/node_results.h"

#include "calc/gjsj_element.h"
#include "cli/cli_texts.h"
#include "persist/text/errors.h"
#include "persist/object/node_item.h"
#include "persist/text/persist_texts.h"
#include "persist/text/text_codec.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"

namespace vornak::cli {
namespace {

std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t slash = std::min(path.find('/', start), path.size());
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

TCustomNodeItem* ChildNamed(const TCustomNodeItem& node, const std::string& name) {
  const TCustomNodeList* children = node.Children();
  for (int i = 0; children && i < children->Count(); ++i) {
    TCustomNodeItem* child = children->Nodes(i);
    if (child && (SameText(child->Caption(), name) || SameText(child->GetDescription(), name))) return child;
  }
  return nullptr;
}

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

std::unique_ptr<NodeResults> GatherStoredResults(TGjProject& project, const std::string& path) {
  std::unique_ptr<TCustomNodeList> tree = project.ZGjsjk().BuildTree();
  if (tree->Count() == 0 || !tree->Nodes(0)) throw Error(FormatText(texts::kNodeNotFound, path));
  const TCustomNodeItem* node = tree->Nodes(0);
  auto results = std::make_unique<NodeResults>();
  std::string description;
  for (const std::string& part : SplitPath(path)) {
    node = ChildNamed(*node, part);
    if (!node) throw Error(FormatText(texts::kNodeNotFound, path));
    description += (description.empty() ? "" : " ") + node->GetDescription();
  }
  results->description = description;
  Gather(*node, *results);
  return results;
}

}  // namespace vornak::cli
