// The project tree's nodes whose captions the user edits: a record's input
// description (TNodeGjsjkSrsm) and a component number with its counts
// (TNodeGjsjkGjbh), which renames every record below it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "drawing/node_doc_item.h"

namespace vornak {

class TGjsjkItem;
class TGjCustomProject;

class TGjsjkNode : public TNodeDocItem {
  VORNAK_CLASS(TGjsjkNode)
 public:
  using TNodeDocItem::TNodeDocItem;
  // The user edited the node's text in the tree; false when nothing was
  // applied (the tree then shows the old caption).
  virtual bool EditCaption(const std::string&) { return false; }
  // The records this node stands for: Data, or every record below.
  std::vector<TGjsjkItem*> Records() const;
};

class TNodeGjsjkSrsm : public TGjsjkNode {
  VORNAK_CLASS(TNodeGjsjkSrsm)
 public:
  using TGjsjkNode::TGjsjkNode;
  // Stores the text as Srsm of the node's records and as its caption.
  bool EditCaption(const std::string& text) override;
};

class TNodeGjsjkGjbh : public TGjsjkNode {
  VORNAK_CLASS(TNodeGjsjkGjbh)
 public:
  using TGjsjkNode::TGjsjkNode;
  // text: new GjBh ["(" name "=" value {"," name "=" value} ")"], names
  // "个数", "保护层", "接头", "抗震", "搭接".  A new GjBh with "," or an
  // empty one is refused with a message (CheckGjbhText); one that the
  // database already holds asks "构件编号%s已存在,是否继续?"; Cancel
  // applies nothing.
  bool EditCaption(const std::string& text) override;
};

// A floor's or a class's node: its text is the floor's description (Chsm)
// or the class's name (Fxgcmc), and editing it renames the floor or class in
// the project's tables, so the new name stays after the tree is rebuilt.
class TNodeGjsjkTable : public TGjsjkNode {
  VORNAK_CLASS(TNodeGjsjkTable)
 public:
  using TGjsjkNode::TGjsjkNode;
  // field: "Csh" or "Fxgcdh"; code: the floor number or class code.
  void SetEntry(std::string field, int32_t code) {
    field_ = std::move(field);
    code_ = code;
  }
  // An empty text, or a floor or class the tables lack, is refused.
  bool EditCaption(const std::string& text) override;
  const std::string& Field() const { return field_; }

 private:
  TGjCustomProject* FindProject() const;

  std::string field_;
  int32_t code_ = 0;
};

}  // namespace vornak
