// The slab sheet's classes in the class registry.
#include "slab/slab_classes.h"

#include "drawing/drawing_classes.h"
#include "drawing/figures/figure_classes.h"
#include "drawing/shapes/shape_classes.h"
#include "persist/object/class_registry.h"
#include "slab/gcl_figures_doc.h"
#include "slab/gcl_space.h"
#include "slab/pj_rect_ban.h"

namespace vornak {

void RegisterSlabClasses() {
  RegisterDrawingClasses();
  RegisterFigureClasses();
  RegisterShapeClasses();
  // Document and sheet.
  RegisterClass<TGclFiguresDoc>();
  RegisterClass<TGclSpace>();
  // The element and bar lists.
  RegisterClass<TWdbxCollectFigure>();
  RegisterClass<TTxCollectzu>();
  RegisterClass<TTxCollectLia>();
  RegisterClass<TTxCollectQi>();
  RegisterClass<TTxCollectBan>();
  RegisterClass<TTxCollectDon>();
  RegisterClass<TTxCollectPjLineFj>();
  RegisterClass<TTxCollectPjLineDj>();
  RegisterClass<TTxCollectPjLineMj>();
  // Rebar lines, break points and the rectangular slab.
  RegisterClass<TPjLineFj>();
  RegisterClass<TPjLineDj>();
  RegisterClass<TPjLineMj>();
  RegisterClass<TPjLineDjd>();
  RegisterClass<TCollectPjLineDjd>();
  RegisterClass<TPjRectBan>();
}

}  // namespace vornak
