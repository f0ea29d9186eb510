// Circles and bows: outlines, handles, moves and the snapshot.
#include "drawing/shapes/circle.h"

#include <cmath>

#include "drawing/figures/field_changes.h"
#include "drawing/figures/model_points.h"
#include "drawing/figures/snapshot_values.h"
#include "geometry/plane.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

// NaN fails v > 0, so it is rejected too.
bool Positive(Extended v) { return v > 0; }

// A zero scale would collapse the figure; negative scales pass and mirror it.
bool FiniteTransform(Extended angle, Extended sx, Extended sy) {
  return sx != 0 && sy != 0 && std::isfinite(angle) && std::isfinite(sx) && std::isfinite(sy);
}

}  // namespace

// ---- circle

const ClassInfo& TCustomCircle::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomCircle, TCustomWdbxFigure>("TCustomCircle");
  return info;
}

const ClassInfo& TTxCircle::VariantClassInfo(ShapeVariant variant) {
  using T = TCustomCircle;
  // All three published names share one property list; YBj is written through SetYBj, so values
  // set through the property go through the Positive check.
  static const ShapeVariantInfos infos = ShapeVariantInfos::Of<TTxCircle, T>(
      {"TTxCircle", "TWdbxCircle", "TWrapCircle"},
      {Property::Object<T>("Yx", &T::Yx), Property::Float<T>("YBj", &T::YBj, &T::SetYBj)});
  return infos.Get(variant);
}

TCustomCircle::TCustomCircle(TRvPersistent* owner)
    : TCustomWdbxFigure(owner), yx_(std::make_unique<TTxPointOff>(this)) {
  // The outline is built at once from the default centre and the radius of 100.
  RebuildOutline();
}

TCustomCircle::~TCustomCircle() = default;

// Zero, negative and NaN radii fail the Positive check.
void TCustomCircle::SetYBj(Extended radius) { SetCheckedField(*this, yBj_, radius, Positive); }

void TCustomCircle::UpdateFigure() {
  yx_->NotifyChanged();
  RebuildOutline();
}

void TCustomCircle::BuildOutline(TShowDbxzx& outline) const {
  outline.AddEdge(OutlineEdge::MakeCircle(ToPoint(yx_->Point()), yBj_));
}

LogicalPoint TCustomCircle::GetHandlePoint(int index) const {
  // Handle 2 sits on the circle at angle 0; every index other than 2 answers the centre.
  if (index == 2) return ToLogical({yx_->X() + yBj_, yx_->Y()});
  return ToLogical(yx_->Point());
}

void TCustomCircle::MoveHandle(int index, LogicalPoint p, TDocView*) {
  ModelPoint target = ToModel(p);
  if (index == 1) {
    yx_->Relocate(target);
    Changed();
  } else if (index == 2) {
    // Dragging handle 2 onto the centre gives a distance of 0, which fails Positive; indices other
    // than 1 and 2 are ignored.
    SetYBj(Distance(ToPoint(target), ToPoint(yx_->Point())));
  }
}

void TCustomCircle::PlaceAt(TDocView*, ModelPoint p) {
  yx_->Relocate(p);
  Changed();
}

void TCustomCircle::Translate(ModelPoint d) {
  yx_->Relocate({yx_->X() + d.x, yx_->Y() + d.y});
  Changed();
}

void TCustomCircle::Transform(ModelPoint centre, TDocView*, Extended angle, Extended sx, Extended sy) {
  if (!FiniteTransform(angle, sx, sy)) return;
  {
    // The lock groups the changes so that Changed fires once, after the scope closes.
    LockScope quiet(*this);
    yx_->Relocate(ToModelPoint(RotateScale(ToPoint(yx_->Point()), ToPoint(centre), angle, sx, sy)));
    // With unequal scales the radius is kept, so the figure stays a circle. Example: sx = 2, sy =
    // -2 doubles the radius and mirrors the centre.
    if (std::fabs(sx) == std::fabs(sy)) yBj_ *= std::fabs(sx);
  }
  Changed();
}

