// Polygons: the closed chain of their vertices, vertex edits and moves.
#include "drawing/shapes/polygon.h"

#include <cmath>

#include "drawing/figures/model_points.h"
#include "geometry/plane.h"

namespace vornak {
namespace {

// Every vertex point and arc centre of the list through f, quietly;
// `mirrored` turns arcs the other way.
template <class F>
void MapVertexList(TTxCollectBxdy& list, F f, bool mirrored) {
  for (int i = 0; i < list.Count(); ++i) {
    TTxPolygonBxdy& vertex = list.Vertex(i);
    vertex.Dwd().Relocate(f(vertex.Dwd().Point()));
    // Straight vertices carry no centre; arc and circle vertices keep their radius, and their turn
    // flips only when `mirrored` is set, because a reflection reverses orientation while a
    // translation keeps it.
    if (vertex.Lx() != TBxlx::blLine) vertex.SetArc(f(vertex.Centre()), vertex.Radius(), vertex.Clockwise() != mirrored);
  }
}

}  // namespace

const ClassInfo& TCustomPolygon::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomPolygon, TCustomWdbxFigure>("TCustomPolygon");
  return info;
}

const ClassInfo& TTxPolygon::VariantClassInfo(ShapeVariant variant) {
  // The three published names share one property list, in which the vertex list is published as
  // DDList.
  static const ShapeVariantInfos infos = ShapeVariantInfos::Of<TTxPolygon, TCustomPolygon>(
      {"TTxPolygon", "TWdbxPolygon", "TWrapPolygon"},
      {Property::Object<TCustomPolygon>("DDList", &TCustomPolygon::DDList)});
  return infos.Get(variant);
}

TCustomPolygon::TCustomPolygon(TRvPersistent* owner)
    : TCustomWdbxFigure(owner), vertices_(std::make_unique<TTxCollectBxdy>(this)) {
  // Polygons accept transforms and also expansion and vertex editing, which the base outline
  // shapes do not get.
  SetOptions(kTransformable | kOutlineEditable);
}

TCustomPolygon::~TCustomPolygon() = default;

TTxPolygonBxdy& TCustomPolygon::AddVertex(ModelPoint p) {
  // The caller decides when the outline is rebuilt, since the appended vertex raises no change
  // here.
  LockScope quiet(*this);
  return vertices_->AddVertex(p);
}

void TCustomPolygon::UpdateFigure() {
  // The vertex list is notified first, so that its vertices are current before the outline is
  // rebuilt from them.
  vertices_->NotifyChanged();
  RebuildOutline();
}

// Vertex i and vertex i + 1 (the last closes to the first) give an edge of
// vertex i's kind; an arc takes the centre nearer to the one it holds.
void TCustomPolygon::BuildOutline(TShowDbxzx& outline) const {
  // With n = 0 nothing is added and the chain is only closed; with n = 1 the vertex pairs with
  // itself, so only a circle vertex produces an edge.
  const int n = vertices_->Count();
  for (int i = 0; i < n; ++i) {
    const TTxPolygonBxdy& vertex = vertices_->Vertex(i);
    Point a = ToPoint(vertex.Dwd().Point()), b = ToPoint(vertices_->Vertex((i + 1) % n).Dwd().Point());
    // A full-circle vertex ignores its neighbour and adds a whole circle about its own centre, and
    // a circle with no positive radius adds nothing.
    if (vertex.Lx() == TBxlx::blCir) {
      if (vertex.Radius() > 0) outline.AddEdge(OutlineEdge::MakeCircle(ToPoint(vertex.Centre()), vertex.Radius()));
      continue;
    }
    // A zero-length edge is dropped, which is why outline edges and vertices can fall out of step
    // (see EdgeAt).
    if (SamePoint(a, b)) continue;
    std::optional<std::pair<Point, Point>> centres;
    if (vertex.Lx() == TBxlx::blArc) centres = CentresOfChord({a, b}, vertex.Radius());
    // Either the vertex is straight, or no circle of that radius passes through both ends; in both
    // cases the edge falls back to a chord.
    if (!centres) {
      outline.AddEdge(OutlineEdge::MakeStraight(a, b));
      continue;
    }
    Point held = ToPoint(vertex.Centre());
    // The chord has two candidate centres, one on each side; the one nearer the stored centre is
    // used, so the stored centre only needs to pick the side.
    Point c = Distance(centres->first, held) <= Distance(centres->second, held) ? centres->first : centres->second;
    outline.AddEdge(OutlineEdge::MakeArc(a, b, c, vertex.Radius(), !vertex.Clockwise()));
  }
  outline.Close();
}

