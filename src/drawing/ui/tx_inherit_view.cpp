// The index view: tree rebuilds, selection across views, and the tree's
// edit commands as document edits.
#include "drawing/ui/tx_inherit_view.h"

#include <QApplication>
#include <QVBoxLayout>

#include "drawing/data_list.h"
#include "drawing/doc_item.h"
#include "drawing/document.h"
#include "drawing/drawing_services.h"
#include "drawing/index_def_list.h"
#include "drawing/item_clipboard.h"
#include "drawing/node_doc_item.h"
#include "drawing/ui/tree_texts.h"
#include "persist/text/format.h"
#include "persist/object/node_item.h"
#include "persist/object/user_prompt.h"

namespace vornak {

TTxInheritView::TTxInheritView(QWidget* parent, TNodeListTreeView* tree)
    : QWidget(parent), treeView_(tree ? tree : new TTxListTreeView()) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Adding the tree to the layout makes it a child widget, so Qt deletes it with this view whether
  // it was passed in or made here.
  layout->addWidget(treeView_);
  // The tree keeps a back pointer to this view; the destructor clears it first.
  treeView_->SetInheritView(this);
  setFocusProxy(treeView_);
}

TTxInheritView::~TTxInheritView() {
  // The tree is unlinked from the view and from the node list before indexTree_ is destroyed after
  // this body, so it never holds a freed list.
  treeView_->SetInheritView(nullptr);
  treeView_->SetNodeList(nullptr);
  SetDocument(nullptr);
}

std::vector<NodePath> TTxInheritView::GetTargetPaths() const {
  NodePath path;
  treeView_->GetNodePath(treeView_->currentItem(), path);
  return {path};
}

void TTxInheritView::Refresh() {
  if (!document_) return;
  document_->NotifyChanged();
  Reset();
  SelectRoot();
}

void TTxInheritView::Reset() {
  // The tree lets go of the old node list before indexTree_ frees it, and gets the new one only
  // once it is built.
  treeView_->SetNodeList(nullptr);
  indexTree_.reset();
  TDocView::Reset();
  if (document_) {
    indexTree_ = document_->BuildTree();
    treeView_->SetNodeList(indexTree_.get());
  }
  // Select(nullptr, false) empties this view's selection and, through the fan-out in Select, every
  // other view's too.
  Select(nullptr, false);
}

// ---- selection across the document's views

void TTxInheritView::Select(TDocItem* item, bool add) {
  // Without a document, only this view's own selection changes.
  std::vector<TDocView*> views = document_ ? document_->Views() : std::vector<TDocView*>{this};
  for (TDocView* view : views) {
    if (view == this) {
      if (!add) ForgetSelection();
      if (item && !IsSelected(item)) selection_.push_back(item);
    } else if (dynamic_cast<TTxInheritView*>(view)) {
      // Calling the base version keeps another index view from passing the selection on again,
      // which would bounce it back and forth between the two.
      view->TDocView::Select(item, add);  // another index view must not pass it on again
    } else {
      view->Select(item, add);
    }
  }
}

void TTxInheritView::ClearSelection() {
  if (document_) {
    for (TDocView* view : document_->Views()) {
      // Other views get the base ClearSelection so they do not pass it on in turn.
      if (view != this) view->TDocView::ClearSelection();
    }
  }
  ForgetSelection();
}

void TTxInheritView::ShowSelection() {
  if (!document_) return;
  for (TDocView* view : document_->Views()) {
    if (view != this) view->ShowSelection();
  }
}

// ---- edits

void TTxInheritView::DeleteSelection() {
  QTreeWidgetItem* node = treeView_->currentItem();
  if (!node || !document_ || selection_.empty()) return;
  // The document's question text receives the number of selected items as its one argument.
  std::string question = Format(document_->GetDeleteQuestion(), {static_cast<int64_t>(selection_.size())});
  if (!CurrentPrompt().Confirm(question)) return;
  // The undo point is taken before anything is deleted, so undo brings the items back.
  document_->SaveUndo();
  if (dynamic_cast<TNodeDocItem*>(TNodeListTreeView::NodeItemOf(node))) {
    treeView_->DeleteTreeNode(node, true);
  } else {
    // A copy of the selection, because views may drop items from selection_ during UpdateViews and
    // DeleteItem.
    std::vector<TDocItem*> doomed = selection_;
    document_->UpdateViews(ViewUpdate::DropItems, &selection_);
    for (TDocItem* item : doomed) document_->DeleteItem(item, this);
  }
  ForgetSelection();
}

void TTxInheritView::Copy() {
  if (OnCopyNode) {
    if (TCustomNodeItem* item = TNodeListTreeView::NodeItemOf(treeView_->currentItem())) OnCopyNode(*item, *this);
  }
  TDocView::Copy();
}

