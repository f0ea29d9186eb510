// Items painted into images.
#include "drawing/ui/figure_image.h"

#include <QPainter>
#include <algorithm>

#include "drawing/doc_item.h"
#include "drawing/doc_view.h"
#include "drawing/ui/qt_canvas.h"

namespace vornak {

QImage RenderItemImage(TDocItem& item, TDocView& view, QSize size, int margin) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  // Bounds are recomputed before they are read, so the scale fits the item's current shape.
  item.UpdateBounds();
  const LogicalRect bounds = item.Bounds().Normalized();
  const int width = size.width() - 2 * margin, height = size.height() - 2 * margin;
  // The image is plain white when the bounds are empty or the margin leaves no room.
  if (bounds.IsEmpty() || width <= 0 || height <= 0) return image;
  // One logical unit is s pixels; the bounds' centre lands on the image's.
  const Extended s = std::min(static_cast<Extended>(width) / bounds.Width(),
                              static_cast<Extended>(height) / bounds.Height());
  // For example, a 100×60 image with margin 6 leaves 88×48. Bounds of 200×50 give s = min(0.44,
  // 0.96) = 0.44, so the width limits the scale.
  ViewMapping mapping;
  // The window origin at the bounds' centre is mapped to the viewport origin at the image's
  // centre.
  mapping.windowOriginX = (bounds.left + bounds.right) / 2.0L;
  mapping.windowOriginY = (bounds.top + bounds.bottom) / 2.0L;
  mapping.windowExtentX = 1;
  mapping.windowExtentY = -1;  // y grows upwards
  mapping.viewportExtentX = s;
  mapping.viewportExtentY = s;
  mapping.viewportOriginX = size.width() / 2.0L;
  mapping.viewportOriginY = size.height() / 2.0L;
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QtCanvas canvas(painter);
  canvas.SetMapping(mapping);
  // The item paints with whatever purpose view has, so its boxes show as they would in that view.
  item.Paint(canvas, view, {});
  return image;
}

QImage BlankTileImage(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(QColor(160, 160, 160));
  // Shrinking by one pixel keeps the frame's right and bottom edges inside the image; drawRect
  // covers width + 1 pixels.
  painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
  return image;
}

}  // namespace vornak
