// Multi-lines: the edge chain, painting, hit testing and moves.
#include "drawing/figures/mlt_line.h"

#include <cmath>

#include "drawing/doc_view.h"
#include "drawing/figures/carriers.h"
#include "drawing/figures/snapshot_values.h"
#include "geometry/plane.h"
#include "persist/text/rounding.h"

namespace vornak {

// Registered under TTxPolygonBxdy, so the constructor below can make this class the item class of
// the vertex collection.
const ClassInfo& TTxMltLineBxdy::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxMltLineBxdy, TTxPolygonBxdy>("TTxMltLineBxdy");
  return info;
}

const ClassInfo& TCustomMltLine::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomMltLine, TCustomFigure>("TCustomMltLine");
  return info;
}

const ClassInfo& TTxMltLine::StaticClassInfo() {
  // Only this published class lists properties: DDList as an object, plus the pen and the brush.
  static const ClassInfo info = ClassInfo::Of<TTxMltLine, TCustomMltLine>(
      "TTxMltLine", {Property::Object("DDList", &TTxMltLine::DDList), PenProperty(), BrushProperty()});
  return info;
}

TCustomMltLine::TCustomMltLine(TRvPersistent* owner)
    : TCustomFigure(owner), vertices_(std::make_unique<TTxCollectBxdy>(this)) {
  vertices_->SetItemClass(TTxMltLineBxdy::StaticClassInfo());
}

TCustomMltLine::~TCustomMltLine() = default;

TTxPolygonBxdy& TCustomMltLine::AddVertex(ModelPoint p) {
  // The append runs inside a LockScope, and AddVertex itself does not rebuild the edges; that
  // happens only in UpdateFigure, ReadData and AssignTo.
  LockScope quiet(*this);
  return vertices_->AddVertex(p);
}

// ---- the chain

void TCustomMltLine::RebuildEdges() {
  // Rebuilt from scratch. With fewer than two vertices the loop never runs and no edges are left.
  edges_.clear();
  // Each vertex pairs with its successor and the last one starts no edge, so 4 vertices give at
  // most 3 edges.
  for (int i = 0; i + 1 < vertices_->Count(); ++i) {
    TTxPolygonBxdy& vertex = vertices_->Vertex(i);
    Point a = ToPoint(vertex.Dwd().Point()), b = ToPoint(vertices_->Vertex(i + 1).Dwd().Point());
    // A circle vertex gives a full circle round its held centre whatever the next vertex is. It is
    // tested before the same-point check, so coincident ends still give the circle.
    if (vertex.Lx() == TBxlx::blCir) {
      edges_.push_back(OutlineEdge::MakeCircle(ToPoint(vertex.Centre()), vertex.Radius()));
      continue;
    }
    // Zero-length straight and arc edges are dropped.
    if (SamePoint(a, b)) continue;
    std::optional<std::pair<Point, Point>> centres;
    if (vertex.Lx() == TBxlx::blArc) centres = CentresOfChord({a, b}, vertex.Radius());
    // When no circle of the vertex's radius passes through both ends, the arc vertex falls back to
    // a straight edge.
    if (!centres) {
      edges_.push_back(OutlineEdge::MakeStraight(a, b));
      continue;
    }
    Point held = ToPoint(vertex.Centre());
    // Of the two candidate centres, the one nearer the held centre wins, and a tie goes to the
    // first. Example: held (0,1) with candidates (0,0.9) and (0,-0.9) picks (0,0.9).
    Point centre = Distance(centres->first, held) <= Distance(centres->second, held) ? centres->first
                                                                                      : centres->second;
    // The chosen centre is written back, so the next rebuild measures from it and the arc stays on
    // the same side as its ends move.
    vertex.SetArc(ToModelPoint(centre), vertex.Radius(), vertex.Clockwise());
    // MakeArc takes a counter-clockwise flag, hence the negation of the vertex's clockwise flag.
    edges_.push_back(OutlineEdge::MakeArc(a, b, centre, vertex.Radius(), !vertex.Clockwise()));
  }
}

void TCustomMltLine::UpdateFigure() {
  // The vertices are notified first so their points are current before the edges are built from
  // them.
  vertices_->NotifyChanged();
  RebuildEdges();
}

