// The locating definitions: axis, angle and vector offsets, and TTxFoundPy
// that switches between them.
#include "drawing/figures/model_points.h"
#include "drawing/figures/offset_definitions.h"

#include <cmath>

#include "drawing/figures/coord_system.h"
#include "drawing/figures/field_changes.h"
#include "drawing/figures/figure_set.h"
#include "drawing/figures/snapshot_values.h"
#include "drawing/figures/tx_point.h"
#include "geometry/plane.h"
#include "persist/text/errors.h"
#include "persist/text/format.h"
#include "persist/text/persist_texts.h"
#include "persist/text/rounding.h"
#include "persist/text/text_codec.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {


// Distance and direction (degrees) of p from the reference point.
std::pair<Extended, Extended> PolarOf(ModelPoint ref, ModelPoint p) {
  Point a{ref.x, ref.y}, b{p.x, p.y};
  // Direction is divided by kDegree, which turns its radians into the degrees the model stores.
  return {Distance(a, b), Direction(a, b) / kDegree};
}

std::string TrimmedName(const std::string& name) { return std::string(TrimBlanks(name)); }

// "/%1d" of the rounded offset, only when the offset is not zero.
std::string OffsetText(Extended offset, const char* format) {
  // Any offset within 1e-5 of zero gives no text at all. Any other offset is passed through Round
  // and then formatted.
  return std::fabs(offset) > 1e-5L ? Format(format, {Round(offset)}) : std::string();
}

}  // namespace

// ---- TTxFoundDefPy

const ClassInfo& TTxFoundDefPy::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxFoundDefPy, TRsPersistent>("TTxFoundDefPy");
  return info;
}

// This is null when no figure set is among the owners; the axis offset then computes nothing and
// derives nothing.
const TCustomFigureSet* TTxFoundDefPy::ContextSet() const { return FindOwnerSet(*this); }

void TTxFoundDefPy::AssignTo(TPersistent& dest) const {
  auto* definition = dynamic_cast<TTxFoundDefPy*>(&dest);
  // A destination that is not a definition goes to the base AssignTo. Otherwise only
  // axisDirection_ is copied here, and subclasses add their own fields.
  if (!definition) return TRsPersistent::AssignTo(dest);
  definition->axisDirection_ = axisDirection_;
}

// ---- TTxDefPyzxpy

const ClassInfo& TTxDefPyzxpy::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxDefPyzxpy, TTxFoundDefPy>(
      "TTxDefPyzxpy", {
                          Property::String("Zbx", &TTxDefPyzxpy::Zbx, &TTxDefPyzxpy::SetZbx),
                          Property::String("Hz", &TTxDefPyzxpy::Hz, &TTxDefPyzxpy::SetHz),
                          Property::Float("Hzpy", &TTxDefPyzxpy::Hzpy, &TTxDefPyzxpy::SetHzpy),
                          Property::String("Vz", &TTxDefPyzxpy::Vz, &TTxDefPyzxpy::SetVz),
                          Property::Float("Vzpy", &TTxDefPyzxpy::Vzpy, &TTxDefPyzxpy::SetVzpy),
                      });
  return info;
}

void TTxDefPyzxpy::SetZbx(std::string name) {
  name = TrimmedName(name);
  // The second argument of ChangeField says the value is unchanged. Unlike Hz and Vz, Zbx may
  // become empty, and Derive then looks up the system at the point.
  ChangeField(*this, name == zbx_, [&] { zbx_ = std::move(name); });
}

void TTxDefPyzxpy::SetHz(std::string name) {
  name = TrimmedName(name);
  // An empty name counts as no change, so Hz can never be cleared through this setter; Vz below
  // works the same way.
  ChangeField(*this, name.empty() || name == hz_, [&] { hz_ = std::move(name); });
}

void TTxDefPyzxpy::SetVz(std::string name) {
  name = TrimmedName(name);
  ChangeField(*this, name.empty() || name == vz_, [&] { vz_ = std::move(name); });
}

void TTxDefPyzxpy::SetHzpy(Extended v) { SetFiniteField(*this, hzpy_, v); }

void TTxDefPyzxpy::SetVzpy(Extended v) { SetFiniteField(*this, vzpy_, v); }

