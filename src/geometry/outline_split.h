// Splitting a bar path -- a segment or an arc -- by an outline chain into
// consecutive pieces inside and outside it, against the chain's exact edges
// (arcs stay arcs; only areas use the flattened contours).  The slab
// calculation clips its bars with it.
#pragma once

#include <vector>

#include "geometry/arc.h"
#include "geometry/outline_chain.h"
#include "geometry/polygon_split.h"

namespace vornak {

// A segment, or an arc run counter-clockwise from its start angle.
struct BarPath {
  bool IsArc = false;
  Segment Seg;
  ArcRecord Arc;

  static BarPath Straight(Point a, Point b) { return {false, {a, b}, {}}; }
  static BarPath OfArc(const ArcRecord& arc) { return {true, {}, arc}; }
  Extended Length() const;
  // The point at parameter t (0 start, 1 end).
  Point At(Extended t) const;
  // The part from parameter t0 to t1.
  BarPath Sub(Extended t0, Extended t1) const;
};

// Whether p lies inside the chain by its exact edges (even-odd over all
// contours); a point within tolerance of an edge counts as inside.
bool ContainsExact(const TShowDbxzx& outline, Point p, Extended tolerance = 1e-6L);

// The pieces cover 0..1 in order and neighbours differ in Inside; a path of
// zero length gives one piece.  Touching the outline counts as inside.
std::vector<SplitPiece> SplitByOutline(const BarPath& path, const TShowDbxzx& outline);

}  // namespace vornak
