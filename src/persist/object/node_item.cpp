// TCustomNodeItem and TCustomNodeList: levels, paths, moving and copying
// nodes, and the node snapshot.
#include "persist/object/node_item.h"

#include "persist/object/property_tree.h"
#include "persist/object/same_persistent_list.h"
#include "persist/stream/value_stream.h"

namespace vornak {

// ---- TCustomNodeList

const ClassInfo& TCustomNodeList::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomNodeList, TRvUndoSavePersistentList>("TCustomNodeList");
  return info;
}

TCustomNodeList::TCustomNodeList(TRvPersistent* owner) : TRvUndoSavePersistentList(owner) {
  // Sorting is on from construction, and loading.h notes that re-sorting is held back while the
  // Loading flag is set.
  SetSorted(true);
}

TCustomNodeItem* TCustomNodeList::OwnerNode() const { return dynamic_cast<TCustomNodeItem*>(Owner()); }

int TCustomNodeList::Level() const {
  TCustomNodeItem* node = OwnerNode();
  // For example, a list owned by a node that sits in a root list (node Level 0) has Level 1, and
  // so do the nodes in it.
  return node ? node->Level() + 1 : 0;
}

TCustomNodeItem* TCustomNodeList::Nodes(int i) const { return ItemAs<TCustomNodeItem>(i); }

bool TCustomNodeList::AcceptsItemClass(const ClassInfo& cls) const {
  return cls.InheritsFrom(TCustomNodeItem::StaticClassInfo());
}

// ---- TCustomNodeItem

const ClassInfo& TCustomNodeItem::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomNodeItem, TCapPersistent>("TCustomNodeItem");
  return info;
}

TCustomNodeItem::TCustomNodeItem(TRvPersistent* owner) : TCapPersistent(owner) {}

TCustomNodeItem::~TCustomNodeItem() = default;

TCustomNodeList* TCustomNodeItem::ParentList() const { return dynamic_cast<TCustomNodeList*>(Owner()); }

TCustomNodeItem* TCustomNodeItem::ParentNode() const {
  TCustomNodeList* list = ParentList();
  return list ? list->OwnerNode() : nullptr;
}

int TCustomNodeItem::Level() const {
  TCustomNodeList* list = ParentList();
  return list ? list->Level() : 0;
}

TCustomNodeItem* TCustomNodeItem::TopNode() {
  TCustomNodeItem* node = this;
  // Trace for root R (Level 0) > A (Level 1) > B (Level 2): B returns A, because R's Level is 0.
  // The Level-0 root is never returned, and a node at Level 0 or 1 returns itself.
  for (TCustomNodeItem* parent = ParentNode(); parent && parent->Level() > 0; parent = parent->ParentNode()) {
    node = parent;
  }
  return node;
}

TCustomNodeList* TCustomNodeItem::GetChildren() {
  // The list is owned by this node and has this node as its Owner, so OwnerNode and Level work for
  // the nodes in it.
  if (!children_) children_ = std::make_unique<TCustomNodeList>(this);
  return children_.get();
}

std::unique_ptr<TCustomNodeItem> TCustomNodeItem::Clone() const {
  // The copy is created through the class registry so that it has this node's runtime class. If
  // that class cannot be created or the result is not a node, a plain TCustomNodeItem is used
  // instead.
  std::unique_ptr<TPersistent> made = GetClassInfo().CanCreate() ? GetClassInfo().Create(nullptr) : nullptr;
  std::unique_ptr<TCustomNodeItem> copy(dynamic_cast<TCustomNodeItem*>(made.get()));
  if (copy) {
    // Ownership moves to copy only after the cast succeeded, so exactly one pointer owns the made
    // object and a non-node result is freed by made.
    made.release();
  } else {
    copy = std::make_unique<TCustomNodeItem>();
  }
  copy->Assign(*this);
  return copy;
}

void TCustomNodeItem::AssignTo(TPersistent& dest) const {
  // The base part is copied first; the node fields below go only to node targets.
  TCapPersistent::AssignTo(dest);
  auto* target = dynamic_cast<TCustomNodeItem*>(&dest);
  if (!target || target == this) return;
  target->descriptionFromObject_ = descriptionFromObject_;
  target->nodeKind_ = nodeKind_;
  target->userFlag_ = userFlag_;
  target->userValue_ = userValue_;
  // Data is a shared pointer to an object neither node owns, so both nodes now stand for the same
  // object. TreeNode is not copied.
  target->data_ = data_;
  target->imageIndex_ = imageIndex_;
  // The target's old children are freed even when this node has none. Each child of this node is
  // then deep-copied through Clone.
  target->children_.reset();
  if (!children_) return;
  for (int i = 0; i < children_->Count(); ++i) {
    if (TCustomNodeItem* child = children_->Nodes(i)) target->GetChildren()->Add(child->Clone());
  }
}

void TCustomNodeItem::DeleteNode() {
  // Delete frees this node, so nothing may touch it after this line.
  if (TCustomNodeList* list = ParentList()) list->Delete(list->IndexOf(this));
}

void TCustomNodeItem::ClearChildren() {
  children_.reset();
  ChildrenChanged();
}

