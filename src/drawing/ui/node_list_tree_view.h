// TNodeListTreeView: a tree widget over a node list (TCustomNodeList) with
// the common context menu (add, delete, rename, copy, cut, paste, undo,
// sort, font, refresh), path look-ups and navigation; TTxListTreeView
// turns a click on a node into a selection of the records below it.
#pragma once

#include <QIcon>
#include <QTreeWidget>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QMenu;
class QAction;

namespace vornak {

class TCustomNodeItem;
class TPersistent;
class TCustomNodeList;
class TTxInheritView;

// A path: captions from the top of the tree down.
using NodePath = std::vector<std::string>;
// A path as one text (for item data and tiles) and back.
QString NodePathKey(const NodePath& path);
NodePath NodePathFromKey(const QString& key);

class TNodeListTreeView : public QTreeWidget {
  Q_OBJECT
 public:
  explicit TNodeListTreeView(QWidget* parent = nullptr);
  ~TNodeListTreeView() override;

  TCustomNodeList* NodeList() const { return nodeList_; }
  TTxInheritView* InheritView() const { return inheritView_; }
  void SetInheritView(TTxInheritView* view) { inheritView_ = view; }
  bool Filling() const { return filling_; }
  void SetFilling(bool on) { filling_ = on; }
  bool Deleting() const { return deleting_; }
  QMenu* Menu() const { return menu_; }
  // The context menu is built by fill from the owner's command actions each
  // time it opens, and keys are left to those actions' shortcuts.
  void UseMenu(std::function<void(QMenu&)> fill);
  // The menu item of that name (case-insensitive), or null.
  QAction* MenuItem(std::string_view name) const;

  // The node item a tree node shows, and back.
  static TCustomNodeItem* NodeItemOf(const QTreeWidgetItem* node);
  static QTreeWidgetItem* TreeNodeOf(const TCustomNodeItem* item);

  // ---- filling
  // Shows list (not owned; null empties the tree).
  void SetNodeList(TCustomNodeList* list);
  // Fills the children of parent (the top level when null) from list;
  // with keep, tree nodes that already show an item are reused in place.
  void FillNodes(TCustomNodeList* list, QTreeWidgetItem* parent, bool keep);
  // Fills the node's children anew from its node item.
  void RefreshNode(QTreeWidgetItem* node);
  void SyncChildren(QTreeWidgetItem* node);

  // ---- edits
  void AddUnder(QTreeWidgetItem* node);
  void DeleteTreeNode(QTreeWidgetItem* node, bool withRecords);
  // Asks for the selected node's new text ("请修改") and renames it.
  void RenameSelected();
  // Applies the text of a node still being edited in place and closes its
  // editor (before a save, so that nothing typed is lost).
  void CommitEdit();

  // ---- look-ups (every node passed is expanded)
  QTreeWidgetItem* FindNodeByPath(const NodePath& path);
  QTreeWidgetItem* FindItemNodeByPath(const TPersistent* item, const NodePath& path, QTreeWidgetItem* start);
  QTreeWidgetItem* FindItemNode(const TPersistent* item, QTreeWidgetItem* start);
  void NavigateTo(const TPersistent* item, const NodePath& path);
  void ExpandPath(QTreeWidgetItem* node);
  void SelectNode(QTreeWidgetItem* node);
  void ShowItem(const TPersistent* item);
  void SelectRoot();
  void GetNodePath(QTreeWidgetItem* node, NodePath& path) const;

  // ---- hooks of subclasses
  virtual int MapImageIndex(int imageIndex) const { return imageIndex; }
  // The node's icon; none unless a subclass draws one.
  virtual QIcon NodeIcon(const TCustomNodeItem&) const { return {}; }
  // The selected node changed: in-place editing follows the node item's
  // DescriptionFromObject, then the view's OnSelectNode.
  virtual void NodeChanged(QTreeWidgetItem* node);
  // The node's text was edited to text: the node item takes it.
  virtual void NodeEdited(QTreeWidgetItem* node, std::string text);
  virtual void MenuPopup() {}
  virtual void MenuClick(QAction* item);
  virtual bool CanDrop(QTreeWidgetItem* node, QTreeWidgetItem* target) const;

 protected:
  // Appends an item of the context menu (a separator for "-").
  QAction* AddMenuItem(std::string_view name, std::string_view caption);
  // Inserts one at a position of the menu.
  QAction* InsertMenuItem(int position, std::string_view name, std::string_view caption);
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void BuildMenu();
  QTreeWidgetItem* NewTreeNode(TCustomNodeItem* item, QTreeWidgetItem* parent, int position);
  void SetNodeText(QTreeWidgetItem* node, const std::string& text);
  // The child of node at the position that its node item's children give
  // for caption; null when absent.
  QTreeWidgetItem* StepByCaption(QTreeWidgetItem* node, const std::string& caption);
  // The child of node whose node item holds item; null when none does.
  static QTreeWidgetItem* ChildHolding(QTreeWidgetItem* node, const TPersistent* item);
  void OnItemChanged(QTreeWidgetItem* node, int column);

  std::function<void(QMenu&)> fillMenu_;    // the owner's menu, when set
  TCustomNodeList* nodeList_ = nullptr;     // not owned
  TTxInheritView* inheritView_ = nullptr;   // not owned
  bool filling_ = false;
  bool deleting_ = false;
  bool settingText_ = false;
  QMenu* menu_;                             // a child of the tree
};

class TTxListTreeView : public TNodeListTreeView {
  Q_OBJECT
 public:
  using TNodeListTreeView::TNodeListTreeView;
  // Selects the node's records (State 0 only) in every view of the
  // document, then the generic handling.
  void NodeChanged(QTreeWidgetItem* node) override;
};

}  // namespace vornak
