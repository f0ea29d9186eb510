// Figure sets: fields, children, links, bounds and the snapshot.
#include "drawing/figures/figure_set.h"

#include <algorithm>
#include <cmath>

#include "drawing/figures/field_changes.h"
#include "drawing/figures/offset_definitions.h"
#include "drawing/figures/snapshot_values.h"
#include "drawing/figures_doc.h"
#include "persist/stream/value_stream.h"

namespace vornak {

// The function-local static is built on the first call and shared after that. TCustomFigure is
// named as the parent, and no property list is passed; TTxFigureSet is the class that publishes
// SetProperties().
const ClassInfo& TCustomFigureSet::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomFigureSet, TCustomFigure>("TCustomFigureSet");
  return info;
}

// Transparent has no declared default: descendants start with either value
// (drawing sheets and templates are opaque), so it is always written.
std::vector<PropertyInfo> TCustomFigureSet::SetProperties() {
  using T = TCustomFigureSet;
  // The Boolean defaults match the member initializers: AbsShow, GradsShow and Stretch are false,
  // ShowFrame is true. The four Object properties have only a getter, because the set owns those
  // parts from its construction.
  return {
      CaptionProperty(),
      PenProperty(),
      BrushProperty(),
      Property::Object("Figures", &T::Figures),
      Property::Float("Absx", &T::Absx, &T::SetAbsx),
      Property::Float("Absy", &T::Absy, &T::SetAbsy),
      Property::Boolean("AbsShow", &T::AbsShow, &T::SetAbsShow, false),
      Property::Float("AbsGap", &T::AbsGap, &T::SetAbsGap),
      Property::Boolean("GradsShow", &T::GradsShow, &T::SetGradsShow, false),
      Property::Object("GradsType", &T::GradsType),
      Property::Boolean("ShowFrame", &T::ShowFrame, &T::SetShowFrame, true),
      Property::Float("TXWidth", &T::TXWidth, &T::SetTXWidth),
      Property::Float("TXHeight", &T::TXHeight, &T::SetTXHeight),
      Property::Object("Yd", &T::Yd),
      Property::Boolean("Transparent", &T::Transparent, &T::SetTransparent),
      Property::Boolean("Stretch", &T::Stretch, &T::SetStretch, false),
      Property::Object("Stcaler", &T::Stcaler),
      ScaleProperty(),
  };
}

// All four parts are created here with the set as their owner. Figures(), GradsType(), Yd() and
// Stcaler() therefore dereference them without checking.
TCustomFigureSet::TCustomFigureSet(TRvPersistent* owner)
    : TCustomFigure(owner),
      figures_(std::make_unique<TTxCollectFigure>(this)),
      gradsType_(std::make_unique<TFigureSetGradsType>(this)),
      yd_(std::make_unique<TTxPointOff>(this)),
      scaler_(std::make_unique<TFigureSetScaler>(this)) {}

TCustomFigureSet::~TCustomFigureSet() = default;

// ---- fields

void TCustomFigureSet::SetAbsx(Extended v) { SetFiniteField(*this, absx_, v); }
void TCustomFigureSet::SetAbsy(Extended v) { SetFiniteField(*this, absy_, v); }
void TCustomFigureSet::SetAbsShow(bool on) { SetPlainField(*this, absShow_, on); }

// Only gaps above 1 are stored, so 1 or 0.5 are ignored. GridPositions divides by this value, so
// it never receives zero.
void TCustomFigureSet::SetAbsGap(Extended v) {
  SetCheckedField(*this, absGap_, v, [](Extended gap) { return gap > 1; });
}

void TCustomFigureSet::SetGradsShow(bool on) { SetPlainField(*this, gradsShow_, on); }
void TCustomFigureSet::SetShowFrame(bool on) { SetPlainField(*this, showFrame_, on); }

namespace {
// Both bounds are strict: 10 and 5,000,000 themselves are rejected, while 10.5 is accepted.
bool IsSheetSize(Extended v) {
  return v > TCustomFigureSet::kMinSheetSize && v < TCustomFigureSet::kMaxSheetSize;
}
}  // namespace

