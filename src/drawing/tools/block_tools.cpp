// Block moves and mirrors by two points; a polygon's vertices by a press.
#include "drawing/tools/block_tools.h"

#include "drawing/doc_view.h"
#include "drawing/figures_doc.h"
#include "drawing/shapes/polygon.h"
#include "drawing/tools/block_operations.h"
#include "drawing/tools/tool_texts.h"
#include "persist/object/user_prompt.h"

namespace vornak {

// The offset is taken in model units between the two picks and converted to logical lengths, so
// for picks at model x 10 and x 25 the selection moves by the logical length of 15.
void TTxOffsetOnlyTool::CreateFromPoints(TDocView& view, const std::vector<PickedPoint>& points) {
  // This tool makes no item, so LastCreated is null after every call, whether or not anything
  // moved.
  lastCreated_ = nullptr;
  TCustomFiguresDoc* doc = FiguresDoc(view);
  // With no figures document or fewer than two points nothing moves and the tool stays active.
  if (!doc || points.size() < 2) return;
  // The tool leaves before the move, so its collected points and rubber band are gone before the
  // selection changes.
  Deactivate(view);
  Extended dx = doc->ToLogicalLength(points[1].point.x - points[0].point.x);
  Extended dy = doc->ToLogicalLength(points[1].point.y - points[0].point.y);
  MoveSelectionBy(view, askCopy_, dx, dy);
  view.RestorePreviousTool();
}

void TTxMirrorCopyTool::CreateFromPoints(TDocView& view, const std::vector<PickedPoint>& points) {
  lastCreated_ = nullptr;
  if (!view.Document() || points.size() < 2) return;
  Deactivate(view);
  // The mirror axis is the line through the two picked model points.
  MirrorSelection(view, points[0].point, points[1].point, true);
  view.RestorePreviousTool();
}

void TPolygonVertexTool::MouseDown(TDocView& view, ShiftState shift, DevicePoint p) {
  auto* doc = dynamic_cast<TCustomFiguresDoc*>(view.Document());
  // Only a selection of exactly one item that is a polygon qualifies; anything else leaves polygon
  // null and the press goes to selection.
  auto* polygon = doc && view.Selection().size() == 1 ? dynamic_cast<TCustomPolygon*>(view.Selection()[0]) : nullptr;
  // Double-click presses, and polygons the tool refuses, fall through to the select tool.
  if (polygon && (shift & shift::kDouble) == 0 && Accepts(*polygon)) {
    doc->SetMousePos(view.ViewToLogicalPoint(p));
    // The same snapped point is used to find the edge and is passed to Apply.
    ModelPoint at = doc->GetSnappedPoint();
    if (std::optional<int> edge = polygon->EdgeAt(at, doc->HitTolerance(&view))) {
      TDocTool::MouseDown(view, shift, p);
      // Cancel returns before the undo snapshot, so a declined question leaves no change and no
      // undo entry.
      if (!CurrentPrompt().Confirm(Question())) return;
      doc->SaveUndo();
      Apply(*polygon, *edge, at);
      doc->ItemChanged(polygon, &view);
      return;
    }
  }
  TSelectTool::MouseDown(view, shift, p);
}

const char* TTxMltAddPointTool::Question() const { return tool_texts::kAddVertexQuestion; }

void TTxMltAddPointTool::Apply(TCustomPolygon& polygon, int edge, ModelPoint p) { polygon.InsertVertex(edge, p); }

const char* TTxMltDelPointTool::Question() const { return tool_texts::kDeleteEdgeQuestion; }

bool TTxMltDelPointTool::Accepts(const TCustomPolygon& polygon) const {
  // A polygon with kMinVertices vertices or fewer is refused, and the press then selects as the
  // select tool does.
  return polygon.DDList().Count() > TCustomPolygon::kMinVertices;
}

void TTxMltDelPointTool::Apply(TCustomPolygon& polygon, int edge, ModelPoint) { polygon.DeleteEdge(edge); }

}  // namespace vornak
