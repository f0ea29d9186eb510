// The shapes in the class registry.
#include "drawing/shapes/shape_classes.h"

#include "drawing/shapes/band.h"
#include "drawing/shapes/circle.h"
#include "drawing/shapes/labels.h"
#include "drawing/shapes/mlt_rectangle.h"
#include "drawing/shapes/polygon.h"
#include "drawing/shapes/rectangle.h"
#include "drawing/shapes/scaler.h"
#include "drawing/shapes/text_boxes.h"
#include "drawing/shapes/tx_line.h"
#include "persist/object/class_registry.h"

namespace vornak {
namespace {

// Registers each of the shape class's variant infos, indexed by the ShapeVariant values 0 through
// kShapeVariantCount minus 1.
template <class T>
void RegisterVariants() {
  // The loop index is cast to ShapeVariant, so the enumerators must stay numbered 0 to
  // kShapeVariantCount minus 1.
  for (int i = 0; i < kShapeVariantCount; ++i) RegisterClass(T::VariantClassInfo(static_cast<ShapeVariant>(i)));
}

}  // namespace

// Each class is registered under the name its class info holds; those names identify the class in
// stored data.
void RegisterShapeClasses() {
  // Lines and guides.
  RegisterClass<TTxLine>();
  RegisterClass<TTxArrowLine>();
  RegisterClass<TTxMirror>();
  RegisterClass<TTxOffsetor>();
  RegisterClass<TTxCrossOffsetor>();
  RegisterClass<TTxCutsetor>();
  // Only the published TTxScaler is registered, not the abstract TCustomScaler.
  RegisterClass<TTxScaler>();
  // Outline shapes in their three variants.
  RegisterVariants<TTxPolygon>();
  RegisterVariants<TTxFRectangle>();
  RegisterVariants<TTxXRect>();
  RegisterVariants<TTxCircle>();
  RegisterVariants<TTxCirpart>();
  RegisterVariants<TTxRectArc>();
  // Boxes, texts, labels and input boxes.
  RegisterClass<TTxSRectangle>();
  RegisterClass<TTxMLtRectangle>();
  RegisterClass<TTxERectangle>();
  RegisterClass<TPjERectangle>();
  RegisterClass<TTxText>();
  RegisterClass<TPjText>();
  RegisterClass<TTxLabel>();
  RegisterClass<TPjLabel>();
  RegisterClass<TRepLabel>();
  RegisterClass<TTxEdit>();
  RegisterClass<TTxMemo>();
  RegisterClass<TTxRadioGroup>();
  RegisterClass<TTxCheckGroup>();
}

}  // namespace vornak
