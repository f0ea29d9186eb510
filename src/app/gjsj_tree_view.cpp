// The project tree's renaming and root path.
#include "app/gjsj_tree_view.h"

#include <QAction>
#include <QHash>
#include <QPainter>
#include <QPixmap>

#include "app/app_texts.h"
#include "drawing/ui/tx_inherit_view.h"
#include "persist/object/node_item.h"
#include "project/gjsjk_nodes.h"
#include "shell/tree_badges.h"
#include "uikit/qt_text.h"

namespace vornak {
namespace {

constexpr int kBadgeSize = 16;

// A rounded square of the badge's colour with its character in white; a
// badge without one is a small dot.  Drawn once per badge.
QIcon BadgeIcon(const NodeBadge& badge) {
  static QHash<QString, QIcon> drawn;
  const QString key = ToQ(badge.glyph) + QString::number(badge.color);
  if (auto found = drawn.constFind(key); found != drawn.constEnd()) return *found;
  QPixmap pixmap(kBadgeSize, kBadgeSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgb(badge.color));
  if (badge.glyph.empty()) {
    painter.drawEllipse(QRectF(5, 5, 6, 6));
  } else {
    painter.drawRoundedRect(QRectF(0.5, 0.5, kBadgeSize - 1, kBadgeSize - 1), 3, 3);
    QFont font = painter.font();
    font.setPixelSize(kBadgeSize - 4);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, ToQ(badge.glyph));
  }
  painter.end();
  return *drawn.insert(key, QIcon(pixmap));
}

}  // namespace

QIcon TGjsjListTreeView::NodeIcon(const TCustomNodeItem& item) const { return BadgeIcon(BadgeOf(item)); }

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
