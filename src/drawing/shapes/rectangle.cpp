// Rectangles: corners, handles, moves and the snapshot.
#include "drawing/shapes/rectangle.h"

#include <cmath>

#include "drawing/figures/field_changes.h"
#include "drawing/shapes/box_frame.h"
#include "drawing/shapes/box_mirror.h"
#include "drawing/figures/model_points.h"
#include "drawing/figures/snapshot_values.h"
#include "geometry/plane.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

// NaN compares false, so zero, negative and NaN values all fail this check.
bool Positive(Extended v) { return v > 0; }

}  // namespace

void AddPolygonOutline(TShowDbxzx& outline, const std::array<ModelPoint, 4>& corners) {
  for (size_t i = 0; i < corners.size(); ++i) {
    // The last corner pairs with the first, which closes the box.
    Point a = ToPoint(corners[i]), b = ToPoint(corners[(i + 1) % corners.size()]);
    // Coincident consecutive corners add no edge, so a box with a zero side gives a chain with
    // only two edges.
    if (!SamePoint(a, b)) outline.AddEdge(OutlineEdge::MakeStraight(a, b));
  }
  outline.Close();
}

// ---- centred rectangle

const ClassInfo& TCustomRectangle::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomRectangle, TCustomWdbxFigure>("TCustomRectangle");
  return info;
}

const ClassInfo& TTxFRectangle::VariantClassInfo(ShapeVariant variant) {
  using T = TCustomRectangle;
  static const ShapeVariantInfos infos = ShapeVariantInfos::Of<TTxFRectangle, T>(
      {"TTxFRectangle", "TWdbxRectangle", "TWrapRectangle"},
      {Property::Object<T>("Yd", &T::Yd), Property::Float<T>("YWidth", &T::YWidth, &T::SetYWidth),
       Property::Float<T>("YHeight", &T::YHeight, &T::SetYHeight), Property::Float<T>("Xzjd", &T::Xzjd, &T::SetXzjd)});
  return infos.Get(variant);
}

TCustomRectangle::TCustomRectangle(TRvPersistent* owner)
    : TCustomWdbxFigure(owner), yd_(std::make_unique<TTxPointOff>(this)) {
  // The outline is built at once from the default half sizes of 100, giving a 200 by 200 box about
  // Yd.
  RebuildOutline();
}

TCustomRectangle::~TCustomRectangle() = default;

// Positive is the check passed to SetCheckedField, so zero, negative and NaN half sizes fail it.
void TCustomRectangle::SetYWidth(Extended v) { SetCheckedField(*this, yWidth_, v, Positive); }
void TCustomRectangle::SetYHeight(Extended v) { SetCheckedField(*this, yHeight_, v, Positive); }
void TCustomRectangle::SetXzjd(Extended degrees) { SetFiniteField(*this, xzjd_, degrees); }

// Xzjd is relative to Yd's axis direction, so the box turns with that axis when Yd moves.
Extended TCustomRectangle::Rotation() const { return yd_->AxisDirection() + xzjd_; }

std::array<ModelPoint, 4> TCustomRectangle::Corners() const {
  return BoxCorners(yd_->Point(), yWidth_, yHeight_, Rotation());
}

void TCustomRectangle::UpdateFigure() {
  yd_->NotifyChanged();
  RebuildOutline();
}

void TCustomRectangle::BuildOutline(TShowDbxzx& outline) const { AddPolygonOutline(outline, Corners()); }

LogicalPoint TCustomRectangle::GetHandlePoint(int index) const {
  // Indices 1..9 are the rectangle's own handles; any other index goes to the base figure.
  if (index < 1 || index > 9) return TCustomFigure::GetHandlePoint(index);
  return ToLogical(BoxHandlePoint(index, yd_->Point(), yWidth_, yHeight_, Rotation()));
}

