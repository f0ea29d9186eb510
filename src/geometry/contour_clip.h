// Clipping of contours: the intersection behind slab clipping and the signed
// intersections by which the slab sheet subtracts columns, holes and beams.
#pragma once

#include <span>
#include <vector>

#include "geometry/area_polygon.h"

namespace vornak {

enum class ClipMode {
  Intersection,  // the region common to p and q
  Difference,    // the region of p outside q
  Union,         // the region of p and q together
};

// The region that p and q give under the mode, as counter-clockwise outer
// contours (Hole false) each followed by its clockwise holes (Hole true); one
// outer contour per separate piece.  Orientation and hole flags of p and q
// are ignored: each stands for the region it encloses.  Contours of fewer
// than three points enclose nothing.  Throws EGeometryError when p or q
// crosses itself or has a coordinate that is not a finite number.
std::vector<Contour> IntersectContours(const Contour& p, const Contour& q,
                                       ClipMode mode = ClipMode::Intersection);

// A contour of a subtracted shape may meet at most this many contours of
// the polygon it is subtracted from.  Every shape stacked on one spot
// doubles the contours there, so this allows twelve shapes over one point,
// whatever the number of shapes elsewhere.
constexpr size_t kMaxStackedContours = 4096;

// Subtracts b from a by inclusion-exclusion: for every contour p of a and q
// of b that overlap, the pieces of p ∩ q are appended to a with the sign that
// cancels p's share of them (a hole when p and q are both holes or both not
// holes).  Calling it for b1, b2, ... in turn leaves Area (a) = the area of a
// outside all of them, each region covered twice being subtracted once.
// Throws EGeometryError, leaving a unchanged, when a contour of b meets more
// than kMaxStackedContours contours of a (shapes stacked too deeply) or
// when a contour crosses itself.
void AddSignedIntersections(AreaPolygon& a, const AreaPolygon& b);

// The same for each polygon of `cutters` in turn, finding the contours a
// cutter meets through a spatial index of a's contours: the work follows
// how deeply the shapes stack, not how many there are (a whole floor of
// columns and beams under one slab).  a ends as after the single calls, or
// unchanged when one of them throws.
void AddSignedIntersections(AreaPolygon& a, std::span<const AreaPolygon> cutters);

}  // namespace vornak
