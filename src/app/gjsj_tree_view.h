// The project's calculation tree: TGjsjListTreeView renames component
// numbers and input descriptions through their nodes (its menu is the
// project window's), TGjsjInheritView hosts it on the project's component
// document.
#pragma once

#include <functional>

#include "drawing/ui/tx_inherit_view.h"

namespace vornak {

class TGjsjListTreeView : public TTxListTreeView {
  Q_OBJECT
 public:
  using TTxListTreeView::TTxListTreeView;
  // A component-number or description node applies the text to its
  // records; when it refuses, the node keeps its old text.
  void NodeEdited(QTreeWidgetItem* node, std::string text) override;
  // The node's badge (shell/tree_badges.h) drawn as a small icon.
  QIcon NodeIcon(const TCustomNodeItem& item) const override;
};

class TGjsjInheritView : public TTxInheritView {
  Q_OBJECT
 public:
  explicit TGjsjInheritView(QWidget* parent = nullptr);
  // Added records insert themselves below the root node.
  NodePath GetRootPath() const override;
};

}  // namespace vornak
