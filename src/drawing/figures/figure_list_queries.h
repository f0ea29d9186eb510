// Queries over a list of figures that the drawing sheets share: the first
// member at a point, and the members of a class.
#pragma once

#include <vector>

#include "drawing/figures/custom_figure.h"

namespace vornak {

// The first member (of cls when given) on point p, or null.
template <class List>
TCustomFigure* FirstAt(const List& list, ModelPoint p, const ClassInfo* cls, Extended tolerance) {
  for (int i = 0; i < list.Count(); ++i) {
    TCustomFigure& member = list.At(i);
    if ((!cls || member.InheritsFrom(*cls)) && member.IsOnPoint(p, tolerance)) return &member;
  }
  return nullptr;
}

// Appends the members of class cls to out, in list order.
template <class List>
void AddOfClass(const List& list, const ClassInfo& cls, std::vector<TDocItem*>& out) {
  for (int i = 0; i < list.Count(); ++i) {
    if (list.At(i).InheritsFrom(cls)) out.push_back(&list.At(i));
  }
}

}  // namespace vornak
