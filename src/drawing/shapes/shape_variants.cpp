// What each published variant adds to the geometry.
#include "drawing/shapes/shape_variants.h"

namespace vornak {

std::vector<PropertyInfo> VariantProperties(ShapeVariant v, const std::vector<PropertyInfo>& geometry) {
  std::vector<PropertyInfo> properties;
  // Elements list Caption and FigureUsesType ahead of the geometry; plain figures append Pen and
  // Brush after it; bare shapes publish the geometry alone.
  if (v == ShapeVariant::Element) {
    properties.push_back(TCustomFigure::CaptionProperty());
    properties.push_back(TCustomFigure::FigureUsesTypeProperty());
  }
  properties.insert(properties.end(), geometry.begin(), geometry.end());
  if (v == ShapeVariant::Plain) {
    properties.push_back(TCustomFigure::PenProperty());
    properties.push_back(TCustomFigure::BrushProperty());
  }
  return properties;
}

}  // namespace vornak
