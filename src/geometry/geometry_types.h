// The value types of the plane geometry kernel (model units, millimetres;
// angles in radians) and the tolerances every operation of the kernel shares.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "persist/text/extended.h"

namespace vornak {

constexpr Extended kPi = std::numbers::pi_v<Extended>;
constexpr Extended kTwoPi = 2 * kPi;

// Equal coordinates, equal angles and segment parameters.
constexpr Extended kGeomEpsilon = 1e-7L;
// A parameter counts as within a segment when 0 <= t <= kParamMax.
constexpr Extended kParamMax = 1.0000001L;
// Bounding-box tests are widened by this much.
constexpr Extended kBoxTolerance = 1e-4L;
// Tolerance of the two-centres construction (radius against half the chord).
constexpr Extended kCentreTolerance = 1e-5L;

struct Point {
  Extended x = 0;
  Extended y = 0;

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, Extended k) { return {a.x * k, a.y * k}; }
  friend Point operator*(Extended k, Point a) { return {a.x * k, a.y * k}; }
  friend bool operator==(Point a, Point b) = default;
};

// Dot and cross product of two vectors.
inline Extended Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
inline Extended Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

// Equal within kGeomEpsilon in both coordinates.
inline bool SamePoint(Point a, Point b, Extended tolerance = kGeomEpsilon) {
  return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

struct Segment {
  Point start;
  Point end;

  // The point at parameter t (0 at start, 1 at end).
  Point At(Extended t) const { return start + (end - start) * t; }
};

// A line through a point with a direction angle (radians).
struct Line {
  Point origin;
  Extended angle = 0;
};

// An axis-aligned bounding box; empty until a point is added.
struct Box {
  Extended left = 0;
  Extended bottom = 0;
  Extended right = -1;
  Extended top = -1;

  bool IsEmpty() const { return right < left || top < bottom; }
  void Add(Point p);
  void Add(const Box& other);
  bool Contains(Point p, Extended tolerance = kBoxTolerance) const;
  bool Intersects(const Box& other, Extended tolerance = kBoxTolerance) const;
};

inline void Box::Add(Point p) {
  if (IsEmpty()) {
    left = right = p.x;
    bottom = top = p.y;
    return;
  }
  left = std::min(left, p.x);
  right = std::max(right, p.x);
  bottom = std::min(bottom, p.y);
  top = std::max(top, p.y);
}

inline void Box::Add(const Box& other) {
  if (other.IsEmpty()) return;
  Add(Point{other.left, other.bottom});
  Add(Point{other.right, other.top});
}

inline bool Box::Contains(Point p, Extended tolerance) const {
  return !IsEmpty() && p.x >= left - tolerance && p.x <= right + tolerance &&
         p.y >= bottom - tolerance && p.y <= top + tolerance;
}

inline bool Box::Intersects(const Box& other, Extended tolerance) const {
  return !IsEmpty() && !other.IsEmpty() && other.left <= right + tolerance &&
         other.right >= left - tolerance && other.bottom <= top + tolerance &&
         other.top >= bottom - tolerance;
}

}  // namespace vornak
