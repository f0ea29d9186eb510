// Outline chains: edges, perimeter, flattening, containment.
#include "geometry/outline_chain.h"

#include <algorithm>
#include <cmath>

#include "geometry/plane.h"

namespace vornak {

// Kind keeps its default, Straight; Centre and Radius stay zero and are not used for a straight
// edge.
OutlineEdge OutlineEdge::MakeStraight(Point start, Point end) {
  OutlineEdge e;
  e.Start = start;
  e.End = end;
  return e;
}

OutlineEdge OutlineEdge::MakeArc(Point start, Point end, Point centre, Extended radius,
                                 bool counterClockwise) {
  OutlineEdge e;
  e.Kind = EdgeKind::Arc;
  e.Start = start;
  e.End = end;
  e.Centre = centre;
  e.Radius = radius;
  e.CounterClockwise = counterClockwise;
  return e;
}

OutlineEdge OutlineEdge::MakeCircle(Point centre, Extended radius) {
  OutlineEdge e;
  e.Kind = EdgeKind::Circle;
  // Start and End are the same point on the circle; Close returns early for a circle, and
  // ContinuesContour never joins a circle to its neighbours.
  e.Start = e.End = PointAt(centre, 0, radius);
  e.Centre = centre;
  e.Radius = radius;
  return e;
}

ArcRecord OutlineEdge::Arc() const {
  if (Kind == EdgeKind::Circle) return {Centre, Radius, 0, kTwoPi};
  // A clockwise edge is recorded with its ends swapped, so the record always runs
  // counter-clockwise from StartAngle to EndAngle; its Radius is then set to the stored Radius,
  // whatever the ends would give.
  ArcRecord arc = CounterClockwise ? ArcFromCentre(Centre, Start, End)
                                   : ArcFromCentre(Centre, End, Start);
  arc.Radius = Radius;
  return arc;
}

Extended OutlineEdge::Length() const {
  switch (Kind) {
    case EdgeKind::Straight: return Distance(Start, End);
    case EdgeKind::Arc: return Arc().Length();
    case EdgeKind::Circle: return kTwoPi * Radius;
  }
  // Reached only for a Kind value outside the three enumerators.
  return 0;
}

namespace {

// Unit tangent of a circle about centre at p, running counter-clockwise or not.
Point Tangent(Point centre, Point p, bool counterClockwise) {
  // The radial direction turned a quarter turn: centre (0,0), p (1,0), counter-clockwise gives
  // angle pi/2, the vector (0,1).
  const Extended a = Direction(centre, p) + (counterClockwise ? kPi / 2 : -kPi / 2);
  return {std::cos(a), std::sin(a)};
}

Point UnitDirection(Point from, Point to) {
  const Extended a = Direction(from, to);
  return {std::cos(a), std::sin(a)};
}

}  // namespace

Point OutlineEdge::DirectionAtStart() const {
  if (Kind == EdgeKind::Straight) return UnitDirection(Start, End);
  // A circle is always taken as running counter-clockwise, whatever its CounterClockwise flag
  // holds.
  return Tangent(Centre, Start, Kind == EdgeKind::Circle || CounterClockwise);
}

Point OutlineEdge::DirectionAtEnd() const {
  if (Kind == EdgeKind::Straight) return UnitDirection(Start, End);
  return Tangent(Centre, End, Kind == EdgeKind::Circle || CounterClockwise);
}

Extended OutlineEdge::DistanceTo(Point p) const {
  switch (Kind) {
    case EdgeKind::Straight: return DistanceToSegment(p, {Start, End});
    case EdgeKind::Arc: return DistanceToArc(p, Arc());
    // A circle of radius 10 and a point 3 from its centre give |3 - 10| = 7.
    case EdgeKind::Circle: return std::fabs(Distance(Centre, p) - Radius);
  }
  return 0;
}

bool ContinuesContour(const OutlineEdge& previous, const OutlineEdge& next) {
  return previous.Kind != EdgeKind::Circle && next.Kind != EdgeKind::Circle &&
         SamePoint(previous.End, next.Start);
}

// Examples: 180 degrees gives 18 segments; 20 degrees gives 2, fewer than 3, so 20/4 = 5; 25
// degrees gives 2.5, rounded to even 2, so 25/4 = 6.25, rounded to 6.
int ArcSegmentCount(Extended span) {
  // Rounded to a millionth first, so that 2.5 computed as 2.4999999999 still
  // counts as the half it stands for.
  auto roundHalfEven = [](Extended x) {
    // Under the default rounding mode nearbyint rounds halves to even; the inner call rounds to a
    // millionth, the outer one to a whole number.
    return static_cast<int>(std::nearbyint(std::nearbyint(x * 1e6L) / 1e6L));
  };
  if (!(span > 0)) return 1;  // also not a number
  const Extended degrees = std::min(span, kTwoPi) * 180 / kPi;
  int n = roundHalfEven(degrees / 10);
  if (n < 3) n = roundHalfEven(degrees / 4);
  return std::max(n, 1);
}

namespace {

void AppendPoint(std::vector<Point>& contour, Point p) {
  // Consecutive points within kGeomEpsilon of each other are kept once.
  if (contour.empty() || !SamePoint(contour.back(), p)) contour.push_back(p);
}

// Appends an edge's start and its interior points but never its end, which the next edge's start
// supplies or the implicit closing of the contour stands for.
void FlattenEdge(const OutlineEdge& e, std::vector<Point>& contour) {
  if (e.Kind == EdgeKind::Circle) {
    for (int k = 0; k < kCircleFlattenPoints; ++k) {
      AppendPoint(contour, PointAt(e.Centre, k * kTwoPi / kCircleFlattenPoints,
                                   e.Radius * kCircleFlattenFactor));
    }
    return;
  }
  AppendPoint(contour, e.Start);
  if (e.Kind != EdgeKind::Arc) return;
  const ArcRecord arc = e.Arc();
  const int n = ArcSegmentCount(arc.Span());
  const Extended step = arc.Span() / n;
  for (int k = 1; k < n; ++k) {
    // For a clockwise edge the record's EndAngle lies at the edge's Start, because Arc() swapped
    // the ends, so the walk counts down from EndAngle to keep the points in the edge's order.
    const Extended angle = e.CounterClockwise ? arc.StartAngle + k * step : arc.EndAngle - k * step;
    AppendPoint(contour, PointOnArc(arc, angle));
  }
}

bool StartsContour(const OutlineEdge* previous, const OutlineEdge& next) {
  return previous == nullptr || !ContinuesContour(*previous, next);
}

// Of the two centres of the arc's radius through its ends, the one nearer to
// its present centre; a straight edge when the radius no longer spans them.
void RefitArcCentre(OutlineEdge& e) {
  if (const auto centres = CentresOfChord({e.Start, e.End}, e.Radius)) {
    const bool first = Distance(centres->first, e.Centre) <= Distance(centres->second, e.Centre);
    // On a tie the first centre is taken.
    e.Centre = first ? centres->first : centres->second;
  } else {
    e.Kind = EdgeKind::Straight;
  }
}

}  // namespace

TShowDbxzx::TShowDbxzx(std::vector<OutlineEdge> edges) : edges_(std::move(edges)) { Rebuild(); }

TShowDbxzx TShowDbxzx::FromContours(const std::vector<std::vector<Point>>& contours) {
  std::vector<OutlineEdge> edges;
  for (const auto& c : contours) {
    for (size_t i = 0; i < c.size(); ++i) {
      edges.push_back(OutlineEdge::MakeStraight(c[i], c[(i + 1) % c.size()]));
    }
  }
  return TShowDbxzx(std::move(edges));
}

void TShowDbxzx::Clear() {
  edges_.clear();
  contours_.clear();
}

// Every addition flattens the whole chain again.
void TShowDbxzx::AddEdge(const OutlineEdge& edge) {
  edges_.push_back(edge);
  Rebuild();
}

void TShowDbxzx::Close() {
  if (edges_.empty() || edges_.back().Kind == EdgeKind::Circle) return;
  // Walks back from the last edge to the first edge of its contour.
  size_t first = edges_.size() - 1;
  while (first > 0 && !StartsContour(&edges_[first - 1], edges_[first])) --first;
  if (!SamePoint(edges_.back().End, edges_[first].Start)) {
    AddEdge(OutlineEdge::MakeStraight(edges_.back().End, edges_[first].Start));
  }
}

// A new contour begins wherever an edge does not start at the previous edge's end, or at any
// circle.
void TShowDbxzx::Rebuild() {
  contours_.clear();
  const OutlineEdge* previous = nullptr;
  for (const OutlineEdge& e : edges_) {
    if (StartsContour(previous, e)) contours_.emplace_back();
    FlattenEdge(e, contours_.back());
    previous = &e;
  }
  for (auto& c : contours_) {
    while (c.size() > 1 && SamePoint(c.back(), c.front())) c.pop_back();
  }
}

void TShowDbxzx::Transform(Point centre, Extended angle, Extended sx, Extended sy) {
  if (sx == 0 || sy == 0 || edges_.empty()) return;
  // Mirrored when exactly one scale is negative, e.g. sx = -1, sy = 1.
  const bool mirrored = (sx < 0) != (sy < 0);
  // Equal scales (the scale tool's) keep every shape similar: radii scale
  // with them and centres move exactly.  Unequal ones would make ellipses;
  // there an arc keeps its radius and finds its centre anew.
  const bool similar = std::fabs(sx) == std::fabs(sy);
  std::vector<OutlineEdge> moved;
  for (OutlineEdge e : edges_) {
    e.Start = RotateScale(e.Start, centre, angle, sx, sy);
    e.End = RotateScale(e.End, centre, angle, sx, sy);
    e.Centre = RotateScale(e.Centre, centre, angle, sx, sy);
    // With unequal scales radii stay as they were, circles included.
    if (similar) e.Radius *= std::fabs(sx);
    if (e.Kind == EdgeKind::Circle) {
      moved.push_back(OutlineEdge::MakeCircle(e.Centre, e.Radius));
      continue;
    }
    if (SamePoint(e.Start, e.End)) continue;
    if (e.Kind == EdgeKind::Arc) {
      if (mirrored) e.CounterClockwise = !e.CounterClockwise;
      if (!similar) RefitArcCentre(e);
    }
    moved.push_back(e);
  }
  edges_ = std::move(moved);
  // Rebuild is needed here because Close rebuilds only when it adds an edge.
  Rebuild();
  Close();
}

Extended TShowDbxzx::Perimeter() const {
  Extended sum = 0;
  // Holes and islands count too: every edge of every contour is summed.
  for (const OutlineEdge& e : edges_) sum += e.Length();
  return sum;
}

Box TShowDbxzx::Bounds() const {
  Box box;
  for (const OutlineEdge& e : edges_) {
    if (e.Kind == EdgeKind::Straight) {
      box.Add(e.Start);
      box.Add(e.End);
    } else {
      // An arc or circle is bounded by its arc record, because its bulge can reach past its ends.
      box.Add(ArcBounds(e.Arc()));
    }
  }
  return box;
}

// Judged on the flattened contours, so an arc counts by its chords and a circle by its enlarged
// 36-gon.
bool TShowDbxzx::ContainsPoint(Point p) const { return ToAreaPolygon().ContainsPoint(p); }

bool TShowDbxzx::PointOnOutline(Point p, Extended tolerance) const {
  return std::any_of(edges_.begin(), edges_.end(),
                     [&](const OutlineEdge& e) { return e.DistanceTo(p) <= tolerance; });
}

std::optional<size_t> TShowDbxzx::EdgeAtPoint(Point p, Extended tolerance) const {
  for (size_t i = 0; i < edges_.size(); ++i) {
    // The first edge in order within tolerance wins, not the nearest.
    if (edges_[i].DistanceTo(p) <= tolerance) return i;
  }
  return std::nullopt;
}

AreaPolygon TShowDbxzx::ToAreaPolygon() const {
  AreaPolygon polygon;
  for (const auto& points : contours_) {
    Contour c;
    c.Points = points;
    polygon.Contours.push_back(std::move(c));
  }
  for (size_t i = 0; i < polygon.Contours.size(); ++i) {
    Contour& c = polygon.Contours[i];
    if (c.Points.empty()) continue;
    // The parity of the contours enclosing this contour's first point decides: a ring's inner
    // contour lies in one other and is a hole, an island inside it lies in two and is not.
    int depth = 0;
    for (size_t j = 0; j < polygon.Contours.size(); ++j) {
      if (j != i && polygon.Contours[j].ContainsPoint(c.Points.front())) ++depth;
    }
    c.Hole = depth % 2 == 1;
  }
  return polygon;
}

}  // namespace vornak
