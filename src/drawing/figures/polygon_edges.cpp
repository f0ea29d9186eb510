// Polygon edge records and their list.
#include "drawing/figures/polygon_edges.h"

#include <cmath>

#include "drawing/figures/field_changes.h"
#include "drawing/figures/snapshot_values.h"
#include "persist/text/format.h"
#include "persist/stream/value_stream.h"

namespace vornak {

// Registered once per process as a function-local static. The Lx names are listed in the order of
// the TBxlx positions, so the integer stored for a kind and its name agree. Dwd is published with
// a getter only: the edge keeps the same point object and only its contents change.
const ClassInfo& TTxPolygonBxdy::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxPolygonBxdy, TCapPersistent>(
      "TTxPolygonBxdy",
      {
          Property::Object("Dwd", &TTxPolygonBxdy::Dwd),
          Property::Enumeration("Lx", {"blLine", "blArc", "blCir"}, &TTxPolygonBxdy::Lx,
                                &TTxPolygonBxdy::SetLx, 0),
          Property::Float("Yxx", &TTxPolygonBxdy::Yxx, &TTxPolygonBxdy::SetYxx),
          Property::Float("Yxy", &TTxPolygonBxdy::Yxy, &TTxPolygonBxdy::SetYxy),
          Property::Float("YBj", &TTxPolygonBxdy::YBj, &TTxPolygonBxdy::SetYBj),
      });
  return info;
}

// Each edge owns its vertex point and is that point's owner, so the point's changes reach this
// edge.
TTxPolygonBxdy::TTxPolygonBxdy(TRvPersistent* owner)
    : TCapPersistent(owner), dwd_(std::make_unique<TTxPointOff>(this)) {}

TTxPolygonBxdy::~TTxPolygonBxdy() = default;

void TTxPolygonBxdy::SetLx(TBxlx kind) {
  // Rejects any value past the last kind. For example, a TBxlx cast from 3 is ignored and the
  // current kind is kept.
  if (static_cast<int>(kind) >= kBxlxCount) return;
  SetPlainField(*this, lx_, kind);
}

void TTxPolygonBxdy::SetYxx(Extended x) { SetFiniteField(*this, yxx_, x); }

void TTxPolygonBxdy::SetYxy(Extended y) { SetFiniteField(*this, yxy_, y); }

// The sign is stored as given; a negative value makes Clockwise() true. SetArc, by contrast,
// derives the sign from its flag.
void TTxPolygonBxdy::SetYBj(Extended radius) { SetFiniteField(*this, ybj_, radius); }

// The magnitude only, since the direction lives in the sign. For example, ybj_ = -5 gives Radius()
// 5 and Clockwise() true.
Extended TTxPolygonBxdy::Radius() const { return std::fabs(ybj_); }

void TTxPolygonBxdy::SetArc(ModelPoint centre, Extended radius, bool clockwise) {
  // Any non-finite input leaves the whole edge unchanged.
  if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(radius)) return;
  // The caller's sign is discarded and the flag decides it. Radius 5 or -5 with clockwise true
  // gives -5; with clockwise false it gives 5.
  Extended signedRadius = clockwise ? -std::fabs(radius) : std::fabs(radius);
  // A circle stays a circle. A line or an arc becomes an arc.
  TBxlx kind = lx_ == TBxlx::blCir ? TBxlx::blCir : TBxlx::blArc;
  // The first argument is true when kind, centre and signed radius already match. All four fields
  // are written together inside the lambda, so they change as one step.
  ChangeField(*this, lx_ == kind && Centre() == centre && ybj_ == signedRadius, [&] {
    lx_ = kind;
    yxx_ = centre.x;
    yxy_ = centre.y;
    ybj_ = signedRadius;
  });
}

// The order here must match ReadData field for field: base data, vertex point, kind as int32, then
// x, y and signed radius.
void TTxPolygonBxdy::WriteData(ValueWriter& writer) const {
  TCapPersistent::WriteData(writer);
  dwd_->WriteData(writer);
  writer.WriteInteger(static_cast<int32_t>(lx_));
  writer.WriteExtended(yxx_);
  writer.WriteExtended(yxy_);
  writer.WriteExtended(ybj_);
}

// Every value is read even when it is rejected. An out-of-range kind or a non-finite number keeps
// the current field, while the stream stays aligned for the fields after it.
void TTxPolygonBxdy::ReadData(ValueReader& reader) {
  TCapPersistent::ReadData(reader);
  dwd_->ReadData(reader);
  ReadEnumInteger(reader, lx_, kBxlxCount);
  ReadFiniteExtended(reader, yxx_);
  ReadFiniteExtended(reader, yxy_);
  ReadFiniteExtended(reader, ybj_);
}

// The base part is assigned even when dest is not an edge. The edge fields are copied only into an
// edge. The vertex is copied into dest's own point object rather than shared.
void TTxPolygonBxdy::AssignTo(TPersistent& dest) const {
  TCapPersistent::AssignTo(dest);
  auto* d = dynamic_cast<TTxPolygonBxdy*>(&dest);
  if (!d) return;
  d->dwd_->Assign(*dwd_);
  d->lx_ = lx_;
  d->yxx_ = yxx_;
  d->yxy_ = yxy_;
  d->ybj_ = ybj_;
}

// ---- TTxCollectBxdy

const ClassInfo& TTxCollectBxdy::StaticClassInfo() {
  // The list publishes no properties of its own.
  static const ClassInfo info = ClassInfo::Of<TTxCollectBxdy, TRvSameClassList>("TTxCollectBxdy");
  return info;
}

TTxCollectBxdy::TTxCollectBxdy(TRvPersistent* owner) : CheckedList(owner) {
  // AddNew creates items of this class. AddVertex depends on that for its static_cast.
  SetItemClass(TTxPolygonBxdy::StaticClassInfo());
}

TTxPolygonBxdy& TTxCollectBxdy::AddVertex(ModelPoint p) {
  // The static_cast is sound only because the constructor fixed the item class.
  auto* vertex = static_cast<TTxPolygonBxdy*>(AddNew());
  // The new vertex stays locked until return, so its first placement is made under that lock
  // rather than as an ordinary edit.
  LockScope quiet(*vertex);
  vertex->Dwd().SetXY(p);
  return *vertex;
}

void TTxCollectBxdy::ItemText(int i, std::string& s) const {
  // Only the vertex position is written; arc data is not. For example, a point (1.5, 2) reads
  // "(1.50,2.00)".
  ModelPoint p = Vertex(i).Dwd().Point();
  s = Format("(%1.2f,%1.2f)", {p.x, p.y});
}

}  // namespace vornak
