// Bands: the straight and arc outlines, the fitted centre and the snapshot.
#include "drawing/shapes/band.h"

#include <cmath>
#include <string>
#include <vector>

#include "drawing/figures/field_changes.h"
#include "drawing/figures/model_points.h"
#include "drawing/figures/snapshot_values.h"
#include "drawing/shapes/rectangle.h"
#include "drawing/shapes/shape_texts.h"
#include "geometry/plane.h"
#include "persist/text/format.h"
#include "persist/object/user_prompt.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

// Each coordinate gets two decimals, so (1.5, -2) becomes "1.50,-2.00".
std::string Coordinates(ModelPoint p) { return Format("%1.2f", {p.x}) + "," + Format("%1.2f", {p.y}); }

}  // namespace

std::optional<ModelPoint> ChooseArcCentre(ModelPoint a, ModelPoint b, Extended radius) {
  // When CentresOfChord finds no centre for this radius, the user sees an error naming both points
  // and the result is nothing.
  std::optional<std::pair<Point, Point>> centres = CentresOfChord({ToPoint(a), ToPoint(b)}, radius);
  if (!centres) {
    using namespace shape_texts;
    CurrentPrompt().ShowError(std::string(kEdgeOpen) + Coordinates(a) + kEdgeJoin + Coordinates(b) + kEdgeClose +
                              kBadRadius);
    return std::nullopt;
  }
  ModelPoint upper = ToModelPoint(centres->first), lower = ToModelPoint(centres->second);
  // The centres are ordered by y so that the first choice, which is also the default index 0, is
  // always the higher one.
  if (lower.y > upper.y) std::swap(upper, lower);
  auto label = [](const char* which, ModelPoint c) {
    return std::string(which) + " " + shape_texts::kCentreLabel + Coordinates(c) + ")";
  };
  std::optional<int> chosen = CurrentPrompt().Choose(
      shape_texts::kChooseCentre, {label(shape_texts::kUpperCentre, upper), label(shape_texts::kLowerCentre, lower)}, 0);
  // When the prompt gives no choice, no centre is returned.
  if (!chosen) return std::nullopt;
  return *chosen == 0 ? upper : lower;
}

const ClassInfo& TCustomRectArc::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomRectArc, TCustomWdbxFigure>("TCustomRectArc");
  return info;
}

const ClassInfo& TTxRectArc::VariantClassInfo(ShapeVariant variant) {
  using T = TCustomRectArc;
  // All three variant class names share this property list. Lx lists three member names, but its
  // setter accepts only the first two.
  static const ShapeVariantInfos infos = ShapeVariantInfos::Of<TTxRectArc, T>(
      {"TTxRectArc", "TWdbxRectArc", "TWrapRectArc"},
      {Property::Enumeration<T>("Lx", {"blLine", "blArc", "blCir"}, &T::Lx, &T::SetLx, 0),
       Property::Object<T>("Qd", &T::Qd), Property::Object<T>("Zd", &T::Zd),
       Property::Float<T>("Width", &T::Width, &T::SetWidth), Property::Object<T>("Yx", &T::Yx),
       Property::Float<T>("YBj", &T::YBj, &T::SetYBj)});
  return infos.Get(variant);
}

// The band owns its three points: the start, the end and the arc centre. Each is created with the
// band as its owner.
TCustomRectArc::TCustomRectArc(TRvPersistent* owner)
    : TCustomWdbxFigure(owner),
      qd_(std::make_unique<TTxPointOff>(this)),
      zd_(std::make_unique<TTxPointOff>(this)),
      yx_(std::make_unique<TTxPointOff>(this)) {}

TCustomRectArc::~TCustomRectArc() = default;

void TCustomRectArc::SetLx(TBxlx kind) {
  // Any kind other than blLine or blArc, including blCir, leaves Lx unchanged.
  if (kind == TBxlx::blLine || kind == TBxlx::blArc) SetPlainField(*this, lx_, kind);
}
void TCustomRectArc::SetWidth(Extended v) {
  // The width must be positive and the radius non-negative; SetCheckedField is given these checks.
  SetCheckedField(*this, width_, v, [](Extended w) { return w > 0; });
}
void TCustomRectArc::SetYBj(Extended radius) {
  SetCheckedField(*this, yBj_, radius, [](Extended r) { return r >= 0; });
}

void TCustomRectArc::UpdateFigure() {
  qd_->NotifyChanged();
  zd_->NotifyChanged();
  yx_->NotifyChanged();
  // The points are notified first and the outline is rebuilt last, so the rebuild sees the final
  // points.
  RebuildOutline();
}

