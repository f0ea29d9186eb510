// Outline offset: the chain at a given distance outside or inside an outline
// chain (the polygon's "扩缩" command).  Narrow notches are closed first, then
// every corner is moved onto the crossing of its edges' offset courses, and
// arcs take their new radius about their unchanged centres.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "geometry/outline_chain.h"
#include "geometry/plane.h"

namespace vornak {

namespace {

// --- Notch removal on the flattened point list -------------------------------

// The nearest crossing of the line of edge (p[i], p[i+1]), beyond its end,
// with a later edge (p[i+s], p[i+s+1]), s >= 2: its parameter on the line
// and s.
std::optional<std::pair<Extended, size_t>> CrossingAhead(const std::vector<Point>& p, size_t i) {
  const size_t n = p.size();
  const Segment a{p[i], p[(i + 1) % n]};
  std::optional<std::pair<Extended, size_t>> best;
  for (size_t s = 2; s < n; ++s) {
    const size_t j = (i + s) % n;
    const auto tu = IntersectSegmentLines(a, {p[j], p[(j + 1) % n]});
    if (!tu || tu->first <= 1 || tu->second <= -kGeomEpsilon || tu->second >= kParamMax) continue;
    if (!best || tu->first < best->first) best = std::make_pair(tu->first, s);
  }
  return best;
}

// Removes the first notch, walking the points in order, that an offset by d
// would close: the line of an edge, continued beyond its end, crosses the
// mouth of a notch narrower than 2|d| that lies on the offset's side.
bool RemoveOneNotch(std::vector<Point>& p, Extended d, const Contour& region) {
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i) {
    const auto crossing = CrossingAhead(p, i);
    if (!crossing) continue;
    const auto [t, s] = *crossing;
    const Point from = p[(i + 1) % n];
    const Point x = Segment{p[i], from}.At(t);
    const Extended halfWidth = Distance(from, x) / 2;
    const bool outside = !region.ContainsPoint((from + x) * 0.5L);
    if (std::fabs(d) <= halfWidth || outside != (d > 0)) continue;
    // x takes the place of p[i+1] .. p[i+s]; the list runs on from p[i+s+1]
    // round to p[i].
    std::vector<Point> kept{x};
    for (size_t k = s + 1; k <= n; ++k) {
      const Point q = p[(i + k) % n];
      if (kept.size() > 1 || !SamePoint(q, x)) kept.push_back(q);
    }
    if (kept.size() < 3) continue;
    p = std::move(kept);
    return true;
  }
  return false;
}

// Forward passes until nothing changes, then backward passes, as long as
// either changes something.  True when a notch was removed.
bool RemoveNotches(std::vector<Point>& p, Extended d, const Contour& region) {
  bool any = false;
  for (bool changed = true; changed;) {
    changed = false;
    while (p.size() > 3 && RemoveOneNotch(p, d, region)) changed = any = true;
    std::reverse(p.begin(), p.end());
    while (p.size() > 3 && RemoveOneNotch(p, d, region)) changed = any = true;
    std::reverse(p.begin(), p.end());
  }
  return any;
}

// --- Corners -------------------------------------------------------------------

struct OffsetContext {
  const std::vector<OutlineEdge>& edges;
  Extended d;
  bool counterClockwise;  // orientation of the chain
  Contour region;         // the chain flattened

