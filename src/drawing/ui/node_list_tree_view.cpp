// The node-list tree: filling, the context menu, renaming and look-ups.
#include "drawing/ui/node_list_tree_view.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

#include "uikit/busy_cursor.h"
#include "uikit/qt_text.h"
#include "drawing/doc_item.h"
#include "drawing/indexed_doc_item.h"
#include "drawing/node_doc_item.h"
#include "drawing/document.h"
#include "drawing/ui/key_mapping.h"
#include "drawing/ui/tree_texts.h"
#include "drawing/ui/tx_inherit_view.h"
#include "persist/object/node_item.h"
#include "persist/text/text_codec.h"
#include "persist/object/user_prompt.h"

namespace vornak {
namespace {

// Column 0 of each tree node holds the address of its TCustomNodeItem as a quintptr under
// kNodeRole, and NodeItemOf casts it back, so the tree never owns the node items.
constexpr int kNodeRole = Qt::UserRole + 1;           // the node item shown
constexpr int kSelectedImageRole = Qt::UserRole + 2;  // the image index when selected



// Sets a flag for a scope and puts the old value back.
struct FlagScope {
  bool& flag;
  bool old;
  // The old value is put back instead of false, so a scope nested in another one, such as
  // DeleteTreeNode's filling scope, leaves the outer flag set.
  explicit FlagScope(bool& f) : flag(f), old(f) { flag = true; }
  ~FlagScope() { flag = old; }
};

// Suspends the tree's painting for a scope.
struct UpdatesSuspended {
  QWidget& widget;
  bool old;
  // Painting goes back to its earlier state, so when suspensions nest, the tree repaints only
  // after the outermost one ends.
  explicit UpdatesSuspended(QWidget& w) : widget(w), old(w.updatesEnabled()) { widget.setUpdatesEnabled(false); }
  ~UpdatesSuspended() { widget.setUpdatesEnabled(old); }
};

}  // namespace

TNodeListTreeView::TNodeListTreeView(QWidget* parent) : QTreeWidget(parent), menu_(new QMenu(this)) {
  setHeaderHidden(true);
  setColumnCount(1);
  setEditTriggers(QAbstractItemView::NoEditTriggers);  // read-only until a node allows it
  setSelectionMode(QAbstractItemView::SingleSelection);
  BuildMenu();
  // The signal goes to the virtual NodeChanged, so a subclass override such as TTxListTreeView's
  // handles every change of the current node, including a change to none.
  connect(this, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* node, QTreeWidgetItem*) { NodeChanged(node); });
  // itemChanged also fires for text and data that code sets, and OnItemChanged filters those out
  // through settingText_ and filling_.
  connect(this, &QTreeWidget::itemChanged, this, &TNodeListTreeView::OnItemChanged);
  connect(menu_, &QMenu::aboutToShow, this, [this] { MenuPopup(); });
  connect(menu_, &QMenu::triggered, this, [this](QAction* item) { MenuClick(item); });
}

TNodeListTreeView::~TNodeListTreeView() {
  // The node items may outlive the tree: they must not point at its nodes.
  SetFilling(true);
  SetNodeList(nullptr);
}

// ---- menu

QAction* TNodeListTreeView::InsertMenuItem(int position, std::string_view name, std::string_view caption) {
  auto* item = new QAction(ToQ(caption), menu_);
  item->setObjectName(ToQ(name));
  if (caption == "-") item->setSeparator(true);
  QList<QAction*> items = menu_->actions();
  // A position at or past the end appends: with five actions, position 5 or 9 inserts before
  // nothing, so the item goes last.
  menu_->insertAction(position < items.size() ? items[position] : nullptr, item);
  return item;
}

QAction* TNodeListTreeView::AddMenuItem(std::string_view name, std::string_view caption) {
  return InsertMenuItem(static_cast<int>(menu_->actions().size()), name, caption);
}

