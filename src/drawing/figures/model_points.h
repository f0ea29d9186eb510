// Model points between the figure model and the geometry kernel: the
// conversions, the degree, a polar step and the reflection across a line.
#pragma once

#include <cmath>

#include "drawing/logical_geometry.h"
#include "geometry/geometry_types.h"

namespace vornak {

// One degree in radians: the model stores angles in degrees.
inline constexpr Extended kDegree = kPi / 180;

inline Point ToPoint(ModelPoint p) { return {p.x, p.y}; }
inline ModelPoint ToModelPoint(Point p) { return {p.x, p.y}; }

// from + length * (cos, sin) of an angle in degrees.
inline ModelPoint Polar(ModelPoint from, Extended degrees, Extended length) {
  return {from.x + length * std::cos(degrees * kDegree), from.y + length * std::sin(degrees * kDegree)};
}

// q reflected across the line through a and b (a != b).
inline ModelPoint ReflectAcross(ModelPoint q, ModelPoint a, ModelPoint b) {
  Extended dx = b.x - a.x, dy = b.y - a.y;
  Extended t = ((q.x - a.x) * dx + (q.y - a.y) * dy) / (dx * dx + dy * dy);
  return {2 * (a.x + t * dx) - q.x, 2 * (a.y + t * dy) - q.y};
}

}  // namespace vornak
