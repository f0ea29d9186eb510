// The figure base: fields, the coordinate chain and the snapshot.  Painting
// and handles are in custom_figure_paint.cpp.
#include "drawing/figures/custom_figure.h"

#include <algorithm>
#include <cmath>

#include "drawing/figures/field_changes.h"
#include "drawing/figures/figure_set.h"
#include "drawing/figures/snapshot_values.h"
#include "persist/text/rounding.h"
#include "persist/text/text_codec.h"
#include "persist/object/undo_save_list.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

// Gives the fallback for NaN or an infinity. The coordinate chain uses it so a zero factor or an
// overflow never spreads into positions.
Extended FiniteOr(Extended value, Extended fallback) { return std::isfinite(value) ? value : fallback; }

}  // namespace

const ClassInfo& TCustomFigure::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomFigure, TDocItem>("TCustomFigure");
  return info;
}

// The figure owns its pen and brush from construction. AssignTo and the snapshot dereference them
// without checking.
TCustomFigure::TCustomFigure(TRvPersistent* owner)
    : TDocItem(owner), pen_(std::make_unique<TRvPen>()), brush_(std::make_unique<TRvBrush>()) {}

TCustomFigure::~TCustomFigure() = default;

PropertyInfo TCustomFigure::CaptionProperty() {
  return Property::String("Caption", &TCustomFigure::Caption, &TCustomFigure::SetCaption);
}

PropertyInfo TCustomFigure::FigureUsesTypeProperty() {
  return Property::Integer("FigureUsesType", &TCustomFigure::FigureUsesType,
                           &TCustomFigure::SetFigureUsesType, 0);
}

PropertyInfo TCustomFigure::PenProperty() { return Property::Object("PPen", &TCustomFigure::PPen); }

PropertyInfo TCustomFigure::BrushProperty() {
  return Property::Object("PBrush", &TCustomFigure::PBrush);
}

PropertyInfo TCustomFigure::ScaleProperty() {
  return Property::Float("Scale", &TCustomFigure::Scale, &TCustomFigure::SetScale);
}

// ---- fields

void TCustomFigure::SetFigureUsesType(int32_t code) { SetPlainField(*this, figureUsesType_, code); }

// While locked or loading, the caption is stored as given: no trimming, no owner check, no
// notification.
void TCustomFigure::SetCaption(std::string caption) {
  if (Lock() || IsLoading()) {
    caption_ = std::move(caption);
    return;
  }
  caption = std::string(TrimBlanks(caption));
  // SameText ignores letter case, so "a1" to "A1" changes nothing.
  if (SameText(caption, caption_)) return;
  if (Owner() && !Owner()->CanSetCaption(caption)) return;
  // Changing comes before the assignment. ItemCaptionChanged comes after it, so the owning list
  // re-keys under the new caption before Changed.
  Changing();
  caption_ = std::move(caption);
  if (auto* list = dynamic_cast<TRvUndoSavePersistentList*>(Owner())) list->ItemCaptionChanged(*this);
  Changed();
}

void TCustomFigure::SetScale(Extended scale) {
  SetCheckedField(*this, scale_, scale, [](Extended v) { return v > 0; });
}

// ---- coordinate chain

int32_t RoundToLogical(Extended v) {
  // Clamping before the cast keeps the value inside int32, since 1e9 is below 2^31. Example: 3e9
  // becomes 1e9, and -2.4 becomes -2.
  if (!std::isfinite(v)) return 0;
  return static_cast<int32_t>(Round(std::clamp(v, -kLogicalLimit, kLogicalLimit)));
}

TCustomFigureSet* FindOwnerSet(const TRvPersistent& obj) {
  // Walks up the owner chain past owners that are not figure sets.
  for (TRvPersistent* o = obj.Owner(); o; o = o->Owner()) {
    if (auto* set = dynamic_cast<TCustomFigureSet*>(o)) return set;
  }
  return nullptr;
}

TCustomFigureSet* TCustomFigure::OwnerSet() const { return FindOwnerSet(*this); }

Extended TCustomFigure::EffectiveScale() const {
  const TCustomFigureSet* set = OwnerSet();
  // The set's own effective scale times its Scale. A figure in set S of Scale 2, inside a top set
  // of Scale 0.5, gets 0.5 * 2 = 1.
  return set ? FiniteOr(set->EffectiveScale() * set->Scale(), 1) : 1;
}

Extended TCustomFigure::GetUnitFactor() const {
  const TCustomFigureSet* set = OwnerSet();
  return set ? set->GetUnitFactor() : 1;
}

Extended TCustomFigure::OriginX() const {
  const TCustomFigureSet* set = OwnerSet();
  if (!set) return 0;
  // The set's Yd offset is scaled into logical units and added to the set's origin. Example: with
  // scale 1, unit 10, Yd.x 5 and a set OriginX of 100, the result is 150.
  return FiniteOr(set->EffectiveScale() * set->GetUnitFactor() * set->Yd().X() + set->OriginX(), 0);
}

Extended TCustomFigure::OriginY() const {
  const TCustomFigureSet* set = OwnerSet();
  if (!set) return 0;
  return FiniteOr(set->EffectiveScale() * set->GetUnitFactor() * set->Yd().Y() + set->OriginY(), 0);
}

Extended TCustomFigure::ToLogicalX(Extended x) const {
  // Example: with x 2, unit 10, scale 1 and origin 150, the result is 170. A non-finite result
  // returns x itself.
  return FiniteOr(x * GetUnitFactor() * EffectiveScale() + OriginX(), x);
}

Extended TCustomFigure::ToLogicalY(Extended y) const {
  return FiniteOr(y * GetUnitFactor() * EffectiveScale() + OriginY(), y);
}