Box TCustomMltLine::EdgeBox() const {
  Box box;
  for (const OutlineEdge& edge : edges_) {
    if (edge.Kind == EdgeKind::Straight) {
      box.Add(edge.Start);
      box.Add(edge.End);
    } else {
      // Arcs and circles add their ArcBounds rather than only their ends, so a bulge outside the
      // end points is still enclosed.
      box.Add(ArcBounds(edge.Arc()));
    }
  }
  // Vertices without any edge, for example all at one point, still give a one-point box at the
  // first vertex.
  if (box.IsEmpty() && vertices_->Count() > 0) box.Add(ToPoint(vertices_->Vertex(0).Dwd().Point()));
  return box;
}

LogicalRect TCustomMltLine::CalcBounds() const {
  Box box = EdgeBox();
  if (box.IsEmpty()) return {};
  // Widened by 1 logical unit on every side, so a one-point box still gives a non-empty rectangle.
  return LogicalBox(box).Inflated(1, 1);
}

// ---- painting

void TCustomMltLine::DrawEdges(Canvas& canvas) const {
  // The saver restores the canvas state afterwards, so the clear brush set here goes no further
  // than this method.
  CanvasStateSaver saver(canvas);
  // The clear brush makes circle edges outlines only, without a fill.
  canvas.SetBrush({kWhite, BrushStyle::Clear});
  for (const OutlineEdge& edge : edges_) {
    if (edge.Kind == EdgeKind::Straight) {
      canvas.Line(ToLogical(ToModelPoint(edge.Start)), ToLogical(ToModelPoint(edge.End)));
      continue;
    }
    LogicalPoint c = ToLogical(ToModelPoint(edge.Centre));
    int32_t r = LogicalLength(edge.Radius);
    // The bounding square of the circle in logical units, with side 2r around the centre.
    LogicalRect box{c.x - r, c.y - r, c.x + r, c.y + r};
    if (edge.Kind == EdgeKind::Circle) {
      canvas.Ellipse(box);
    } else if (edge.CounterClockwise) {
      canvas.Arc(box, ToLogical(ToModelPoint(edge.Start)), ToLogical(ToModelPoint(edge.End)));
    } else {
      canvas.Arc(box, ToLogical(ToModelPoint(edge.End)), ToLogical(ToModelPoint(edge.Start)));
    }
  }
}

void TCustomMltLine::Draw(PaintRecord& record) { DrawEdges(record.canvas); }

void TCustomMltLine::DrawOutline(PaintRecord& record) { DrawEdges(record.canvas); }

bool TCustomMltLine::IsOnPoint(ModelPoint p, Extended tolerance) const {
  for (const OutlineEdge& edge : edges_) {
    // With no edges nothing is ever hit, even when the line has a vertex.
    if (edge.DistanceTo(ToPoint(p)) <= tolerance) return true;
  }
  return false;
}

// ---- handles and moves

LogicalPoint TCustomMltLine::GetHandlePoint(int index) const {
  // Handles are 1-based, so handle k is vertex k-1; with 3 vertices the handles are 1 to 3, and
  // other indices go to the base class.
  if (index < 1 || index > vertices_->Count()) return TCustomFigure::GetHandlePoint(index);
  return ToLogical(vertices_->Vertex(index - 1).Dwd().Point());
}

TRvPersistent* TCustomMltLine::GetHandleObject(int index) {
  if (index < 1 || index > vertices_->Count()) return nullptr;
  return &vertices_->Vertex(index - 1).Dwd();
}

void TCustomMltLine::MoveHandle(int index, LogicalPoint p, TDocView*) {
  if (index < 1 || index > vertices_->Count()) return;
  // Only the vertex point moves. An arc vertex keeps its held centre, and the rebuild picks the
  // new centre nearest to it.
  vertices_->Vertex(index - 1).Dwd().Relocate(ToModel(p));
  Changed();
}

template <class F>
void TCustomMltLine::MapVertices(F f, bool mirrored) {
  {
    // The vertices change under the lock and Changed runs once after the scope closes, so it sees
    // every vertex moved.
    LockScope quiet(*this);
    for (int i = 0; i < vertices_->Count(); ++i) {
      TTxPolygonBxdy& vertex = vertices_->Vertex(i);
      vertex.Dwd().Relocate(f(vertex.Dwd().Point()));
      // Every kind other than blLine holds a centre that must move with the points. When mirrored
      // is true the clockwise flag flips, because a reflection reverses the turning direction.
      if (vertex.Lx() != TBxlx::blLine) {
        vertex.SetArc(f(vertex.Centre()), vertex.Radius(), vertex.Clockwise() != mirrored);
      }
    }
  }
  Changed();
}

