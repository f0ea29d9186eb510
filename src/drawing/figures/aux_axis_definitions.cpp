// The definitions of auxiliary axes and the carriers they give.
#include "drawing/figures/aux_axis_definitions.h"

#include <cmath>

#include "drawing/figures/coord_system.h"
#include "drawing/figures/field_changes.h"
#include "drawing/figures/figure_set.h"
#include "drawing/figures/model_points.h"
#include "drawing/figures/snapshot_values.h"
#include "geometry/arc.h"
#include "persist/text/text_codec.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

// Bound on Py: SetPy and ReadData both accept an offset only when its absolute value is strictly
// below this, so exactly 1e10 is refused as well.
constexpr Extended kLargestOffset = 1e10L;

// The unit vector to the left of a direction in degrees.
ModelPoint LeftOf(Extended degrees) {
  // The direction (cos, sin) turned a quarter turn counter-clockwise: 0 degrees gives (0, 1) and
  // 90 degrees gives (-1, 0), up to rounding.
  return {-std::sin(degrees * kDegree), std::cos(degrees * kDegree)};
}

// Moves a located point by a model-space vector through its MoveBy. The Shift and Translate
// methods below use it.
void MovePoint(TTxPointOff& point, ModelPoint d) { point.MoveBy(d.x, d.y); }

// Both setters and ReadData pass names through this, so zbx_ and zxbh_ hold the TrimBlanks form
// however the name arrived.
std::string TrimmedName(const std::string& name) { return std::string(TrimBlanks(name)); }

}  // namespace

// ---- TCustomDefFz

const ClassInfo& TCustomDefFz::StaticClassInfo() {
  // The base class is registered with no published properties. Each concrete kind publishes Active
  // itself, with its default of true.
  static const ClassInfo info = ClassInfo::Of<TCustomDefFz, TRsPersistent>("TCustomDefFz");
  return info;
}

void TCustomDefFz::SetActive(bool active) { SetPlainField(*this, active_, active); }

// Null when no figure set is found among the owners. Every caller in this file checks for null
// before using it.
const TCustomFigureSet* TCustomDefFz::ContextSet() const { return FindOwnerSet(*this); }

// The base version returns the distance unchanged and ignores the point, so one millimetre of
// shift is one unit of d. Only the offset kind overrides this.
std::optional<Extended> TCustomDefFz::ShiftFor(Extended distance, ModelPoint) const { return distance; }

// Active is written after the base class's data, and each subclass appends its own fields after
// this. ReadData must consume them in the same order.
void TCustomDefFz::WriteData(ValueWriter& writer) const {
  TRsPersistent::WriteData(writer);
  writer.WriteBoolean(active_);
}

void TCustomDefFz::ReadData(ValueReader& reader) {
  TRsPersistent::ReadData(reader);
  active_ = reader.ReadBoolean();
}

// Any other destination falls back to the base AssignTo. Here only Active is copied, and each
// subclass copies its own fields after calling this.
void TCustomDefFz::AssignTo(TPersistent& dest) const {
  auto* d = dynamic_cast<TCustomDefFz*>(&dest);
  if (!d) return TRsPersistent::AssignTo(dest);
  d->active_ = active_;
}

// Each kind maps to its class. Offset, and any value not named in a case, falls through to the
// offset-from-axis class; for example, Circle gives TTxDefFzYFz.
std::unique_ptr<TCustomDefFz> TCustomDefFz::New(AuxAxisKind kind, TRvPersistent* owner) {
  switch (kind) {
    case AuxAxisKind::PointAngle: return std::make_unique<TTxDefFzDjxz>(owner);
    case AuxAxisKind::TwoPoints: return std::make_unique<TTxDefFzLdxz>(owner);
    case AuxAxisKind::Arc: return std::make_unique<TTxDefFzHFz>(owner);
    case AuxAxisKind::Circle: return std::make_unique<TTxDefFzYFz>(owner);
    case AuxAxisKind::Offset: break;
  }
  return std::make_unique<TTxDefFzPyZz>(owner);
}

