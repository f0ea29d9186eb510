// Two-point lines: ends, handles, moves and the snapshot; arrowheads.
#include "drawing/shapes/tx_line.h"

#include <array>
#include <cmath>

#include "drawing/doc_view.h"
#include "drawing/figures/field_changes.h"
#include "drawing/figures/model_points.h"
#include "drawing/figures/snapshot_values.h"
#include "geometry/plane.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

// p projected on the line through `through` at `degrees`.
ModelPoint ProjectOnDirection(ModelPoint p, ModelPoint through, Extended degrees) {
  // (c, s) is the unit vector at the given angle and t the signed distance of p along it from
  // `through`; for example p (3, 4), through (0, 0) and 0 degrees give t = 3 and the point (3, 0).
  Extended c = std::cos(degrees * kDegree), s = std::sin(degrees * kDegree);
  Extended t = (p.x - through.x) * c + (p.y - through.y) * s;
  return {through.x + t * c, through.y + t * s};
}

}  // namespace

// The class record is built once, on the first call, and shared after that.
const ClassInfo& TCustomTxLine::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomTxLine, TCustomFigure>("TCustomTxLine");
  return info;
}

// TTxLine publishes its two ends and the pen.
const ClassInfo& TTxLine::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxLine, TCustomTxLine>(
      "TTxLine", {Property::Object("Qd", &TTxLine::Qd), Property::Object("Zd", &TTxLine::Zd), PenProperty()});
  return info;
}

// Each end is a located point owned by the line, with the line as its owner.
TCustomTxLine::TCustomTxLine(TRvPersistent* owner)
    : TCustomFigure(owner), qd_(std::make_unique<TTxPointOff>(this)), zd_(std::make_unique<TTxPointOff>(this)) {}

TCustomTxLine::~TCustomTxLine() = default;

// MapEnds maps Qd first and then Zd, so the `first` flag hands `start` to Qd and `end` to Zd, and
// the old positions are ignored; this relies on MapEnds keeping that order.
void TCustomTxLine::SetLine(LogicalPoint start, LogicalPoint end) {
  MapEnds([&, first = true](ModelPoint) mutable {
    ModelPoint p = ToModel(first ? start : end);
    first = false;
    return p;
  });
}

// An axis direction of 0 counts as none, so the ends' shared direction is used only when it is
// nonzero. Otherwise the line's own direction from Qd to Zd is used, with Direction's result
// divided by kDegree to give degrees.
Extended TCustomTxLine::ReferenceDirection() const {
  Extended a = qd_->AxisDirection(), b = zd_->AxisDirection();
  if (a == b && a != 0) return a;
  return Direction(ToPoint(qd_->Point()), ToPoint(zd_->Point())) / kDegree;
}

void TCustomTxLine::UpdateFigure() {
  qd_->NotifyChanged();
  zd_->NotifyChanged();
}

// The ends may lie in any order, so the box is normalized, then grown by 1 on every side so that a
// level or upright line still has area; ends (10, 5) and (2, 5) give {1, 4, 11, 6}.
LogicalRect TCustomTxLine::CalcBounds() const {
  LogicalPoint a = ToLogical(qd_->Point()), b = ToLogical(zd_->Point());
  return LogicalRect{a.x, a.y, b.x, b.y}.Normalized().Inflated(1, 1);
}

void TCustomTxLine::Draw(PaintRecord& record) {
  record.canvas.Line(ToLogical(qd_->Point()), ToLogical(zd_->Point()));
}

// The qualified call skips overrides, so the outline of an arrow line is the bare segment without
// its heads.
void TCustomTxLine::DrawOutline(PaintRecord& record) { TCustomTxLine::Draw(record); }

// The test is inclusive: a point exactly `tolerance` from the segment counts as on it.
bool TCustomTxLine::IsOnPoint(ModelPoint p, Extended tolerance) const {
  return DistanceToSegment(ToPoint(p), {ToPoint(qd_->Point()), ToPoint(zd_->Point())}) <= tolerance;
}

// Any index other than 1 reads Zd.
LogicalPoint TCustomTxLine::GetHandlePoint(int index) const {
  return ToLogical(index == 1 ? qd_->Point() : zd_->Point());
}

TRvPersistent* TCustomTxLine::GetHandleObject(int index) {
  if (index == 1) return qd_.get();
  return index == 2 ? zd_.get() : nullptr;
}