std::optional<ModelPoint> TTxDefPyzxpy::Compute() {
  const TCustomFigureSet* set = ContextSet();
  // With no set, or no system of that name, the result is nothing.
  const TTxFoundZbx* system = set ? set->FindCoordSystem(zbx_) : nullptr;
  if (!system) return std::nullopt;
  // The offsets come back with the point and the axis direction, which is cached below for
  // AxisDirection().
  std::optional<AxisPoint> at = system->PointAtOffsets(hz_, vz_, vzpy_, hzpy_);
  if (!at) return std::nullopt;
  axisDirection_ = at->direction;
  return at->point;
}

void TTxDefPyzxpy::Derive(ModelPoint p) {
  const TCustomFigureSet* set = ContextSet();
  if (!set) return;
  // An empty Zbx searches the system at p; otherwise the system is looked up by its name.
  const TTxFoundZbx* system = zbx_.empty() ? set->FindCoordSystemAt(p) : set->FindCoordSystem(zbx_);
  if (!system) return;
  // Every level of ownership is checked, not only the direct owner.
  for (const TRvPersistent* o = Owner(); o; o = o->Owner()) {
    if (o == system) return;  // the system's own origin is not located on it
  }
  std::optional<AxisOffsets> axes = system->NearestAxes(p);
  if (!axes) return;
  // The system's caption is stored as Zbx, so a definition derived with an empty Zbx is tied to
  // the system that was found.
  auto store = [&] {
    zbx_ = system->Caption();
    vz_ = axes->verticalAxis;
    vzpy_ = axes->verticalOffset;
    hz_ = axes->horizontalAxis;
    hzpy_ = axes->horizontalOffset;
    axisDirection_ = axes->direction;
  };
  // Passing false reports a change even when the derived values equal the old ones.
  ChangeField(*this, false, store);
}

void TTxDefPyzxpy::DeriveFresh(ModelPoint p) {
  // Clearing zbx_ first makes Derive search for the system at p instead of keeping the named one.
  zbx_.clear();
  Derive(p);
}

// "2/500 ,B/-200": the offsets only when they are not zero.
std::string TTxDefPyzxpy::PointText() const {
  // All three names are needed, and empty text means the plain point texts are used. Example: Vz
  // "2", Vzpy 0, Hz "B", Hzpy -200 give "2,B/-200", with no offset or space after the 2.
  if (zbx_.empty() || vz_.empty() || hz_.empty()) return {};
  return vz_ + OffsetText(vzpy_, "/%1d ") + "," + hz_ + OffsetText(hzpy_, "/%1d");
}

std::string TTxDefPyzxpy::XText() const {
  // The X text comes from the vertical axis and its offset, and the Y text below from the
  // horizontal axis.
  return zbx_.empty() || vz_.empty() ? std::string() : vz_ + OffsetText(vzpy_, "/%1d");
}

std::string TTxDefPyzxpy::YText() const {
  return zbx_.empty() || hz_.empty() ? std::string() : hz_ + OffsetText(hzpy_, "/%1d");
}

void TTxDefPyzxpy::WriteData(ValueWriter& writer) const {
  TTxFoundDefPy::WriteData(writer);
  // The order here must match ReadData: names and offsets alternate, and axisDirection_ is not
  // written.
  writer.WriteString(zbx_);
  writer.WriteString(hz_);
  writer.WriteExtended(hzpy_);
  writer.WriteString(vz_);
  writer.WriteExtended(vzpy_);
}

void TTxDefPyzxpy::ReadData(ValueReader& reader) {
  TTxFoundDefPy::ReadData(reader);
  // Names read back are trimmed the way the setters trim them.
  zbx_ = TrimmedName(reader.ReadString());
  hz_ = TrimmedName(reader.ReadString());
  ReadFiniteExtended(reader, hzpy_);
  vz_ = TrimmedName(reader.ReadString());
  ReadFiniteExtended(reader, vzpy_);
}

void TTxDefPyzxpy::AssignTo(TPersistent& dest) const {
  TTxFoundDefPy::AssignTo(dest);
  if (auto* d = dynamic_cast<TTxDefPyzxpy*>(&dest)) {
    d->zbx_ = zbx_;
    d->hz_ = hz_;
    d->hzpy_ = hzpy_;
    d->vz_ = vz_;
    d->vzpy_ = vzpy_;
  }
}

