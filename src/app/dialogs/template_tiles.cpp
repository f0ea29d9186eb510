// The figure chooser's tiles.
#include "app/dialogs/template_tiles.h"

#include "drawing/data_list.h"
#include "drawing/ui/figure_image.h"
#include "drawing/ui/tile_view.h"
#include "library/figure_items/template_views.h"
#include "library/tk_items.h"
#include "uikit/busy_cursor.h"
#include "uikit/qt_text.h"

namespace vornak {

void FillTemplateTiles(TileView& tiles, const TDataList& list) {
  tiles.clear();
  for (int i = 0; i < list.Count(); ++i) {
    auto* item = dynamic_cast<TCustomTxSpaceItem*>(list.Items(i));
    if (!item) continue;
    std::string caption = item->Number();
    if (auto* figure = dynamic_cast<TGjTkItem*>(item); figure && !figure->GjTSm().empty()) {
      caption += " " + figure->GjTSm();
    }
    tiles.AddTile(ToQ(item->Number()), ToQ(caption), QImage());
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
    tiles.SetTileImage(row++, RenderItemImage(item->TxSpace(), view, size));
  }
}

}  // namespace vornak
