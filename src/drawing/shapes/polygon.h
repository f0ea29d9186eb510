// TCustomPolygon: a closed outline through a list of vertices (DDList), each
// starting a straight, arc or full-circle edge.  Transformable and
// outline-editable: its outline can be expanded or shrunk, and vertices
// inserted into or edges deleted from it.  Published as TTxPolygon,
// TWdbxPolygon and TWrapPolygon.
#pragma once

#include <memory>
#include <optional>

#include "drawing/figures/polygon_edges.h"
#include "drawing/shapes/outline_figure.h"

namespace vornak {

class TCustomPolygon : public TCustomWdbxFigure {
  VORNAK_CLASS(TCustomPolygon)
 public:
  explicit TCustomPolygon(TRvPersistent* owner = nullptr);
  ~TCustomPolygon() override;

  TTxCollectBxdy& DDList() const { return *vertices_; }
  // Appends a vertex quietly (a straight edge starts there).
  TTxPolygonBxdy& AddVertex(ModelPoint p);

  void UpdateFigure() override;
  // One handle per vertex.
  int GetHandleCount() const override { return vertices_->Count(); }
  LogicalPoint GetHandlePoint(int index) const override;
  TRvPersistent* GetHandleObject(int index) override;
  void MoveHandle(int index, LogicalPoint p, TDocView* view) override;

  void PlaceAt(TDocView* view, ModelPoint p) override;
  void Translate(ModelPoint d) override;
  void Transform(ModelPoint centre, TDocView* view, Extended angle, Extended sx, Extended sy) override;
  void Mirror(ModelPoint p1, ModelPoint p2, TDocView* view) override;
  // The picks become the vertices (an arc-mode pick starts an arc edge).
  void SetPoints(const std::vector<PickedPoint>& points) override;
  // The outline offset by v; the vertices are rebuilt from the result.
  // False, and the polygon unchanged, when the offset fails.
  bool ExpandOutline(Extended v) override;

  // The edge under a model point (0-based), within the tolerance.
  std::optional<int> EdgeAt(ModelPoint p, Extended tolerance) const;
  // Inserts a straight vertex at p after the start of edge `edge`.
  void InsertVertex(int edge, ModelPoint p);
  // Deletes the edge: its start vertex goes (a polygon keeps three).
  bool DeleteEdge(int edge);

  // Snapshot after the TCustomFigure data: DDList data.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 protected:
  void BuildOutline(TShowDbxzx& outline) const override;

 private:
  std::unique_ptr<TTxCollectBxdy> vertices_;
};

class TTxPolygon : public TCustomPolygon {
  VORNAK_SHAPE_VARIANTS(TTxPolygon)
 public:
  using TCustomPolygon::TCustomPolygon;
};

}  // namespace vornak