  // The shift by d, outwards for d > 0, of a course with unit direction t.
  Point Shift(Point t) const {
    const Point outward = counterClockwise ? Point{t.y, -t.x} : Point{-t.y, t.x};
    return outward * d;
  }
  const OutlineEdge& Before(size_t k) const { return edges[(k + edges.size() - 1) % edges.size()]; }
  bool Concave(const OutlineEdge& e) const { return e.CounterClockwise != counterClockwise; }
  Extended NewRadius(const OutlineEdge& e) const {
    return Concave(e) ? e.Radius - d : e.Radius + d;
  }
};

// The corner where the offset courses of the edges meeting at vertex k cross
// (sharp corners), or none when it would not lie on the offset's side.
std::optional<Point> TentativeCorner(const OffsetContext& c, size_t k) {
  const Point v = c.edges[k].Start;
  const Point tp = c.Before(k).DirectionAtEnd();
  const Point tn = c.edges[k].DirectionAtStart();
  const Point a = v + c.Shift(tp);
  const Point b = v + c.Shift(tn);
  const Extended sine = Cross(tp, tn);
  Point corner = b;
  if (std::fabs(sine) >= kGeomEpsilon) {
    corner = a + tp * (Cross(b - a, tn) / sine);
  } else if (Dot(tp, tn) < 0) {
    return std::nullopt;  // the chain turns back on itself
  }
  const bool inside = c.region.ContainsPoint(corner);
  if (inside == (c.d > 0)) return std::nullopt;
  return corner;
}

Point Nearest(const std::vector<Point>& candidates, Point to) {
  return *std::min_element(candidates.begin(), candidates.end(), [&](Point p, Point q) {
    return Distance(p, to) < Distance(q, to);
  });
}

std::vector<Point> LineCircle(Point origin, Point direction, const Circle& circle) {
  const Segment s{origin, origin + direction};
  std::vector<Point> points;
  for (Extended t : IntersectSegmentLineCircle(s, circle)) points.push_back(s.At(t));
  return points;
}

// Vertex k when an arc meets it: the crossing of the neighbours' new
// courses (offset line or new circle) nearest to the tentative corner.
std::optional<Point> ArcCorner(const OffsetContext& c, size_t k, Point tentative) {
  const OutlineEdge& prev = c.Before(k);
  const OutlineEdge& next = c.edges[k];
  const Point v = next.Start;
  std::vector<Point> candidates;
  if (prev.Kind == EdgeKind::Straight) {
    const Point t = prev.DirectionAtEnd();
    candidates = LineCircle(v + c.Shift(t), t, {next.Centre, c.NewRadius(next)});
  } else if (next.Kind == EdgeKind::Straight) {
    const Point t = next.DirectionAtStart();
    candidates = LineCircle(v + c.Shift(t), t, {prev.Centre, c.NewRadius(prev)});
  } else {
    candidates = IntersectCircles({prev.Centre, c.NewRadius(prev)},
                                  {next.Centre, c.NewRadius(next)});
  }
  if (candidates.empty()) return std::nullopt;
  return Nearest(candidates, tentative);
}

// --- The new chain -------------------------------------------------------------

std::optional<OutlineEdge> NewEdge(const OffsetContext& c, size_t k, Point start, Point end) {
  const OutlineEdge& e = c.edges[k];
  if (e.Kind == EdgeKind::Straight) {
    // An edge that vanished or turned round: the offset overran it.
    if (Dot(end - start, e.End - e.Start) <= 0) return std::nullopt;
    return OutlineEdge::MakeStraight(start, end);
  }
  OutlineEdge arc = OutlineEdge::MakeArc(start, end, e.Centre, c.NewRadius(e), e.CounterClockwise);
  arc.Concave = c.Concave(e);
  if (std::fabs(arc.Arc().Span() - e.Arc().Span()) >= kPi) return std::nullopt;
  return arc;
}

// True when two edges of the closed point list that are not neighbours meet.
bool CrossesItself(const std::vector<Point>& p) {
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;
      if (SegmentsCross({p[i], p[(i + 1) % n]}, {p[j], p[(j + 1) % n]})) return true;
    }
  }
  return false;
}

// A sound offset keeps the orientation, grows outwards and shrinks inwards,
// and does not cross itself.
bool Plausible(const TShowDbxzx& result, const Contour& region, Extended d) {
  if (result.Contours().size() != 1) return false;
  Contour shape;
  shape.Points = result.Contours().front();
  const Extended before = region.SignedArea();
  const Extended after = shape.SignedArea();
  if ((before > 0) != (after > 0)) return false;
  if ((std::fabs(after) > std::fabs(before)) != (d > 0)) return false;
  return !CrossesItself(shape.Points);
}

std::optional<TShowDbxzx> OffsetClosedChain(const std::vector<OutlineEdge>& edges,
                                            const std::vector<Point>& flat, Extended d) {
  OffsetContext c{edges, d, false, {}};
  c.region.Points = flat;
  const Extended area = c.region.SignedArea();
  if (std::fabs(area) < kGeomEpsilon) return std::nullopt;
  c.counterClockwise = area > 0;

  const size_t n = edges.size();
  for (const OutlineEdge& e : edges) {
    if (e.Kind == EdgeKind::Arc && c.NewRadius(e) <= kGeomEpsilon) return std::nullopt;
  }
  std::vector<Point> corners(n);
  for (size_t k = 0; k < n; ++k) {
    const auto corner = TentativeCorner(c, k);
    if (!corner) return std::nullopt;
    corners[k] = *corner;
  }
  for (size_t k = 0; k < n; ++k) {
    if (c.Before(k).Kind == EdgeKind::Straight && edges[k].Kind == EdgeKind::Straight) continue;
    const auto corner = ArcCorner(c, k, corners[k]);
    if (!corner) return std::nullopt;
    corners[k] = *corner;
  }
  std::vector<OutlineEdge> newEdges;
  for (size_t k = 0; k < n; ++k) {
    const auto e = NewEdge(c, k, corners[k], corners[(k + 1) % n]);
    if (!e) return std::nullopt;
    newEdges.push_back(*e);
  }
  TShowDbxzx result(std::move(newEdges));
  if (!Plausible(result, c.region, d)) return std::nullopt;
  return result;
}