void TCustomFigureSet::SetTXWidth(Extended v) { SetCheckedField(*this, txWidth_, v, IsSheetSize); }
void TCustomFigureSet::SetTXHeight(Extended v) { SetCheckedField(*this, txHeight_, v, IsSheetSize); }
void TCustomFigureSet::SetTransparent(bool on) { SetPlainField(*this, transparent_, on); }
void TCustomFigureSet::SetStretch(bool on) { SetPlainField(*this, stretch_, on); }
// There is no range check. GetUnitFactor treats every value other than 1 alike.
void TCustomFigureSet::SetUnitKind(int32_t kind) { SetPlainField(*this, unitKind_, kind); }

// ---- coordinates

Extended TCustomFigureSet::GetUnitFactor() const {
  if (const TCustomFigureSet* set = OwnerSet()) return set->GetUnitFactor();
  return unitKind_ == 1 ? 10 : 1;
}

// The child point (-Absx, -Absy) is the sheet's lower-left corner. With Yd (50, 20), Scale 2, Absx
// 10 and Absy 5, the corner is (50 - 20, 20 - 10) = (30, 10).
ModelPoint TCustomFigureSet::SheetLow() const { return ChildToParent({-absx_, -absy_}); }

// Continuing the example with TXWidth 1000 and TXHeight 500: the child point (990, 495) maps to
// (50 + 1980, 20 + 990) = (2030, 1010).
ModelPoint TCustomFigureSet::SheetHigh() const {
  return ChildToParent({txWidth_ - absx_, txHeight_ - absy_});
}

ModelPoint TCustomFigureSet::ChildToParent(ModelPoint p) const {
  return {yd_->X() + Scale() * p.x, yd_->Y() + Scale() * p.y};
}

// This is the inverse of ChildToParent: (2030, 1010) maps back to ((2030 - 50) / 2, (1010 - 20) /
// 2) = (990, 495).
ModelPoint TCustomFigureSet::ParentToChild(ModelPoint p) const {
  return {(p.x - yd_->X()) / Scale(), (p.y - yd_->Y()) / Scale()};
}

void TCustomFigureSet::SetOrigin(ModelPoint p) { yd_->SetXY(p); }

FigureSetFrame TCustomFigureSet::Frame() const {
  return {yd_->Point(), absx_, absy_, Scale(), GetUnitFactor()};
}

// ---- bounds

LogicalRect TCustomFigureSet::SheetBounds() const {
  LogicalPoint a = ToLogical(SheetLow()), b = ToLogical(SheetHigh());
  return LogicalRect{a.x, a.y, b.x, b.y}.Normalized();
}

// The union of every direct child's bounds. Box() is optional, so CalcBounds adds it only when it
// has a value.
std::optional<LogicalRect> TCustomFigureSet::ChildrenBounds() const {
  BoundsUnion box;
  for (int i = 0; i < figures_->Count(); ++i) box.Add(figures_->Figure(i).Bounds());
  return box.Box();
}

// The sheet is added first, and the dereference of Box() below relies on that.
LogicalRect TCustomFigureSet::CalcBounds() const {
  BoundsUnion box;
  box.Add(SheetBounds());
  if (stretch_) {
    if (std::optional<LogicalRect> children = ChildrenBounds()) box.Add(*children);
  }
  return *box.Box();
}

// ---- children

int TCustomFigureSet::PositionOf(const TDocItem* figure) const { return figures_->IndexOf(figure); }

// An item that is not a TCustomFigure is dropped, and it is freed when `figure` goes out of scope.
// The document is set before PropagateDocument, so the descendants receive it.
void TCustomFigureSet::AddFigure(std::unique_ptr<TDocItem> figure) {
  if (!dynamic_cast<TCustomFigure*>(figure.get())) return;
  // The raw pointer is kept because ownership moves into the collection on the next line.
  TDocItem* added = figure.get();
  figures_->Insert(0, std::move(figure));
  added->SetDocument(Document());
  // A nested set's Yd becomes owned by this set, so its origin is read in this set's child
  // coordinates.
  if (auto* set = dynamic_cast<TCustomFigureSet*>(added)) set->Yd().SetOwner(this);
  added->PropagateDocument();
  added->NotifyChanged();  // in its new frame
  if (stretch_) UpdateBounds();
}