// ---- TTxDefPyJdpy

const ClassInfo& TTxDefPyJdpy::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxDefPyJdpy, TTxFoundDefPy>(
      "TTxDefPyJdpy", {
                          Property::Object("RefPoint", &TTxDefPyJdpy::RefPoint),
                          Property::Float("jd", &TTxDefPyJdpy::Jd, &TTxDefPyJdpy::SetJd),
                          Property::Float("py", &TTxDefPyJdpy::Py, &TTxDefPyJdpy::SetPy),
                      });
  return info;
}

TTxDefPyJdpy::TTxDefPyJdpy(TRvPersistent* owner)
    : TTxFoundDefPy(owner), refPoint_(std::make_unique<TTxPointOff>(this)) {}

TTxDefPyJdpy::~TTxDefPyJdpy() = default;

void TTxDefPyJdpy::SetJd(Extended degrees) { SetFiniteField(*this, jd_, degrees); }

void TTxDefPyJdpy::SetPy(Extended length) { SetFiniteField(*this, py_, length); }

// Example: RefPoint (1,1), jd 90 and py 2 give (1,3), up to the rounding of cos 90°.
std::optional<ModelPoint> TTxDefPyJdpy::Compute() { return Polar(refPoint_->Point(), jd_, py_); }

void TTxDefPyJdpy::Derive(ModelPoint p) {
  const auto polar = PolarOf(refPoint_->Point(), p);
  const Extended length = polar.first, degrees = polar.second;
  // Storing the distance and direction of p makes Compute give p back, up to rounding.
  ChangeField(*this, length == py_ && degrees == jd_, [&] {
    py_ = length;
    jd_ = degrees;
  });
}

void TTxDefPyJdpy::NotifyChanged() {
  TTxFoundDefPy::NotifyChanged();
  // The reference point is refreshed after the base, so Compute uses its current position.
  refPoint_->NotifyChanged();
}

void TTxDefPyJdpy::WriteData(ValueWriter& writer) const {
  TTxFoundDefPy::WriteData(writer);
  // The reference point's own data are nested before jd and py, and ReadData reads them back in
  // the same order.
  refPoint_->WriteData(writer);
  writer.WriteExtended(jd_);
  writer.WriteExtended(py_);
}

void TTxDefPyJdpy::ReadData(ValueReader& reader) {
  TTxFoundDefPy::ReadData(reader);
  // The SnapshotNesting guard spans the nested reference point's read and the two numbers after
  // it.
  SnapshotNesting nesting;
  refPoint_->ReadData(reader);
  ReadFiniteExtended(reader, jd_);
  ReadFiniteExtended(reader, py_);
}

void TTxDefPyJdpy::AssignTo(TPersistent& dest) const {
  TTxFoundDefPy::AssignTo(dest);
  if (auto* d = dynamic_cast<TTxDefPyJdpy*>(&dest)) {
    // The values are copied into the destination's own reference point; the two reference points
    // stay separate objects.
    d->refPoint_->Assign(*refPoint_);
    d->jd_ = jd_;
    d->py_ = py_;
  }
}

// ---- TTxDefPySlpy

const ClassInfo& TTxDefPySlpy::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxDefPySlpy, TTxFoundDefPy>(
      "TTxDefPySlpy", {
                          Property::Object("RefPoint", &TTxDefPySlpy::RefPoint),
                          Property::Float("jd1", &TTxDefPySlpy::Jd1, &TTxDefPySlpy::SetJd1),
                          Property::Float("py1", &TTxDefPySlpy::Py1, &TTxDefPySlpy::SetPy1),
                          Property::Float("jd2", &TTxDefPySlpy::Jd2, &TTxDefPySlpy::SetJd2),
                          Property::Float("py2", &TTxDefPySlpy::Py2, &TTxDefPySlpy::SetPy2),
                      });
  return info;
}

TTxDefPySlpy::TTxDefPySlpy(TRvPersistent* owner)
    : TTxFoundDefPy(owner), refPoint_(std::make_unique<TTxPointOff>(this)) {}

TTxDefPySlpy::~TTxDefPySlpy() = default;