LogicalPoint TCustomPolygon::GetHandlePoint(int index) const {
  // Handles are 1-based, so handle 1 is vertex 0; indices outside 1..Count are passed to the base
  // figure.
  if (index < 1 || index > vertices_->Count()) return TCustomFigure::GetHandlePoint(index);
  return ToLogical(vertices_->Vertex(index - 1).Dwd().Point());
}

TRvPersistent* TCustomPolygon::GetHandleObject(int index) {
  if (index < 1 || index > vertices_->Count()) return nullptr;
  return &vertices_->Vertex(index - 1).Dwd();
}

void TCustomPolygon::MoveHandle(int index, LogicalPoint p, TDocView*) {
  if (index < 1 || index > vertices_->Count()) return;
  // The vertex is moved and then a single Changed is raised; this runs outside a LockScope because
  // only one point changes.
  vertices_->Vertex(index - 1).Dwd().Relocate(ToModel(p));
  Changed();
}

void TCustomPolygon::PlaceAt(TDocView*, ModelPoint p) {
  // The first vertex lands on p and all other vertices keep their offsets: with the first vertex
  // at (2,3) and p at (10,10), each vertex moves by (8,7).
  if (vertices_->Count() == 0) return;
  ModelPoint first = vertices_->Vertex(0).Dwd().Point();
  Translate({p.x - first.x, p.y - first.y});
}

void TCustomPolygon::Translate(ModelPoint d) {
  {
    LockScope quiet(*this);
    // The lock scope ends before Changed, so only one notification follows after every vertex has
    // moved.
    MapVertexList(*vertices_, [d](ModelPoint p) { return ModelPoint{p.x + d.x, p.y + d.y}; }, false);
  }
  Changed();
}

void TCustomPolygon::Transform(ModelPoint centre, TDocView*, Extended angle, Extended sx, Extended sy) {
  // A zero, infinite or NaN factor or angle leaves the polygon untouched.
  if (sx == 0 || sy == 0 || !std::isfinite(angle) || !std::isfinite(sx) || !std::isfinite(sy)) return;
  const bool uniform = std::fabs(sx) == std::fabs(sy);
  {
    LockScope quiet(*this);
    for (int i = 0; i < vertices_->Count(); ++i) {
      TTxPolygonBxdy& vertex = vertices_->Vertex(i);
      vertex.Dwd().Relocate(ToModelPoint(RotateScale(ToPoint(vertex.Dwd().Point()), ToPoint(centre), angle, sx, sy)));
      if (vertex.Lx() == TBxlx::blLine) continue;
      Point c = RotateScale(ToPoint(vertex.Centre()), ToPoint(centre), angle, sx, sy);
      // An arc's radius scales only under a uniform scale; with unequal factors the radius is kept
      // and BuildOutline picks the centre again from the new ends.
      Extended radius = uniform ? vertex.Radius() * std::fabs(sx) : vertex.Radius();
      // When exactly one factor is negative, the product sx * sy is below zero, the map is a
      // reflection, and the arc's turn flips: sx = -1 and sy = 1 makes clockwise arcs
      // counter-clockwise.
      vertex.SetArc(ToModelPoint(c), radius, vertex.Clockwise() != (sx * sy < 0));
    }
  }
  Changed();
}

void TCustomPolygon::Mirror(ModelPoint p1, ModelPoint p2, TDocView*) {
  // Two equal points define no mirror line.
  if (p1 == p2) return;
  {
    LockScope quiet(*this);
    MapVertexList(*vertices_, [&](ModelPoint q) { return ReflectAcross(q, p1, p2); }, true);
  }
  Changed();
}