// Returns null when asked to remove the set itself or a figure the collection does not hold. A
// removed nested set takes back ownership of its own Yd, and its document is cleared down its
// whole subtree.
std::unique_ptr<TDocItem> TCustomFigureSet::RemoveFigure(TDocItem* figure) {
  if (figure == this) return nullptr;
  std::unique_ptr<TRvPersistent> removed = figures_->Remove(figure);
  if (!removed) return nullptr;
  auto* item = static_cast<TDocItem*>(removed.release());
  if (auto* set = dynamic_cast<TCustomFigureSet*>(item)) set->Yd().SetOwner(set);
  item->SetDocument(nullptr);
  item->PropagateDocument();
  return std::unique_ptr<TDocItem>(item);
}

// Called after a read, an assign and on each update, because those replace or refill the children.
// Each child is owned by the collection, and the collection by the set. A top set with no owner
// set owns its own Yd.
void TCustomFigureSet::LinkChildren() {
  figures_->SetOwner(this);
  for (int i = 0; i < figures_->Count(); ++i) {
    TCustomFigure& child = figures_->Figure(i);
    child.SetOwner(figures_.get());
    child.SetDocument(Document());
    if (auto* set = dynamic_cast<TCustomFigureSet*>(&child)) set->Yd().SetOwner(this);
  }
  if (!OwnerSet() && yd_->Owner() != this) yd_->SetOwner(this);
}

void TCustomFigureSet::SetDocument(TDocument* doc) { TCustomFigure::SetDocument(doc); }

// Recursive: each child receives this set's document and then passes it on to its own children.
void TCustomFigureSet::PropagateDocument() {
  for (int i = 0; i < figures_->Count(); ++i) {
    TCustomFigure& child = figures_->Figure(i);
    child.SetDocument(Document());
    child.PropagateDocument();
  }
}

// Only direct children are checked; members of nested sets are not collected.
void TCustomFigureSet::MembersOfClass(const ClassInfo& cls, std::vector<TDocItem*>& list) const {
  for (int i = 0; i < figures_->Count(); ++i) {
    if (figures_->Figure(i).InheritsFrom(cls)) list.push_back(&figures_->Figure(i));
  }
}

// ---- update

void TCustomFigureSet::UpdateMembers() { figures_->NotifyChanged(); }

// The links come first, so the children and Yd have their owners before anything notifies. The
// scaler is applied before the children update, so they update in the scaled frame.
void TCustomFigureSet::UpdateFigure() {
  LinkChildren();
  yd_->NotifyChanged();
  ApplyScaler();
  UpdateMembers();
  RefreshSnapTargets();
}

// Nothing happens unless this set is the document's figure set and the document's SnapMode is not
// 0.
void TCustomFigureSet::RefreshSnapTargets() {
  auto* doc = dynamic_cast<TCustomFiguresDoc*>(Document());
  if (doc && doc->FigureSetItem() == this && doc->SnapMode() != 0) doc->CollectLocatingPoints();
}

void TCustomFigureSet::UpdateSet() { NotifyChanged(); }

// ---- handles

LogicalPoint TCustomFigureSet::GetHandlePoint(int index) const {
  if (index == 9) return ToLogical(yd_->Point());
  if (index == 10) {
    ModelPoint handle = scaler_->YQd().Point();
    return ToLogical({yd_->X() + handle.x, yd_->Y() + handle.y});
  }
  return TCustomFigure::GetHandlePoint(index);
}

