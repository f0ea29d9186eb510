// The nodes of library trees whose captions the user edits: the use level of
// rebar figures and the type level of templates (renaming the group), and
// the number level of both (renaming the item).
#pragma once

#include <string>
#include <vector>

#include "drawing/node_doc_item.h"

namespace vornak {

class TCustomTxSpaceItem;

class TTkNode : public TNodeDocItem {
  VORNAK_CLASS(TTkNode)
 public:
  using TNodeDocItem::TNodeDocItem;
  // The user edited the node's text; false when nothing was applied (the
  // tree then shows the old caption).
  virtual bool EditCaption(const std::string&) { return false; }
  // The items this node stands for: its Data, or every item below it.
  std::vector<TCustomTxSpaceItem*> Items() const;

 protected:
  // Group levels: a text that is empty after trimming changes nothing;
  // otherwise the field of every item below takes it, and so does the caption.
  bool RenameGroup(const std::string& text, std::string_view field);
  // Number levels: the item's number becomes the trimmed text when its
  // collection accepts it; an empty text or a refused duplicate shows a
  // message and changes nothing.
  bool RenameNumber(const std::string& text);
};

class TNodeGjtkGjYt : public TTkNode {  // 用途 use level of rebar figures
  VORNAK_CLASS(TNodeGjtkGjYt)
 public:
  using TTkNode::TTkNode;
  bool EditCaption(const std::string& text) override;
};

class TNodeGjtkGjbh : public TTkNode {  // 编号 number level of rebar figures
  VORNAK_CLASS(TNodeGjtkGjbh)
 public:
  using TTkNode::TTkNode;
  bool EditCaption(const std::string& text) override { return RenameNumber(text); }
};

class TNodeMbtkMbLx : public TTkNode {  // 类型 type level of templates
  VORNAK_CLASS(TNodeMbtkMbLx)
 public:
  using TTkNode::TTkNode;
  bool EditCaption(const std::string& text) override;
};

class TNodeMbtkMbbh : public TTkNode {  // 编号 number level of templates
  VORNAK_CLASS(TNodeMbtkMbbh)
 public:
  using TTkNode::TTkNode;
  bool EditCaption(const std::string& text) override { return RenameNumber(text); }
};

}  // namespace vornak