void TCustomRectArc::BuildOutline(TShowDbxzx& outline) const {
  Point a = ToPoint(qd_->Point()), b = ToPoint(zd_->Point());
  // An arc outline is built only when the radius is more than half the width, which keeps the
  // inner radius positive. Every other case, including a blArc with a small radius, is drawn as a
  // straight band.
  if (lx_ == TBxlx::blArc && yBj_ > width_ / 2) return BuildArcOutline(outline);
  // Coincident ends give no direction, so the band then has no outline.
  if (SamePoint(a, b)) return;
  Point n = PointAt({}, Direction(a, b) + kPi / 2, width_ / 2);
  // The ends are offset to both sides along the normal by half the width. For example, with a =
  // (0,0), b = (10,0) and width 2, n = (0,1) and the corners are (0,-1), (10,-1), (10,1) and
  // (0,1).
  AddPolygonOutline(outline, {ToModelPoint(a - n), ToModelPoint(b - n), ToModelPoint(b + n), ToModelPoint(a + n)});
}

// The ring sector between YBj - Width/2 and YBj + Width/2, counter-clockwise
// from the direction of Qd to that of Zd, closed by radial edges.
void TCustomRectArc::BuildArcOutline(TShowDbxzx& outline) const {
  Point c = ToPoint(yx_->Point());
  Extended from = Direction(c, ToPoint(qd_->Point())), to = Direction(c, ToPoint(zd_->Point()));
  Extended outer = yBj_ + width_ / 2, inner = yBj_ - width_ / 2;
  // Equal start and end directions would give a sector with no angle, so nothing is added.
  if (std::fabs(from - to) < kGeomEpsilon) return;
  Point o1 = PointAt(c, from, outer), o2 = PointAt(c, to, outer);
  Point i1 = PointAt(c, from, inner), i2 = PointAt(c, to, inner);
  // The edges form one closed loop: the outer arc counter-clockwise from o1 to o2, a radial edge
  // inward, the inner arc back from i2 to i1 (false flag), then a radial edge out to o1. For
  // example, YBj 10 and width 2 give radii 11 and 9.
  outline.AddEdge(OutlineEdge::MakeArc(o1, o2, c, outer, true));
  outline.AddEdge(OutlineEdge::MakeStraight(o2, i2));
  outline.AddEdge(OutlineEdge::MakeArc(i2, i1, c, inner, false));
  outline.AddEdge(OutlineEdge::MakeStraight(i1, o1));
}

void TCustomRectArc::FitCentre() {
  Point a = ToPoint(qd_->Point()), b = ToPoint(zd_->Point());
  if (SamePoint(a, b)) return;
  {
    // The relocations are made inside LockScope, and Changed is called once after the scope ends.
    LockScope quiet(*this);
    if (std::optional<std::pair<Point, Point>> centres = CentresOfChord({a, b}, yBj_)) {
      Point held = ToPoint(yx_->Point());
      // Of the two possible centres, the one nearer the current Yx is kept, so the arc stays on
      // the same side of its chord.
      yx_->Relocate(ToModelPoint(Distance(centres->first, held) <= Distance(centres->second, held) ? centres->first
                                                                                                    : centres->second));
    } else {
      // When there is no centre for YBj, the radius becomes the chord length and the centre goes
      // onto the perpendicular bisector at YBj·√3/2. That centre is exactly YBj from both ends.
      // For example, a = (0,0), b = (2,0) gives YBj 2 and centre (1,-1.732).
      yBj_ = Distance(a, b);
      Point middle = (a + b) * 0.5L;
      yx_->Relocate(ToModelPoint(PointAt(middle, Direction(a, b) - kPi / 2, yBj_ * std::sqrt(3.0L) / 2)));
    }
  }
  Changed();
}

LogicalPoint TCustomRectArc::GetHandlePoint(int index) const {
  // Index 1 gives Qd and every other index gives Zd.
  return ToLogical(index == 1 ? qd_->Point() : zd_->Point());
}

TRvPersistent* TCustomRectArc::GetHandleObject(int index) {
  if (index == 1) return qd_.get();
  return index == 2 ? zd_.get() : nullptr;
}

void TCustomRectArc::MoveHandle(int index, LogicalPoint p, TDocView*) {
  if (index != 1 && index != 2) return;
  (index == 1 ? qd_ : zd_)->Relocate(ToModel(p));
  Changed();
}

template <class F>
void TCustomRectArc::MapPoints(F f) {
  {
    LockScope quiet(*this);
    for (TTxPointOff* p : {qd_.get(), zd_.get(), yx_.get()}) p->Relocate(f(p->Point()));
  }
  Changed();
}