// The reference direction is taken before the end moves, so the constraint uses the line as it
// was.
void TCustomTxLine::MoveHandle(int index, LogicalPoint p, TDocView* view) {
  if (index != 1 && index != 2) return;
  TTxPointOff& end = index == 1 ? *qd_ : *zd_;
  const TTxPointOff& other = index == 1 ? *zd_ : *qd_;
  ModelPoint target = ToModel(p);
  Extended reference = ReferenceDirection();
  // With no view the move is free. Feature slides the end along the line through the other end,
  // which keeps the line's direction. AlongX keeps the end on the reference direction through its
  // current place, and AlongY keeps it on the perpendicular. Oblique keeps it perpendicular to the
  // view's oblique angle.
  switch (view ? view->GetMoveMode() : MoveMode::Free) {
    case MoveMode::Feature: target = ProjectOnDirection(target, other.Point(), reference); break;
    case MoveMode::AlongX: target = ProjectOnDirection(target, end.Point(), reference); break;
    case MoveMode::AlongY: target = ProjectOnDirection(target, end.Point(), reference + 90); break;
    case MoveMode::Oblique: target = ProjectOnDirection(target, end.Point(), view->ObliqueAngle() + 90); break;
    case MoveMode::Free: break;
  }
  // A refused move leaves the end where it was and sends no notification; with the other end at
  // (0, 0), a target of (1, 1) is about 1.41 away and is refused.
  if (Distance(ToPoint(target), ToPoint(other.Point())) < kMinEndDistance) return;
  end.Relocate(target);
  Changed();
}

// LockScope holds back the notices of the two relocations, so observers never see a line with only
// one end moved. The single Changed call comes after the scope closes.
template <class F>
void TCustomTxLine::MapEnds(F f) {
  {
    LockScope quiet(*this);
    qd_->Relocate(f(qd_->Point()));
    zd_->Relocate(f(zd_->Point()));
  }
  Changed();
}

// The whole line moves so that Qd lands on p, keeping its length and direction; Qd (10, 10) and Zd
// (20, 10) placed at (0, 0) move by (-10, -10), which puts Zd at (10, 0).
void TCustomTxLine::PlaceAt(TDocView*, ModelPoint p) {
  ModelPoint q = qd_->Point();
  Translate({p.x - q.x, p.y - q.y});
}

void TCustomTxLine::Translate(ModelPoint d) {
  MapEnds([d](ModelPoint p) { return ModelPoint{p.x + d.x, p.y + d.y}; });
}

void TCustomTxLine::Transform(ModelPoint centre, TDocView*, Extended angle, Extended sx, Extended sy) {
  // A non-finite angle or scale leaves the line untouched.
  if (!std::isfinite(angle) || !std::isfinite(sx) || !std::isfinite(sy)) return;
  MapEnds([&](ModelPoint p) { return ToModelPoint(RotateScale(ToPoint(p), ToPoint(centre), angle, sx, sy)); });
}

// Two equal points define no axis, so nothing happens.
void TCustomTxLine::Mirror(ModelPoint p1, ModelPoint p2, TDocView*) {
  if (p1 != p2) MapEnds([&](ModelPoint q) { return ReflectAcross(q, p1, p2); });
}

// Picks beyond the second are ignored, and with fewer than two the line keeps its ends and sends
// no notification.
void TCustomTxLine::SetPoints(const std::vector<PickedPoint>& points) {
  if (points.size() < 2) return;
  {
    LockScope quiet(*this);
    qd_->SetPicked(points[0]);
    zd_->SetPicked(points[1]);
  }
  Changed();
}

// ReadData must read in this same order.
void TCustomTxLine::WriteData(ValueWriter& writer) const {
  TCustomFigure::WriteData(writer);
  qd_->WriteData(writer);
  zd_->WriteData(writer);
}

void TCustomTxLine::ReadData(ValueReader& reader) {
  TCustomFigure::ReadData(reader);
  qd_->ReadData(reader);
  zd_->ReadData(reader);
}

// The base part is copied first, so a destination that is not a line still gets the figure data.
// The ends are assigned into the destination's own point objects, which it keeps owning.
void TCustomTxLine::AssignTo(TPersistent& dest) const {
  TCustomFigure::AssignTo(dest);
  auto* line = dynamic_cast<TCustomTxLine*>(&dest);
  if (!line) return;
  line->qd_->Assign(*qd_);
  line->zd_->Assign(*zd_);
}

// ---- arrow lines

const ClassInfo& TCustomArrowLine::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomArrowLine, TCustomTxLine>("TCustomArrowLine");
  return info;
}

// The enumeration names follow the order of TArrowStyle.
std::vector<PropertyInfo> TCustomArrowLine::ArrowProperties() {
  using T = TCustomArrowLine;
  return {
      Property::Enumeration<T>("ArrowStyle", {"asAngle", "asSolid", "asTick"}, &T::ArrowStyle,
                               &T::SetArrowStyle, 0),
      Property::Float<T>("ArrowJd", &T::ArrowJd, &T::SetArrowJd),
      Property::Float<T>("ArrowLength", &T::ArrowLength, &T::SetArrowLength),
      Property::Boolean<T>("ArrowEnd", &T::ArrowEnd, &T::SetArrowEnd),
      Property::Boolean<T>("QdArrow", &T::QdArrow, &T::SetQdArrow),
      Property::Boolean<T>("ZdArrow", &T::ZdArrow, &T::SetZdArrow),
  };
}

