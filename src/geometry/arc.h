// Circular arcs of the geometry kernel: the arc record shared with the rebar
// lines and the slab calculation, and the helpers that place angles and
// points on it.
#pragma once

#include "geometry/geometry_types.h"

namespace vornak {

// An arc running counter-clockwise from StartAngle to EndAngle (radians,
// StartAngle <= EndAngle after normalisation) about Centre.
struct ArcRecord {
  Point Centre;
  Extended Radius = 0;
  Extended StartAngle = 0;
  Extended EndAngle = 0;

  Extended Span() const { return EndAngle - StartAngle; }
  Extended Length() const { return Span() * Radius; }
};

// Makes EndAngle >= StartAngle by adding whole turns to it.
void NormaliseArc(ArcRecord& arc);

// The arc about centre that runs counter-clockwise from the direction of
// `from` to the direction of `to`; the radius is the distance to `from`.
ArcRecord ArcFromCentre(Point centre, Point from, Point to);

// centre + radius * (cos angle, sin angle).
Point PointOnArc(const ArcRecord& arc, Extended angle);

// True when the angle, or the angle +- 2pi, lies between the start and end
// angle (within 1e-7).
bool AngleInArc(const ArcRecord& arc, Extended angle);

// Direction of p from the arc's centre, moved by +-2pi into the arc's range
// when that puts it there.
Extended AngleOfPointAboutCentre(Point p, const ArcRecord& arc);

// Bounding box of the arc: its ends widened by the points at 0, pi/2, pi and
// -pi/2 that lie on it.
Box ArcBounds(const ArcRecord& arc);

// Distance of p from the arc (to the nearest point on it).
Extended DistanceToArc(Point p, const ArcRecord& arc);

}  // namespace vornak
