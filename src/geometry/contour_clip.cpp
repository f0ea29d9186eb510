// Clipping of contours through Boost.Geometry's polygon overlay, which
// handles concave contours and results of several pieces.
#include "geometry/contour_clip.h"

#include <cmath>

#include "geometry/boost_geometry.h"
#include "geometry/geometry_messages.h"

namespace vornak {

namespace {

using namespace bgeo;

// The contour's points without repeated ones (consecutive, or the last
// equal to the first); empty when fewer than three remain.  Throws
// EGeometryError for a coordinate that is not finite or a contour that
// crosses itself.
BgPolygon ToBoost(const Contour& c) {
  BgPolygon poly;
  BgRing& ring = poly.outer();
  Point last{};
  for (const Point& p : c.Points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) throw EGeometryError(kMsgInvalidCoordinate);
    if (!ring.empty() && SamePoint(p, last)) continue;
    ring.emplace_back(p.x, p.y);
    last = p;
  }
  if (ring.size() > 1 && SamePoint(c.Points.front(), last)) ring.pop_back();
  if (ring.size() < 3) return {};
  bg::correct(poly);
  if (bg::intersects(poly)) throw EGeometryError(kMsgSelfIntersectingContour);
  return poly;
}

Contour FromBoost(const BgRing& ring, bool hole) {
  Contour c;
  c.Hole = hole;
  c.Points.reserve(ring.size());
  for (const BgPoint& p : ring) c.Points.push_back({p.x(), p.y()});
  return c;
}

BgMultiPolygon Overlay(const BgPolygon& p, const BgPolygon& q, ClipMode mode) {
  BgMultiPolygon out;
  try {
    switch (mode) {
      case ClipMode::Intersection: bg::intersection(p, q, out); break;
      case ClipMode::Difference: bg::difference(p, q, out); break;
      case ClipMode::Union: bg::union_(p, q, out); break;
    }
  } catch (const bg::exception&) {
    throw EGeometryError(kMsgSelfIntersectingContour);
  }
  return out;
}

}  // namespace

std::vector<Contour> IntersectContours(const Contour& p, const Contour& q, ClipMode mode) {
  const BgPolygon bp = ToBoost(p);
  const BgPolygon bq = ToBoost(q);
  BgMultiPolygon out;
  if (bp.outer().empty() || bq.outer().empty()) {
    // An empty side: the intersection is empty, the rest is the other side.
    const BgPolygon& kept = mode == ClipMode::Union && bp.outer().empty() ? bq : bp;
    if (mode != ClipMode::Intersection && !kept.outer().empty()) out.push_back(kept);
  } else {
    out = Overlay(bp, bq, mode);
  }
  std::vector<Contour> pieces;
  for (const BgPolygon& piece : out) {
    pieces.push_back(FromBoost(piece.outer(), false));
    for (const BgRing& inner : piece.inners()) pieces.push_back(FromBoost(inner, true));
  }
  return pieces;
}

void AddSignedIntersections(AreaPolygon& a, const AreaPolygon& b) {
  std::vector<Contour> added;
  for (const Contour& p : a.Contours) {
    for (const Contour& q : b.Contours) {
      if (!ContoursOverlap(p, q)) continue;
      // Subtracting q's signed share from p's: the piece's sign is minus the
      // product of their signs, so a hole when both have the same flag.
      const bool hole = p.Hole == q.Hole;
      // The sign stays that rule's also beside a full circle (kind 2), which
      // only makes the piece's kind 1.
      const bool curved = (p.Kind != 0 && q.Kind != 0) || p.Kind == 2 || q.Kind == 2;
      const uint8_t kind = curved ? 1 : 0;
      for (Contour& piece : IntersectContours(p, q)) {
        if (piece.Points.size() <= 2) continue;
        piece.Hole = piece.Hole ? !hole : hole;
        piece.Kind = kind;
        added.push_back(std::move(piece));
        if (a.Contours.size() + added.size() > kMaxSignedContours) {
          throw EGeometryError(kMsgTooManyOverlaps);
        }
      }
    }
  }
  for (Contour& c : added) a.Contours.push_back(std::move(c));
}

}  // namespace vornak