void TTxDefPySlpy::SetJd1(Extended degrees) { SetFiniteField(*this, jd1_, degrees); }
void TTxDefPySlpy::SetPy1(Extended length) { SetFiniteField(*this, py1_, length); }
void TTxDefPySlpy::SetJd2(Extended degrees) { SetFiniteField(*this, jd2_, degrees); }
void TTxDefPySlpy::SetPy2(Extended length) { SetFiniteField(*this, py2_, length); }

std::optional<ModelPoint> TTxDefPySlpy::Compute() {
  // There are two polar steps, the second starting where the first ends. Example: RefPoint (0,0),
  // jd1 0, py1 3, jd2 90, py2 4 give (3,4).
  return Polar(Polar(refPoint_->Point(), jd1_, py1_), jd2_, py2_);
}

void TTxDefPySlpy::Derive(ModelPoint p) {
  const auto polar = PolarOf(refPoint_->Point(), p);
  const Extended length = polar.first, degrees = polar.second;
  // The whole offset goes into the first step, and jd2 becomes 0 rather than its default of 90.
  // Example: p (3,4) from (0,0) gives py1 5 and jd1 about 53.13.
  ChangeField(*this, length == py1_ && degrees == jd1_ && py2_ == 0 && jd2_ == 0, [&] {
    py1_ = length;
    jd1_ = degrees;
    py2_ = 0;
    jd2_ = 0;
  });
}

void TTxDefPySlpy::NotifyChanged() {
  TTxFoundDefPy::NotifyChanged();
  refPoint_->NotifyChanged();
}

void TTxDefPySlpy::WriteData(ValueWriter& writer) const {
  TTxFoundDefPy::WriteData(writer);
  refPoint_->WriteData(writer);
  for (Extended v : {jd1_, py1_, jd2_, py2_}) writer.WriteExtended(v);
}

void TTxDefPySlpy::ReadData(ValueReader& reader) {
  TTxFoundDefPy::ReadData(reader);
  SnapshotNesting nesting;
  refPoint_->ReadData(reader);
  // Read in the same order as written: jd1, py1, jd2, py2.
  for (Extended* v : {&jd1_, &py1_, &jd2_, &py2_}) ReadFiniteExtended(reader, *v);
}

void TTxDefPySlpy::AssignTo(TPersistent& dest) const {
  TTxFoundDefPy::AssignTo(dest);
  if (auto* d = dynamic_cast<TTxDefPySlpy*>(&dest)) {
    d->refPoint_->Assign(*refPoint_);
    d->jd1_ = jd1_;
    d->py1_ = py1_;
    d->jd2_ = jd2_;
    d->py2_ = py2_;
  }
}

// ---- TTxFoundPy

namespace {

// The kinds and their classes, in Lx order.
const ClassInfo& DefinitionClass(OffsetKind kind) {
  // AxisOffset, and any value outside the enum, map to the axis offset class.
  switch (kind) {
    case OffsetKind::AngleOffset: return TTxDefPyJdpy::StaticClassInfo();
    case OffsetKind::VectorOffset: return TTxDefPySlpy::StaticClassInfo();
    case OffsetKind::AxisOffset: break;
  }
  return TTxDefPyzxpy::StaticClassInfo();
}

std::optional<OffsetKind> KindOf(const ClassInfo& cls) {
  for (int k = 0; k < kOffsetKindCount; ++k) {
    // The match is by ClassInfo address. Each StaticClassInfo returns one function-local static,
    // so each class has one address, and a class not listed gives nothing.
    if (&DefinitionClass(static_cast<OffsetKind>(k)) == &cls) return static_cast<OffsetKind>(k);
  }
  return std::nullopt;
}

}  // namespace

const ClassInfo& TTxFoundPy::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxFoundPy, TRsPersistent>(
      "TTxFoundPy",
      {
          Property::Integer("Lx", &TTxFoundPy::Lx, &TTxFoundPy::SetLx, 0),
          Property::Boolean("Active", &TTxFoundPy::Active, &TTxFoundPy::SetActive, true),
          Property::Object("Py", &TTxFoundPy::Definition, &TTxFoundPy::SetDefinition),
      });
  return info;
}

TTxFoundPy::TTxFoundPy(TRvPersistent* owner)
    : TRsPersistent(owner), definition_(NewDefinition(OffsetKind::AxisOffset, this)) {}

TTxFoundPy::~TTxFoundPy() = default;

