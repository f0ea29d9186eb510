// Tree nodes that stand for document records.
#include "drawing/node_doc_item.h"

#include "drawing/doc_item.h"
#include "drawing/document.h"

namespace vornak {

const ClassInfo& TNodeDocItem::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TNodeDocItem, TCustomNodeItem>("TNodeDocItem");
  return info;
}

// The root of an index tree carries the document, above the top node; the
// nearest ancestor with a document answers.
TDocument* TNodeDocItem::GetDocument() const {
  for (const TCustomNodeItem* node = this; node; node = node->ParentNode()) {
    auto* docNode = dynamic_cast<const TNodeDocItem*>(node);
    if (docNode && docNode->document_) return docNode->document_;
  }
  return nullptr;
}

void TNodeDocItem::NodeHook() {
  auto* record = dynamic_cast<TDocItem*>(Data());
  if (TDocument* doc = GetDocument(); doc && record) doc->DeleteItem(record, nullptr);
}

TCustomNodeItem* TNodeDocItem::AddNewListItem() {
  if (TDocument* doc = GetDocument()) {
    std::vector<std::string> path;
    GetCaptionPath(path);
    doc->CreateItem(path);
  }
  return nullptr;
}

void TNodeDocItem::NodeHook2() {
  auto* record = dynamic_cast<TDocItem*>(Data());
  if (TDocument* doc = GetDocument()) {
    std::vector<std::string> path;
    GetCaptionPath(path);
    doc->InsertNewItem(path, record);
  }
}

namespace {

std::vector<std::string> CaptionPath(const TCustomNodeItem& node) {
  std::vector<std::string> path;
  node.GetCaptionPath(path);
  return path;
}

// The children as they are now: moving records may change the tree.
std::vector<TCustomNodeItem*> ChildNodes(const TCustomNodeItem& node) {
  std::vector<TCustomNodeItem*> nodes;
  if (TCustomNodeList* children = node.Children()) {
    for (int i = 0; i < children->Count(); ++i) nodes.push_back(children->Nodes(i));
  }
  return nodes;
}

}  // namespace

void TNodeDocItem::CopyTo(TCustomNodeItem& target) const {
  if (HasChildren()) {
    for (TCustomNodeItem* child : ChildNodes(*this)) child->CopyTo(target);
    return;
  }
  auto* record = dynamic_cast<TDocItem*>(Data());
  if (TDocument* doc = GetDocument(); doc && record) doc->AddCopyOf(CaptionPath(target), *record);
}

void TNodeDocItem::MoveTo(TCustomNodeItem& target) {
  if (HasChildren()) {
    for (TCustomNodeItem* child : ChildNodes(*this)) child->MoveTo(target);
    return;
  }
  auto* record = dynamic_cast<TDocItem*>(Data());
  if (TDocument* doc = GetDocument(); doc && record) doc->UpdateItem(CaptionPath(target), record);
}

}  // namespace vornak
