// TCustomWdbxFigure: a shape whose body is a closed outline chain (the
// kernel's TShowDbxzx), rebuilt whenever its definition changes.  It is the
// base of polygons, rectangles, circles, bows and bands, and of the slab
// editor's columns, beams, walls, slabs and holes, whose colours follow
// their usage code (FigureUsesType).  See shape_variants.h for the three
// published variants of each concrete outline shape.
#pragma once

#include <array>

#include "drawing/figures/custom_figure.h"
#include "drawing/shapes/shape_variants.h"
#include "geometry/outline_chain.h"

namespace vornak {

// Usage codes whose colours the outline shapes set (slab editor elements).
namespace figure_use {
inline constexpr int32_t kColumn = 1060;
inline constexpr int32_t kBeam = 1070;
inline constexpr int32_t kWall = 1090;
inline constexpr int32_t kSlab = 1100;
inline constexpr int32_t kHole = 1120;
}  // namespace figure_use

// An option besides kTransformable: the outline can be expanded and its
// vertices added or removed (polygons).
inline constexpr DocItemOptions kOutlineEditable = 2;

class TCustomWdbxFigure : public TCustomFigure {
  VORNAK_CLASS(TCustomWdbxFigure)
 public:
  explicit TCustomWdbxFigure(TRvPersistent* owner = nullptr);

  ShapeVariant Variant() const { return variant_; }
  // Set once by the registration that creates the shape.
  void SetShapeVariant(ShapeVariant v) { variant_ = v; }

  // Sets the element colours of the code (column and beam grey, wall dark
  // grey, slab a clear brush and a red pen of width 6, hole a yellow pen of
  // width 3 and a dark grey brush); other codes leave the colours.
  void SetFigureUsesType(int32_t code) override;

  // The closed outline in model units.
  const TShowDbxzx& Outline() const { return outline_; }
  // The three marker points after the outline (model units): the corners
  // (left, bottom) and (right, top) of the outline's box with its centre
  // between them.  A hole draws the polyline through them, a slab without
  // its usual pen the line from the first to the third.
  std::array<ModelPoint, 3> MarkerPoints() const;
  // The outline as straight contours for the area operations.
  AreaPolygon ModelPolygon() const { return outline_.ToAreaPolygon(); }

  // The outline is rebuilt from the definition.
  void UpdateFigure() override;
  LogicalRect CalcBounds() const override;
  // The flattened outline filled with the brush and outlined with the pen,
  // then the markers of holes and slabs.
  void Draw(PaintRecord& record) override;
  void DrawOutline(PaintRecord& record) override;
  // Inside the outline (or on it within the tolerance).
  bool IsOnPoint(ModelPoint p, Extended tolerance) const override;
  bool IsOnOutline(ModelPoint p, Extended tolerance) const override;

  // Rotates the outline chain alone by `angle` (radians) about `centre` and
  // scales it; nothing when sx or sy is 0 or the chain is empty.
  virtual void TransformOutline(ModelPoint centre, Extended angle, Extended sx, Extended sy);


 protected:
  // Builds the closed outline of the definition.
  virtual void BuildOutline(TShowDbxzx& outline) const = 0;
  // Concrete shapes call it after reading or copying their definition.
  void RebuildOutline();

 private:
  void DrawContours(Canvas& canvas) const;

  ShapeVariant variant_ = ShapeVariant::Plain;
  TShowDbxzx outline_;
};

}  // namespace vornak