std::unique_ptr<TTxFoundDefPy> TTxFoundPy::NewDefinition(OffsetKind kind, TRvPersistent* owner) {
  switch (kind) {
    case OffsetKind::AngleOffset: return std::make_unique<TTxDefPyJdpy>(owner);
    case OffsetKind::VectorOffset: return std::make_unique<TTxDefPySlpy>(owner);
    case OffsetKind::AxisOffset: break;
  }
  return std::make_unique<TTxDefPyzxpy>(owner);
}

TTxPointOff* TTxFoundPy::OwnerPoint() const { return dynamic_cast<TTxPointOff*>(Owner()); }

void TTxFoundPy::ReplaceDefinition(OffsetKind kind) {
  // The old definition is destroyed and the new one has its default values, so the caller must
  // derive it or assign it afterwards.
  definition_ = NewDefinition(kind, this);
  kind_ = kind;
}

void TTxFoundPy::SetLx(int32_t kind) {
  // A kind out of range, or the kind already held, is ignored.
  if (kind < 0 || kind >= kOffsetKindCount || kind == Lx()) return;
  ChangeField(*this, false, [&] {
    ReplaceDefinition(static_cast<OffsetKind>(kind));
    TTxPointOff* point = OwnerPoint();
    // Under a lock or while loading, the new definition keeps its defaults. Otherwise it is
    // derived from the point's current coordinates, so it describes where the point is.
    if (point && !Lock() && !IsLoading()) definition_->Derive(point->Point());
  });
}

void TTxFoundPy::SetActive(bool active) {
  ChangeField(*this, active == active_, [&] {
    active_ = active;
    TTxPointOff* point = OwnerPoint();
    if (!point || Lock() || IsLoading()) return;
    // Turning the flag on moves the point to what the definition gives; turning it off makes the
    // definition describe the point's current coordinates.
    if (active) {
      point->FollowDefinition();
    } else {
      definition_->Derive(point->Point());
    }
  });
}

void TTxFoundPy::SetDefinition(const TTxFoundDefPy* definition) {
  // A null definition, the held one itself, or a class with no known kind is ignored.
  if (!definition || definition == definition_.get()) return;
  std::optional<OffsetKind> kind = KindOf(definition->GetClassInfo());
  if (!kind) return;
  ChangeField(*this, false, [&] {
    // The held definition is replaced only when the kind differs; otherwise it is overwritten in
    // place by Assign.
    if (*kind != kind_) ReplaceDefinition(*kind);
    definition_->Assign(*definition);
  });
}

void TTxFoundPy::NotifyChanged() {
  TRsPersistent::NotifyChanged();
  definition_->NotifyChanged();
}

void TTxFoundPy::WriteData(ValueWriter& writer) const {
  TRsPersistent::WriteData(writer);
  // The order is Lx, Active, then the definition's data, and ReadData depends on it.
  writer.WriteInteger(Lx());
  writer.WriteBoolean(active_);
  definition_->WriteData(writer);
}

// A kind past the known ones cannot be read further: its data are unknown.
void TTxFoundPy::ReadData(ValueReader& reader) {
  TRsPersistent::ReadData(reader);
  int32_t kind = reader.ReadInteger();
  if (kind < 0 || kind >= kOffsetKindCount) throw EReadError(std::string(texts::kInvalidPropertyValue));
  bool active = reader.ReadBoolean();
  // The data are read into a new object and swapped in only after the read succeeds, so a throwing
  // read leaves the definition, the kind and the flag as they were.
  std::unique_ptr<TTxFoundDefPy> fresh = NewDefinition(static_cast<OffsetKind>(kind), this);
  fresh->ReadData(reader);
  definition_ = std::move(fresh);
  kind_ = static_cast<OffsetKind>(kind);
  active_ = active;
}

void TTxFoundPy::AssignTo(TPersistent& dest) const {
  auto* py = dynamic_cast<TTxFoundPy*>(&dest);
  if (!py) return TRsPersistent::AssignTo(dest);
  // The destination's definition is first replaced when the kinds differ, so Assign copies between
  // definitions of the same class.
  if (py->kind_ != kind_) py->ReplaceDefinition(kind_);
  py->active_ = active_;
  py->definition_->Assign(*definition_);
}

}  // namespace vornak
