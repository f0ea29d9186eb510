// The shapes in the class registry.
#include "drawing/shapes/shape_classes.h"

#include "drawing/shapes/band.h"
#include "drawing/shapes/circle.h"
#include "drawing/shapes/polygon.h"
#include "drawing/shapes/rectangle.h"
#include "drawing/shapes/tx_line.h"
#include "persist/object/class_registry.h"

namespace vornak {
namespace {

template <class T>
void RegisterVariants() {
  for (int i = 0; i < kShapeVariantCount; ++i) RegisterClass(T::VariantClassInfo(static_cast<ShapeVariant>(i)));
}

}  // namespace

void RegisterShapeClasses() {
  // Lines and guides.
  RegisterClass<TTxLine>();
  RegisterClass<TTxArrowLine>();
  RegisterClass<TTxMirror>();
  RegisterClass<TTxOffsetor>();
  RegisterClass<TTxCrossOffsetor>();
  RegisterClass<TTxCutsetor>();
  // Outline shapes in their three variants.
  RegisterVariants<TTxPolygon>();
  RegisterVariants<TTxFRectangle>();
  RegisterVariants<TTxXRect>();
  RegisterVariants<TTxCircle>();
  RegisterVariants<TTxCirpart>();
  RegisterVariants<TTxRectArc>();
}

}  // namespace vornak
