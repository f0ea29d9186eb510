// Outline chains (TShowDbxzx): the closed chains of straight, arc and
// full-circle edges that outline figures keep, with their flattened contours.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "geometry/arc.h"
#include "geometry/area_polygon.h"
#include "geometry/geometry_types.h"

namespace vornak {

enum class EdgeKind : uint8_t { Straight = 0, Arc = 1, Circle = 2 };

// One edge of an outline chain.  An arc runs from Start to End about Centre,
// counter-clockwise or clockwise; a full circle ignores Start and End.
struct OutlineEdge {
  EdgeKind Kind = EdgeKind::Straight;
  Point Start;
  Point End;
  Point Centre;                  // arcs and circles
  Extended Radius = 0;           // arcs and circles
  bool CounterClockwise = true;  // arcs: the way the arc runs from Start to End
  bool Concave = false;          // offset results: the region lies outside the arc's circle

  static OutlineEdge MakeStraight(Point start, Point end);
  static OutlineEdge MakeArc(Point start, Point end, Point centre, Extended radius,
                             bool counterClockwise);
  static OutlineEdge MakeCircle(Point centre, Extended radius);

  // The arc the edge covers, counter-clockwise from StartAngle to EndAngle
  // (whichever way the edge runs); a circle gives 0 .. 2pi.
  ArcRecord Arc() const;
  Extended Length() const;
  // Unit vectors of the edge's course at its start and at its end.
  Point DirectionAtStart() const;
  Point DirectionAtEnd() const;
  // Distance of p from the edge.
  Extended DistanceTo(Point p) const;
};

// True when edge `next` continues the contour that edge `previous` belongs to
// (a full circle is always a contour of its own).
bool ContinuesContour(const OutlineEdge& previous, const OutlineEdge& next);

// Number of segments an arc of the given span (radians) is flattened into:
// one per 10 degrees, or one per 4 degrees when that gives fewer than 3, at
// least 1 (halves rounded to even).
int ArcSegmentCount(Extended span);

// A full circle flattens into 36 points on a radius this much larger, so that
// the 36-gon keeps the circle's area.
constexpr Extended kCircleFlattenFactor = 1.0025443L;
constexpr int kCircleFlattenPoints = 36;

class TShowDbxzx {
 public:
  TShowDbxzx() = default;
  explicit TShowDbxzx(std::vector<OutlineEdge> edges);

  // A chain of straight edges through the points of each contour (closed).
  static TShowDbxzx FromContours(const std::vector<std::vector<Point>>& contours);

  const std::vector<OutlineEdge>& Edges() const { return edges_; }
  // The flattened contours (implicitly closed), rebuilt with every change.
  const std::vector<std::vector<Point>>& Contours() const { return contours_; }

  void Clear();
  void AddEdge(const OutlineEdge& edge);
  // Adds a straight edge back to the start of the last contour when it ends
  // elsewhere.
  void Close();

  // Rotates every edge's points and centre by angle about centre and scales
  // them by (sx, sy); nothing when sx or sy is 0.  Edges that shrink to a
  // point are dropped; a mirror reverses an arc's course.  When |sx| = |sy|
  // radii are scaled by |sx|.  Otherwise an arc keeps its radius and takes,
  // of the two centres through its new ends, the one nearer to its
  // transformed centre, or becomes straight when there is none.  The chain
  // is closed again.
  void Transform(Point centre, Extended angle, Extended sx, Extended sy);

  Extended Perimeter() const;
  Box Bounds() const;
  bool ContainsPoint(Point p) const;
  bool PointOnOutline(Point p, Extended tolerance) const;
  // Index of the first edge within tolerance of p (the edge under the
  // pointer), or none.
  std::optional<size_t> EdgeAtPoint(Point p, Extended tolerance) const;
  // One straight contour per flattened contour; a contour nested inside an
  // odd number of the others is a hole.
  AreaPolygon ToAreaPolygon() const;
  // A chain at distance |d| outside (d > 0) or inside (d < 0) this one, or
  // none when no such chain can be built; of several contours each is offset
  // by itself, holes the other way round.  Defined in outline_offset.cpp.
  std::optional<TShowDbxzx> OffsetOutline(Extended d) const;

 private:
  void Rebuild();

  std::vector<OutlineEdge> edges_;
  std::vector<std::vector<Point>> contours_;
};

}  // namespace vornak
