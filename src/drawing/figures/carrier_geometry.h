// Carriers as plain geometry: the segment, line, arc or circle an axis runs
// along, and their crossings.  Model units; angles in radians.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "geometry/arc.h"
#include "geometry/plane.h"

namespace vornak {

// The carrier kinds, as axes store them (never change).
enum class CarrierKind : int32_t { Segment = 0, Line = 1, Arc = 2, Circle = 3 };

// Which crossings with a segment count: within both segments, within the
// first one only, or anywhere on their lines.
enum class CrossingRule : uint8_t { BothWithin, FirstWithin, Always };

struct CarrierShape {
  CarrierKind kind = CarrierKind::Segment;
  Segment segment;   // Segment: its ends; Line: a point and another point on it
  ArcRecord arc;     // Arc: the arc (counter-clockwise); Circle: centre and radius

  Circle AsCircle() const { return {arc.Centre, arc.Radius}; }
};

// The part of the line through p in the direction d (a unit vector) that
// lies inside the box; none when the line misses it.
std::optional<Segment> ClipLineToBox(Point p, Point d, const Box& box);

// The crossings of two carriers; parallel or coincident lines and
// concentric circles give none.  Arcs keep only points within their span.
std::vector<Point> IntersectCarriers(const CarrierShape& a, const CarrierShape& b,
                                     CrossingRule rule = CrossingRule::BothWithin);

}  // namespace vornak
