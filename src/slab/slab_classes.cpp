// The slab sheet's classes in the class registry.
#include "slab/slab_classes.h"

#include "calc/calc_classes.h"
#include "calc/calc_texts.h"
#include "calc/gj_function_library.h"
#include "drawing/drawing_classes.h"
#include "drawing/figures/figure_classes.h"
#include "drawing/shapes/shape_classes.h"
#include "persist/object/class_registry.h"
#include "slab/gcl_figures_doc.h"
#include "slab/gcl_space.h"
#include "slab/pj_rect_ban.h"
#include "slab/slab_element.h"
#include "slab/slab_property_lists.h"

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
  RegisterSlabValueLists();
  // The element of kind 12, once the calculation's kinds are in place.
  RegisterCalcClasses();
  RegisterClass<TCustomGjsjElement_BanLr>();
  RegisterClass<TGjsjElement_BanLr>();
  GjFunctionLibrary().Register(TGjsjElement_BanLr::StaticClassInfo(), 12, std::string(calc_texts::kKindGraphicSlab));
}

}  // namespace vornak
