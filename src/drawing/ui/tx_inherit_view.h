// TTxInheritView: the document view that hosts a node-list tree, builds it
// from the document's BuildTree and keeps it in step with the document's
// notifications; tree edits (delete, copy, paste, undo) become document
// edits.  TfDef_Inh is the index window ("索引列表") of the drawing editors.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "drawing/doc_view.h"
#include "drawing/ui/node_list_tree_view.h"

namespace vornak {

class TCustomNodeItem;
class TCustomNodeList;

class TTxInheritView : public QWidget, public TDocView {
  Q_OBJECT
 public:
  // tree: the tree to host (a TTxListTreeView when null); the view takes it.
  explicit TTxInheritView(QWidget* parent = nullptr, TNodeListTreeView* tree = nullptr);
  ~TTxInheritView() override;

  TNodeListTreeView* TreeView() const { return treeView_; }
  // The node list last built from the document (owned).
  TCustomNodeList* IndexTree() const { return indexTree_.get(); }
  bool AutoRefresh() const { return autoRefresh_; }
  void SetAutoRefresh(bool on) { autoRefresh_ = on; }

  // Events with the node item and the view (rename: the captions before and after).
  std::function<void(TCustomNodeItem&, TTxInheritView&)> OnCopyNode;
  std::function<void(TCustomNodeItem&, TTxInheritView&)> OnSelectNode;
  std::function<void(TCustomNodeItem&, TTxInheritView&)> OnDeleteNode;
  std::function<void(TCustomNodeItem&, TTxInheritView&, const std::string&, const std::string&)> OnRenameNode;

  // The path of the node under which added records insert themselves
  // (empty here: the whole tree is rebuilt).
  virtual NodePath GetRootPath() const { return {}; }
  // The paths that pasted records take: the selected node's path.
  virtual std::vector<NodePath> GetTargetPaths() const;
  void ShowItem(const TPersistent* item) { treeView_->ShowItem(item); }
  void SelectRoot() { treeView_->SelectRoot(); }
  // "刷新": the document notifies change, the tree is rebuilt, the root selected.
  void Refresh();

  // ---- TDocView
  void Reset() override;
  // This view keeps its own selection; every other view of the document selects too.
  void Select(TDocItem* item, bool add) override;
  void ShowSelection() override;
  void ClearSelection() override;
  void DeleteSelection() override;
  void Copy() override;
  void Paste() override;
  void PasteInPlace() override { Paste(); }
  void Undo() override;
  void Redo() override;
  void ItemAdded(TDocItem* item) override;
  void ItemDeleted(TDocItem* item, TDocView* sender) override;
  void ItemChanged(TDocItem* item) override;

 private:
  TNodeListTreeView* treeView_;                 // a child widget
  std::unique_ptr<TCustomNodeList> indexTree_;  // owned
  bool autoRefresh_ = true;
};

// The index view of a figure document: added items do not touch the tree.
class TTxGLInheritView : public TTxInheritView {
  Q_OBJECT
 public:
  using TTxInheritView::TTxInheritView;
  void ItemAdded(TDocItem*) override {}
};

// The index window of the drawing editors: a tool window that stays on top,
// holding one index view on the editor's figure document.
class TfDef_Inh : public QWidget {
  Q_OBJECT
 public:
  explicit TfDef_Inh(QWidget* parent = nullptr);
  TTxGLInheritView* View() const { return view_; }
  // Captions the window "索引列表", gives its view the document and shows it.
  void ShowDocument(TDocument* doc);

 private:
  TTxGLInheritView* view_;
};

}  // namespace vornak
