// The figure chooser's tiles.
#include "app/dialogs/template_tiles.h"

#include <QFont>
#include <QPainter>

#include "drawing/data_list.h"
#include "drawing/ui/figure_image.h"
#include "drawing/ui/tile_view.h"
#include "library/figure_items/template_views.h"
#include "library/tk_items.h"
#include "uikit/busy_cursor.h"
#include "uikit/qt_text.h"

namespace vornak {

namespace {

// The caption of a template shown in its tile.
std::string TileCaption(const TCustomTxSpaceItem& item) {
  std::string caption = item.Number();
  if (auto* figure = dynamic_cast<const TGjTkItem*>(&item); figure && !figure->GjTSm().empty()) {
    caption += " " + figure->GjTSm();
  }
  return caption;
}

// A template without a drawing (only its calculation text) shows its name
// on white: rendering its empty sheet would give a black box.
QImage TextOnlyImage(const std::string& caption, QSize size) {
  QImage image = BlankTileImage(size);
  QPainter painter(&image);
  painter.setFont(QFont(QStringLiteral("宋体"), 12));
  const QRect inner = image.rect().adjusted(8, 8, -8, -8);
  painter.drawText(inner, Qt::AlignCenter | Qt::TextWordWrap, ToQ(caption));
  painter.setPen(QColor(128, 128, 128));
  painter.setFont(QFont(QStringLiteral("宋体"), 9));
  painter.drawText(inner, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("(无图形)"));
  return image;
}

}  // namespace

void FillTemplateTiles(TileView& tiles, const TDataList& list) {
  tiles.clear();
  for (int i = 0; i < list.Count(); ++i) {
    auto* item = dynamic_cast<TCustomTxSpaceItem*>(list.Items(i));
    if (!item) continue;
    tiles.AddTile(ToQ(item->Number()), ToQ(TileCaption(*item)), QImage());
  }
}

void RenderTemplateTiles(TileView& tiles, const TDataList& list, QSize size) {
  BusyCursor busy;
  tiles.SetTileSize(size);
  TGjShowView view;  // tiles show the templates' captions
  int row = 0;
  for (int i = 0; i < list.Count(); ++i) {
    auto* item = dynamic_cast<TCustomTxSpaceItem*>(list.Items(i));
    if (!item) continue;
    const bool drawn = item->TxSpace().Figures().Count() > 0;
    tiles.SetTileImage(row++, drawn ? RenderItemImage(item->TxSpace(), view, size) : TextOnlyImage(TileCaption(*item), size));
  }
}

}  // namespace vornak