void TCustomCircle::Mirror(ModelPoint p1, ModelPoint p2, TDocView*) {
  // Equal points define no line, so nothing moves.
  if (p1 == p2) return;
  yx_->Relocate(ReflectAcross(yx_->Point(), p1, p2));
  Changed();
}

void TCustomCircle::SetPoints(const std::vector<PickedPoint>& points) {
  if (points.empty()) return;
  {
    LockScope quiet(*this);
    yx_->SetPicked(points[0]);
    if (points.size() >= 2) {
      Extended r = Distance(ToPoint(points[0].point), ToPoint(points[1].point));
      // The field is set directly inside the lock; coincident picks give r = 0 and the old radius
      // is kept.
      if (r > 0) yBj_ = r;
    }
  }
  Changed();
}

void TCustomCircle::WriteData(ValueWriter& writer) const {
  TCustomFigure::WriteData(writer);
  yx_->WriteData(writer);
  writer.WriteExtended(yBj_);
}

void TCustomCircle::ReadData(ValueReader& reader) {
  TCustomFigure::ReadData(reader);
  yx_->ReadData(reader);
  // The read order must match WriteData: base data, Yx, YBj.
  ReadCheckedExtended(reader, yBj_, Positive);
  RebuildOutline();
}

void TCustomCircle::AssignTo(TPersistent& dest) const {
  TCustomFigure::AssignTo(dest);
  auto* c = dynamic_cast<TCustomCircle*>(&dest);
  // A destination of another class gets only the TCustomFigure part.
  if (!c) return;
  c->yx_->Assign(*yx_);
  c->yBj_ = yBj_;
  c->RebuildOutline();
}

// ---- bow

const ClassInfo& TCustomCirpart::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomCirpart, TCustomWdbxFigure>("TCustomCirpart");
  return info;
}

const ClassInfo& TTxCirpart::VariantClassInfo(ShapeVariant variant) {
  using T = TCustomCirpart;
  static const ShapeVariantInfos infos = ShapeVariantInfos::Of<TTxCirpart, T>(
      {"TTxCirpart", "TWdbxCirpart", "TWrapCirpart"},
      {Property::Object<T>("DQd", &T::DQd), Property::Object<T>("DZd", &T::DZd), Property::Object<T>("Yx", &T::Yx),
       Property::Float<T>("YBj", &T::YBj, &T::SetYBj)});
  return infos.Get(variant);
}

TCustomCirpart::TCustomCirpart(TRvPersistent* owner)
    : TCustomWdbxFigure(owner),
      dqd_(std::make_unique<TTxPointOff>(this)),
      dzd_(std::make_unique<TTxPointOff>(this)),
      yx_(std::make_unique<TTxPointOff>(this)) {}

TCustomCirpart::~TCustomCirpart() = default;

void TCustomCirpart::SetYBj(Extended radius) { SetCheckedField(*this, yBj_, radius, Positive); }

void TCustomCirpart::UpdateFigure() {
  dqd_->NotifyChanged();
  dzd_->NotifyChanged();
  yx_->NotifyChanged();
  RebuildOutline();
}

void TCustomCirpart::BuildOutline(TShowDbxzx& outline) const {
  Point a = ToPoint(dqd_->Point()), b = ToPoint(dzd_->Point()), c = ToPoint(yx_->Point());
  // Coincident ends give an outline with no edges at all.
  if (SamePoint(a, b)) return;
  // With no circle of that radius through both ends, the arc becomes a straight edge. Example: a =
  // (0,0), b = (10,0), r = 3: the chord of 10 exceeds the diameter of 6, so there is no centre.
  std::optional<std::pair<Point, Point>> centres = CentresOfChord({a, b}, yBj_);
  if (!centres) {
    outline.AddEdge(OutlineEdge::MakeStraight(a, b));
  } else {
    // Yx only selects between the two candidate centres: the one nearer to it is used, and the
    // first wins a tie.
    Point centre = Distance(centres->first, c) <= Distance(centres->second, c) ? centres->first : centres->second;
    bool leftOfChord = Cross(b - a, centre - a) > 0;
    outline.AddEdge(OutlineEdge::MakeArc(a, b, centre, yBj_, leftOfChord));
  }
  // The closing chord runs back from DZd to DQd.
  outline.AddEdge(OutlineEdge::MakeStraight(b, a));
}