void TCustomRectangle::MoveHandle(int index, LogicalPoint p, TDocView*) {
  if (index < 1 || index > 9) return;
  ModelPoint target = ToModel(p);
  // The centre handle only moves Yd; the half sizes and the turn are left as they are.
  if (index == 9) {
    yd_->Relocate(target);
    Changed();
    return;
  }
  {
    LockScope quiet(*this);
    // The other handles resize in the box's turned frame about the current centre, which is why
    // the centre and rotation are passed alongside the half sizes.
    ResizeBoxToHandle(index, target, yd_->Point(), Rotation(), yWidth_, yHeight_);
  }
  Changed();
}

void TCustomRectangle::PlaceAt(TDocView*, ModelPoint p) {
  yd_->Relocate(p);
  Changed();
}

void TCustomRectangle::Translate(ModelPoint d) {
  // Yd is relocated instead of being set field by field, so its axis direction can update for the
  // new place.
  yd_->Relocate({yd_->X() + d.x, yd_->Y() + d.y});
  Changed();
}

void TCustomRectangle::Transform(ModelPoint centre, TDocView*, Extended angle, Extended sx, Extended sy) {
  // A zero, infinite or NaN factor or angle leaves the box untouched.
  if (sx == 0 || sy == 0 || !std::isfinite(angle) || !std::isfinite(sx) || !std::isfinite(sy)) return;
  {
    LockScope quiet(*this);
    // The rotation is read before Yd moves: its axis direction may differ where it lands.
    const Extended rotation = Rotation() + angle / kDegree;
    yd_->Relocate(ToModelPoint(RotateScale(ToPoint(yd_->Point()), ToPoint(centre), angle, sx, sy)));
    // The half sizes take the absolute factors, so a negative factor cannot make a size negative.
    yWidth_ *= std::fabs(sx);
    yHeight_ *= std::fabs(sy);
    // Xzjd is solved against Yd's new axis direction, so that Yd's axis plus Xzjd equals the
    // rotation computed before the move.
    xzjd_ = rotation - yd_->AxisDirection();
  }
  Changed();
}

void TCustomRectangle::Mirror(ModelPoint p1, ModelPoint p2, TDocView*) {
  if (p1 == p2) return;
  {
    LockScope quiet(*this);
    // The turned box is reflected through its centre point and its Xzjd together.
    MirrorTurnedBox(*yd_, xzjd_, true, p1, p2);
  }
  Changed();
}

void TCustomRectangle::SetPoints(const std::vector<PickedPoint>& points) {
  if (points.empty()) return;
  {
    LockScope quiet(*this);
    // A single pick only sets the centre, and the sizes stay as they were.
    if (points.size() == 1) {
      yd_->SetPicked(points[0]);
    } else {
      ModelPoint a = points[0].point, b = points[1].point;
      // When the two picks share an x or a y they span no area, so the sizes are kept and only the
      // centre moves to their midpoint.
      if (a.x != b.x && a.y != b.y) {
        // Half sizes come from the pick spans: picks (0,0) and (40,10) give YWidth 20, YHeight 5
        // and centre (20,5).
        yWidth_ = std::fabs(b.x - a.x) / 2;
        yHeight_ = std::fabs(b.y - a.y) / 2;
      }
      yd_->Relocate(Midpoint(a, b));
    }
  }
  Changed();
}

void TCustomRectangle::WriteData(ValueWriter& writer) const {
  // This order must match ReadData: figure data, Yd, YWidth, YHeight, Xzjd.
  TCustomFigure::WriteData(writer);
  yd_->WriteData(writer);
  writer.WriteExtended(yWidth_);
  writer.WriteExtended(yHeight_);
  writer.WriteExtended(xzjd_);
}

void TCustomRectangle::ReadData(ValueReader& reader) {
  TCustomFigure::ReadData(reader);
  yd_->ReadData(reader);
  // Each value read is passed through the same checks the setters use.
  ReadCheckedExtended(reader, yWidth_, Positive);
  ReadCheckedExtended(reader, yHeight_, Positive);
  ReadFiniteExtended(reader, xzjd_);
  // The outline is derived rather than stored, so it is rebuilt from the fields just read.
  RebuildOutline();
}

