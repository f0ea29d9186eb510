// TNodeDocItem: a tree node that stands for records of a document, so that
// edits in the tree become document edits.
#pragma once

#include "persist/object/node_item.h"

namespace vornak {

class TDocument;

class TNodeDocItem : public TCustomNodeItem {
  VORNAK_CLASS(TNodeDocItem)
 public:
  using TCustomNodeItem::TCustomNodeItem;

  // Its own Document when set, else that of the nearest ancestor that has
  // one (the root of an index tree); may be null.
  TDocument* GetDocument() const;
  void SetDocument(TDocument* doc) { document_ = doc; }

  // Deleting the node deletes its record through the document.
  void NodeHook() override;
  // A new record whose index fields take this node's caption path.
  TCustomNodeItem* AddNewListItem() override;
  // A new record inserted before this node's record.
  void NodeHook2() override;
  // A node with children copies each child; a record's node adds a copy of
  // its record whose index fields take the target's caption path.
  void CopyTo(TCustomNodeItem& target) const override;
  // The same, moving: the records take the target's path (UpdateItem).
  void MoveTo(TCustomNodeItem& target) override;

 private:
  TDocument* document_ = nullptr;  // not owned
};

}  // namespace vornak