void TNodeListTreeView::BuildMenu() {
  for (const auto& entry : tree_texts::kTreeMenu) AddMenuItem(entry.name, entry.caption);
  MenuItem(tree_texts::kClear)->setVisible(false);
  auto* sortMenu = new QMenu(menu_);
  // The sort items share an action group, which Qt makes exclusive by default, so once one is
  // chosen exactly one stays checked.
  auto* group = new QActionGroup(sortMenu);
  for (const auto& entry : tree_texts::kSortMenu) {
    QAction* item = sortMenu->addAction(ToQ(entry.caption));
    item->setObjectName(ToQ(entry.name));
    item->setCheckable(true);  // neither is checked at first
    group->addAction(item);
  }
  // The sort actions are children of sortMenu, which is a child of menu_, so MenuItem's recursive
  // findChildren finds them too.
  MenuItem(tree_texts::kSort)->setMenu(sortMenu);
  connect(sortMenu, &QMenu::triggered, this, [this](QAction* item) { MenuClick(item); });
}

QAction* TNodeListTreeView::MenuItem(std::string_view name) const {
  QString wanted = ToQ(name);
  for (QAction* item : menu_->findChildren<QAction*>()) {
    if (item->objectName().compare(wanted, Qt::CaseInsensitive) == 0) return item;
  }
  return nullptr;
}

QString NodePathKey(const NodePath& path) {
  QStringList parts;
  for (const std::string& caption : path) parts << ToQ(caption);
  // Example: {"Top", "Left"} becomes "Top", the separator character, then "Left". An empty path
  // becomes an empty text.
  return parts.join(QChar(0x1f));  // the unit separator: never in a caption
}

NodePath NodePathFromKey(const QString& key) {
  NodePath path;
  // Splitting an empty key gives one empty part, so it is caught here to return an empty path. A
  // path holding a single empty caption therefore also comes back empty.
  if (key.isEmpty()) return path;
  for (const QString& part : key.split(QChar(0x1f))) path.push_back(part.toStdString());
  return path;
}

void TNodeListTreeView::UseMenu(std::function<void(QMenu&)> fill) { fillMenu_ = std::move(fill); }

void TNodeListTreeView::contextMenuEvent(QContextMenuEvent* event) {
  // Without an owner's fill function, the tree's own menu_ opens. With one, a fresh menu is built
  // on the stack for each opening and is freed when exec returns.
  if (!fillMenu_) {
    menu_->exec(event->globalPos());
    return;
  }
  QMenu menu(this);
  fillMenu_(menu);
  menu.exec(event->globalPos());
}

void TNodeListTreeView::MenuClick(QAction* item) {
  QString name = item->objectName();
  auto is = [&](std::string_view n) { return name.compare(ToQ(n), Qt::CaseInsensitive) == 0; };
  TTxInheritView* view = inheritView_;
  if (is(tree_texts::kAdd)) {
    // The undo point is saved in the view's document before the new child is added, so an undo
    // removes the child again.
    if (view && view->Document()) view->Document()->SaveUndo();
    AddUnder(currentItem());
  } else if (is(tree_texts::kModify)) {
    RenameSelected();
  } else if (is(tree_texts::kSortNone)) {
    setSortingEnabled(false);
  } else if (is(tree_texts::kSortText)) {
    // Sorting stays on for later changes, and sortItems sorts column 0 in ascending order now.
    setSortingEnabled(true);
    sortItems(0, Qt::AscendingOrder);
  } else if (is(tree_texts::kFont)) {
    bool ok = false;
    QFont font = QFontDialog::getFont(&ok, this->font(), this);
    if (ok) setFont(font);
  } else if (view) {
    if (is(tree_texts::kDel)) view->DeleteSelection();
    else if (is(tree_texts::kCopy)) view->Copy();
    else if (is(tree_texts::kCut)) view->Cut();
    else if (is(tree_texts::kPaste)) view->Paste();
    else if (is(tree_texts::kUndo)) view->Undo();
    else if (is(tree_texts::kRefresh)) view->Refresh();
  }
}

// ---- node items and tree nodes

TCustomNodeItem* TNodeListTreeView::NodeItemOf(const QTreeWidgetItem* node) {
  if (!node) return nullptr;
  // A null node gives null, and so does a node without kNodeRole data, whose empty QVariant
  // converts to 0.
  return reinterpret_cast<TCustomNodeItem*>(node->data(0, kNodeRole).value<quintptr>());
}

QTreeWidgetItem* TNodeListTreeView::TreeNodeOf(const TCustomNodeItem* item) {
  return item ? static_cast<QTreeWidgetItem*>(item->TreeNode()) : nullptr;
}