std::optional<AuxAxisKind> TCustomDefFz::KindOf(const ClassInfo& cls) {
  // The table is ordered by AuxAxisKind value (Offset first), and the matching index is cast back
  // to a kind. Reordering either the table or the enum would make this disagree with New.
  const ClassInfo* classes[kAuxAxisKindCount] = {
      &TTxDefFzPyZz::StaticClassInfo(), &TTxDefFzDjxz::StaticClassInfo(), &TTxDefFzLdxz::StaticClassInfo(),
      &TTxDefFzHFz::StaticClassInfo(), &TTxDefFzYFz::StaticClassInfo()};
  for (int k = 0; k < kAuxAxisKindCount; ++k) {
    // ClassInfo addresses are compared, so only an exact class matches. A further subclass gets
    // nullopt.
    if (classes[k] == &cls) return static_cast<AuxAxisKind>(k);
  }
  return std::nullopt;
}

// ---- offset from a main axis

const ClassInfo& TTxDefFzPyZz::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxDefFzPyZz, TCustomDefFz>(
      "TTxDefFzPyZz",
      {
          Property::Boolean("Active", &TTxDefFzPyZz::Active, &TTxDefFzPyZz::SetActive, true),
          Property::String("Zbx", &TTxDefFzPyZz::Zbx, &TTxDefFzPyZz::SetZbx),
          Property::String("Zxbh", &TTxDefFzPyZz::Zxbh, &TTxDefFzPyZz::SetZxbh),
          Property::Float("Py", &TTxDefFzPyZz::Py, &TTxDefFzPyZz::SetPy),
      });
  return info;
}

void TTxDefFzPyZz::SetZbx(std::string name) {
  // The name is trimmed before it reaches SetPlainField, so it is stored in the same form that
  // ReadData produces.
  name = TrimmedName(name);
  SetPlainField(*this, zbx_, name);
}

void TTxDefFzPyZz::SetZxbh(std::string name) {
  name = TrimmedName(name);
  SetPlainField(*this, zxbh_, name);
}

void TTxDefFzPyZz::SetPy(Extended offset) {
  // The offset is stored only when the predicate holds: 5e9 passes, while -1e10 and 2e10 do not.
  SetCheckedField(*this, py_, offset, [](Extended v) { return std::fabs(v) < kLargestOffset; });
}

const TTxFoundZbx* TTxDefFzPyZz::System() const {
  const TCustomFigureSet* set = ContextSet();
  // The system is looked up by zbx_ in the context set. The result is null when there is no set or
  // no match.
  return set ? set->FindCoordSystem(zbx_) : nullptr;
}

std::unique_ptr<TTxFoundBx> TTxDefFzPyZz::MakeCarrier() const {
  const TTxFoundZbx* system = System();
  // The coordinate system builds the carrier from the axis name and offset. Without a system there
  // is no carrier.
  return system ? system->AuxCarrier(zxbh_, py_) : nullptr;
}

std::optional<Extended> TTxDefFzPyZz::ShiftFor(Extended distance, ModelPoint at) const {
  const TTxFoundZbx* system = System();
  // Converts a length at `at` into a Py change through the system. With no system it gives
  // nothing, so callers leave Py alone.
  return system ? system->AuxOffset(zxbh_, distance, at) : std::nullopt;
}

// A straight carrier moved `distance` across, measured at its middle.
void TTxDefFzPyZz::ShiftStraight(const TTxFoundBx& carrier, Extended distance) {
  // The distance is measured at the segment's midpoint: for (0,0)-(10,0) that is (5,0). Py changes
  // only when ShiftFor gives a value.
  Segment s = carrier.Shape().segment;
  if (std::optional<Extended> d = ShiftFor(distance, ToModelPoint((s.start + s.end) * 0.5L))) SetPy(py_ + *d);
}

void TTxDefFzPyZz::Follow(const TTxFoundBx& moved, const TTxFoundBx* old) {
  // Follow needs the old carrier and the same carrier kind. If either is missing or differs, Py is
  // left as it was.
  if (!old || moved.Kind() != old->Kind()) return;
  CarrierShape a = old->Shape(), b = moved.Shape();
  switch (a.kind) {
    case CarrierKind::Segment:
    case CarrierKind::Line: {
      // The old direction is in degrees; the line record takes radians.
      Extended degrees = old->StartDirection();
      // Straight case: the signed distance of the moved start from the old line goes through
      // ShiftStraight, and so through ShiftFor.
      ShiftStraight(*old, SignedDistance(b.segment.start, {a.segment.start, degrees * kDegree}));
      return;
    }
    case CarrierKind::Arc:
    // Arc case: the radius change is added to Py directly, not through ShiftFor. A radius going
    // from 100 to 105 adds 5.
    case CarrierKind::Circle: SetPy(py_ + b.arc.Radius - a.arc.Radius); return;
  }
}