void TCustomPolygon::SetPoints(const std::vector<PickedPoint>& points) {
  // Fewer than two picks cannot form an outline, so the vertices are left as they were.
  if (points.size() < 2) return;
  {
    LockScope quiet(*this);
    vertices_->Clear();
    for (const PickedPoint& pick : points) {
      TTxPolygonBxdy& vertex = vertices_->AddVertex(pick.point);
      vertex.Dwd().SetPicked(pick);
      if (pick.arc) vertex.SetArc(pick.arc->Centre(), pick.arc->Radius(), pick.arc->Clockwise());
    }
  }
  Changed();
}

bool TCustomPolygon::ExpandOutline(Extended v) {
  std::optional<TShowDbxzx> offset = Outline().OffsetOutline(v);
  // The offset is accepted only when it gives exactly one non-empty contour; a split or vanished
  // outline returns false and leaves the vertices as they were.
  if (!offset || offset->Contours().size() != 1 || offset->Edges().empty()) return false;
  {
    LockScope quiet(*this);
    vertices_->Clear();
    for (const OutlineEdge& edge : offset->Edges()) {
      // Each offset edge becomes a vertex at its start point, and the next vertex closes it, just
      // as BuildOutline pairs vertex i with vertex i + 1.
      TTxPolygonBxdy& vertex = vertices_->AddVertex(ToModelPoint(edge.Start));
      if (edge.Kind == EdgeKind::Straight) continue;
      // The clockwise flag is stored inverted from the edge's counter-clockwise flag, mirroring
      // the inversion BuildOutline applies when it makes arcs.
      vertex.SetArc(ToModelPoint(edge.Centre), edge.Radius, !edge.CounterClockwise);
      if (edge.Kind == EdgeKind::Circle) vertex.SetLx(TBxlx::blCir);
    }
  }
  Changed();
  return true;
}

std::optional<int> TCustomPolygon::EdgeAt(ModelPoint p, Extended tolerance) const {
  std::optional<size_t> edge = Outline().EdgeAtPoint(ToPoint(p), tolerance);
  if (!edge) return std::nullopt;
  // Edges follow the vertices, except for degenerate ones that were skipped:
  // find the vertex the edge starts at.
  Point start = Outline().Edges()[*edge].Start;
  for (int i = 0; i < vertices_->Count(); ++i) {
    // The first vertex whose point coincides with the edge's start is returned; when no vertex
    // matches, the edge has no owner and the result is empty.
    if (SamePoint(ToPoint(vertices_->Vertex(i).Dwd().Point()), start)) return i;
  }
  return std::nullopt;
}

void TCustomPolygon::InsertVertex(int edge, ModelPoint p) {
  // Valid edges run from 0 to Count - 1, and edge Count - 1 is the closing edge back to vertex 0.
  if (edge < 0 || edge >= vertices_->Count()) return;
  {
    LockScope quiet(*this);
    auto vertex = std::make_unique<TTxPolygonBxdy>(vertices_.get());
    vertex->Dwd().SetXY(p);
    // Placing the vertex at edge + 1 splits the edge: inserting on edge 2 puts the new vertex at
    // index 3, between the old vertices 2 and 3.
    vertices_->Insert(edge + 1, std::move(vertex));
  }
  Changed();
}

bool TCustomPolygon::DeleteEdge(int edge) {
  // Deleting the start vertex merges the edge with the one before it; once the polygon is down to
  // kMinVertices, the deletion is refused.
  if (edge < 0 || edge >= vertices_->Count() || vertices_->Count() <= kMinVertices) return false;
  {
    LockScope quiet(*this);
    vertices_->Delete(edge);
  }
  Changed();
  return true;
}

void TCustomPolygon::WriteData(ValueWriter& writer) const {
  TCustomFigure::WriteData(writer);
  // This order must match ReadData: figure data first, then the vertex list.
  vertices_->WriteData(writer);
}

void TCustomPolygon::ReadData(ValueReader& reader) {
  TCustomFigure::ReadData(reader);
  vertices_->ReadData(reader);
  // The outline is derived rather than stored, so it is rebuilt from the vertices just read.
  RebuildOutline();
}

void TCustomPolygon::AssignTo(TPersistent& dest) const {
  TCustomFigure::AssignTo(dest);
  // A destination that is not a polygon receives only the base figure data.
  auto* polygon = dynamic_cast<TCustomPolygon*>(&dest);
  if (!polygon) return;
  polygon->vertices_->Assign(*vertices_);
  polygon->RebuildOutline();
}

}  // namespace vornak
