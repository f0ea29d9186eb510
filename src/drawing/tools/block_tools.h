// The registered tools on the block operations and on a polygon's outline:
// move the selection by two points ("TTxZbxPjTool"; "TTxOffsetTool" asks
// whether to keep the originals), mirror copies about the line of two
// points ("TTxMirrorTool"), and insert a vertex into or delete an edge of
// the one selected polygon ("TPolyAddPoint", "TPolyDelPoint").
#pragma once

#include "drawing/tools/point_tools.h"
#include "drawing/tools/select_tool.h"

namespace vornak {

class TCustomPolygon;

// After two points the tool leaves, the selection moves by the offset from
// the first point to the second (on copies when asked and confirmed) and the
// view returns to its previous tool.
class TTxOffsetOnlyTool : public TPosTwoPointTool {
 public:
  explicit TTxOffsetOnlyTool(bool askCopy = false) : askCopy_(askCopy) {}
  void CreateFromPoints(TDocView& view, const std::vector<PickedPoint>& points) override;

 private:
  bool askCopy_;
};

class TTxOffsetCopyTool : public TTxOffsetOnlyTool {
 public:
  TTxOffsetCopyTool() : TTxOffsetOnlyTool(true) {}
};

// After two points: mirror copies of the selection about their line (the
// originals stay when the copy question is confirmed), then back to the
// previous tool.
class TTxMirrorCopyTool : public TPosTwoPointTool {
 public:
  void CreateFromPoints(TDocView& view, const std::vector<PickedPoint>& points) override;
};

// A press on an edge of the one selected polygon asks (OK/Cancel) and, on
// OK, takes an undo snapshot and changes the polygon; any other press
// selects as the select tool does.
class TPolygonVertexTool : public TSelectTool {
 public:
  void MouseDown(TDocView& view, ShiftState shift, DevicePoint p) override;

 protected:
  // The question asked before the edge is changed.
  virtual const char* Question() const = 0;
  // Whether the polygon can take the change at the edge.
  virtual bool Accepts(const TCustomPolygon& polygon) const = 0;
  virtual void Apply(TCustomPolygon& polygon, int edge, ModelPoint p) = 0;
};

// "TPolyAddPoint": "确实要在该边上增加一个端点？"; a straight vertex at the point.
class TTxMltAddPointTool : public TPolygonVertexTool {
 protected:
  const char* Question() const override;
  bool Accepts(const TCustomPolygon&) const override { return true; }
  void Apply(TCustomPolygon& polygon, int edge, ModelPoint p) override;
};

// "TPolyDelPoint": "确实要删除这条边线？"; the edge goes (a polygon keeps three
// vertices).
class TTxMltDelPointTool : public TPolygonVertexTool {
 protected:
  const char* Question() const override;
  bool Accepts(const TCustomPolygon& polygon) const override;
  void Apply(TCustomPolygon& polygon, int edge, ModelPoint p) override;
};

}  // namespace vornak