// Handle 10 is stored relative to the origin, which is the inverse of GetHandlePoint. Any index
// other than 9 or 10 is ignored, with no call to the base class.
void TCustomFigureSet::MoveHandle(int index, LogicalPoint p, TDocView* view) {
  ModelPoint at = ToModel(p);
  if (index == 9) PlaceAt(view, at);
  if (index == 10) scaler_->SetCurrentPoint({at.x - yd_->X(), at.y - yd_->Y()});
}

// Null for any index other than 9 or 10.
TRvPersistent* TCustomFigureSet::GetHandleObject(int index) {
  if (index == 9) return yd_.get();
  if (index == 10) return &scaler_->YQd();
  return nullptr;
}

// ---- snapshot

void TCustomFigureSet::WriteData(ValueWriter& writer) const {
  TCustomFigure::WriteData(writer);
  writer.WriteExtended(absx_);
  writer.WriteExtended(absy_);
  writer.WriteBoolean(absShow_);
  writer.WriteExtended(absGap_);
  writer.WriteBoolean(gradsShow_);
  gradsType_->WriteData(writer);
  writer.WriteBoolean(showFrame_);
  writer.WriteBoolean(transparent_);
  writer.WriteBoolean(stretch_);
  scaler_->WriteData(writer);
  writer.WriteInteger(unitKind_);
  writer.WriteExtended(txWidth_);
  writer.WriteExtended(txHeight_);
  yd_->WriteData(writer);
  figures_->WriteData(writer);
}

// Applies the setters' checks: Absx and Absy must be finite, AbsGap must be above 1, and the sheet
// sizes must lie in range. Once the children are read, they are linked and given the document.
void TCustomFigureSet::ReadData(ValueReader& reader) {
  TCustomFigure::ReadData(reader);
  ReadFiniteExtended(reader, absx_);
  ReadFiniteExtended(reader, absy_);
  absShow_ = reader.ReadBoolean();
  ReadCheckedExtended(reader, absGap_, [](Extended v) { return v > 1; });
  gradsShow_ = reader.ReadBoolean();
  gradsType_->ReadData(reader);
  showFrame_ = reader.ReadBoolean();
  transparent_ = reader.ReadBoolean();
  stretch_ = reader.ReadBoolean();
  scaler_->ReadData(reader);
  unitKind_ = reader.ReadInteger();
  ReadCheckedExtended(reader, txWidth_, IsSheetSize);
  ReadCheckedExtended(reader, txHeight_, IsSheetSize);
  yd_->ReadData(reader);
  SnapshotNesting nesting;
  figures_->ReadData(reader);
  LinkChildren();
  PropagateDocument();
}

// A destination that is not a figure set receives only the TCustomFigure data. A set is held
// locked while its fields and parts are copied, and then its new children are linked.
void TCustomFigureSet::AssignTo(TPersistent& dest) const {
  TCustomFigure::AssignTo(dest);
  auto* set = dynamic_cast<TCustomFigureSet*>(&dest);
  if (!set) return;
  LockScope lock(*set);
  set->absx_ = absx_;
  set->absy_ = absy_;
  set->absShow_ = absShow_;
  set->absGap_ = absGap_;
  set->gradsShow_ = gradsShow_;
  set->gradsType_->Assign(*gradsType_);
  set->showFrame_ = showFrame_;
  set->txWidth_ = txWidth_;
  set->txHeight_ = txHeight_;
  set->yd_->Assign(*yd_);
  set->transparent_ = transparent_;
  set->stretch_ = stretch_;
  set->scaler_->Assign(*scaler_);
  set->unitKind_ = unitKind_;
  set->figures_->Assign(*figures_);
  set->LinkChildren();
  set->PropagateDocument();
}

// ---- TTxFigureSet and TFigureSetSpace

const ClassInfo& TTxFigureSet::StaticClassInfo() {
  static const ClassInfo info =
      ClassInfo::Of<TTxFigureSet, TCustomFigureSet>("TTxFigureSet", SetProperties());
  return info;
}

// No property list of its own is passed here.
const ClassInfo& TFigureSetSpace::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TFigureSetSpace, TTxFigureSet>("TFigureSetSpace");
  return info;
}

}  // namespace vornak