void TCustomMltLine::PlaceAt(TDocView*, ModelPoint p) {
  // An empty line has no first vertex to anchor the move, so nothing happens.
  if (vertices_->Count() == 0) return;
  ModelPoint first = vertices_->Vertex(0).Dwd().Point();
  // Example: first vertex (2,3) and p (10,10) give a translation by (8,7).
  Translate({p.x - first.x, p.y - first.y});
}

void TCustomMltLine::Translate(ModelPoint d) {
  MapVertices([d](ModelPoint p) { return ModelPoint{p.x + d.x, p.y + d.y}; }, false);
}

void TCustomMltLine::Transform(ModelPoint centre, TDocView*, Extended angle, Extended sx, Extended sy) {
  // A zero or non-finite scale or angle leaves the figure untouched.
  if (sx == 0 || sy == 0 || !std::isfinite(angle) || !std::isfinite(sx) || !std::isfinite(sy)) return;
  // Absolute values are compared, so sx = 2 and sy = -2 count as uniform, which is a scale
  // together with a mirror.
  bool uniform = std::fabs(sx) == std::fabs(sy);
  {
    LockScope quiet(*this);
    for (int i = 0; i < vertices_->Count(); ++i) {
      TTxPolygonBxdy& vertex = vertices_->Vertex(i);
      Point moved = RotateScale(ToPoint(vertex.Dwd().Point()), ToPoint(centre), angle, sx, sy);
      vertex.Dwd().Relocate(ToModelPoint(moved));
      if (vertex.Lx() == TBxlx::blLine) continue;
      Point c = RotateScale(ToPoint(vertex.Centre()), ToPoint(centre), angle, sx, sy);
      // Example: sx = sy = 2 takes radius 5 to 10. With sx = 2 and sy = 3 the radius stays 5, and
      // only the centre moves.
      Extended radius = uniform ? vertex.Radius() * std::fabs(sx) : vertex.Radius();
      // An odd number of flipped axes reverses the turning direction. Example: sx = 1 and sy = -1
      // give a product below 0, so the flag flips.
      vertex.SetArc(ToModelPoint(c), radius, vertex.Clockwise() != (sx * sy < 0));
    }
  }
  Changed();
}

void TCustomMltLine::Mirror(ModelPoint p1, ModelPoint p2, TDocView*) {
  // Equal points define no line, and ReflectAcross would divide by zero for them.
  if (p1 != p2) MapVertices([&](ModelPoint q) { return ReflectAcross(q, p1, p2); }, true);
}

void TCustomMltLine::SetPoints(const std::vector<PickedPoint>& points) {
  // Fewer than two picks cannot make an edge, and the old vertices are kept.
  if (points.size() < 2) return;
  {
    LockScope quiet(*this);
    vertices_->Clear();
    for (const PickedPoint& pick : points) {
      TTxPolygonBxdy& vertex = vertices_->AddVertex(pick.point);
      vertex.Dwd().SetPicked(pick);
      // A pick with arc data gives its vertex that arc's centre, radius and direction. Any other
      // pick keeps what AddVertex gave the vertex.
      if (pick.arc) vertex.SetArc(pick.arc->Centre(), pick.arc->Radius(), pick.arc->Clockwise());
    }
  }
  Changed();
}

// ---- snapshot

void TCustomMltLine::WriteData(ValueWriter& writer) const {
  TCustomFigure::WriteData(writer);
  // The vertices follow the base data, and ReadData reads them in the same order.
  vertices_->WriteData(writer);
}

void TCustomMltLine::ReadData(ValueReader& reader) {
  TCustomFigure::ReadData(reader);
  vertices_->ReadData(reader);
  // Edges are never stored; they are derived again from the vertices just read.
  RebuildEdges();
}

void TCustomMltLine::AssignTo(TPersistent& dest) const {
  TCustomFigure::AssignTo(dest);
  auto* line = dynamic_cast<TCustomMltLine*>(&dest);
  // When the destination is not a multi-line, only the base figure data are copied.
  if (!line) return;
  line->vertices_->Assign(*vertices_);
  // The copied vertices replace the destination's, so its edges are rebuilt to match them.
  line->RebuildEdges();
}

}  // namespace vornak
