// Placing component records in the project tree.
#include "project/gjsjk_tree.h"

#include "drawing/node_doc_item.h"
#include "drawing/record_fields.h"
#include "drawing/sortable_key.h"
#include "persist/object/node_item.h"
#include "persist/text/text_codec.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"
#include "project/gjsjk_nodes.h"

namespace vornak {
namespace {

// The record's own key is used first; FieldTreeKey covers fields the record does not handle.
std::string TreeKey(const TGjsjkItem& record, const std::string& field) {
  if (std::optional<std::string> key = record.FieldKey(field)) return *key;
  return FieldTreeKey(record, field);
}

// Falls back to the generic field text, and to empty when that has none.
std::string TreeDescription(const TGjsjkItem& record, const std::string& field,
                            const TGjCustomProject* project) {
  if (std::optional<std::string> description = record.FieldDescription(field, project)) {
    return *description;
  }
  return GetFieldText(record, field).value_or("");
}

// The node of one level; the component-number and description levels show
// their record's values (DescriptionFromObject).
std::unique_ptr<TCustomNodeItem> MakeNode(const std::string& field, const std::string& key,
                                          const std::string& description, int imageIndex) {
  std::unique_ptr<TCustomNodeItem> node;
  if (SameText(field, "Gjbh")) {
    node = std::make_unique<TNodeGjsjkGjbh>();
  } else if (SameText(field, "Srsm")) {
    node = std::make_unique<TNodeGjsjkSrsm>();
  } else if (SameText(field, "Csh") || SameText(field, "Fxgcdh")) {
    auto table = std::make_unique<TNodeGjsjkTable>();
    // The code is decoded from the sortable key, and is 0 when the key does not decode.
    table->SetEntry(field, SortableKeyToInt(key).value_or(0));
    node = std::move(table);
  } else {
    node = std::make_unique<TNodeDocItem>();
  }
  node->SetCaption(key);
  node->SetDescription(description);
  // Only the editable node classes take their description from their object; plain nodes keep the
  // one set here.
  node->SetDescriptionFromObject(dynamic_cast<TGjsjkNode*>(node.get()) != nullptr);
  node->SetImageIndex(imageIndex);
  return node;
}

}  // namespace

// For {"Csh","Fxgcdh","Gjbh","Srsm","Lx"} this gives 4, the position of "Srsm" plus one. Without
// "Srsm" every field counts.
size_t TreeDepth(const std::vector<std::string>& indexFields) {
  for (size_t i = 0; i < indexFields.size(); ++i) {
    if (SameText(indexFields[i], "Srsm")) return i + 1;
  }
  return indexFields.size();
}

GjsjkTreeBuilder::GjsjkTreeBuilder(bool bulk) : bulk_(bulk) {}

GjsjkTreeBuilder::~GjsjkTreeBuilder() = default;

TCustomNodeItem* GjsjkTreeBuilder::FindChild(TCustomNodeItem& parent, const std::string& caption) {
  // A non-bulk build searches the live child list by caption.
  if (!bulk_) {
    TCustomNodeList* children = parent.GetChildren();
    int at = children->IndexOfCaption(caption);
    return at >= 0 ? children->Nodes(at) : nullptr;
  }
  // A parent absent from the index has no inner children yet.
  auto children = index_.find(&parent);
  if (children == index_.end()) return nullptr;
  auto found = children->second.find(UpperCaseAscii(caption));
  return found == children->second.end() ? nullptr : found->second;
}

TCustomNodeItem* GjsjkTreeBuilder::AddChild(TCustomNodeItem& parent,
                                            std::unique_ptr<TCustomNodeItem> child, bool leaf) {
  // On a parent's first child, its new list is switched to unsorted and remembered for Finish.
  if (bulk_ && !parent.Children()) {
    parent.GetChildren()->SetSorted(false);
    unsorted_.push_back(parent.Children());
  }
  // The caption is copied before the child is moved away.
  std::string caption = child->Caption();
  TCustomNodeItem* added = parent.AddChild(std::move(child));
  // try_emplace keeps the first node added for a caption.
  if (bulk_ && !leaf) index_[&parent].try_emplace(UpperCaseAscii(caption), added);
  return added;
}

void GjsjkTreeBuilder::AddFloorNodes(TCustomNodeItem& parent, const TGjCustomProject& project,
                                     int imageIndex) {
  const TCsbhk& floors = project.SysData().Csbhk();
  for (int i = 0; i < floors.Count(); ++i) {
    const TCSBHEntry* floor = floors.Entry(i);
    // Missing entries and floors whose number a sortable key cannot hold exactly are skipped.
    if (!floor || floor->Csh() < kMinKeyCode || floor->Csh() > kMaxKeyCode) continue;
    std::string key = IntToSortableKey(floor->Csh());
    // A floor that already has a node is not added twice.
    if (FindChild(parent, key)) continue;
    auto node = std::make_unique<TNodeGjsjkTable>();
    node->SetEntry("Csh", floor->Csh());
    node->SetDescriptionFromObject(true);
    node->SetCaption(key);
    node->SetDescription(floor->Chsm());
    node->SetImageIndex(imageIndex);
    AddChild(parent, std::move(node), false);
  }
}

void GjsjkTreeBuilder::Place(TGjsjkItem& record, TCustomNodeItem& root,
                             const std::vector<std::string>& indexFields) {
  // May be null; then no floor nodes are made and descriptions get no project.
  const TGjCustomProject* project = record.Project();
  const size_t depth = TreeDepth(indexFields);
  TCustomNodeItem* node = &root;
  for (size_t i = 0; i < depth; ++i) {
    const std::string& field = indexFields[i];
    const bool leaf = i + 1 == depth;
    // The image index is the level plus one, so the first level uses image 1.
    const int imageIndex = static_cast<int>(i) + 1;
    // The set's insert succeeds once per parent, so each parent gets its floor nodes a single time
    // until Finish clears the set.
    if (SameText(field, "Csh") && project && project->SysData().ShowCshLong() &&
        withFloors_.insert(node).second) {
      AddFloorNodes(*node, *project, imageIndex);
    }
    std::string key = TreeKey(record, field);
    // A leaf is never matched, so records with equal keys each get their own leaf.
    if (!leaf) {
      if (TCustomNodeItem* existing = FindChild(*node, key)) {
        node = existing;
        continue;
      }
    }
    std::string description = TreeDescription(record, field, project);
    node = AddChild(*node, MakeNode(field, key, description, imageIndex), leaf);
  }
  // With no index fields the depth is 0, node stays the root, and no Data is set.
  if (node != &root) node->SetData(&record);
}

void GjsjkTreeBuilder::Finish() {
  // Each list is sorted once. All state is cleared, so the builder can place records again.
  for (TCustomNodeList* list : unsorted_) list->SetSorted(true);
  unsorted_.clear();
  index_.clear();
  withFloors_.clear();
}

}  // namespace vornak