void TCustomNodeItem::ApplyNodeValue(TCustomNodeItem& node) {
  // Data that is not a TRvPersistent is ignored.
  if (auto* data = dynamic_cast<TRvPersistent*>(data_)) data->SetNodeValue(node);
}

TCustomNodeItem* TCustomNodeItem::AddChild(std::unique_ptr<TCustomNodeItem> node) {
  // The raw pointer is taken before the move, because moving empties node.
  TCustomNodeItem* added = node.get();
  GetChildren()->Add(std::move(node));
  ChildrenChanged();
  return added;
}

std::unique_ptr<TCustomNodeItem> TCustomNodeItem::RemoveChild(TCustomNodeItem* node) {
  // GetChildren creates an empty list if there was none. The static_cast relies on node lists
  // accepting only node classes (AcceptsItemClass).
  std::unique_ptr<TRvPersistent> removed = GetChildren()->Remove(node);
  ChildrenChanged();
  return std::unique_ptr<TCustomNodeItem>(static_cast<TCustomNodeItem*>(removed.release()));
}

TCustomNodeItem* TCustomNodeItem::AddNewListItem() {
  auto* list = dynamic_cast<TRvSamePersistentList*>(data_);
  // Only a TRvSamePersistentList as Data can grow, so any other Data gives null.
  if (!list) return nullptr;
  TRvPersistent* item = list->AddNew();
  TCustomNodeItem* node = AddChild(MakeListItemNode(*item));
  // The item is added to the data list first, then its node is made, and then the item's
  // properties become child nodes of that node.
  item->AddPropertyNodes(*node);
  return node;
}

// This node stays where it is; target gets a deep copy, children included.
void TCustomNodeItem::CopyTo(TCustomNodeItem& target) const { target.AddChild(Clone()); }

bool TCustomNodeItem::IsAncestorOf(const TCustomNodeItem& node) const {
  // The walk starts at node itself, so a node counts as its own ancestor, which makes MoveTo onto
  // itself a no-op.
  for (const TCustomNodeItem* n = &node; n; n = n->ParentNode()) {
    if (n == this) return true;
  }
  return false;
}

void TCustomNodeItem::MoveTo(TCustomNodeItem& target) {
  TCustomNodeList* list = ParentList();
  // Moving under a descendant would make the node own itself through its subtree, so that is
  // refused.
  if (!list || IsAncestorOf(target)) return;
  // Remove hands back ownership before target takes it, so the node is never owned by two lists.
  std::unique_ptr<TRvPersistent> self = list->Remove(this);
  target.AddChild(std::unique_ptr<TCustomNodeItem>(static_cast<TCustomNodeItem*>(self.release())));
}

void TCustomNodeItem::GetCaptionPath(std::vector<std::string>& strings) const {
  std::vector<std::string> path{Caption()};
  // Trace for R (Level 0) > A > B: B gives {A, B}, and R is left out because its Level is 0. The
  // path then goes in front of whatever strings already held.
  for (TCustomNodeItem* node = ParentNode(); node && node->Level() > 0; node = node->ParentNode()) {
    path.insert(path.begin(), node->Caption());
  }
  strings.insert(strings.begin(), path.begin(), path.end());
}

void TCustomNodeItem::GetDescriptionPath(std::vector<std::string>& strings) const {
  std::vector<std::string> path{GetDescription()};
  for (TCustomNodeItem* node = ParentNode(); node && node->Level() > 0; node = node->ParentNode()) {
    path.insert(path.begin(), node->GetDescription());
  }
  strings.insert(strings.begin(), path.begin(), path.end());
}

void TCustomNodeItem::CollectData(std::vector<TPersistent*>& list, const ClassInfo& cls) const {
  // As with CollectOfClass, a matching Data stops the descent into this node's children.
  if (data_ && data_->InheritsFrom(cls)) {
    list.push_back(data_);
    return;
  }
  if (!children_) return;
  for (int i = 0; i < children_->Count(); ++i) {
    if (TCustomNodeItem* child = children_->Nodes(i)) child->CollectData(list, cls);
  }
}

void TCustomNodeItem::WriteData(ValueWriter& writer) const {
  // The field order here must match ReadData exactly.
  TCapPersistent::WriteData(writer);
  writer.WriteInteger(imageIndex_);
  writer.WriteBoolean(descriptionFromObject_);
  writer.WriteBoolean(userFlag_);
  writer.WriteInteger(userValue_);
  if (children_) {
    children_->WriteData(writer);
  } else {
    // A node with no list still writes an empty list, so ReadData always finds one to read.
    writer.WriteListBegin();  // an empty children list
    writer.WriteListEnd();
  }
}

void TCustomNodeItem::ReadData(ValueReader& reader) {
  TCapPersistent::ReadData(reader);
  imageIndex_ = reader.ReadInteger();
  descriptionFromObject_ = reader.ReadBoolean();
  userFlag_ = reader.ReadBoolean();
  userValue_ = reader.ReadInteger();
  // This creates a Children list even when the read list is empty, so after a read Children is
  // never null, though HasChildren may be false.
  GetChildren()->ReadData(reader);
}

}  // namespace vornak
