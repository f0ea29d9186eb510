// The project tree's renaming and root path.
#include "app/gjsj_tree_view.h"

#include <QAction>

#include "app/app_texts.h"
#include "drawing/ui/tx_inherit_view.h"
#include "persist/object/node_item.h"
#include "project/gjsjk_nodes.h"

namespace vornak {

void TGjsjListTreeView::NodeEdited(QTreeWidgetItem* node, std::string text) {
  auto* item = dynamic_cast<TGjsjkNode*>(NodeItemOf(node));
  if (!item) {
    TTxListTreeView::NodeEdited(node, std::move(text));
    return;
  }
  std::string before = item->Caption();
  bool applied = item->EditCaption(text);
  SetFilling(true);
  node->setText(0, QString::fromStdString(item->GetDescription()));
  SetFilling(false);
  TTxInheritView* view = InheritView();
  if (applied && view && view->OnRenameNode) view->OnRenameNode(*item, *view, before, item->Caption());
}

TGjsjInheritView::TGjsjInheritView(QWidget* parent) : TTxInheritView(parent, new TGjsjListTreeView()) {}

NodePath TGjsjInheritView::GetRootPath() const {
  TCustomNodeList* tree = IndexTree();
  if (!tree || tree->Count() == 0) return {};
  return {tree->Nodes(0)->Caption()};
}

}  // namespace vornak
