// Model points and located points.
#include "drawing/figures/tx_point.h"

#include <cmath>

#include "drawing/figures/offset_definitions.h"
#include "drawing/figures/snapshot_values.h"
#include "drawing/picked_point.h"
#include "persist/text/format.h"
#include "persist/text/format_float.h"
#include "persist/object/loading.h"
#include "persist/stream/value_stream.h"

namespace vornak {

// ---- TTxPoint

const ClassInfo& TTxPoint::StaticClassInfo() {
  // x and y are published through setters that go through SetXY.
  static const ClassInfo info = ClassInfo::Of<TTxPoint, TRsPersistent>(
      "TTxPoint", {
                      Property::Float("x", &TTxPoint::X, &TTxPoint::SetX),
                      Property::Float("y", &TTxPoint::Y, &TTxPoint::SetY),
                  });
  return info;
}

TTxPoint::TTxPoint(TRvPersistent* owner) : TRsPersistent(owner) {}

void TTxPoint::StoreXY(ModelPoint p) {
  // Non-finite and unchanged values are ignored. The notifications bracket the store, but Moved is
  // not called, so a located point's definition is left alone.
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || (p.x == x_ && p.y == y_)) return;
  Changing();
  x_ = p.x;
  y_ = p.y;
  Changed();
}

void TTxPoint::SetXY(ModelPoint p) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || (p.x == x_ && p.y == y_)) return;
  // While the point is locked or loading, only the fields are stored. There are no notifications
  // and no Moved, so no definition is re-derived.
  bool filling = Lock() || IsLoading();
  if (!filling) Changing();
  x_ = p.x;
  y_ = p.y;
  if (filling) return;
  // Moved runs before Changed. A located point has therefore re-derived its definition before
  // listeners hear of the change.
  Moved();
  Changed();
}

void TTxPoint::Relocate(ModelPoint p) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
  // Relocate does not test for an unchanged value, so Moved runs even when p equals the current
  // point. No Changing or Changed is sent.
  LockScope quiet(*this);
  x_ = p.x;
  y_ = p.y;
  Moved();
}

std::string TTxPoint::GetText() const { return Format("%1.2g, %1.2g", {x_, y_}); }

std::string TTxPoint::GetXText() const { return FormatFloat("0.##", x_); }

std::string TTxPoint::GetYText() const { return FormatFloat("0.##", y_); }

void TTxPoint::WriteData(ValueWriter& writer) const {
  TRsPersistent::WriteData(writer);
  writer.WriteExtended(x_);
  writer.WriteExtended(y_);
}

// A non-finite stored coordinate keeps the current value but is still consumed from the stream.
void TTxPoint::ReadData(ValueReader& reader) {
  TRsPersistent::ReadData(reader);
  ReadFiniteExtended(reader, x_);
  ReadFiniteExtended(reader, y_);
}

void TTxPoint::AssignTo(TPersistent& dest) const {
  // A destination that is not a point falls back to the base assignment. The copy bypasses the
  // setters, so there are no notifications and no Moved.
  auto* point = dynamic_cast<TTxPoint*>(&dest);
  if (!point) return TRsPersistent::AssignTo(dest);
  point->x_ = x_;
  point->y_ = y_;
}

// ---- TTxPointOff

const ClassInfo& TTxPointOff::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxPointOff, TTxPoint>(
      "TTxPointOff", {Property::Object("py", &TTxPointOff::Py)});
  return info;
}

// Each located point owns its definition holder and is that holder's owner.
TTxPointOff::TTxPointOff(TRvPersistent* owner)
    : TTxPoint(owner), py_(std::make_unique<TTxFoundPy>(this)) {}

TTxPointOff::~TTxPointOff() = default;

TTxFoundDefPy& TTxPointOff::Definition() const { return py_->Definition(); }

Extended TTxPointOff::AxisDirection() const { return Definition().AxisDirection(); }

void TTxPointOff::Moved() { Definition().Derive(Point()); }

void TTxPointOff::FollowDefinition() {
  // When Compute yields nothing, the point stays where it is. StoreXY skips Moved, so following
  // the definition does not re-derive it from the new coordinates.
  if (std::optional<ModelPoint> p = Definition().Compute()) StoreXY(*p);
}

void TTxPointOff::NotifyChanged() {
  // The base update runs first, then the definition holder updates, and only an active definition
  // then moves the point.
  TTxPoint::NotifyChanged();
  py_->NotifyChanged();
  if (py_->Active()) FollowDefinition();
}

void TTxPointOff::SetPicked(const PickedPoint& picked) {
  auto* definition = dynamic_cast<const TTxFoundPy*>(picked.Definition());
  // A pick without a TTxFoundPy definition becomes a plain SetXY, whose Moved derives a definition
  // from the axes there.
  if (!definition) return SetXY(picked.point);  // derives from the axes there
  if (!std::isfinite(picked.point.x) || !std::isfinite(picked.point.y)) return;
  // The definition is copied and the coordinates stored inside one outer Changing/Changed pair.
  // The store itself runs while the point is locked.
  Changing();
  py_->Assign(*definition);
  {
    LockScope quiet(*this);
    StoreXY(picked.point);
  }
  Changed();
}

PickedPoint TTxPointOff::ToPicked() const { return PickedPoint(Point(), *py_); }

std::string TTxPointOff::GetText() const {
  // An empty definition text falls back to the plain coordinate text. The X and Y texts below
  // follow the same rule.
  std::string text = Definition().PointText();
  return text.empty() ? TTxPoint::GetText() : text;
}

std::string TTxPointOff::GetXText() const {
  std::string text = Definition().XText();
  return text.empty() ? TTxPoint::GetXText() : text;
}

std::string TTxPointOff::GetYText() const {
  std::string text = Definition().YText();
  return text.empty() ? TTxPoint::GetYText() : text;
}

// Must stay in step with ReadData: coordinates first, then the definition data.
void TTxPointOff::WriteData(ValueWriter& writer) const {
  TTxPoint::WriteData(writer);
  py_->WriteData(writer);
}

void TTxPointOff::ReadData(ValueReader& reader) {
  TTxPoint::ReadData(reader);
  py_->ReadData(reader);
}

void TTxPointOff::AssignTo(TPersistent& dest) const {
  TTxPoint::AssignTo(dest);
  // Coordinates are copied by the base assignment. The definition is copied only into another
  // located point.
  if (auto* point = dynamic_cast<TTxPointOff*>(&dest)) point->py_->Assign(*py_);
}

}  // namespace vornak
