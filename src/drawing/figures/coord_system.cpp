// Coordinate systems: fields, the definition, painting, the snapshot, and
// the list of a sheet's systems.  Building the axes is in
// coord_system_build.cpp, the queries in coord_system_query.cpp.
#include "drawing/figures/coord_system.h"

#include <cmath>

#include "drawing/figures/field_changes.h"
#include "drawing/figures/figure_texts.h"
#include "drawing/figures/snapshot_values.h"
#include "persist/text/errors.h"
#include "persist/object/loading.h"
#include "persist/text/persist_texts.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

// An Arc kind gets an arc definition; every other kind gets a rectangular one.
std::unique_ptr<TCustomZbxDef> NewDefinition(SystemKind kind, TRvPersistent* owner) {
  if (kind == SystemKind::Arc) return std::make_unique<TTxDefHZbx>(owner);
  return std::make_unique<TTxDefZjZbx>(owner);
}

// Maps a definition's class back to its kind; any other definition class yields nothing, and
// SetZZDef then ignores it.
std::optional<SystemKind> KindOf(const TCustomZbxDef& definition) {
  if (dynamic_cast<const TTxDefHZbx*>(&definition)) return SystemKind::Arc;
  if (dynamic_cast<const TTxDefZjZbx*>(&definition)) return SystemKind::Rectangular;
  return std::nullopt;
}

}  // namespace

const ClassInfo& TTxCollectZzLabel::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxCollectZzLabel, TRvSameClassList>("TTxCollectZzLabel");
  return info;
}

// Restricts the list's items to TTxLabelLine, in addition to the CheckedList class check on Add
// and Insert.
TTxCollectZzLabel::TTxCollectZzLabel(TRvPersistent* owner) : CheckedList(owner) {
  SetItemClass(TTxLabelLine::StaticClassInfo());
}

// ---- TTxFoundZbx

const ClassInfo& TTxFoundZbx::StaticClassInfo() {
  using T = TTxFoundZbx;
  static const ClassInfo info = ClassInfo::Of<TTxFoundZbx, TCustomFigure>(
      "TTxFoundZbx", {
                         CaptionProperty(),
                         Property::Boolean("Showed", &T::Showed, &T::SetShowed, true),
                         Property::Integer("Lx", &T::Lx, &T::SetLx, 0),
                         Property::Object("yd", &T::Yd),
                         Property::Float("Xzjd", &T::Xzjd, &T::SetXzjd),
                         Property::Object("ZZDef", &T::ZZDef, &T::SetZZDef),
                     });
  return info;
}

TTxFoundZbx::TTxFoundZbx(TRvPersistent* owner)
    : TCustomFigure(owner),
      yd_(std::make_unique<TTxPointOff>(this)),
      definition_(NewDefinition(SystemKind::Rectangular, this)),
      firstAxes_(std::make_unique<TTxCollectZz>(this)),
      secondAxes_(std::make_unique<TTxCollectZz>(this)),
      dimensionLines_(std::make_unique<TTxCollectZzLabel>(this)) {
  LockScope fresh(*this);
  SetCaption(figure_texts::kCoordSystemCaption);
  SetOptions(0);
}

TTxFoundZbx::~TTxFoundZbx() = default;

void TTxFoundZbx::SetShowed(bool on) { SetPlainField(*this, showed_, on); }

// Only 0 and 1 are accepted, and setting the current kind does nothing. Switching discards the old
// definition: for example, SetLx(1) on a rectangular system leaves an empty arc definition, so all
// its axis entries are lost.
void TTxFoundZbx::SetLx(int32_t kind) {
  if (kind < 0 || kind > 1 || kind == Lx()) return;
  ChangeField(*this, false, [&] {
    kind_ = static_cast<SystemKind>(kind);
    definition_ = NewDefinition(kind_, this);
  });
}

void TTxFoundZbx::SetXzjd(Extended degrees) { SetFiniteField(*this, xzjd_, degrees); }

