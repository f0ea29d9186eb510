// Builders for the slab sheet's tests.
#include "slab_test_support.h"

#include "drawing/shapes/outline_figure.h"
#include "slab/slab_classes.h"

namespace vornak::test {

// Forwards to RegisterSlabClasses, so every test can register the slab classes through one call.
void RegisterSlabTestClasses() { RegisterSlabClasses(); }

std::unique_ptr<TCustomRectangle> ElementRect(int32_t code, Extended cx, Extended cy, Extended w, Extended h,
                                              const std::string& caption) {
  auto made = TTxFRectangle::VariantClassInfo(ShapeVariant::Element).Create(nullptr);
  // The Element variant's Create returns an owning base pointer, which is released into a
  // TCustomRectangle by static_cast with no run-time check.
  std::unique_ptr<TCustomRectangle> r(static_cast<TCustomRectangle*>(made.release()));
  r->SetFigureUsesType(code);
  r->Yd().SetXY({cx, cy});
  // Width and height are stored as half-extents, so w = 4000 gives SetYWidth(2000) on each side of
  // the centre (cx, cy).
  r->SetYWidth(w / 2);
  r->SetYHeight(h / 2);
  // An empty caption leaves the figure's own caption untouched.
  if (!caption.empty()) r->SetCaption(caption);
  r->NotifyChanged();
  return r;
}

std::unique_ptr<TCustomRectArc> ElementBand(int32_t code, ModelPoint a, ModelPoint b, Extended width) {
  auto made = TTxRectArc::VariantClassInfo(ShapeVariant::Element).Create(nullptr);
  std::unique_ptr<TCustomRectArc> band(static_cast<TCustomRectArc*>(made.release()));
  band->SetFigureUsesType(code);
  // Qd is the start point and Zd is the end point; the width is set after both.
  band->Qd().SetXY(a);
  band->Zd().SetXY(b);
  band->SetWidth(width);
  band->NotifyChanged();
  return band;
}

}  // namespace vornak::test