void TNodeListTreeView::SetNodeText(QTreeWidgetItem* node, const std::string& text) {
  // The flag makes OnItemChanged ignore the itemChanged that this setText emits, so text set by
  // code is never taken for a user's edit.
  FlagScope setting(settingText_);
  node->setText(0, QString::fromStdString(text));
}

QTreeWidgetItem* TNodeListTreeView::NewTreeNode(TCustomNodeItem* item, QTreeWidgetItem* parent, int position) {
  auto* node = new QTreeWidgetItem();
  {
    FlagScope setting(settingText_);
    node->setText(0, QString::fromStdString(item->GetDescription()));
    node->setData(0, kNodeRole, QVariant::fromValue(reinterpret_cast<quintptr>(item)));
  }
  if (!parent) {
    addTopLevelItem(node);
  } else {
    // Child positions are clamped: with 3 children, position 7 inserts at 3. At the top level the
    // node is always appended and position is not used.
    parent->insertChild(std::min(position, parent->childCount()), node);
  }
  item->SetTreeNode(node);
  return node;
}

void TNodeListTreeView::FillNodes(TCustomNodeList* list, QTreeWidgetItem* parent, bool keep) {
  if (!list) return;
  auto childAt = [&](int i) { return parent ? parent->child(i) : topLevelItem(i); };
  auto childCount = [&] { return parent ? parent->childCount() : topLevelItemCount(); };
  for (int i = 0; i < list->Count(); ++i) {
    TCustomNodeItem* item = list->Nodes(i);
    QTreeWidgetItem* node = nullptr;
    // With keep, the node at position i is reused if it already shows the item; otherwise a
    // sibling showing it is moved to i. Example: for tree [B, A] and list [A, B], at i = 0 A is
    // found at 1 and moved to 0, giving [A, B]; at i = 1, B already matches.
    if (keep && childCount() > i) {
      if (NodeItemOf(childAt(i)) == item) {
        node = childAt(i);
      } else {
        for (int j = 0; j < childCount(); ++j) {
          if (NodeItemOf(childAt(j)) != item) continue;
          QTreeWidgetItem* found = parent ? parent->takeChild(j) : takeTopLevelItem(j);
          if (parent) parent->insertChild(i, found);
          else insertTopLevelItem(i, found);
          node = found;
          break;
        }
      }
      if (node) item->SetTreeNode(node);
    }
    // A new node goes in at i without keep, or when no existing node shows the item. Without keep,
    // the caller has already emptied the level, through SetNodeList's clear or RefreshNode's
    // takeChildren.
    if (!node) node = NewTreeNode(item, parent, i);
    int image = MapImageIndex(item->ImageIndex());
    // A node with children stores its image index plus one, so image 4 is kept as 5 for a parent
    // and as 4 for a leaf.
    node->setData(0, kSelectedImageRole, item->HasChildren() ? image + 1 : image);
    node->setIcon(0, NodeIcon(*item));
    // The whole subtree is built depth-first, whether or not a node is expanded.
    if (item->HasChildren()) FillNodes(item->Children(), node, keep);
  }
}

void TNodeListTreeView::SetNodeList(TCustomNodeList* list) {
  FlagScope filling(filling_);
  UpdatesSuspended suspended(*this);
  // The old nodes are removed before the new list is stored, and a null list leaves the tree
  // empty.
  clear();
  nodeList_ = list;
  if (!list) return;
  BusyCursor busy;
  FillNodes(list, nullptr, false);
}

void TNodeListTreeView::RefreshNode(QTreeWidgetItem* node) {
  TCustomNodeItem* item = NodeItemOf(node);
  if (!item) return;
  FlagScope filling(filling_);
  BusyCursor busy;
  UpdatesSuspended suspended(*this);
  // The old child nodes are taken out and deleted before a full rebuild, so their node items get
  // new tree nodes from NewTreeNode.
  qDeleteAll(node->takeChildren());
  FillNodes(item->Children(), node, false);
}

void TNodeListTreeView::SyncChildren(QTreeWidgetItem* node) {
  // Unlike RefreshNode, this reuses existing child nodes and opens no filling scope.
  if (TCustomNodeItem* item = NodeItemOf(node)) FillNodes(item->Children(), node, true);
}

// ---- edits

void TNodeListTreeView::AddUnder(QTreeWidgetItem* node) {
  TCustomNodeItem* item = NodeItemOf(node);
  if (!item) return;
  item->AddNewListItem();
  // The tree is synced here only when no inherit view is set.
  if (!inheritView_) SyncChildren(node);
}