LogicalPoint TCustomCirpart::GetHandlePoint(int index) const {
  if (index == 1) return ToLogical(dqd_->Point());
  if (index == 2) return ToLogical(dzd_->Point());
  return ToLogical(yx_->Point());
}

TRvPersistent* TCustomCirpart::GetHandleObject(int index) {
  if (index == 1) return dqd_.get();
  if (index == 2) return dzd_.get();
  return index == 3 ? yx_.get() : nullptr;
}

void TCustomCirpart::MoveHandle(int index, LogicalPoint p, TDocView*) {
  // GetHandleObject returns only one of the three points or null, so the cast matches; other
  // indices do nothing.
  if (auto* point = static_cast<TTxPointOff*>(GetHandleObject(index))) {
    point->Relocate(ToModel(p));
    Changed();
  }
}

template <class F>
void TCustomCirpart::MapPoints(F f) {
  {
    LockScope quiet(*this);
    for (TTxPointOff* p : {dqd_.get(), dzd_.get(), yx_.get()}) p->Relocate(f(p->Point()));
  }
  Changed();
}

void TCustomCirpart::PlaceAt(TDocView*, ModelPoint p) {
  // DQd lands on p and the other two points keep their offsets from it.
  ModelPoint q = dqd_->Point();
  Translate({p.x - q.x, p.y - q.y});
}

void TCustomCirpart::Translate(ModelPoint d) {
  MapPoints([d](ModelPoint p) { return ModelPoint{p.x + d.x, p.y + d.y}; });
}

void TCustomCirpart::Transform(ModelPoint centre, TDocView*, Extended angle, Extended sx, Extended sy) {
  if (!FiniteTransform(angle, sx, sy)) return;
  // With unequal scales the radius stays as it was while the chord stretches, so BuildOutline may
  // find no circle and draw a straight chord.
  if (std::fabs(sx) == std::fabs(sy)) yBj_ *= std::fabs(sx);
  MapPoints([&](ModelPoint p) { return ToModelPoint(RotateScale(ToPoint(p), ToPoint(centre), angle, sx, sy)); });
}

void TCustomCirpart::Mirror(ModelPoint p1, ModelPoint p2, TDocView*) {
  if (p1 != p2) MapPoints([&](ModelPoint q) { return ReflectAcross(q, p1, p2); });
}

void TCustomCirpart::SetPoints(const std::vector<PickedPoint>& points) {
  // With fewer than two picks nothing changes.
  if (points.size() < 2) return;
  {
    LockScope quiet(*this);
    dqd_->SetPicked(points[0]);
    dzd_->SetPicked(points[1]);
    // Only an arc-mode first pick with a positive radius brings the centre and radius; otherwise
    // Yx and YBj keep their old values.
    if (points[0].arc && points[0].arc->Radius() > 0) {
      yx_->Relocate(points[0].arc->Centre());
      yBj_ = points[0].arc->Radius();
    }
  }
  Changed();
}

void TCustomCirpart::WriteData(ValueWriter& writer) const {
  TCustomFigure::WriteData(writer);
  dqd_->WriteData(writer);
  dzd_->WriteData(writer);
  yx_->WriteData(writer);
  writer.WriteExtended(yBj_);
}

void TCustomCirpart::ReadData(ValueReader& reader) {
  TCustomFigure::ReadData(reader);
  dqd_->ReadData(reader);
  dzd_->ReadData(reader);
  yx_->ReadData(reader);
  // The read order must match WriteData: DQd, DZd, Yx, then YBj checked with Positive.
  ReadCheckedExtended(reader, yBj_, Positive);
  RebuildOutline();
}

void TCustomCirpart::AssignTo(TPersistent& dest) const {
  TCustomFigure::AssignTo(dest);
  auto* c = dynamic_cast<TCustomCirpart*>(&dest);
  if (!c) return;
  c->dqd_->Assign(*dqd_);
  c->dzd_->Assign(*dzd_);
  c->yx_->Assign(*yx_);
  c->yBj_ = yBj_;
  // The destination's outline is rebuilt from the copied points and radius.
  c->RebuildOutline();
}

}  // namespace vornak