void TTxInheritView::Paste() {
  std::vector<std::unique_ptr<TDocItem>> pasted = ReadItemsFromClipboard(CurrentClipboard());
  // Nothing pasted, or no document, leaves the selection and the undo state untouched.
  if (pasted.empty() || !document_) return;
  // More than four items show a wait cursor, which is restored on both the normal and the
  // exception path.
  if (pasted.size() > 4) QApplication::setOverrideCursor(Qt::WaitCursor);
  ClearSelection();
  document_->SaveUndo();
  std::vector<NodePath> paths = GetTargetPaths();
  bool oldUpdates = treeView_->updatesEnabled();
  treeView_->setUpdatesEnabled(false);
  try {
    for (size_t p = 0; p < paths.size(); ++p) {
      // Items are added last to first, and autoRefresh_ is true only for the very last call (last
      // path, first item), so ItemAdded syncs and navigates the tree once: 2 paths × 3 items make
      // 6 calls, and only the 6th refreshes.
      for (size_t i = pasted.size(); i-- > 0;) {
        bool final = p + 1 == paths.size() && i == 0;
        autoRefresh_ = final;
        document_->AddCopyOf(paths[p], *pasted[i]);
      }
    }
  } catch (...) {
    // On a failed add, the refresh flag, the tree updates and the cursor are restored before the
    // exception goes on.
    autoRefresh_ = true;
    treeView_->setUpdatesEnabled(oldUpdates);
    if (pasted.size() > 4) QApplication::restoreOverrideCursor();
    throw;
  }
  autoRefresh_ = true;
  treeView_->setUpdatesEnabled(oldUpdates);
  document_->Modified();
  document_->UpdateViews(ViewUpdate::Items, &selection_);
  if (pasted.size() > 4) QApplication::restoreOverrideCursor();
}

void TTxInheritView::Undo() {
  TDocView::Undo();
  // After the content is restored, the root node becomes current.
  SelectRoot();
}

void TTxInheritView::Redo() {
  TDocView::Redo();
  SelectRoot();
}

// ---- notifications

// An added record places itself under the root path's node; with
// AutoRefresh the tree follows and shows it.
void TTxInheritView::ItemAdded(TDocItem* item) {
  if (!item) return;
  bool oldFilling = treeView_->Filling();
  // Filling stays set for the whole update and is put back on both exits.
  treeView_->SetFilling(true);
  TIndexDefList definitions;
  std::vector<std::string> fields;
  // Records owned by a data list take its index fields; when there are none, null is passed
  // instead of an empty list.
  if (auto* list = dynamic_cast<TDataList*>(item->Owner())) fields = list->IndexFields().Lines();
  item->FillFieldDefs(definitions, fields.empty() ? nullptr : &fields);
  NodePath path = GetRootPath();
  QTreeWidgetItem* node = treeView_->FindNodeByPath(path);
  if (TCustomNodeItem* nodeItem = TNodeListTreeView::NodeItemOf(node)) item->FillTreeNode(*nodeItem);
  // Without AutoRefresh the tree is not synchronised or navigated; Paste relies on this to refresh
  // only on its last add.
  if (!autoRefresh_) {
    treeView_->SetFilling(oldFilling);
    return;
  }
  // The path gets the caption of every definition but the last: with three definitions A, B and C,
  // it becomes the root path plus A and B.
  for (int i = 0; i + 1 < definitions.Count(); ++i) path.push_back(definitions.CaptionAt(i));
  // When the root path's node is not in the tree, the whole tree is rebuilt instead.
  if (node) treeView_->SyncChildren(node);
  else Reset();
  treeView_->SetFilling(oldFilling);
  treeView_->NavigateTo(item, path);
}

void TTxInheritView::ItemDeleted(TDocItem* item, TDocView* sender) {
  // When the tree is deleting the node itself, as DeleteSelection makes it do, the node is not
  // deleted a second time.
  if (!treeView_->Deleting()) treeView_->DeleteTreeNode(treeView_->FindItemNode(item, nullptr), false);
  TDocView::ItemDeleted(item, sender);
}

// The record's node moves to its new place.
void TTxInheritView::ItemChanged(TDocItem* item) {
  // Removing and then re-adding puts the node where the record's fields now place it.
  ItemDeleted(item, nullptr);
  ItemAdded(item);
}

// ---- the index window

TfDef_Inh::TfDef_Inh(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), view_(new TTxGLInheritView(this)) {
  // Closing the window deletes it and its view.
  setAttribute(Qt::WA_DeleteOnClose);
  setGeometry(425, 152, 174, 320);
  QFont font(QStringLiteral("宋体"));
  font.setPixelSize(12);
  setFont(font);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  view_->setFocus();
}

void TfDef_Inh::ShowDocument(TDocument* doc) {
  hide();
  // The string_view need not end in a null, so its size is passed explicitly.
  setWindowTitle(QString::fromUtf8(tree_texts::kIndexWindowCaption.data(),
                                   static_cast<qsizetype>(tree_texts::kIndexWindowCaption.size())));
  view_->SetDocument(doc);
  show();
}

}  // namespace vornak
