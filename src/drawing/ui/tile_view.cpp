// Figure tiles.
#include "drawing/ui/tile_view.h"

#include <QPixmap>

namespace vornak {
namespace {

// Role under which each tile stores its key, apart from the caption in the display role, so tiles
// are told apart by key and not by caption.
constexpr int kKeyRole = Qt::UserRole + 1;

}  // namespace

TileView::TileView(QWidget* parent) : QListWidget(parent) {
  setViewMode(QListView::IconMode);
  setResizeMode(QListView::Adjust);
  setMovement(QListView::Static);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setWordWrap(true);
  setSpacing(4);
  // Applies the default 300×250 from the start, so the icon and grid sizes agree with tileSize_.
  SetTileSize(tileSize_);
  connect(this, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { emit tileActivated(item->data(kKeyRole).toString()); });
  connect(this, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item, QListWidgetItem*) {
    emit currentKeyChanged(item ? item->data(kKeyRole).toString() : QString());
  });
}

void TileView::SetTileSize(QSize size) {
  tileSize_ = size;
  setIconSize(size);
  // The grid cell adds 12 pixels of padding each way and room for two lines of wrapped caption: at
  // 300×250 with a 16-pixel font line, the cell is 312×294.
  setGridSize(QSize(size.width() + 12, size.height() + fontMetrics().height() * 2 + 12));
}

void TileView::AddTile(const QString& key, const QString& caption, const QImage& image) {
  auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(image)), caption, this);
  item->setData(kKeyRole, key);
  item->setToolTip(caption);
}

void TileView::SetTileImage(int row, const QImage& image) {
  if (QListWidgetItem* tile = item(row)) tile->setIcon(QIcon(QPixmap::fromImage(image)));
}

QString TileView::KeyAt(int row) const {
  QListWidgetItem* tile = item(row);
  return tile ? tile->data(kKeyRole).toString() : QString();
}

QString TileView::CurrentKey() const {
  QListWidgetItem* tile = currentItem();
  // A current item that is not selected, as after clearSelection, counts as none.
  return tile && tile->isSelected() ? tile->data(kKeyRole).toString() : QString();
}

bool TileView::SelectKey(const QString& key) {
  for (int row = 0; row < count(); ++row) {
    // Keys match case-insensitively, and an empty key never matches, so SelectKey("") always
    // clears the current tile.
    if (KeyAt(row).compare(key, Qt::CaseInsensitive) == 0 && !key.isEmpty()) {
      setCurrentRow(row);
      scrollToItem(item(row));
      return true;
    }
  }
  setCurrentItem(nullptr);
  clearSelection();
  return false;
}

}  // namespace vornak
