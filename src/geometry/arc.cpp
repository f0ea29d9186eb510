// Circular arcs of the geometry kernel.
#include "geometry/arc.h"

#include <algorithm>
#include <cmath>

#include "geometry/plane.h"

namespace vornak {

void NormaliseArc(ArcRecord& arc) {
  // Angles that are not finite are left as they are.
  if (!std::isfinite(arc.StartAngle) || !std::isfinite(arc.EndAngle)) return;
  if (arc.EndAngle < arc.StartAngle) {
    // Adds the fewest whole turns that bring EndAngle to at least StartAngle: start 3 and end 1
    // give ceil(2 / 2π) = 1 turn, so the end becomes about 7.283.
    arc.EndAngle += kTwoPi * std::ceil((arc.StartAngle - arc.EndAngle) / kTwoPi);
  }
}

ArcRecord ArcFromCentre(Point centre, Point from, Point to) {
  ArcRecord arc{centre, Distance(centre, from), Direction(centre, from), Direction(centre, to)};
  NormaliseArc(arc);
  return arc;
}

Point PointOnArc(const ArcRecord& arc, Extended angle) {
  return PointAt(arc.Centre, angle, arc.Radius);
}

bool AngleInArc(const ArcRecord& arc, Extended angle) {
  // The angle is tried one turn either way because the arc's range can lie past 2π: for an arc
  // from 5 to 7, angle 0.5 matches at 0.5 + 2π ≈ 6.783.
  for (Extended a : {angle, angle + kTwoPi, angle - kTwoPi}) {
    if (a >= arc.StartAngle - kGeomEpsilon && a <= arc.EndAngle + kGeomEpsilon) return true;
  }
  return false;
}

Extended AngleOfPointAboutCentre(Point p, const ArcRecord& arc) {
  const Extended angle = Direction(arc.Centre, p);
  for (Extended a : {angle, angle + kTwoPi, angle - kTwoPi}) {
    if (a >= arc.StartAngle - kGeomEpsilon && a <= arc.EndAngle + kGeomEpsilon) return a;
  }
  return angle;
}

Box ArcBounds(const ArcRecord& arc) {
  Box box;
  box.Add(PointOnArc(arc, arc.StartAngle));
  box.Add(PointOnArc(arc, arc.EndAngle));
  // At these four directions the circle reaches its extreme x or y, so only those that lie on the
  // arc widen the box beyond its two ends.
  for (Extended a : {Extended(0), kPi / 2, kPi, -kPi / 2}) {
    if (AngleInArc(arc, a)) box.Add(PointOnArc(arc, a));
  }
  return box;
}

Extended DistanceToArc(Point p, const ArcRecord& arc) {
  // Within the arc's angular span the nearest point lies on the ray from the centre through p;
  // outside it, the nearest point is one of the two ends.
  if (AngleInArc(arc, Direction(arc.Centre, p))) {
    return std::fabs(Distance(arc.Centre, p) - arc.Radius);
  }
  return std::min(Distance(p, PointOnArc(arc, arc.StartAngle)),
                  Distance(p, PointOnArc(arc, arc.EndAngle)));
}

}  // namespace vornak
