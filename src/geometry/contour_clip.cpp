// Clipping of contours through Boost.Geometry's polygon overlay, which
// handles concave contours and results of several pieces.
#include "geometry/contour_clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/boost_geometry.h"
#include "geometry/geometry_messages.h"

// After boost_geometry.h, which configures Boost.Geometry.
#include <boost/geometry/index/rtree.hpp>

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

namespace {

// Appends the pieces of p ∩ q, each signed to cancel p's share of it: minus
// the product of their signs, so a hole when both have the same flag.  The
// sign keeps that rule also beside a full circle (kind 2), which only makes
// the piece's kind 1.
void AppendSignedPieces(const Contour& p, const Contour& q, std::vector<Contour>& out) {
  const bool hole = p.Hole == q.Hole;
  const bool curved = (p.Kind != 0 && q.Kind != 0) || p.Kind == 2 || q.Kind == 2;
  for (Contour& piece : IntersectContours(p, q)) {
    if (piece.Points.size() <= 2) continue;
    piece.Hole = piece.Hole ? !hole : hole;
    piece.Kind = curved ? 1 : 0;
    out.push_back(std::move(piece));
  }
}

// Subtracts b from a; overlapping (q) lists, in ascending order, the
// contours of a that contour q of b overlaps.  The pieces are appended p by
// p, each p's with the contours of b in order, and only once all are made.
template <class Overlapping>
void SubtractSigned(AreaPolygon& a, const AreaPolygon& b, Overlapping overlapping) {
  std::vector<std::pair<size_t, size_t>> pairs;  // (contour of a, contour of b)
  for (size_t j = 0; j < b.Contours.size(); ++j) {
    const std::vector<size_t> met = overlapping(b.Contours[j]);
    if (met.size() > kMaxStackedContours) throw EGeometryError(kMsgTooManyOverlaps);
    for (size_t i : met) pairs.emplace_back(i, j);
  }
  std::sort(pairs.begin(), pairs.end());
  std::vector<Contour> added;
  for (const auto& [i, j] : pairs) AppendSignedPieces(a.Contours[i], b.Contours[j], added);
  for (Contour& c : added) a.Contours.push_back(std::move(c));
}

namespace bgi = boost::geometry::index;
using BgBox = bg::model::box<BgPoint>;

// A spatial index of the boxes of a polygon's contours.
class ContourIndex {
 public:
  explicit ContourIndex(const AreaPolygon& polygon) : polygon_(polygon) { IndexNew(); }

  // The contours that overlap q, in ascending order.
  std::vector<size_t> Overlapping(const Contour& q) const {
    std::vector<size_t> met;
    if (q.Points.empty()) return met;
    for (auto it = boxes_.qbegin(bgi::intersects(WidenedBox(q))); it != boxes_.qend(); ++it) {
      if (ContoursOverlap(polygon_.Contours[it->second], q)) met.push_back(it->second);
    }
    std::sort(met.begin(), met.end());
    return met;
  }

  // Takes in the contours appended since the last call.
  void IndexNew() {
    for (; indexed_ < polygon_.Contours.size(); ++indexed_) {
      const Contour& c = polygon_.Contours[indexed_];
      if (!c.Points.empty()) boxes_.insert({WidenedBox(c), indexed_});
    }
  }

 private:
  // The box of a contour, widened by the tolerance of the box tests.
  static BgBox WidenedBox(const Contour& c) {
    const Box b = c.Bounds();
    return {{b.left - kBoxTolerance, b.bottom - kBoxTolerance},
            {b.right + kBoxTolerance, b.top + kBoxTolerance}};
  }

  const AreaPolygon& polygon_;
  bgi::rtree<std::pair<BgBox, size_t>, bgi::linear<16>> boxes_;
  size_t indexed_ = 0;
};

}  // namespace

void AddSignedIntersections(AreaPolygon& a, const AreaPolygon& b) {
  SubtractSigned(a, b, [&](const Contour& q) {
    std::vector<size_t> met;
    for (size_t i = 0; i < a.Contours.size(); ++i) {
      if (ContoursOverlap(a.Contours[i], q)) met.push_back(i);
    }
    return met;
  });
}

void AddSignedIntersections(AreaPolygon& a, std::span<const AreaPolygon> cutters) {
  AreaPolygon work = a;
  ContourIndex index(work);
  for (const AreaPolygon& b : cutters) {
    SubtractSigned(work, b, [&](const Contour& q) { return index.Overlapping(q); });
    index.IndexNew();
  }
  a = std::move(work);
}

}  // namespace vornak