bool EdgesCross(const Contour& p, const Contour& q) {
  for (size_t i = 0; i < p.EdgeCount(); ++i) {
    for (size_t j = 0; j < q.EdgeCount(); ++j) {
      if (SegmentsCross(p.Edge(i), q.Edge(j))) return true;
    }
  }
  return false;
}

// The edges of each contour of the chain, in order.
std::vector<std::vector<OutlineEdge>> SplitContours(const std::vector<OutlineEdge>& edges) {
  std::vector<std::vector<OutlineEdge>> parts;
  const OutlineEdge* previous = nullptr;
  for (const OutlineEdge& e : edges) {
    if (previous == nullptr || !ContinuesContour(*previous, e)) parts.emplace_back();
    parts.back().push_back(e);
    previous = &e;
  }
  return parts;
}

// One closed contour: notches closed, then corners and arcs moved.
std::optional<TShowDbxzx> OffsetSingleContour(TShowDbxzx chain, Extended d) {
  chain.Close();
  if (chain.Contours().size() != 1) return std::nullopt;
  std::vector<Point> points = chain.Contours().front();
  Contour region;
  region.Points = points;
  if (points.size() >= 4 && RemoveNotches(points, d, region)) {
    chain = TShowDbxzx::FromContours({points});
  }
  if (chain.Edges().size() == 1) {
    const OutlineEdge& e = chain.Edges().front();
    if (e.Kind != EdgeKind::Circle || e.Radius + d <= 0) return std::nullopt;
    return TShowDbxzx({OutlineEdge::MakeCircle(e.Centre, e.Radius + d)});
  }
  return OffsetClosedChain(chain.Edges(), chain.Contours().front(), d);
}

// A chain of several contours (a ring, an outline with islands): every
// contour is offset by itself, holes the other way round, so that the region
// between them grows by d.
std::optional<TShowDbxzx> OffsetEachContour(const TShowDbxzx& chain, Extended d) {
  const auto parts = SplitContours(chain.Edges());
  const AreaPolygon polygon = chain.ToAreaPolygon();
  if (parts.size() != polygon.Contours.size()) return std::nullopt;
  std::vector<OutlineEdge> edges;
  for (size_t i = 0; i < parts.size(); ++i) {
    const auto offset = OffsetSingleContour(TShowDbxzx(parts[i]), polygon.Contours[i].Hole ? -d : d);
    if (!offset) return std::nullopt;
    edges.insert(edges.end(), offset->Edges().begin(), offset->Edges().end());
  }
  TShowDbxzx result(std::move(edges));
  // The contours must keep their nesting and stay apart.
  const AreaPolygon after = result.ToAreaPolygon();
  if (after.Contours.size() != polygon.Contours.size()) return std::nullopt;
  for (size_t i = 0; i < after.Contours.size(); ++i) {
    if (after.Contours[i].Hole != polygon.Contours[i].Hole) return std::nullopt;
    for (size_t j = i + 1; j < after.Contours.size(); ++j) {
      if (EdgesCross(after.Contours[i], after.Contours[j])) return std::nullopt;
    }
  }
  return result;
}

bool AllFinite(const std::vector<OutlineEdge>& edges) {
  return std::all_of(edges.begin(), edges.end(), [](const OutlineEdge& e) {
    for (Extended v : {e.Start.x, e.Start.y, e.End.x, e.End.y, e.Centre.x, e.Centre.y, e.Radius}) {
      if (!std::isfinite(v)) return false;
    }
    return true;
  });
}

}  // namespace

std::optional<TShowDbxzx> TShowDbxzx::OffsetOutline(Extended d) const {
  if (edges_.empty() || !AllFinite(edges_) || !std::isfinite(d)) return std::nullopt;
  if (std::fabs(d) < kGeomEpsilon) return FromContours(contours_);
  if (contours_.size() > 1) return OffsetEachContour(*this, d);
  return OffsetSingleContour(*this, d);
}

}  // namespace vornak