void TCustomRectArc::PlaceAt(TDocView*, ModelPoint p) {
  ModelPoint q = qd_->Point();
  // The whole band shifts so that Qd lands on p, and Zd and Yx move by the same offset.
  Translate({p.x - q.x, p.y - q.y});
}

void TCustomRectArc::Translate(ModelPoint d) {
  MapPoints([d](ModelPoint p) { return ModelPoint{p.x + d.x, p.y + d.y}; });
}

void TCustomRectArc::Transform(ModelPoint centre, TDocView*, Extended angle, Extended sx, Extended sy) {
  // A non-positive or non-finite scale, or a non-finite angle, leaves the band unchanged.
  if (!(sx > 0 && sy > 0) || !std::isfinite(angle) || !std::isfinite(sx) || !std::isfinite(sy)) return;
  {
    LockScope quiet(*this);
    for (TTxPointOff* p : {qd_.get(), zd_.get(), yx_.get()}) {
      p->Relocate(ToModelPoint(RotateScale(ToPoint(p->Point()), ToPoint(centre), angle, sx, sy)));
    }
    // Scaling changes distances, so YBj is recomputed as the new distance from Yx to Qd.
    yBj_ = Distance(ToPoint(yx_->Point()), ToPoint(qd_->Point()));
  }
  Changed();
}

void TCustomRectArc::Mirror(ModelPoint p1, ModelPoint p2, TDocView*) {
  // Two equal points define no mirror line, so nothing happens.
  if (p1 == p2) return;
  // A mirrored arc runs the other way: swap the ends to keep it counter-clockwise.
  MapPoints([&](ModelPoint q) { return ReflectAcross(q, p1, p2); });
  if (lx_ == TBxlx::blArc) {
    // The ends are exchanged through a temporary point, only for arcs, followed by a second
    // Changed after the one from MapPoints.
    TTxPointOff swap;
    swap.Assign(*qd_);
    qd_->Assign(*zd_);
    zd_->Assign(swap);
    Changed();
  }
}

void TCustomRectArc::SetPoints(const std::vector<PickedPoint>& points) {
  // Fewer than two picked points are ignored. Only the first two are used, and only the first
  // one's arc is read.
  if (points.size() < 2) return;
  {
    LockScope quiet(*this);
    // The band runs counter-clockwise from Qd to Zd: a clockwise arc is the same arc from its end.
    const std::optional<PickedArc>& arc = points[0].arc;
    const bool reversed = arc && arc->Clockwise();
    qd_->SetPicked(points[reversed ? 1 : 0]);
    zd_->SetPicked(points[reversed ? 0 : 1]);
    // Without arc data, Lx, Yx and YBj keep their current values.
    if (arc) {
      lx_ = TBxlx::blArc;
      yx_->Relocate(arc->Centre());
      yBj_ = arc->Radius();
    }
  }
  // The centre is refitted from the new ends and the radius, whether or not the radius came from a
  // picked arc.
  FitCentre();
  Changed();
}

void TCustomRectArc::WriteData(ValueWriter& writer) const {
  TCustomFigure::WriteData(writer);
  // The write order (base data, Lx, Width, Qd, Zd, Yx, YBj) must match the order ReadData reads
  // in.
  writer.WriteInteger(static_cast<int32_t>(lx_));
  writer.WriteExtended(width_);
  qd_->WriteData(writer);
  zd_->WriteData(writer);
  yx_->WriteData(writer);
  writer.WriteExtended(yBj_);
}

void TCustomRectArc::ReadData(ValueReader& reader) {
  TCustomFigure::ReadData(reader);
  ReadEnumInteger(reader, lx_, 2);
  ReadCheckedExtended(reader, width_, [](Extended w) { return w > 0; });
  qd_->ReadData(reader);
  zd_->ReadData(reader);
  yx_->ReadData(reader);
  ReadCheckedExtended(reader, yBj_, [](Extended r) { return r >= 0; });
  // The outline is derived data and is not stored, so it is rebuilt after reading.
  RebuildOutline();
}

void TCustomRectArc::AssignTo(TPersistent& dest) const {
  TCustomFigure::AssignTo(dest);
  auto* band = dynamic_cast<TCustomRectArc*>(&dest);
  // When the destination is not a band, only the base part is copied.
  if (!band) return;
  band->lx_ = lx_;
  band->width_ = width_;
  band->qd_->Assign(*qd_);
  band->zd_->Assign(*zd_);
  band->yx_->Assign(*yx_);
  band->yBj_ = yBj_;
  band->RebuildOutline();
}

}  // namespace vornak
