// New layouts and spans from the layout window.
#include "project/layout_list_docs.h"

#include <memory>
#include <vector>

#include "drawing/data_list.h"
#include "persist/object/node_item.h"
#include "project/gj_pj_collect.h"
#include "project/layout_numbers.h"
#include "project/lia_pj_collect.h"

namespace vornak {

// ---- TGjPjListDoc

const ClassInfo& TGjPjListDoc::StaticClassInfo() {
  // Built once on first call; registers the class under TCustomListDoc.
  static const ClassInfo info = ClassInfo::Of<TGjPjListDoc, TCustomListDoc>("TGjPjListDoc");
  return info;
}

TGjPjListDoc::TGjPjListDoc(TGjPjCollect& list) { SetDataList(&list); }

// Appends the new item, since there is no item to insert before.
TDocItem* TGjPjListDoc::CreateItem(const FieldValues& values) { return InsertNewItem(values, nullptr); }

TDocItem* TGjPjListDoc::InsertNewItem(const FieldValues&, TDocItem* before) {
  // Without a layout collection nothing is made.
  auto* list = dynamic_cast<TGjPjCollect*>(DataList());
  if (!list) return nullptr;
  auto layout = std::make_unique<TGjPjkItem>();
  layout->SetDocument(this);
  layout->PjData().InitInput();  // the template's parameters
  // If the number prompt fails, the layout is discarded and nothing is inserted.
  if (!AskNewLayoutNumber(*layout, *list)) return nullptr;
  return InsertItem(std::move(layout), before, nullptr);
}

// ---- TLiaPjListDoc

const ClassInfo& TLiaPjListDoc::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TLiaPjListDoc, TCustomListDoc>("TLiaPjListDoc");
  return info;
}

TLiaPjListDoc::TLiaPjListDoc(TLiaPjCollect& list) { SetDataList(&list); }

TDocItem* TLiaPjListDoc::CreateItem(const FieldValues& values) { return InsertNewItem(values, nullptr); }

TDocItem* TLiaPjListDoc::InsertNewItem(const FieldValues& values, TDocItem* before) {
  // Needs a span collection and a template chooser.
  if (!dynamic_cast<TLiaPjCollect*>(DataList()) || !ChooseSpanTemplate) return nullptr;
  std::optional<std::string> chosen = ChooseSpanTemplate();
  // A cancelled or empty choice makes nothing.
  if (!chosen || chosen->empty()) return nullptr;
  auto span = std::make_unique<TLiaPjkItem>();
  span->SetDocument(this);
  span->PjData().SetMbbh(*chosen);
  // InitInput runs after the template number is set, so the input follows the chosen template.
  span->PjData().InitInput();
  span->SetPjBh(NewSpanPjBh(*chosen, values));
  return InsertItem(std::move(span), before, nullptr);
}

// The root's leaves are reordered to follow the data list instead of caption order: for list order
// B, A, leaves A, B become B, A. Leaves whose Data matches no item stay ahead of the moved ones.
std::unique_ptr<TCustomNodeList> TLiaPjListDoc::BuildTree() {
  std::unique_ptr<TCustomNodeList> tree = TCustomListDoc::BuildTree();
  if (tree->Count() == 0 || !DataList()) return tree;
  TCustomNodeItem& root = *tree->Nodes(0);
  TCustomNodeList* leaves = root.Children();
  if (!leaves) return tree;
  std::vector<std::unique_ptr<TCustomNodeItem>> inOrder;
  for (int i = 0; i < DataList()->Count(); ++i) {
    for (int k = 0; k < leaves->Count(); ++k) {
      if (leaves->Nodes(k)->Data() != DataList()->Items(i)) continue;
      inOrder.push_back(root.RemoveChild(leaves->Nodes(k)));
      break;
    }
  }
  // Unsorting before re-adding makes AddChild append, which keeps the list order.
  leaves->SetSorted(false);
  for (std::unique_ptr<TCustomNodeItem>& node : inOrder) root.AddChild(std::move(node));
  return tree;
}

}  // namespace vornak