void TTxDefFzPyZz::Translate(ModelPoint d) {
  std::unique_ptr<TTxFoundBx> carrier = MakeCarrier();
  // Only straight carriers respond; arcs, circles and a missing carrier ignore the translation.
  if (!carrier || (carrier->Kind() != CarrierKind::Segment && carrier->Kind() != CarrierKind::Line)) return;
  ModelPoint left = LeftOf(carrier->StartDirection());
  // Only the component of d across the axis is kept. At direction 0 the left normal is (0,1), so d
  // = (3,4) shifts by 4 and the 3 along the axis is dropped.
  ShiftStraight(*carrier, d.x * left.x + d.y * left.y);
}

void TTxDefFzPyZz::WriteData(ValueWriter& writer) const {
  TCustomDefFz::WriteData(writer);
  writer.WriteString(zbx_);
  writer.WriteString(zxbh_);
  writer.WriteExtended(py_);
}

void TTxDefFzPyZz::ReadData(ValueReader& reader) {
  TCustomDefFz::ReadData(reader);
  zbx_ = TrimmedName(reader.ReadString());
  zxbh_ = TrimmedName(reader.ReadString());
  ReadCheckedExtended(reader, py_, [](Extended v) { return std::fabs(v) < kLargestOffset; });
}

void TTxDefFzPyZz::AssignTo(TPersistent& dest) const {
  TCustomDefFz::AssignTo(dest);
  if (auto* d = dynamic_cast<TTxDefFzPyZz*>(&dest)) {
    d->zbx_ = zbx_;
    d->zxbh_ = zxbh_;
    d->py_ = py_;
  }
}

// ---- point and angle

const ClassInfo& TTxDefFzDjxz::StaticClassInfo() {
  // RefPoint is published without a setter; it is changed through the point object itself.
  static const ClassInfo info = ClassInfo::Of<TTxDefFzDjxz, TCustomDefFz>(
      "TTxDefFzDjxz",
      {
          Property::Boolean("Active", &TTxDefFzDjxz::Active, &TTxDefFzDjxz::SetActive, true),
          Property::Object("RefPoint", &TTxDefFzDjxz::RefPoint),
          Property::Float("jd", &TTxDefFzDjxz::Jd, &TTxDefFzDjxz::SetJd),
      });
  return info;
}

TTxDefFzDjxz::TTxDefFzDjxz(TRvPersistent* owner)
    : TCustomDefFz(owner), refPoint_(std::make_unique<TTxPointOff>(this)) {}

TTxDefFzDjxz::~TTxDefFzDjxz() = default;

// Angles go through SetFiniteField here and through ReadFiniteExtended when read.
void TTxDefFzDjxz::SetJd(Extended degrees) { SetFiniteField(*this, jd_, degrees); }

std::unique_ptr<TTxFoundBx> TTxDefFzDjxz::MakeCarrier() const {
  const TCustomFigureSet* set = ContextSet();
  if (!set) return nullptr;
  // The sheet box runs from (-Absx, -Absy) to (TXWidth - Absx, TXHeight - Absy). With Absx 10,
  // Absy 20, width 300 and height 200 it is (-10,-20)-(290,180).
  Box sheet;
  sheet.Add(Point{-set->Absx(), -set->Absy()});
  sheet.Add(Point{set->TXWidth() - set->Absx(), set->TXHeight() - set->Absy()});
  Point direction{std::cos(jd_ * kDegree), std::sin(jd_ * kDegree)};
  // The infinite line through RefPoint at angle jd is clipped to the sheet. A line that misses the
  // sheet gives no carrier.
  std::optional<Segment> part = ClipLineToBox(ToPoint(refPoint_->Point()), direction, sheet);
  if (!part) return nullptr;
  return std::make_unique<TTxFoundXd>(ToModelPoint(part->start), ToModelPoint(part->end));
}