void TNodeListTreeView::DeleteTreeNode(QTreeWidgetItem* node, bool withRecords) {
  TCustomNodeItem* item = NodeItemOf(node);
  if (!item) return;
  UpdatesSuspended suspended(*this);
  FlagScope deleting(deleting_);
  // The view's delete hook sees the item and its tree node before either is gone.
  if (inheritView_ && inheritView_->OnDeleteNode) inheritView_->OnDeleteNode(*item, *inheritView_);
  // Clearing the current node first makes currentItemChanged fire while the node still exists,
  // with null as the new current node.
  if (node == currentItem()) setCurrentItem(nullptr);
  // With records, the records the node stands for go through their document.
  std::vector<TPersistent*> records;
  TDocument* doc = nullptr;
  if (withRecords) {
    // Records and their document are gathered before DeleteNode runs. Only a TNodeDocItem supplies
    // a document; without one, the records are left alone.
    item->CollectData(records, TDocItem::StaticClassInfo());
    if (auto* docNode = dynamic_cast<TNodeDocItem*>(item)) doc = docNode->GetDocument();
  }
  {
    FlagScope filling(filling_);
    // This runs inside the filling scope, so TTxListTreeView::NodeChanged ignores any current-node
    // change the removal causes.
    delete node;  // with its tree children
  }
  item->DeleteNode();
  if (doc) {
    // The records are deleted through their document last, after the node item. The cast holds
    // because only TDocItem records were collected.
    for (TPersistent* record : records) doc->DeleteItem(static_cast<TDocItem*>(record), nullptr);
  }
}

void TNodeListTreeView::RenameSelected() {
  QTreeWidgetItem* node = currentItem();
  if (!node) return;
  // The prompt starts with the node's current text, and a cancel (no value) leaves the node
  // unchanged.
  std::optional<std::string> text = CurrentPrompt().InputText(
      std::string(tree_texts::kRenameCaption), std::string(tree_texts::kRenamePrompt), node->text(0).toStdString());
  if (!text) return;
  SetNodeText(node, *text);
  // NodeEdited is called directly here, because SetNodeText's flag keeps OnItemChanged from
  // calling it.
  NodeEdited(node, *text);
}

