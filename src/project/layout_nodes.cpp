// Renaming layouts and spans through their tree nodes.
#include "project/layout_nodes.h"

#include "project/gj_pj_collect.h"
#include "project/layout_numbers.h"
#include "project/lia_pj_collect.h"

namespace vornak {

// The function-local static builds the class record once, on first call, registering TLayoutNode
// under TNodeDocItem.
const ClassInfo& TLayoutNode::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TLayoutNode, TNodeDocItem>("TLayoutNode");
  return info;
}

const ClassInfo& TNodeGjPjkPjbh::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TNodeGjPjkPjbh, TLayoutNode>("TNodeGjPjkPjbh");
  return info;
}

const ClassInfo& TNodeLiaPjkPjbh::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TNodeLiaPjkPjbh, TLayoutNode>("TNodeLiaPjkPjbh");
  return info;
}

// A node whose Data is null or not a TGjPjkItem gives null here, and both EditCaption overrides
// then refuse the edit.
TGjPjkItem* TLayoutNode::Layout() const { return dynamic_cast<TGjPjkItem*>(Data()); }

bool TNodeGjPjkPjbh::EditCaption(const std::string& text) {
  TGjPjkItem* layout = Layout();
  if (!layout || !RenameLayout(*layout, text)) return false;
  // Caption and description are taken from PjBh after the rename, not from text, so they match the
  // number the layout actually holds.
  SetCaption(layout->PjBh());
  SetDescription(layout->PjBh());
  return true;
}

bool TNodeLiaPjkPjbh::EditCaption(const std::string& text) {
  auto* span = dynamic_cast<TLiaPjkItem*>(Layout());
  if (!span || !RenameSpan(*span, text)) return false;
  // Reorder can renumber every span, this one included, so the caption is read only afterwards; a
  // span whose owner is not a TLiaPjCollect keeps the text as typed.
  if (auto* list = dynamic_cast<TLiaPjCollect*>(span->Owner())) list->Reorder();
  SetCaption(span->PjBh());
  SetDescription(span->PjBh());
  return true;
}

std::unique_ptr<TLayoutNode> NewLayoutNode(TGjPjkItem& layout) {
  std::unique_ptr<TLayoutNode> node;
  // Only a TLiaPjkItem gets the span node, whose edits reorder its list; every other TGjPjkItem
  // gets the plain layout node.
  if (dynamic_cast<TLiaPjkItem*>(&layout)) node = std::make_unique<TNodeLiaPjkPjbh>();
  else node = std::make_unique<TNodeGjPjkPjbh>();
  node->SetCaption(layout.PjBh());
  node->SetDescription(layout.PjBh());
  node->SetDescriptionFromObject(true);
  node->SetImageIndex(0);
  node->SetData(&layout);
  return node;
}

}  // namespace vornak