void TTxDefFzDjxz::Shift(Extended d) {
  // RefPoint moves d along the left normal of jd. For jd 90 and d 2 the normal is about (-1,0), so
  // the point moves by about (-2,0).
  ModelPoint left = LeftOf(jd_);
  MovePoint(*refPoint_, {left.x * d, left.y * d});
}

// RefPoint goes to its foot on the moved line.
void TTxDefFzDjxz::Follow(const TTxFoundBx& moved, const TTxFoundBx*) {
  // Arcs and circles are ignored, and the old carrier is never consulted.
  if (moved.Kind() != CarrierKind::Segment && moved.Kind() != CarrierKind::Line) return;
  Segment s = moved.Shape().segment;
  Extended t = ProjectParameter(ToPoint(refPoint_->Point()), s);
  refPoint_->SetXY(ToModelPoint(s.At(t)));
  // The angle is taken from the moved carrier's start direction, after the point has been placed
  // on it.
  SetJd(moved.StartDirection());
}

// Only RefPoint moves, so the angle is unchanged.
void TTxDefFzDjxz::Translate(ModelPoint d) { MovePoint(*refPoint_, d); }

void TTxDefFzDjxz::NotifyChanged() {
  TCustomDefFz::NotifyChanged();
  // The notification is forwarded to the owned point after the base class's.
  refPoint_->NotifyChanged();
}

void TTxDefFzDjxz::WriteData(ValueWriter& writer) const {
  TCustomDefFz::WriteData(writer);
  // The stream order is Active, RefPoint, jd; ReadData reads in that same order.
  refPoint_->WriteData(writer);
  writer.WriteExtended(jd_);
}

void TTxDefFzDjxz::ReadData(ValueReader& reader) {
  TCustomDefFz::ReadData(reader);
  refPoint_->ReadData(reader);
  ReadFiniteExtended(reader, jd_);
}

void TTxDefFzDjxz::AssignTo(TPersistent& dest) const {
  TCustomDefFz::AssignTo(dest);
  if (auto* d = dynamic_cast<TTxDefFzDjxz*>(&dest)) {
    // The destination's own point receives the values through Assign. It keeps its own point
    // object, owned by that definition.
    d->refPoint_->Assign(*refPoint_);
    d->jd_ = jd_;
  }
}

// ---- two points

const ClassInfo& TTxDefFzLdxz::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxDefFzLdxz, TCustomDefFz>(
      "TTxDefFzLdxz",
      {
          Property::Boolean("Active", &TTxDefFzLdxz::Active, &TTxDefFzLdxz::SetActive, true),
          Property::Object("Qd", &TTxDefFzLdxz::Qd),
          Property::Object("Zd", &TTxDefFzLdxz::Zd),
      });
  return info;
}

TTxDefFzLdxz::TTxDefFzLdxz(TRvPersistent* owner)
    : TCustomDefFz(owner), qd_(std::make_unique<TTxPointOff>(this)), zd_(std::make_unique<TTxPointOff>(this)) {}

TTxDefFzLdxz::~TTxDefFzLdxz() = default;

std::unique_ptr<TTxFoundBx> TTxDefFzLdxz::MakeCarrier() const {
  // Equal points give no carrier, because a zero-length segment has no direction. The comparison
  // is exact, so points that differ by any amount still yield a segment.
  if (qd_->Point() == zd_->Point()) return nullptr;
  return std::make_unique<TTxFoundXd>(qd_->Point(), zd_->Point());
}

void TTxDefFzLdxz::Shift(Extended d) {
  // The direction from Qd to Zd, in degrees. For Qd (0,0) and Zd (0,5) it is 90, so Shift(3) moves
  // both points by about (-3,0).
  Extended degrees = std::atan2(zd_->Y() - qd_->Y(), zd_->X() - qd_->X()) / kDegree;
  ModelPoint left = LeftOf(degrees);
  Translate({left.x * d, left.y * d});
}

void TTxDefFzLdxz::Follow(const TTxFoundBx& moved, const TTxFoundBx*) {
  // The start and end are copied from whatever kind of carrier moved; the old carrier is unused.
  qd_->SetXY(moved.StartPoint());
  zd_->SetXY(moved.EndPoint());
}

