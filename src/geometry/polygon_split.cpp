// Splitting a segment or an arc by an area polygon.
#include "geometry/polygon_split.h"

#include <algorithm>
#include <functional>

#include "geometry/plane.h"

namespace vornak {

namespace {

// Sorted cut parameters within 0..1 (0 and 1 included), those closer than
// 1e-7 merged, made into pieces whose midpoints decide inside or outside.
std::vector<SplitPiece> PiecesFromCuts(std::vector<Extended> cuts,
                                       const std::function<bool(Extended)>& insideAt) {
  // 1 is appended here and 0 is the first stop, so callers pass only the cuts in between. An empty
  // list gives the single piece 0..1.
  cuts.push_back(1);
  for (Extended& t : cuts) t = std::clamp(t, Extended(0), Extended(1));
  std::sort(cuts.begin(), cuts.end());
  std::vector<Extended> stops{0};
  for (Extended t : cuts) {
    // A cut within kGeomEpsilon of the previous stop is dropped.
    if (t - stops.back() > kGeomEpsilon) stops.push_back(t);
  }
  // When a cut lay within kGeomEpsilon of 1, the appended 1 was dropped. Setting the last stop to
  // 1 stretches that piece to the end.
  stops.back() = 1;
  std::vector<SplitPiece> pieces;
  for (size_t i = 0; i + 1 < stops.size(); ++i) {
    // No edge crosses between two stops, so the midpoint's containment holds for the whole piece.
    const bool inside = insideAt((stops[i] + stops[i + 1]) / 2);
    if (!pieces.empty() && pieces.back().Inside == inside) {
      pieces.back().EndParam = stops[i + 1];
    } else {
      pieces.push_back({stops[i], stops[i + 1], inside});
    }
  }
  return pieces;
}

// This accepts edge parameters slightly below 0, and up to kParamMax.
bool Within(Extended t) { return t >= -kGeomEpsilon && t <= kParamMax; }

}  // namespace

std::vector<SplitPiece> SplitSegment(const Segment& segment, const AreaPolygon& polygon) {
  std::vector<Extended> cuts;
  for (const Contour& c : polygon.Contours) {
    for (size_t i = 0; i < c.EdgeCount(); ++i) {
      const Segment e = c.Edge(i);
      if (const auto tu = IntersectSegmentLines(segment, e)) {
        // A cut is taken only when the crossing falls within both the segment and the edge.
        if (Within(tu->first) && Within(tu->second)) cuts.push_back(tu->first);
      } else {
        // Parallel: the ends of an edge lying along the segment are cuts.
        for (Point p : {e.start, e.end}) {
          if (PointOnSegment(p, segment)) cuts.push_back(ProjectParameter(p, segment));
        }
      }
    }
  }
  return PiecesFromCuts(std::move(cuts), [&](Extended t) {
    return polygon.ContainsPoint(segment.At(t));
  });
}

std::vector<SplitPiece> SplitArc(const ArcRecord& arc, const AreaPolygon& polygon) {
  const Extended span = arc.Span();
  // With no positive span there are no angles to cut, so the whole arc is judged by its start
  // point.
  if (span <= 0) return {{0, 1, polygon.ContainsPoint(PointOnArc(arc, arc.StartAngle))}};
  std::vector<Extended> cuts;
  for (const Contour& c : polygon.Contours) {
    for (size_t i = 0; i < c.EdgeCount(); ++i) {
      const Segment e = c.Edge(i);
      // t is the crossing's parameter on the edge's line. It is kept only within the edge, and its
      // angle must lie within the arc.
      for (Extended t : IntersectSegmentLineCircle(e, {arc.Centre, arc.Radius})) {
        if (!Within(t)) continue;
        const Extended angle = AngleOfPointAboutCentre(e.At(t), arc);
        // The cut is the crossing's angle as a fraction of the span from the start angle.
        if (AngleInArc(arc, angle)) cuts.push_back((angle - arc.StartAngle) / span);
      }
    }
  }
  return PiecesFromCuts(std::move(cuts), [&](Extended t) {
    return polygon.ContainsPoint(PointOnArc(arc, arc.StartAngle + t * span));
  });
}

}  // namespace vornak