Extended TCustomFigure::ToLogicalLength(Extended d) const {
  return FiniteOr(d * GetUnitFactor() * EffectiveScale(), d);
}

Extended TCustomFigure::ToModelX(Extended x) const {
  // This inverts ToLogicalX. A zero scale or unit makes the result non-finite, so the input comes
  // back.
  return FiniteOr((x - OriginX()) / EffectiveScale() / GetUnitFactor(), x);
}

Extended TCustomFigure::ToModelY(Extended y) const {
  return FiniteOr((y - OriginY()) / EffectiveScale() / GetUnitFactor(), y);
}

Extended TCustomFigure::ToModelLength(Extended d) const {
  return FiniteOr(d / EffectiveScale() / GetUnitFactor(), d);
}

// Each axis is rounded and clamped. ToModel does not round, so a round trip loses fractions.
LogicalPoint TCustomFigure::ToLogical(ModelPoint p) const {
  return {RoundToLogical(ToLogicalX(p.x)), RoundToLogical(ToLogicalY(p.y))};
}

ModelPoint TCustomFigure::ToModel(LogicalPoint p) const {
  return {ToModelX(static_cast<Extended>(p.x)), ToModelY(static_cast<Extended>(p.y))};
}

LogicalRect TCustomFigure::LogicalBox(const Box& box) const {
  if (box.IsEmpty()) return {};
  // The box's bottom-left and top-right corners are converted, then normalised so the rectangle's
  // sides are ordered.
  LogicalPoint a = ToLogical(ModelPoint{box.left, box.bottom}), b = ToLogical(ModelPoint{box.right, box.top});
  return LogicalRect{a.x, a.y, b.x, b.y}.Normalized();
}

int32_t TCustomFigure::LogicalLength(Extended d) const { return RoundToLogical(ToLogicalLength(d)); }

// ---- change notification

void TCustomFigure::Changed() {
  // While the lock is held for Changing and the update, nested Changed calls from UpdateFigure
  // return here at once.
  if (IsLoading() || Lock()) return;
  {
    LockScope lock(*this);
    Changing();
    NotifyChanged();
  }
  // The owner is told only after this figure's lock is released, and not while the owner itself is
  // locked.
  if (TRvPersistent* owner = Owner(); owner && !owner->Lock()) owner->Changed();
}

void TCustomFigure::NotifyChanged() {
  LockScope lock(*this);
  // Bounds are recomputed from the updated figure, so UpdateFigure must come first.
  UpdateFigure();
  UpdateBounds();
}

// ---- geometry

bool TCustomFigure::IsOnPoint(ModelPoint p, Extended tolerance) const {
  LogicalRect b = Bounds().Normalized();
  // The test is made in logical units against the bounds. The tolerance is taken as its absolute
  // value.
  Extended x = ToLogicalX(p.x), y = ToLogicalY(p.y), t = std::fabs(ToLogicalLength(tolerance));
  return x >= b.left - t && x <= b.right + t && y >= b.top - t && y <= b.bottom + t;
}

void TCustomFigure::PlaceAt(TDocView*, ModelPoint) {}

// dx and dy are lengths, so no origin is involved.
void TCustomFigure::MoveBy(TDocView*, Extended dx, Extended dy) {
  Translate({ToModelLength(dx), ToModelLength(dy)});
}

void TCustomFigure::Transform(ModelPoint, TDocView*, Extended, Extended, Extended) {}

void TCustomFigure::Mirror(ModelPoint, ModelPoint, TDocView*) {}

// ---- snapshot

void TCustomFigure::WriteData(ValueWriter& writer) const {
  TDocItem::WriteData(writer);
  writer.WriteInteger(figureUsesType_);
  writer.WriteString(caption_);
  writer.WriteExtended(scale_);
  writer.WriteInteger(brush_->Color());
  WriteSnapshotByte(writer, static_cast<uint8_t>(brush_->Style()));
  writer.WriteInteger(pen_->Color());
  writer.WriteInteger(pen_->Width());
  WriteSnapshotByte(writer, static_cast<uint8_t>(pen_->Style()));
  WriteSnapshotByte(writer, static_cast<uint8_t>(pen_->Mode()));
}

void TCustomFigure::ReadData(ValueReader& reader) {
  TDocItem::ReadData(reader);
  figureUsesType_ = reader.ReadInteger();
  caption_ = reader.ReadString();
  // The scale is taken only when above 0.
  ReadCheckedExtended(reader, scale_, [](Extended v) { return v > 0; });
  brush_->SetColor(reader.ReadInteger());
  // Each style or mode is read into a copy of the current value, then applied through the setter.
  TBrushStyle brushStyle = brush_->Style();
  ReadEnumByte(reader, brushStyle, 8);
  brush_->SetStyle(brushStyle);
  pen_->SetColor(reader.ReadInteger());
  pen_->SetWidth(reader.ReadInteger());
  TPenStyle penStyle = pen_->Style();
  ReadEnumByte(reader, penStyle, 7);
  pen_->SetStyle(penStyle);
  TPenMode penMode = pen_->Mode();
  ReadEnumByte(reader, penMode, 16);
  pen_->SetMode(penMode);
}

// Fields are copied directly, with no setter checks and no notification. Pen and brush are
// assigned into the destination's own objects. A destination that is not a figure gets only the
// TDocItem data.
void TCustomFigure::AssignTo(TPersistent& dest) const {
  TDocItem::AssignTo(dest);
  auto* figure = dynamic_cast<TCustomFigure*>(&dest);
  if (!figure) return;
  figure->figureUsesType_ = figureUsesType_;
  figure->caption_ = caption_;
  figure->pen_->Assign(*pen_);
  figure->brush_->Assign(*brush_);
  figure->scale_ = scale_;
}

}  // namespace vornak
