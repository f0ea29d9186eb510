// A node of a project's tree named by a path of its levels' captions or
// descriptions ("第一层/柱"; the empty path is the whole project), and its
// results for the tables: the ones stored with the records below it, or
// calculated when none are stored.
#pragma once

#include <memory>
#include <string>

#include "reports/tables/node_results.h"

namespace vornak {
class TCustomNodeItem;
class TCustomNodeList;
class TGjProject;
}

namespace vornak::cli {

struct PathResults {
  std::string description;  // the node's levels' descriptions, joined by blanks
  std::unique_ptr<NodeResults> results;
};

// The node of the project tree (tree: the project's BuildTree) at path;
// throws Error when no node has it.
const TCustomNodeItem& FindTreeNode(const TCustomNodeList& tree, const std::string& path);

// Throws Error when no node has the path.
PathResults LoadPathResults(TGjProject& project, const std::string& path);
// The same for a command that reports on the node: Error when the node
// holds no record; the records calculated now and the alarms of that
// calculation are said on stderr.
PathResults ReportedPathResults(TGjProject& project, const std::string& path);

}  // namespace vornak::cli