void TTxDefFzLdxz::Translate(ModelPoint d) {
  MovePoint(*qd_, d);
  // Both ends move by the same vector, so the direction is kept.
  MovePoint(*zd_, d);
}

void TTxDefFzLdxz::NotifyChanged() {
  TCustomDefFz::NotifyChanged();
  qd_->NotifyChanged();
  zd_->NotifyChanged();
}

void TTxDefFzLdxz::WriteData(ValueWriter& writer) const {
  TCustomDefFz::WriteData(writer);
  qd_->WriteData(writer);
  // The stream order is Active, Qd, Zd.
  zd_->WriteData(writer);
}

void TTxDefFzLdxz::ReadData(ValueReader& reader) {
  TCustomDefFz::ReadData(reader);
  qd_->ReadData(reader);
  zd_->ReadData(reader);
}

void TTxDefFzLdxz::AssignTo(TPersistent& dest) const {
  TCustomDefFz::AssignTo(dest);
  if (auto* d = dynamic_cast<TTxDefFzLdxz*>(&dest)) {
    d->qd_->Assign(*qd_);
    d->zd_->Assign(*zd_);
  }
}

// ---- arc

const ClassInfo& TTxDefFzHFz::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxDefFzHFz, TCustomDefFz>(
      "TTxDefFzHFz",
      {
          Property::Boolean("Active", &TTxDefFzHFz::Active, &TTxDefFzHFz::SetActive, true),
          Property::Object("Qd", &TTxDefFzHFz::Qd),
          Property::Object("Zd", &TTxDefFzHFz::Zd),
          Property::Object("Yx", &TTxDefFzHFz::Yx),
          Property::Float("Bj", &TTxDefFzHFz::Bj, &TTxDefFzHFz::SetBj),
      });
  return info;
}

TTxDefFzHFz::TTxDefFzHFz(TRvPersistent* owner)
    : TCustomDefFz(owner),
      qd_(std::make_unique<TTxPointOff>(this)),
      zd_(std::make_unique<TTxPointOff>(this)),
      yx_(std::make_unique<TTxPointOff>(this)) {}

TTxDefFzHFz::~TTxDefFzHFz() = default;

void TTxDefFzHFz::SetBj(Extended radius) {
  // Zero is accepted here, although MakeCarrier gives nothing for it.
  SetCheckedField(*this, bj_, radius, [](Extended v) { return v >= 0; });
}

std::unique_ptr<TTxFoundBx> TTxDefFzHFz::MakeCarrier() const {
  // A zero radius gives no carrier.
  if (bj_ <= 0) return nullptr;
  Point c = ToPoint(yx_->Point());
  auto arc = std::make_unique<TTxFoundArc>();
  // Qd and Zd contribute only their directions as seen from Yx; their distance from it is ignored.
  // With Yx (0,0), Qd (5,0), Zd (0,7) and Bj 4, the arc has radius 4 and runs from 0 to 90
  // degrees.
  arc->Set(yx_->Point(), bj_, Direction(c, ToPoint(qd_->Point())) / kDegree,
           Direction(c, ToPoint(zd_->Point())) / kDegree);
  return arc;
}

void TTxDefFzHFz::Follow(const TTxFoundBx& moved, const TTxFoundBx*) {
  // Only an arc carrier is followed; any other kind leaves all four fields as they were.
  if (moved.Kind() != CarrierKind::Arc) return;
  ArcRecord arc = moved.Shape().arc;
  qd_->SetXY(moved.StartPoint());
  zd_->SetXY(moved.EndPoint());
  yx_->SetXY(ToModelPoint(arc.Centre));
  SetBj(arc.Radius);
}

void TTxDefFzHFz::Translate(ModelPoint d) {
  MovePoint(*qd_, d);
  MovePoint(*zd_, d);
  // All three points move by the same vector, so the radius stays right.
  MovePoint(*yx_, d);
}

void TTxDefFzHFz::NotifyChanged() {
  TCustomDefFz::NotifyChanged();
  // The point notifications follow the base one in the order Qd, Zd, Yx.
  for (TTxPointOff* p : {qd_.get(), zd_.get(), yx_.get()}) p->NotifyChanged();
}

