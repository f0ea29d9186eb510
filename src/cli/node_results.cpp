// Finding a node by its path and loading its results.
#include "cli/node_results.h"

#include <cstdio>
#include <string>

#include "calc/result_tree.h"
#include "cli/cli_texts.h"
#include "persist/text/errors.h"
#include "persist/object/node_item.h"
#include "persist/text/persist_texts.h"
#include "persist/text/text_codec.h"
#include "project/gj_project.h"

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
    if (child && MatchesNodeKey(child->Caption(), child->GetDescription(), name)) return child;
  }
  return nullptr;
}

}  // namespace

const TCustomNodeItem& FindTreeNode(const TCustomNodeList& tree, const std::string& path) {
  if (tree.Count() == 0 || !tree.Nodes(0)) throw Error(FormatText(texts::kNodeNotFound, path));
  const TCustomNodeItem* node = tree.Nodes(0);
  for (const std::string& part : SplitPath(path)) {
    node = ChildNamed(*node, part);
    if (!node) throw Error(FormatText(texts::kNodeNotFound, path));
  }
  return *node;
}

PathResults LoadPathResults(TGjProject& project, const std::string& path) {
  std::unique_ptr<TCustomNodeList> tree = project.ZGjsjk().BuildTree();
  if (tree->Count() == 0 || !tree->Nodes(0)) throw Error(FormatText(texts::kNodeNotFound, path));
  const TCustomNodeItem* node = tree->Nodes(0);
  PathResults found;
  for (const std::string& part : SplitPath(path)) {
    node = ChildNamed(*node, part);
    if (!node) throw Error(FormatText(texts::kNodeNotFound, path));
    found.description += (found.description.empty() ? "" : " ") + node->GetDescription();
  }
  found.results = LoadNodeResults(project, *node, MissingResults::Calculate);
  if (!found.results) throw Error(FormatText(texts::kNodeNotFound, path));
  return found;
}

PathResults ReportedPathResults(TGjProject& project, const std::string& path) {
  PathResults found = LoadPathResults(project, path);
  if (found.results->records == 0)
    throw Error(FormatText(texts::kNoRecords, path.empty() ? texts::kWholeProject : path));
  if (found.results->calculated > 0)
    std::fprintf(stderr, "%s\n", FormatText(texts::kCalculatedPending, std::to_string(found.results->calculated)).c_str());
  for (const AlarmLine& alarm : found.results->alarms)
    std::fprintf(stderr, "%s\n", FormatText(texts::kAlarm, alarm.text).c_str());
  return found;
}

}  // namespace vornak::cli
