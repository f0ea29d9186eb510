// A document item painted into an image of a given size: scaled to fit
// inside a margin, centred, on white.  The figure tiles of the choosers and
// the record list show such images.
#pragma once

#include <QImage>
#include <QSize>

namespace vornak {

class TDocItem;
class TDocView;

// The item painted as view paints it (view's purpose decides what boxes
// show); an item with empty bounds gives a white image.
QImage RenderItemImage(TDocItem& item, TDocView& view, QSize size, int margin = 6);

// A white tile with a grey frame, for what has no drawing to show (texts
// are written on it by the caller).
QImage BlankTileImage(QSize size);

}  // namespace vornak
