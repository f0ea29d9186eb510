// Placing component records in the project tree.  A record's path has one
// node per index field down to its leaf: the input description ("Srsm"), or
// the last field when the fields have no description.  The leaf's Data is
// the record.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vornak {

class TCustomNodeItem;
class TCustomNodeList;
class TGjCustomProject;
class TGjsjkItem;

// The number of index fields that make a record's path in the tree.
size_t TreeDepth(const std::vector<std::string>& indexFields);

class GjsjkTreeBuilder {
 public:
  // One record at a time inserts into the sorted child lists as it goes.  A
  // whole database (bulk) fills the lists unsorted, finds children through an
  // index of their captions and sorts every list once in Finish: the same
  // tree, without shifting a list's tail at each insertion, which is
  // quadratic in the number of a node's children.  A bulk build starts from
  // a root without children.
  explicit GjsjkTreeBuilder(bool bulk = false);
  GjsjkTreeBuilder(const GjsjkTreeBuilder&) = delete;
  GjsjkTreeBuilder& operator=(const GjsjkTreeBuilder&) = delete;
  ~GjsjkTreeBuilder();

  // Walks the index fields from root: an existing child with the field's key
  // is descended into, except at the leaf; otherwise a node is made for the
  // field (component-number and description levels get their own node
  // classes).  At the floor level with the project option ShowCshLong every
  // floor gets its node first.
  void Place(TGjsjkItem& record, TCustomNodeItem& root,
             const std::vector<std::string>& indexFields);
  // A node below parent for every floor of the project that has none yet.
  void AddFloorNodes(TCustomNodeItem& parent, const TGjCustomProject& project, int imageIndex);
  // Sorts the lists a bulk build left unsorted.  The builder must finish
  // before the tree is used.
  void Finish();

 private:
  TCustomNodeItem* FindChild(TCustomNodeItem& parent, const std::string& caption);
  // A leaf is never looked up, so a bulk build leaves it out of the index.
  TCustomNodeItem* AddChild(TCustomNodeItem& parent, std::unique_ptr<TCustomNodeItem> child, bool leaf);

  bool bulk_;
  // Bulk only: each parent's inner children by caption with ASCII letters
  // folded, and the lists to sort.
  std::unordered_map<const TCustomNodeItem*, std::unordered_map<std::string, TCustomNodeItem*>> index_;
  std::vector<TCustomNodeList*> unsorted_;
  // The nodes that got their floor nodes.
  std::unordered_set<const TCustomNodeItem*> withFloors_;
};

}  // namespace vornak