// Properties are published in the order ends, arrow properties, pen.
const ClassInfo& TTxArrowLine::StaticClassInfo() {
  std::vector<PropertyInfo> properties{Property::Object<TCustomTxLine>("Qd", &TCustomTxLine::Qd),
                                       Property::Object<TCustomTxLine>("Zd", &TCustomTxLine::Zd)};
  for (PropertyInfo& p : ArrowProperties()) properties.push_back(std::move(p));
  properties.push_back(PenProperty());
  static const ClassInfo info = ClassInfo::Of<TTxArrowLine, TCustomArrowLine>("TTxArrowLine", properties);
  return info;
}

// The fields are written directly, with no notification, so constructors can use this; ZdArrow
// keeps its default.
void TCustomArrowLine::SetArrowDefaults(Extended jd, Extended length, bool end, bool qdArrow) {
  arrowJd_ = jd;
  arrowLength_ = length;
  arrowEnd_ = end;
  qdArrow_ = qdArrow;
}

// A style outside the known count is ignored.
void TCustomArrowLine::SetArrowStyle(TArrowStyle style) {
  if (static_cast<int>(style) < kArrowStyleCount) SetPlainField(*this, arrowStyle_, style);
}
void TCustomArrowLine::SetArrowJd(Extended degrees) { SetFiniteField(*this, arrowJd_, degrees); }
void TCustomArrowLine::SetArrowLength(Extended length) {
  // A negative length is rejected.
  SetCheckedField(*this, arrowLength_, length, [](Extended v) { return v >= 0; });
}
void TCustomArrowLine::SetArrowEnd(bool on) { SetPlainField(*this, arrowEnd_, on); }
void TCustomArrowLine::SetQdArrow(bool on) { SetPlainField(*this, qdArrow_, on); }
void TCustomArrowLine::SetZdArrow(bool on) { SetPlainField(*this, zdArrow_, on); }

// The box grows by the rounded head length plus 1 so that heads at either end stay inside; a
// length of 10 adds 11 on every side.
LogicalRect TCustomArrowLine::CalcBounds() const {
  int32_t room = RoundToLogical(arrowLength_) + 1;
  return TCustomTxLine::CalcBounds().Inflated(room, room);
}

void TCustomArrowLine::DrawHead(Canvas& canvas, LogicalPoint tip, LogicalPoint from) const {
  // `back` points from the tip toward the other end. The two barbs lie at back ± ArrowJd, each
  // ArrowLength from the tip; tip (0, 0), from (10, 0), 45 degrees and length 10 give barbs near
  // (7, 7) and (7, -7). head[1] is the tip, so the polyline runs barb, tip, barb.
  Extended back = std::atan2(static_cast<Extended>(from.y - tip.y), static_cast<Extended>(from.x - tip.x));
  std::array<LogicalPoint, 3> head{};
  head[1] = tip;
  for (int side : {0, 2}) {
    Extended a = back + (side == 0 ? 1 : -1) * arrowJd_ * kDegree;
    head[side] = {RoundToLogical(tip.x + arrowLength_ * std::cos(a)),
                  RoundToLogical(tip.y + arrowLength_ * std::sin(a))};
  }
  // A tick is a stroke ArrowLength long, centred on the tip and turned 45 degrees from the shaft.
  if (arrowStyle_ == TArrowStyle::asTick) {
    Extended a = back + kPi / 4;
    Extended half = arrowLength_ / 2;
    canvas.Line({RoundToLogical(tip.x + half * std::cos(a)), RoundToLogical(tip.y + half * std::sin(a))},
                {RoundToLogical(tip.x - half * std::cos(a)), RoundToLogical(tip.y - half * std::sin(a))});
  } else if (arrowStyle_ == TArrowStyle::asSolid || arrowEnd_) {
    canvas.Polygon(head);
  } else {
    canvas.Polyline(head);
  }
}

void TCustomArrowLine::Draw(PaintRecord& record) {
  TCustomTxLine::Draw(record);
  LogicalPoint a = ToLogical(Qd().Point()), b = ToLogical(Zd().Point());
  // Ends on the same logical point give no direction, so only the line is drawn.
  if (a == b) return;
  CanvasStateSaver saver(record.canvas);
  // Styles other than solid get a clear brush, so a head closed by ArrowEnd shows only its
  // outline; the saver restores the canvas afterwards.
  if (arrowStyle_ != TArrowStyle::asSolid) record.canvas.SetBrush({kWhite, BrushStyle::Clear});
  if (qdArrow_) DrawHead(record.canvas, a, b);
  if (zdArrow_) DrawHead(record.canvas, b, a);
}

