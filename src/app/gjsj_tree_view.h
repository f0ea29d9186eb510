// The project's calculation tree: TGjsjListTreeView renames component
// numbers and input descriptions through their nodes and adds "计算" to
// the tree's menu, TGjsjInheritView hosts it on the project's component
// document.
#pragma once

#include <functional>

#include "drawing/ui/tx_inherit_view.h"

namespace vornak {

class TGjsjListTreeView : public TTxListTreeView {
  Q_OBJECT
 public:
  explicit TGjsjListTreeView(QWidget* parent = nullptr);
  // "计算" of the menu: the window calculates the selected node.
  std::function<void()> OnCalculate;
  // A component-number or description node applies the text to its
  // records; when it refuses, the node keeps its old text.
  void NodeEdited(QTreeWidgetItem* node, std::string text) override;

 protected:
  void MenuClick(QAction* item) override;
};

class TGjsjInheritView : public TTxInheritView {
  Q_OBJECT
 public:
  explicit TGjsjInheritView(QWidget* parent = nullptr);
  // Added records insert themselves below the root node.
  NodePath GetRootPath() const override;
};

}  // namespace vornak
