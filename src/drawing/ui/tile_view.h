// TileView: figures shown as tiles (an image and a caption each), one of
// which is current; a double click or Enter on a tile activates it.  The
// figure choosers of "定义数据项参数" and the project window's tiles of a
// node's records use it.
#pragma once

#include <QImage>
#include <QListWidget>
#include <QString>

namespace vornak {

class TileView : public QListWidget {
  Q_OBJECT
 public:
  explicit TileView(QWidget* parent = nullptr);

  // The size of a tile's image in pixels; changing it keeps the tiles, whose
  // images the owner renders again.
  void SetTileSize(QSize size);
  QSize TileSize() const { return tileSize_; }

  // key: what the tile stands for (a figure number, a record's path).
  void AddTile(const QString& key, const QString& caption, const QImage& image);
  void SetTileImage(int row, const QImage& image);
  QString KeyAt(int row) const;
  // The current tile's key, empty when none.
  QString CurrentKey() const;
  // Makes the tile of key current (none when absent); true when found.
  bool SelectKey(const QString& key);

 signals:
  void tileActivated(const QString& key);
  void currentKeyChanged(const QString& key);

 private:
  QSize tileSize_{300, 250};
};

}  // namespace vornak