void TCustomArrowLine::WriteData(ValueWriter& writer) const {
  TCustomTxLine::WriteData(writer);
  writer.WriteInteger(static_cast<int32_t>(arrowStyle_));
  writer.WriteExtended(arrowJd_);
  writer.WriteExtended(arrowLength_);
  writer.WriteBoolean(arrowEnd_);
  writer.WriteBoolean(qdArrow_);
  writer.WriteBoolean(zdArrow_);
}

void TCustomArrowLine::ReadData(ValueReader& reader) {
  TCustomTxLine::ReadData(reader);
  // Fields are read in the order WriteData writes them.
  ReadEnumInteger(reader, arrowStyle_, kArrowStyleCount);
  ReadFiniteExtended(reader, arrowJd_);
  ReadCheckedExtended(reader, arrowLength_, [](Extended v) { return v >= 0; });
  arrowEnd_ = reader.ReadBoolean();
  qdArrow_ = reader.ReadBoolean();
  zdArrow_ = reader.ReadBoolean();
}

// The fields are copied directly, with no change notification.
void TCustomArrowLine::AssignTo(TPersistent& dest) const {
  TCustomTxLine::AssignTo(dest);
  auto* line = dynamic_cast<TCustomArrowLine*>(&dest);
  if (!line) return;
  line->arrowStyle_ = arrowStyle_;
  line->arrowJd_ = arrowJd_;
  line->arrowLength_ = arrowLength_;
  line->arrowEnd_ = arrowEnd_;
  line->qdArrow_ = qdArrow_;
  line->zdArrow_ = zdArrow_;
}

// ---- guide lines

const ClassInfo& TCustomMirror::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomMirror, TCustomArrowLine>("TCustomMirror");
  return info;
}

TCustomMirror::TCustomMirror(TRvPersistent* owner) : TCustomArrowLine(owner) {
  // The mirror axis draws open 135-degree heads of length 40 at Qd; ZdArrow stays on.
  SetArrowDefaults(135, 40, false, true);
}

void TCustomMirror::SetZzApply(bool on) { SetPlainField(*this, zzApply_, on); }

// ZzApply comes after all the arrow data.
void TCustomMirror::WriteData(ValueWriter& writer) const {
  TCustomArrowLine::WriteData(writer);
  writer.WriteBoolean(zzApply_);
}

void TCustomMirror::ReadData(ValueReader& reader) {
  TCustomArrowLine::ReadData(reader);
  zzApply_ = reader.ReadBoolean();
}

void TCustomMirror::AssignTo(TPersistent& dest) const {
  TCustomArrowLine::AssignTo(dest);
  if (auto* mirror = dynamic_cast<TCustomMirror*>(&dest)) mirror->zzApply_ = zzApply_;
}

namespace {

// TTxMirror and TTxOffsetor publish the same properties: the ends and ZzApply.
std::vector<PropertyInfo> GuideProperties() {
  return {Property::Object<TCustomTxLine>("Qd", &TCustomTxLine::Qd),
          Property::Object<TCustomTxLine>("Zd", &TCustomTxLine::Zd),
          Property::Boolean<TCustomMirror>("ZzApply", &TCustomMirror::ZzApply, &TCustomMirror::SetZzApply)};
}

}  // namespace

const ClassInfo& TTxMirror::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxMirror, TCustomMirror>("TTxMirror", GuideProperties());
  return info;
}

const ClassInfo& TCustomOffsetor::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomOffsetor, TCustomMirror>("TCustomOffsetor");
  return info;
}

TCustomOffsetor::TCustomOffsetor(TRvPersistent* owner) : TCustomMirror(owner) {
  // The offset vector draws open 45-degree heads of length 40, with no head at Qd.
  SetArrowDefaults(45, 40, false, false);
}

const ClassInfo& TTxOffsetor::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxOffsetor, TCustomOffsetor>("TTxOffsetor", GuideProperties());
  return info;
}

const ClassInfo& TCustomCrossOffsetor::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomCrossOffsetor, TCustomTxLine>("TCustomCrossOffsetor");
  return info;
}

// Only the ends are published, with no pen.
const ClassInfo& TTxCrossOffsetor::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxCrossOffsetor, TCustomCrossOffsetor>(
      "TTxCrossOffsetor", {Property::Object<TCustomTxLine>("Qd", &TCustomTxLine::Qd),
                           Property::Object<TCustomTxLine>("Zd", &TCustomTxLine::Zd)});
  return info;
}

// TTxCutsetor is registered with TTxDefineDwd as its base and publishes nothing of its own.
const ClassInfo& TTxCutsetor::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxCutsetor, TTxDefineDwd>("TTxCutsetor");
  return info;
}

}  // namespace vornak