// Null, the system's own definition, and definitions of an unknown class are ignored. When the
// kind differs, a fresh definition of the matching class is created first, so that Assign always
// copies between definitions of the same class.
void TTxFoundZbx::SetZZDef(const TCustomZbxDef* definition) {
  if (!definition || definition == definition_.get()) return;
  std::optional<SystemKind> kind = KindOf(*definition);
  if (!kind) return;
  ChangeField(*this, false, [&] {
    if (*kind != kind_) {
      kind_ = *kind;
      definition_ = NewDefinition(kind_, this);
    }
    definition_->Assign(*definition);
  });
}

// The origin is notified before the build, so the axes are generated from its current position.
void TTxFoundZbx::UpdateFigure() {
  yd_->NotifyChanged();
  BuildAxes();
}

void TTxFoundZbx::SetDocument(TDocument* doc) {
  TCustomFigure::SetDocument(doc);
  PropagateDocument();
}

// Derived axes and dimension lines are created without a document, so each build and each
// SetDocument hands them the system's document.
void TTxFoundZbx::PropagateDocument() {
  for (TTxCollectZz* list : {firstAxes_.get(), secondAxes_.get()}) {
    for (int i = 0; i < list->Count(); ++i) list->Axis(i).SetDocument(Document());
  }
  for (int i = 0; i < dimensionLines_->Count(); ++i) dimensionLines_->Line(i).SetDocument(Document());
}

// ---- bounds and painting

LogicalRect TTxFoundZbx::CalcBounds() const {
  BoundsUnion box;
  for (TTxCollectZz* list : {firstAxes_.get(), secondAxes_.get()}) {
    for (int i = 0; i < list->Count(); ++i) box.Add(list->Axis(i).Bounds());
  }
  for (int i = 0; i < dimensionLines_->Count(); ++i) box.Add(dimensionLines_->Line(i).Bounds());
  // The extent is added only when it is not empty; with nothing at all, the result is a default
  // LogicalRect.
  if (!extent_.IsEmpty()) box.Add(LogicalBox(extent_));
  return box.Box().value_or(LogicalRect{});
}

void TTxFoundZbx::Draw(PaintRecord& record) {
  if (!showed_) return;
  // If either list is empty, only the extent's outline is drawn, with no dimension lines.
  if (firstAxes_->Count() == 0 || secondAxes_->Count() == 0) return DrawOutline(record);
  for (TTxCollectZz* list : {firstAxes_.get(), secondAxes_.get()}) {
    for (int i = 0; i < list->Count(); ++i) {
      list->Axis(i).PaintNormal(record.canvas, record.view, record.clip, record.purpose);
    }
  }
  for (int i = 0; i < dimensionLines_->Count(); ++i) {
    dimensionLines_->Line(i).PaintNormal(record.canvas, record.view, record.clip, record.purpose);
  }
}

void TTxFoundZbx::DrawOutline(PaintRecord& record) {
  if (extent_.IsEmpty()) return;
  CanvasStateSaver saver(record.canvas);
  record.canvas.SetBrush({kWhite, BrushStyle::Clear});
  record.canvas.Rectangle(LogicalBox(extent_));
}

// FirstAxes is searched before SecondAxes, and the first axis under the point wins.
TTxFoundZx* TTxFoundZbx::AxisAt(ModelPoint p, Extended tolerance) const {
  for (TTxCollectZz* list : {firstAxes_.get(), secondAxes_.get()}) {
    for (int i = 0; i < list->Count(); ++i) {
      if (list->Axis(i).IsOnPoint(p, tolerance)) return &list->Axis(i);
    }
  }
  return nullptr;
}

bool TTxFoundZbx::IsOnPoint(ModelPoint p, Extended tolerance) const {
  if (AxisAt(p, tolerance)) return true;
  for (int i = 0; i < dimensionLines_->Count(); ++i) {
    if (dimensionLines_->Line(i).IsOnPoint(p, tolerance)) return true;
  }
  // Only while FirstAxes is empty does the whole extent box count as a hit, not just its outline.
  return firstAxes_->Count() == 0 && extent_.Contains(ToPoint(p), tolerance);
}

void TTxFoundZbx::PlaceAt(TDocView*, ModelPoint p) {
  yd_->Relocate(p);
  Changed();
}

