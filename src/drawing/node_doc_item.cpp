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
TDocument* TNodeDocItem::GetDocument() {
  for (TCustomNodeItem* node = this; node; node = node->ParentNode()) {
    auto* docNode = dynamic_cast<TNodeDocItem*>(node);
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

}  // namespace vornak