void TCustomRectangle::AssignTo(TPersistent& dest) const {
  TCustomFigure::AssignTo(dest);
  auto* r = dynamic_cast<TCustomRectangle*>(&dest);
  // A destination that is not a centred rectangle receives only the base figure data.
  if (!r) return;
  r->yd_->Assign(*yd_);
  r->yWidth_ = yWidth_;
  r->yHeight_ = yHeight_;
  r->xzjd_ = xzjd_;
  r->RebuildOutline();
}

// ---- two-point rectangle

const ClassInfo& TCustomXRect::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomXRect, TCustomWdbxFigure>("TCustomXRect");
  return info;
}

const ClassInfo& TTxXRect::VariantClassInfo(ShapeVariant variant) {
  using T = TCustomXRect;
  static const ShapeVariantInfos infos = ShapeVariantInfos::Of<TTxXRect, T>(
      {"TTxXRect", "TWdbxXRect", "TWrapXRect"},
      {Property::Object<T>("Qd", &T::Qd), Property::Object<T>("Zd", &T::Zd), Property::Float<T>("Jd", &T::Jd, &T::SetJd)});
  return infos.Get(variant);
}

TCustomXRect::TCustomXRect(TRvPersistent* owner)
    : TCustomWdbxFigure(owner), qd_(std::make_unique<TTxPointOff>(this)), zd_(std::make_unique<TTxPointOff>(this)) {}

TCustomXRect::~TCustomXRect() = default;

// Jd is relative to Qd's axis direction, like Xzjd in the centred rectangle.
void TCustomXRect::SetJd(Extended degrees) { SetFiniteField(*this, jd_, degrees); }

// With c the midpoint, D the distance, gamma Qd's axis direction and
// beta = direction(Qd->Zd) - Jd - gamma: centred on c, D cos(beta) by
// D sin(beta), turned by gamma + Jd.
Extended TCustomXRect::Rotation() const { return qd_->AxisDirection() + jd_; }

std::array<ModelPoint, 4> TCustomXRect::Corners() const {
  ModelPoint a = qd_->Point(), b = zd_->Point();
  Extended gamma = qd_->AxisDirection();
  Extended d = Distance(ToPoint(a), ToPoint(b));
  // Direction is taken in radians and converted to degrees before subtracting Jd and gamma, which
  // are both kept in degrees.
  Extended beta = Direction(ToPoint(a), ToPoint(b)) / kDegree - jd_ - gamma;
  // With Qd (0,0), Zd (4,3), gamma 0 and Jd 0: d = 5, beta is about 36.87, w = 2 and h = 1.5, so
  // the box centred at (2,1.5) has corners (0,0) and (4,3).
  Extended w = d * std::cos(beta * kDegree) / 2, h = d * std::sin(beta * kDegree) / 2;
  ModelPoint c = Midpoint(a, b);
  return BoxCorners(c, w, h, gamma + jd_);
}

void TCustomXRect::UpdateFigure() {
  qd_->NotifyChanged();
  zd_->NotifyChanged();
  RebuildOutline();
}

void TCustomXRect::BuildOutline(TShowDbxzx& outline) const {
  // Equal corners give no edges at all, which leaves the outline empty and the bounds empty.
  if (qd_->Point() != zd_->Point()) AddPolygonOutline(outline, Corners());
}

LogicalPoint TCustomXRect::GetHandlePoint(int index) const {
  // Handle 1 is Qd, and every other index reads Zd.
  return ToLogical(index == 1 ? qd_->Point() : zd_->Point());
}

TRvPersistent* TCustomXRect::GetHandleObject(int index) {
  if (index == 1) return qd_.get();
  return index == 2 ? zd_.get() : nullptr;
}

