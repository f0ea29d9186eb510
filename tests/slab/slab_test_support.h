// Builders for the slab sheet's tests: elements and bars on a sheet in
// model millimetres.
#pragma once

#include <memory>
#include <string>

#include "drawing/shapes/band.h"
#include "drawing/shapes/rectangle.h"
#include "slab/gcl_figures_doc.h"
#include "slab/pj_line.h"
#include "slab/pj_rect_ban.h"

namespace vornak::test {

// Registers the slab classes (once per process is enough; again is harmless).
void RegisterSlabTestClasses();

// An element rectangle of the usage code centred at (cx, cy), w x h.
std::unique_ptr<TCustomRectangle> ElementRect(int32_t code, Extended cx, Extended cy, Extended w, Extended h,
                                              const std::string& caption = "");
// A beam or wall band of the width from a to b.
std::unique_ptr<TCustomRectArc> ElementBand(int32_t code, ModelPoint a, ModelPoint b, Extended width);
// A bar of the class from a to b.
template <class Bar>
std::unique_ptr<Bar> MakeBar(ModelPoint a, ModelPoint b) {
  auto bar = std::make_unique<Bar>();
  bar->Qd().SetXY(a);
  bar->Zd().SetXY(b);
  bar->NotifyChanged();
  return bar;
}

// Adds the figure to the sheet and returns it as its class.
template <class T>
T* Put(TCustomGclSpace& sheet, std::unique_ptr<T> figure) {
  T* added = figure.get();
  sheet.AddFigure(std::move(figure));
  return added;
}

}  // namespace vornak::test
