// TCustomMltLine: a line through a list of vertices (DDList); vertex i and
// vertex i + 1 give an edge of vertex i's kind, rebuilt whenever the
// vertices change.  An arc edge takes, of the two centres of circles with
// the vertex's radius through both ends, the one nearer to the centre the
// vertex holds, and stores it back (no such circle: a straight edge); the
// sign of the radius keeps the arc's direction.  It is the base of the
// label lines (dimension chains) here and of the figure library's bar
// lines.  TTxMltLine publishes it.
#pragma once

#include <memory>
#include <vector>

#include "drawing/figures/custom_figure.h"
#include "drawing/figures/polygon_edges.h"
#include "geometry/outline_chain.h"

namespace vornak {

// A vertex of a multi-line.
class TTxMltLineBxdy : public TTxPolygonBxdy {
  VORNAK_CLASS(TTxMltLineBxdy)
 public:
  using TTxPolygonBxdy::TTxPolygonBxdy;
};

class TCustomMltLine : public TCustomFigure {
  VORNAK_CLASS(TCustomMltLine)
 public:
  explicit TCustomMltLine(TRvPersistent* owner = nullptr);
  ~TCustomMltLine() override;

  TTxCollectBxdy& DDList() const { return *vertices_; }
  // Appends a vertex (a straight edge starts there), quietly.
  TTxPolygonBxdy& AddVertex(ModelPoint p);
  // The open chain of edges, model units.
  const std::vector<OutlineEdge>& Edges() const { return edges_; }

  // The vertices follow their definitions, the edges are rebuilt.
  void UpdateFigure() override;
  LogicalRect CalcBounds() const override;
  void Draw(PaintRecord& record) override;
  void DrawOutline(PaintRecord& record) override;
  bool IsOnPoint(ModelPoint p, Extended tolerance) const override;
  bool IsOnOutline(ModelPoint p, Extended tolerance) const override { return IsOnPoint(p, tolerance); }

  // One handle per vertex.
  int GetHandleCount() const override { return vertices_->Count(); }
  LogicalPoint GetHandlePoint(int index) const override;
  TRvPersistent* GetHandleObject(int index) override;
  void MoveHandle(int index, LogicalPoint p, TDocView* view) override;

  // The first vertex goes to p; the others keep their offsets from it.
  void PlaceAt(TDocView* view, ModelPoint p) override;
  void Translate(ModelPoint d) override;
  // Vertices and arc centres move; radii scale when sx = sy.
  void Transform(ModelPoint centre, TDocView* view, Extended angle, Extended sx, Extended sy) override;
  // Vertices and arc centres are reflected; arcs turn the other way.
  void Mirror(ModelPoint p1, ModelPoint p2, TDocView* view) override;
  // The picked points become the vertices (straight edges; an arc-mode pick
  // starts an arc edge with its centre and radius).
  void SetPoints(const std::vector<PickedPoint>& points) override;

  // Snapshot after the TCustomFigure data: DDList data.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 protected:
  // The model box of the edges; empty without edges.
  Box EdgeBox() const;
  void DrawEdges(Canvas& canvas) const;
  // Every vertex point and arc centre through f, quietly; then Changed.
  template <class F>
  void MapVertices(F f, bool mirrored);

 private:
  void RebuildEdges();

  std::unique_ptr<TTxCollectBxdy> vertices_;
  std::vector<OutlineEdge> edges_;
};

class TTxMltLine : public TCustomMltLine {
  VORNAK_CLASS(TTxMltLine)
 public:
  using TCustomMltLine::TCustomMltLine;
};

}  // namespace vornak
