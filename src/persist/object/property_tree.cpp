// The property tree: AddPropertyNodes / AddPropertyNode of the data classes.
#include "persist/object/property_tree.h"

#include "persist/object/loading.h"
#include "persist/object/node_item.h"
#include "persist/object/same_persistent_list.h"
#include "persist/text/text_codec.h"
#include "persist/text/translate.h"

namespace vornak {
namespace {

// Starts from base and adds listBit for an undo-save list and kSameListObject for a same list. A
// same list derives from TCustomLevelList, which derives from the undo-save list class, so a same
// list gets both additions.
uint8_t KindOfObjectNode(const TRvPersistent& obj, uint8_t base, uint8_t listBit) {
  uint8_t kind = base;
  if (obj.InheritsFrom<TRvUndoSavePersistentList>()) kind += listBit;
  if (obj.InheritsFrom<TRvSamePersistentList>()) kind += node_kind::kSameListObject;
  return kind;
}

// True when obj already stands for a node on the way up from node, so an
// object graph with a cycle cannot grow the tree without end.
bool IsOnPath(const TCustomNodeItem* node, const TPersistent* obj) {
  // Walks from the given node through each ParentNode up to the root, comparing each node's Data
  // with obj by address.
  for (; node; node = node->ParentNode()) {
    if (node->Data() == obj) return true;
  }
  return false;
}

// Adds node under parent and lets obj add its own property nodes below it.
void AddObjectNode(TCustomNodeItem& parent, std::unique_ptr<TCustomNodeItem> node, TRvPersistent& obj) {
  // The check starts at parent rather than at the added node, because the added node's Data is obj
  // itself and would always match. It runs before AddChild.
  bool cycle = IsOnPath(&parent, &obj);
  TCustomNodeItem* added = parent.AddChild(std::move(node));
  // A repeated object still gets its own node, but its properties are not expanded again. This
  // stops a cycle such as A→B→A after one repeat.
  if (!cycle) obj.AddPropertyNodes(*added);
}

std::unique_ptr<TCustomNodeItem> MakeNode(const std::string& caption, const std::string& description,
                                          TPersistent* data, uint8_t kind) {
  auto node = std::make_unique<TCustomNodeItem>();
  {
    // The node's Lock is set only while the caption is stored, so the caption is kept without the
    // checks that CanSetCaption would make. The previous Lock comes back at the end of the block.
    LockScope lock(*node);
    node->SetCaption(caption);
  }
  node->SetDescription(description);
  node->SetData(data);
  node->SetNodeKind(kind);
  return node;
}

}  // namespace

std::unique_ptr<TCustomNodeItem> MakeListItemNode(TRvPersistent& item) {
  // The label text is used when the item has a label; otherwise the translated class name.
  std::string description = !item.Label().empty() ? item.GetLabelText() : Translate(item.ClassName());
  auto node = MakeNode(item.ClassName(), description, &item,
                       KindOfObjectNode(item, node_kind::kListItem, node_kind::kUndoSaveListItem));
  node->SetImageIndex(item.GetImageIndex());
  return node;
}

void TRvPersistent::AddPropertyNodes(TCustomNodeItem& parentNode) {
  for (const PropertyInfo* prop : GetClassInfo().Properties()) {
    // Method-kind properties and hidden names are skipped. Every other published property gets one
    // node, in the order the class info lists them.
    if (prop->Kind() == PropertyKind::Method || IsHiddenPropertyName(prop->Name())) continue;
    AddPropertyNode(*this, *prop, parentNode);
  }
}

void TRvPersistent::AddPropertyNode(TPersistent& instance, const PropertyInfo& propInfo,
                                    TCustomNodeItem& parentNode) {
  const std::string& name = propInfo.Name();
  if (propInfo.Kind() != PropertyKind::Class) {
    // The comparison is with this object's own label_, ignoring case, not with the label of
    // instance. A simple property with that name gets no node.
    if (SameText(name, label_)) return;
    parentNode.AddChild(MakeNode(name, Translate(name), &instance, node_kind::kSimpleProperty));
    return;
  }
  auto* obj = dynamic_cast<TRvPersistent*>(propInfo.GetObject(instance));
  // A null object, or one that is not a TRvPersistent, gets no node at all.
  if (!obj) return;
  std::string description;
  if (!obj->Label().empty()) {
    description = obj->GetLabelText();
  } else {
    // For instance class "TFoo" and property "Bar", "TFoo.Bar" is looked up first. When it has no
    // translation, Translate("Bar") is used.
    std::optional<std::string> qualified = FindTranslation(instance.ClassName() + "." + name);
    description = qualified ? *qualified : Translate(name);
  }
  auto node = MakeNode(name, description, obj,
                       KindOfObjectNode(*obj, node_kind::kObjectProperty, node_kind::kUndoSaveListObject));
  node->SetImageIndex(obj->GetImageIndex());
  AddObjectNode(parentNode, std::move(node), *obj);
}

void TRvUndoSavePersistentList::AddPropertyNodes(TCustomNodeItem& parentNode) {
  // The list's own published properties come first. Its items follow as siblings under the same
  // parentNode, in index order.
  TRsPersistent::AddPropertyNodes(parentNode);
  for (int i = 0; i < Count(); ++i) {
    TRvPersistent& item = *Items(i);
    AddObjectNode(parentNode, MakeListItemNode(item), item);
  }
}

}  // namespace vornak
