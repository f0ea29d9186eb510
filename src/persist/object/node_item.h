// TCustomNodeItem and TCustomNodeList: the generic tree of captioned nodes
// behind every tree view.  A node owns its Children list (created on first
// use); the object a node stands for (Data) is never owned.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "persist/object/cap_persistent.h"
#include "persist/object/undo_save_list.h"

namespace vornak {

class TCustomNodeItem;

// The children of a node: always sorted by caption; Owner is the node.
class TCustomNodeList : public TRvUndoSavePersistentList {
  VORNAK_CLASS(TCustomNodeList)

 public:
  explicit TCustomNodeList(TRvPersistent* owner = nullptr);

  // 0 when the Owner is not a node, else the owner node's Level + 1.
  int Level() const;
  // The owning node, or null.
  TCustomNodeItem* OwnerNode() const;
  TCustomNodeItem* Nodes(int i) const;
  // Only nodes.
  bool AcceptsItemClass(const ClassInfo& cls) const override;
};

// NodeKind values set by the property tree and read by the inspector view.
namespace node_kind {
inline constexpr uint8_t kSimpleProperty = 1;
inline constexpr uint8_t kObjectProperty = 20;      // + kUndoSaveListObject, + kSameListObject
inline constexpr uint8_t kUndoSaveListObject = 0x48;
inline constexpr uint8_t kListItem = 60;            // + kUndoSaveListItem, + kSameListObject
inline constexpr uint8_t kUndoSaveListItem = 64;
inline constexpr uint8_t kSameListObject = 2;
}  // namespace node_kind

class TCustomNodeItem : public TCapPersistent {
  VORNAK_CLASS(TCustomNodeItem)

 public:
  explicit TCustomNodeItem(TRvPersistent* owner = nullptr);
  ~TCustomNodeItem() override;

  bool DescriptionFromObject() const { return descriptionFromObject_; }
  void SetDescriptionFromObject(bool v) { descriptionFromObject_ = v; }
  uint8_t NodeKind() const { return nodeKind_; }
  void SetNodeKind(uint8_t v) { nodeKind_ = v; }
  bool UserFlag() const { return userFlag_; }
  void SetUserFlag(bool v) { userFlag_ = v; }
  int32_t UserValue() const { return userValue_; }
  void SetUserValue(int32_t v) { userValue_ = v; }
  // The object this node stands for (not owned).
  TPersistent* Data() const { return data_; }
  void SetData(TPersistent* data) { data_ = data; }
  int32_t ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int32_t v) { imageIndex_ = v; }
  int32_t GetImageIndex() const override { return imageIndex_; }
  // The tree-view node showing this node (not owned, not stored).
  void* TreeNode() const { return treeNode_; }
  void SetTreeNode(void* node) { treeNode_ = node; }

  // Node captions keep their blanks.
  void NormalizeCaption(std::string&) override {}

  // The Children list, created on first call.
  virtual TCustomNodeList* GetChildren();
  // A new node of this class assigned from this one (with copies of the
  // children).
  virtual std::unique_ptr<TCustomNodeItem> Clone() const;
  virtual void NodeHook() {}
  // Removes the node from its parent list and frees it (nothing when it is
  // in no list).  The node must not be used afterwards.
  virtual void DeleteNode();
  virtual void ClearChildren();
  // Data's SetNodeValue, when Data is a TRvPersistent.
  virtual void ApplyNodeValue(TCustomNodeItem& node);
  // Adds node to the children; returns it.
  virtual TCustomNodeItem* AddChild(std::unique_ptr<TCustomNodeItem> node);
  // Takes node out of the children and hands it back (null if absent).
  virtual std::unique_ptr<TCustomNodeItem> RemoveChild(TCustomNodeItem* node);
  // When Data is a TRvSamePersistentList: a new item there, and its node here.
  virtual TCustomNodeItem* AddNewListItem();
  virtual void NodeHook2() {}
  virtual void CopyTo(TCustomNodeItem& target) const;
  // Moves the node under target (nothing when it is in no list or target is
  // the node itself or one of its descendants).
  virtual void MoveTo(TCustomNodeItem& target);
  virtual void NodeHook3() {}
  virtual void ChildrenChanged() {}
  // Inserts at the front the captions from the outermost ancestor (in a list
  // of Level > 0) down to this node.
  virtual void GetCaptionPath(std::vector<std::string>& strings) const;
  virtual void GetDescriptionPath(std::vector<std::string>& strings) const;
  // Adds Data when it is of cls, else collects from the children.
  virtual void CollectData(std::vector<TPersistent*>& list, const ClassInfo& cls) const;

  // The Level of the node list holding it, 0 when in none.
  int Level() const;
  bool HasChildren() const { return children_ && children_->Count() > 0; }
  TCustomNodeList* Children() const { return children_.get(); }
  // The node list holding this node, or null.
  TCustomNodeList* ParentList() const;
  TCustomNodeItem* ParentNode() const;
  // Walks up while the parent node has Level > 0.
  TCustomNodeItem* TopNode();

  // Copies the node fields and copies of the children into another node.
  void AssignTo(TPersistent& dest) const override;
  // Snapshot after Caption and Description: ImageIndex, DescriptionFromObject,
  // UserFlag, UserValue, then the Children list's snapshot.
  void ReadData(ValueReader& reader) override;
  void WriteData(ValueWriter& writer) const override;

 private:
  bool IsAncestorOf(const TCustomNodeItem& node) const;

  bool descriptionFromObject_ = false;
  uint8_t nodeKind_ = 0;
  bool userFlag_ = false;
  int32_t userValue_ = 0;
  TPersistent* data_ = nullptr;  // not owned
  std::unique_ptr<TCustomNodeList> children_;
  int32_t imageIndex_ = 0;
  void* treeNode_ = nullptr;  // not owned
};

}  // namespace vornak
