// The result tree of a project: one result node per node of the project
// tree (root, floors, classes, component numbers, components), and finding
// a node by its path of keys.
#pragma once

#include <memory>
#include <string_view>

#include "calc/gj_node.h"

namespace vornak {

class TGjProject;

// A new result tree mirroring the project's tree: captions, descriptions
// (a component number's node is described by the number alone), the
// records of the leaves (not owned; they must outlive the tree) and each
// level's name for the summaries.
std::unique_ptr<TCustomGjNodeItem> BuildResultTree(TGjProject& project);

// The node at path, keys from the root separated by "/": a floor or class
// by its number ("1", "-1"), a component number ("KZ1", letter case
// ignored), an input description, or a node's caption.  An empty path is
// the root.  Null when a key matches no child.
TCustomGjNodeItem* FindResultNode(TCustomGjNodeItem& root, std::string_view path);

// Whether a node of the project tree answers to one key of a path: its
// caption (or the part before its first comma, a component number, letter
// case ignored), its description ("第一层"), or the number its sortable code
// stands for ("1", "-1").  Every command finds its node by these keys.
bool MatchesNodeKey(std::string_view caption, std::string_view description, std::string_view key);

}  // namespace vornak