// The open editor is the widget of the current index while editing.
void TNodeListTreeView::CommitEdit() {
  if (state() != QAbstractItemView::EditingState) return;
  QWidget* editor = indexWidget(currentIndex());
  if (!editor) return;
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TNodeListTreeView::OnItemChanged(QTreeWidgetItem* node, int) {
  if (settingText_ || filling_) return;
  NodeEdited(node, node->text(0).toStdString());
}

void TNodeListTreeView::NodeEdited(QTreeWidgetItem* node, std::string text) {
  TCustomNodeItem* item = NodeItemOf(node);
  if (!item) return;
  // The captions from before and after ApplyNodeValue are both kept, so that OnRenameNode can map
  // the old caption to the new one.
  std::string before = item->Caption();
  item->SetDescription(text);
  item->ApplyNodeValue(*item);
  std::string after = item->Caption();
  item->SetCaption(after);
  item->SetDescription(text);
  // The node shows the typed text, not the derived caption.
  SetNodeText(node, text);
  if (inheritView_ && inheritView_->OnRenameNode) inheritView_->OnRenameNode(*item, *inheritView_, before, after);
}

void TNodeListTreeView::NodeChanged(QTreeWidgetItem* node) {
  TCustomNodeItem* item = NodeItemOf(node);
  if (!item) return;
  Qt::ItemFlags flags = node->flags();
  // Editing is allowed per node, and the edit triggers are set for the whole view on each change,
  // so they follow whichever node is now current.
  node->setFlags(item->DescriptionFromObject() ? flags | Qt::ItemIsEditable : flags & ~Qt::ItemIsEditable);
  setEditTriggers(item->DescriptionFromObject() ? QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                                                : QAbstractItemView::NoEditTriggers);
  if (inheritView_ && inheritView_->OnSelectNode) inheritView_->OnSelectNode(*item, *inheritView_);
}

bool TNodeListTreeView::CanDrop(QTreeWidgetItem* node, QTreeWidgetItem* target) const {
  // A node cannot be dropped onto itself, onto any node below it, or onto any node above it,
  // including its own parent. Example: with A over B over C, B cannot go onto A, B or C.
  if (node == target) return false;
  for (QTreeWidgetItem* up = target; up; up = up->parent()) {
    if (up == node) return false;
  }
  for (QTreeWidgetItem* up = node; up; up = up->parent()) {
    if (up == target) return false;
  }
  return true;
}

// Keys reach the tree first, then (unless a text is being edited) the view.
void TNodeListTreeView::keyPressEvent(QKeyEvent* event) {
  // The tree handles the key first, for arrow navigation and the like. The view then receives it
  // unless text is being edited, no view is set, or an owner's menu is in use. Mouse buttons are
  // passed as none.
  QTreeWidget::keyPressEvent(event);
  if (state() == QAbstractItemView::EditingState || !inheritView_ || fillMenu_) return;
  inheritView_->KeyDown(ToViewKey(event->key()), ToShiftState(event->modifiers(), Qt::NoButton));
}

// ---- look-ups

QTreeWidgetItem* TNodeListTreeView::StepByCaption(QTreeWidgetItem* node, const std::string& caption) {
  TCustomNodeItem* item = NodeItemOf(node);
  if (!item || !item->Children()) return nullptr;
  // The index in the node item's children list is used as the tree child's index, which relies on
  // the tree keeping the list's order. That index is bounds-checked against the tree's own child
  // count.
  int at = item->Children()->IndexOfCaption(caption);
  if (at < 0 || at >= node->childCount()) return nullptr;
  if (!node->isExpanded()) node->setExpanded(true);
  return node->child(at);
}

QTreeWidgetItem* TNodeListTreeView::FindNodeByPath(const NodePath& path) {
  if (path.empty() || topLevelItemCount() == 0) return nullptr;
  QTreeWidgetItem* node = nullptr;
  // The first caption is compared, with SameText, against every node in pre-order at any level,
  // and the first match starts the walk.
  for (QTreeWidgetItemIterator it(this); *it; ++it) {
    TCustomNodeItem* item = NodeItemOf(*it);
    if (item && SameText(item->Caption(), path[0])) {
      node = *it;
      break;
    }
  }
  // Example: for {"Root", "A", "B"}, the walk takes the first node captioned Root, then its child
  // A, then A's child B. Any missing step gives null.
  for (size_t i = 1; node && i < path.size(); ++i) node = StepByCaption(node, path[i]);
  return node;
}

QTreeWidgetItem* TNodeListTreeView::FindItemNodeByPath(const TPersistent* item, const NodePath& path,
                                                       QTreeWidgetItem* start) {
  // Every path entry, the first included, is a step below start, or below the first top-level node
  // when start is null.
  QTreeWidgetItem* node = start ? start : topLevelItem(0);
  for (size_t i = 0; node && i < path.size(); ++i) node = StepByCaption(node, path[i]);
  if (!node) return nullptr;
  // The node the path reaches is checked first, then each of its siblings, because records may
  // share the same caption path.
  if (NodeItemOf(node) && NodeItemOf(node)->Data() == item) return node;
  QTreeWidgetItem* parent = node->parent();
  int count = parent ? parent->childCount() : topLevelItemCount();
  for (int i = 0; i < count; ++i) {
    QTreeWidgetItem* sibling = parent ? parent->child(i) : topLevelItem(i);
    if (NodeItemOf(sibling) && NodeItemOf(sibling)->Data() == item) return sibling;
  }
  return nullptr;
}

namespace {

QTreeWidgetItem* SearchBelow(QTreeWidgetItem* start, const TPersistent* item) {
  // The search is depth-first over start's descendants; start itself is never matched.
  for (int i = 0; i < start->childCount(); ++i) {
    QTreeWidgetItem* child = start->child(i);
    TCustomNodeItem* nodeItem = TNodeListTreeView::NodeItemOf(child);
    if (nodeItem && nodeItem->Data() == item) return child;
    if (QTreeWidgetItem* found = SearchBelow(child, item)) return found;
  }
  return nullptr;
}

}  // namespace

QTreeWidgetItem* TNodeListTreeView::FindItemNode(const TPersistent* item, QTreeWidgetItem* start) {
  if (auto* record = dynamic_cast<const TCustomIndexedDocItem*>(item)) {
    // An indexed record's key values form a caption path that is tried first. An empty key list,
    // or a miss, falls back to the full search.
    NodePath keys = record->IndexKeyList(record->IndexFieldNames());
    if (!keys.empty()) {
      if (QTreeWidgetItem* found = FindItemNodeByPath(item, keys, start)) return found;
    }
  }
  if (start) return SearchBelow(start, item);
  // Without start, each node's descendants are searched in turn, so a top-level node itself is
  // never returned, only nodes below one.
  for (QTreeWidgetItemIterator it(this); *it; ++it) {
    if (QTreeWidgetItem* found = SearchBelow(*it, item)) return found;
  }
  return nullptr;
}

// The path leads to the item's node; the item's own node may stand at any
// level along it (a record is the leaf of its last index field, and leaves
// may share a caption), so each level's children are searched for the item
// before the next step.
void TNodeListTreeView::NavigateTo(const TPersistent* item, const NodePath& path) {
  if (path.empty() || topLevelItemCount() == 0) return;
  // The first top-level node stands for path[0]: its caption is not compared, and the steps start
  // from path[1].
  QTreeWidgetItem* node = topLevelItem(0);
  node->setExpanded(true);
  QTreeWidgetItem* target = ChildHolding(node, item);
  for (size_t i = 1; !target && i < path.size(); ++i) {
    node = StepByCaption(node, path[i]);
    if (!node) return;
    target = ChildHolding(node, item);
  }
  if (!target) return;
  node->setExpanded(true);
  // A disabled tree still expands down to the node but neither selects it nor takes focus.
  if (!isEnabled()) return;
  setCurrentItem(target);  // fires the change event
  setFocus();
}

QTreeWidgetItem* TNodeListTreeView::ChildHolding(QTreeWidgetItem* node, const TPersistent* item) {
  for (int i = 0; i < node->childCount(); ++i) {
    TCustomNodeItem* child = NodeItemOf(node->child(i));
    if (child && child->Data() == item) return node->child(i);
  }
  return nullptr;
}

void TNodeListTreeView::ExpandPath(QTreeWidgetItem* node) {
  if (!node) return;
  // Each collapsed parent goes through SelectNode, which recurses up to the first expanded
  // ancestor and makes each parent current on the way down, firing NodeChanged for it.
  if (node->parent() && !node->parent()->isExpanded()) SelectNode(node->parent());
  node->setExpanded(true);
}

void TNodeListTreeView::SelectNode(QTreeWidgetItem* node) {
  ExpandPath(node);
  if (!node || !isEnabled()) return;
  setCurrentItem(node);
  setFocus();
}

void TNodeListTreeView::ShowItem(const TPersistent* item) {
  if (QTreeWidgetItem* node = FindItemNode(item, nullptr)) SelectNode(node);
}

void TNodeListTreeView::SelectRoot() {
  if (topLevelItemCount() == 0) return;
  // Clearing first makes currentItemChanged fire even when the root was already current, so
  // NodeChanged runs again.
  setCurrentItem(nullptr);
  setCurrentItem(topLevelItem(0));
  topLevelItem(0)->setExpanded(true);
}

void TNodeListTreeView::GetNodePath(QTreeWidgetItem* node, NodePath& path) const {
  if (TCustomNodeItem* item = NodeItemOf(node)) item->GetCaptionPath(path);
}

// ---- records from the tree

void TTxListTreeView::NodeChanged(QTreeWidgetItem* node) {
  TTxInheritView* view = InheritView();
  // While filling, for a null node, or without a view, nothing happens, not even the generic
  // handling.
  if (Filling() || !node || !view) return;
  TCustomNodeItem* item = NodeItemOf(node);
  if (!item) {
    view->Select(nullptr, false);
    return;
  }
  std::vector<TPersistent*> records;
  item->CollectData(records, TDocItem::StaticClassInfo());
  // The view's selection is cleared, then each collected record whose State is 0 is added to it;
  // records in any other state are skipped.
  view->Select(nullptr, false);
  for (TPersistent* record : records) {
    auto* docItem = static_cast<TDocItem*>(record);
    if (docItem->State() == 0) view->Select(docItem, true);
  }
  if (!records.empty()) view->ShowSelection();
  TNodeListTreeView::NodeChanged(node);
}

}  // namespace vornak