void TTxDefFzHFz::WriteData(ValueWriter& writer) const {
  TCustomDefFz::WriteData(writer);
  // Points are written in the order Qd, Zd, Yx, then Bj; ReadData must match.
  for (TTxPointOff* p : {qd_.get(), zd_.get(), yx_.get()}) p->WriteData(writer);
  writer.WriteExtended(bj_);
}

void TTxDefFzHFz::ReadData(ValueReader& reader) {
  TCustomDefFz::ReadData(reader);
  for (TTxPointOff* p : {qd_.get(), zd_.get(), yx_.get()}) p->ReadData(reader);
  // A negative radius in the stream fails the same check that SetBj uses.
  ReadCheckedExtended(reader, bj_, [](Extended v) { return v >= 0; });
}

void TTxDefFzHFz::AssignTo(TPersistent& dest) const {
  TCustomDefFz::AssignTo(dest);
  if (auto* d = dynamic_cast<TTxDefFzHFz*>(&dest)) {
    // The destination keeps its own three point objects; only their values are assigned.
    d->qd_->Assign(*qd_);
    d->zd_->Assign(*zd_);
    d->yx_->Assign(*yx_);
    d->bj_ = bj_;
  }
}

// ---- circle

const ClassInfo& TTxDefFzYFz::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxDefFzYFz, TCustomDefFz>(
      "TTxDefFzYFz",
      {
          Property::Boolean("Active", &TTxDefFzYFz::Active, &TTxDefFzYFz::SetActive, true),
          Property::Object("Yx", &TTxDefFzYFz::Yx),
          Property::Float("Bj", &TTxDefFzYFz::Bj, &TTxDefFzYFz::SetBj),
      });
  return info;
}

TTxDefFzYFz::TTxDefFzYFz(TRvPersistent* owner) : TCustomDefFz(owner), yx_(std::make_unique<TTxPointOff>(this)) {}

TTxDefFzYFz::~TTxDefFzYFz() = default;

void TTxDefFzYFz::SetBj(Extended radius) {
  // As with the arc, zero passes this check but MakeCarrier then gives nothing.
  SetCheckedField(*this, bj_, radius, [](Extended v) { return v >= 0; });
}

std::unique_ptr<TTxFoundBx> TTxDefFzYFz::MakeCarrier() const {
  // No circle is made for a zero radius.
  if (bj_ <= 0) return nullptr;
  auto circle = std::make_unique<TTxFoundCir>();
  circle->Set(yx_->Point(), bj_);
  return circle;
}

void TTxDefFzYFz::Follow(const TTxFoundBx& moved, const TTxFoundBx*) {
  // Only a circle carrier is followed; any other kind leaves the centre and radius alone.
  if (moved.Kind() != CarrierKind::Circle) return;
  ArcRecord circle = moved.Shape().arc;
  yx_->SetXY(ToModelPoint(circle.Centre));
  SetBj(circle.Radius);
}

// Only the centre moves; the radius is unchanged.
void TTxDefFzYFz::Translate(ModelPoint d) { MovePoint(*yx_, d); }

void TTxDefFzYFz::NotifyChanged() {
  TCustomDefFz::NotifyChanged();
  // The centre's notification follows the base class's.
  yx_->NotifyChanged();
}

void TTxDefFzYFz::WriteData(ValueWriter& writer) const {
  TCustomDefFz::WriteData(writer);
  yx_->WriteData(writer);
  // The stream order is Active, Yx, Bj.
  writer.WriteExtended(bj_);
}

void TTxDefFzYFz::ReadData(ValueReader& reader) {
  TCustomDefFz::ReadData(reader);
  yx_->ReadData(reader);
  // A negative radius read from the stream fails the same check as SetBj.
  ReadCheckedExtended(reader, bj_, [](Extended v) { return v >= 0; });
}

void TTxDefFzYFz::AssignTo(TPersistent& dest) const {
  TCustomDefFz::AssignTo(dest);
  if (auto* d = dynamic_cast<TTxDefFzYFz*>(&dest)) {
    // The centre is assigned into the destination's own point object, not replaced.
    d->yx_->Assign(*yx_);
    d->bj_ = bj_;
  }
}

}  // namespace vornak
