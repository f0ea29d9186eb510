// The tree nodes of a layout list: one per stirrup layout (TNodeGjPjkPjbh)
// or beam span (TNodeLiaPjkPjbh), captioned with its number; editing the
// caption renumbers the layout.
#pragma once

#include <memory>
#include <string>

#include "drawing/node_doc_item.h"

namespace vornak {

class TGjPjkItem;

class TLayoutNode : public TNodeDocItem {
  VORNAK_CLASS(TLayoutNode)
 public:
  using TNodeDocItem::TNodeDocItem;
  // The layout the node stands for (its Data), or null.
  TGjPjkItem* Layout() const;
  // The user edited the node's text; false when nothing was applied (the
  // node keeps its caption and the tree shows it again).
  virtual bool EditCaption(const std::string&) { return false; }
};

class TNodeGjPjkPjbh : public TLayoutNode {  // 配筋编号 a stirrup layout's number
  VORNAK_CLASS(TNodeGjPjkPjbh)
 public:
  using TLayoutNode::TLayoutNode;
  // PjBh and the caption take text when the layout's list accepts it;
  // otherwise "编号重复,修改无效!!" is shown and both stay.
  bool EditCaption(const std::string& text) override;
};

class TNodeLiaPjkPjbh : public TLayoutNode {  // 跨号:跨名 a beam span's number
  VORNAK_CLASS(TNodeLiaPjkPjbh)
 public:
  using TLayoutNode::TLayoutNode;
  // A non-empty text becomes PjBh; the span list then orders and numbers
  // itself again, and the caption takes the span's final PjBh.
  bool EditCaption(const std::string& text) override;
};

// A layout's node for the index tree: captioned and described with PjBh,
// editable in place, image 0, Data the layout.  Beam spans get a
// TNodeLiaPjkPjbh, other layouts a TNodeGjPjkPjbh.
std::unique_ptr<TLayoutNode> NewLayoutNode(TGjPjkItem& layout);

}  // namespace vornak