void TTxFoundZbx::Translate(ModelPoint d) {
  // Moves the origin by d; the axes themselves are rebuilt only later, through UpdateFigure.
  yd_->Relocate({yd_->X() + d.x, yd_->Y() + d.y});
  Changed();
}

// ---- snapshot

void TTxFoundZbx::WriteData(ValueWriter& writer) const {
  // The write order here must match the read order in ReadData exactly.
  TCustomFigure::WriteData(writer);
  writer.WriteBoolean(showed_);
  writer.WriteInteger(Lx());
  yd_->WriteData(writer);
  writer.WriteExtended(xzjd_);
  definition_->WriteData(writer);
}

// A kind past the known ones cannot be read further: its data are unknown.
void TTxFoundZbx::ReadData(ValueReader& reader) {
  TCustomFigure::ReadData(reader);
  showed_ = reader.ReadBoolean();
  int32_t kind = reader.ReadInteger();
  // The kind is checked before anything kind-specific is read. An unknown kind throws, after
  // Showed has already been read.
  if (kind < 0 || kind > 1) throw EReadError(std::string(texts::kInvalidPropertyValue));
  yd_->ReadData(reader);
  ReadFiniteExtended(reader, xzjd_);
  // The definition is read into a fresh object and installed only after it has been read
  // successfully. If reading throws, the old definition and kind stay paired.
  std::unique_ptr<TCustomZbxDef> fresh = NewDefinition(static_cast<SystemKind>(kind), this);
  fresh->ReadData(reader);
  definition_ = std::move(fresh);
  kind_ = static_cast<SystemKind>(kind);
}

void TTxFoundZbx::AssignTo(TPersistent& dest) const {
  TCustomFigure::AssignTo(dest);
  auto* system = dynamic_cast<TTxFoundZbx*>(&dest);
  if (!system) return;
  system->showed_ = showed_;
  system->yd_->Assign(*yd_);
  system->xzjd_ = xzjd_;
  // The definition is replaced only when the kinds differ, so an existing definition of the same
  // kind is overwritten in place by Assign.
  if (system->kind_ != kind_) {
    system->kind_ = kind_;
    system->definition_ = NewDefinition(kind_, system);
  }
  system->definition_->Assign(*definition_);
  // The target's derived axes are rebuilt so that they match the copied definition.
  system->BuildAxes();
}

// ---- TTxCollectZbx

const ClassInfo& TTxCollectZbx::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxCollectZbx, TRvSameClassList>("TTxCollectZbx");
  return info;
}

TTxCollectZbx::TTxCollectZbx(TRvPersistent* owner) : CheckedList(owner) {
  SetItemClass(TTxFoundZbx::StaticClassInfo());
}

// Tries numbers from 1 upward. For example, with prefix+"1" and prefix+"2" taken, the result is
// prefix+"3". The loop ends because the list is finite.
std::string TTxCollectZbx::FreeName() const {
  for (int n = 1;; ++n) {
    std::string name = figure_texts::kUniqueSystemPrefix + std::to_string(n);
    if (IndexOfCaption(name) < 0) return name;
  }
}

// A file keeps its names as they are; only what the user adds is renamed.
void TTxCollectZbx::MakeNameUnique(TRvPersistent& item) {
  auto* system = dynamic_cast<TTxFoundZbx*>(&item);
  // Nothing is renamed while loading, for non-systems, or when the caption is free.
  if (!system || IsLoading() || IndexOfCaption(system->Caption()) < 0) return;
  LockScope quiet(*system);
  system->SetCaption(FreeName());
}

int TTxCollectZbx::Add(std::unique_ptr<TRvPersistent> item) {
  // The rename happens before CheckedList's class check, so an item that is then dropped may have
  // been renamed for nothing.
  if (item) MakeNameUnique(*item);
  return CheckedList::Add(std::move(item));
}

void TTxCollectZbx::Insert(int index, std::unique_ptr<TRvPersistent> item) {
  if (item) MakeNameUnique(*item);
  CheckedList::Insert(index, std::move(item));
}

bool TTxCollectZbx::CanSetCaption(std::string& caption) {
  // Never refuses a caption; a taken one is silently replaced by a free name.
  if (IndexOfCaption(caption) >= 0) caption = FreeName();
  return true;
}

}  // namespace vornak
