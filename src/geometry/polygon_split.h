// Splitting a segment or an arc by an area polygon into consecutive pieces
// inside and outside it (the slab calculation's clipping of bars).
#pragma once

#include <vector>

#include "geometry/arc.h"
#include "geometry/area_polygon.h"

namespace vornak {

// A piece of a split segment or arc: parameters 0 (start) to 1 (end) along
// it, and whether the piece lies inside the polygon (a piece running along
// the polygon's boundary counts as inside).
struct SplitPiece {
  Extended StartParam = 0;
  Extended EndParam = 0;
  bool Inside = false;
};

// The pieces cover 0..1 in order; neighbours differ in Inside.  A segment of
// zero length gives one piece.
std::vector<SplitPiece> SplitSegment(const Segment& segment, const AreaPolygon& polygon);

// The same along an arc, from its start angle (0) to its end angle (1).
std::vector<SplitPiece> SplitArc(const ArcRecord& arc, const AreaPolygon& polygon);

}  // namespace vornak
