// The tiles of a figure chooser: one tile per template of a library list,
// keyed by its number and captioned with its number and description, drawn
// as the template's figure.  "定义数据项参数" and the table input's "…"
// in the 图库编号 column show the same tiles.
#pragma once

#include <QSize>

namespace vornak {

class TDataList;
class TileView;

// Replaces the tiles by those of the list's templates (images left blank).
void FillTemplateTiles(TileView& tiles, const TDataList& list);
// Draws every tile's template at the size.
void RenderTemplateTiles(TileView& tiles, const TDataList& list, QSize size);

}  // namespace vornak
