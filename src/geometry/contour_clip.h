// Clipping of contours: the intersection behind slab clipping and the signed
// intersections by which the slab sheet subtracts columns, holes and beams.
#pragma once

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

// Subtracts b from a by inclusion-exclusion: for every contour p of a and q
// of b that overlap, the pieces of p ∩ q are appended to a with the sign that
// cancels p's share of them (a hole when p and q are both holes or both not
// holes).  Calling it for b1, b2, ... in turn leaves Area (a) = the area of a
// outside all of them, each region covered twice being subtracted once.
// Throws EGeometryError when a would hold more than kMaxSignedContours
// contours (many subtracted shapes stacked on one spot), and when a contour
// crosses itself.
constexpr size_t kMaxSignedContours = 4096;
void AddSignedIntersections(AreaPolygon& a, const AreaPolygon& b);

}  // namespace vornak