void TCustomXRect::MoveHandle(int index, LogicalPoint p, TDocView*) {
  if (index != 1 && index != 2) return;
  (index == 1 ? qd_ : zd_)->Relocate(ToModel(p));
  Changed();
}

template <class F>
void TCustomXRect::MapEnds(F f) {
  {
    // Both corners move inside one lock, so the shape raises a single Changed.
    LockScope quiet(*this);
    qd_->Relocate(f(qd_->Point()));
    zd_->Relocate(f(zd_->Point()));
  }
  Changed();
}

template <class F>
void TCustomXRect::MapEndsTurnedTo(Extended rotation, F f) {
  {
    LockScope quiet(*this);
    qd_->Relocate(f(qd_->Point()));
    zd_->Relocate(f(zd_->Point()));
    // Jd is solved only after Qd has moved, because Qd's axis direction may differ at its new
    // place.
    jd_ = rotation - qd_->AxisDirection();
  }
  Changed();
}

void TCustomXRect::PlaceAt(TDocView*, ModelPoint p) {
  ModelPoint q = qd_->Point();
  // Qd lands on p and Zd keeps its offset from Qd.
  Translate({p.x - q.x, p.y - q.y});
}

void TCustomXRect::Translate(ModelPoint d) {
  MapEnds([d](ModelPoint p) { return ModelPoint{p.x + d.x, p.y + d.y}; });
}

void TCustomXRect::Transform(ModelPoint centre, TDocView*, Extended angle, Extended sx, Extended sy) {
  if (sx == 0 || sy == 0 || !std::isfinite(angle) || !std::isfinite(sx) || !std::isfinite(sy)) return;
  // The target rotation is the old rotation plus the angle converted to degrees, so after the move
  // Jd is chosen to reach it.
  MapEndsTurnedTo(Rotation() + angle / kDegree,
                  [&](ModelPoint p) { return ToModelPoint(RotateScale(ToPoint(p), ToPoint(centre), angle, sx, sy)); });
}

void TCustomXRect::Mirror(ModelPoint p1, ModelPoint p2, TDocView*) {
  if (p1 == p2) return;
  // The reflected rotation is worked out from the old rotation before the corners move across the
  // line.
  MapEndsTurnedTo(MirroredRotation(p1, p2, Rotation()), [&](ModelPoint q) { return ReflectAcross(q, p1, p2); });
}

void TCustomXRect::SetPoints(const std::vector<PickedPoint>& points) {
  // The first two picks become Qd and Zd; with fewer than two picks nothing changes, and any
  // further picks are ignored.
  if (points.size() < 2) return;
  {
    LockScope quiet(*this);
    qd_->SetPicked(points[0]);
    zd_->SetPicked(points[1]);
  }
  Changed();
}

void TCustomXRect::WriteData(ValueWriter& writer) const {
  // This order must match ReadData: figure data, Qd, Zd, Jd.
  TCustomFigure::WriteData(writer);
  qd_->WriteData(writer);
  zd_->WriteData(writer);
  writer.WriteExtended(jd_);
}

void TCustomXRect::ReadData(ValueReader& reader) {
  TCustomFigure::ReadData(reader);
  qd_->ReadData(reader);
  zd_->ReadData(reader);
  ReadFiniteExtended(reader, jd_);
  // The outline is derived rather than stored, so it is rebuilt from the corners just read.
  RebuildOutline();
}

void TCustomXRect::AssignTo(TPersistent& dest) const {
  TCustomFigure::AssignTo(dest);
  auto* r = dynamic_cast<TCustomXRect*>(&dest);
  // A destination that is not a two-point rectangle receives only the base figure data.
  if (!r) return;
  r->qd_->Assign(*qd_);
  r->zd_->Assign(*zd_);
  r->jd_ = jd_;
  r->RebuildOutline();
}

}  // namespace vornak
