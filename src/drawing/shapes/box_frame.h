// Points in the frame of a turned box: its centre at the origin, its sides
// along the axes.  Angles in degrees.
#pragma once

#include <array>
#include <cmath>

#include "drawing/figures/model_points.h"

namespace vornak {

// p in the frame of a box centred on c turned by `degrees`.
inline ModelPoint ToBoxFrame(ModelPoint p, ModelPoint c, Extended degrees) {
  Extended co = std::cos(degrees * kDegree), si = std::sin(degrees * kDegree);
  Extended dx = p.x - c.x, dy = p.y - c.y;
  return {dx * co + dy * si, -dx * si + dy * co};
}

inline ModelPoint FromBoxFrame(ModelPoint q, ModelPoint c, Extended degrees) {
  Extended co = std::cos(degrees * kDegree), si = std::sin(degrees * kDegree);
  return {c.x + q.x * co - q.y * si, c.y + q.x * si + q.y * co};
}

// Corners (-,-), (+,-), (+,+), (-,+) of a box centred on c with half sizes
// w, h turned by `degrees`.
inline std::array<ModelPoint, 4> BoxCorners(ModelPoint c, Extended w, Extended h, Extended degrees) {
  return {FromBoxFrame({-w, -h}, c, degrees), FromBoxFrame({w, -h}, c, degrees), FromBoxFrame({w, h}, c, degrees),
          FromBoxFrame({-w, h}, c, degrees)};
}

inline ModelPoint Midpoint(ModelPoint a, ModelPoint b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

}  // namespace vornak

namespace vornak {

// The nine handles of a box centred on c with half sizes w, h turned by
// `degrees`: 1 to 8 round the box alternating corner and side midpoint from
// corner (-,-), 9 the centre.
inline ModelPoint BoxHandlePoint(int index, ModelPoint c, Extended w, Extended h, Extended degrees) {
  if (index == 9) return c;
  const ModelPoint corners[4] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
  int corner = (index - 1) / 2;
  ModelPoint q = corners[corner];
  if (index % 2 == 0) q = Midpoint(q, corners[(corner + 1) % 4]);
  return FromBoxFrame(q, c, degrees);
}

// Handle 1..8 dragged to `target`: a corner sets both half sizes, a side
// midpoint the one across it; a size that would be 0 is kept.
inline void ResizeBoxToHandle(int index, ModelPoint target, ModelPoint c, Extended degrees, Extended& w,
                              Extended& h) {
  ModelPoint q = ToBoxFrame(target, c, degrees);
  const bool corner = index % 2 == 1;
  if ((corner || index == 4 || index == 8) && std::fabs(q.x) > 0) w = std::fabs(q.x);
  if ((corner || index == 2 || index == 6) && std::fabs(q.y) > 0) h = std::fabs(q.y);
}

}  // namespace vornak
