// Axes and auxiliary axes: carriers, name bubbles, the auxiliary axes'
// definitions.
#include "drawing/figures/axes.h"

#include <algorithm>
#include <cmath>

#include "drawing/figures/aux_axis_definitions.h"
#include "drawing/figures/field_changes.h"
#include "drawing/figures/figure_texts.h"
#include "drawing/figures/model_points.h"
#include "drawing/figures/snapshot_values.h"
#include "persist/text/errors.h"
#include "persist/text/persist_texts.h"
#include "persist/text/text_codec.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

constexpr const char* kBubbleFont = "Times New Roman";
// CalcBounds adds this to the logical bubble distance, so the bounds reach far enough past the
// carrier's ends to include a bubble.
constexpr int32_t kBubbleRoom = 91;  // logical units: a bubble's diameter and a margin

}  // namespace

// ---- TTxFoundZx

const ClassInfo& TTxFoundZx::StaticClassInfo() {
  // McWz is published as an integer with default 0. ZxJd has no setter; it comes from the carrier.
  static const ClassInfo info = ClassInfo::Of<TTxFoundZx, TCustomFigure>(
      "TTxFoundZx", {
                        CaptionProperty(),
                        Property::Integer("McWz", &TTxFoundZx::McWz, &TTxFoundZx::SetMcWz, 0),
                        Property::Float("ZxJd", &TTxFoundZx::ZxJd),
                    });
  return info;
}

TTxFoundZx::TTxFoundZx(TRvPersistent* owner) : TCustomFigure(owner) {
  PPen().SetColor(kAxisGrey);
  SetOptions(0);
}

TTxFoundZx::~TTxFoundZx() = default;

void TTxFoundZx::SetMcWz(int32_t place) {
  // A place outside 0..kBubblePlaceCount-1 is ignored without any change.
  if (place >= 0 && place < kBubblePlaceCount) SetPlainField(*this, mcWz_, place);
}

// The result is 0 when there is no carrier.
Extended TTxFoundZx::ZxJd() const { return carrier_ ? carrier_->StartDirection() : 0; }

// Without a carrier this reports Segment.
CarrierKind TTxFoundZx::CarrierType() const { return carrier_ ? carrier_->Kind() : CarrierKind::Segment; }

void TTxFoundZx::SetCarrier(std::unique_ptr<TTxFoundBx> carrier) {
  // The axis takes ownership and becomes the carrier's owner. Passing null clears the carrier.
  carrier_ = std::move(carrier);
  if (carrier_) carrier_->SetOwner(this);
}

void TTxFoundZx::Lengthen(Extended length, bool atEnd) {
  auto* segment = dynamic_cast<TTxFoundXd*>(carrier_.get());
  // Only a segment carrier can be lengthened.
  if (!segment) return;
  ModelPoint a = segment->Qd().Point(), b = segment->Zd().Point();
  Extended span = std::hypot(b.x - a.x, b.y - a.y);
  // A zero-length segment has no direction, so it is left as it is.
  if (span <= 0) return;
  // The change is made along Qd→Zd. Lengthening (0,0)-(10,0) by 2 at the end gives (0,0)-(12,0);
  // at the start it gives (-2,0)-(10,0). A negative length shortens the segment.
  ModelPoint d{(b.x - a.x) / span * length, (b.y - a.y) / span * length};
  if (atEnd) {
    segment->Set(a, {b.x + d.x, b.y + d.y});
  } else {
    segment->Set({a.x - d.x, a.y - d.y}, b);
  }
}

LogicalRect TTxFoundZx::CalcBounds() const {
  if (!carrier_) return {};
  Box box = carrier_->Bounds();
  if (box.IsEmpty()) return {};
  // The box is inflated on every side, whether or not a bubble is drawn.
  int32_t room = LogicalLength(kBubbleDistance) + kBubbleRoom;
  return LogicalBox(box).Inflated(room, room);
}

void TTxFoundZx::Draw(PaintRecord& record) {
  if (!carrier_) return;
  carrier_->Draw(record.canvas, *this, record.clip);
  if (Caption().empty()) return;
  // Bubbles are drawn only when the caption is not empty.
  auto place = static_cast<BubblePlace>(mcWz_);
  if (place == BubblePlace::Start || place == BubblePlace::Both) {
    // The start bubble faces opposite to the start direction, and the end bubble follows the end
    // direction.
    DrawBubble(record.canvas, carrier_->StartPoint(), carrier_->StartDirection() + 180);
  }
  if (place == BubblePlace::End || place == BubblePlace::Both) {
    DrawBubble(record.canvas, carrier_->EndPoint(), carrier_->EndDirection());
  }
}

// The name in a circle beyond the end, kBubbleDistance model units away.
void TTxFoundZx::DrawBubble(Canvas& canvas, ModelPoint end, Extended outwardsDegrees) const {
  CanvasStateSaver saver(canvas);
  canvas.SetFont(LogicalFont(kBubbleFont, kBubbleTextHeight, kAxisGrey));
  TextSize extent = canvas.TextExtent(Caption());
  // The radius is half the larger text extent plus 10%, and at least 1. An extent of 40×20 gives
  // 22.
  Extended radius = std::max<Extended>(1, 1.1L * std::max(extent.cx, extent.cy) / 2);
  // The centre sits bubble distance plus radius from the tip, so the circle's edge lies at the
  // bubble distance.
  Extended distance = ToLogicalLength(kBubbleDistance) + radius;
  LogicalPoint tip = ToLogical(end);
  Extended cx = tip.x + distance * std::cos(outwardsDegrees * kDegree);
  Extended cy = tip.y + distance * std::sin(outwardsDegrees * kDegree);
  int32_t r = RoundToLogical(radius);
  LogicalPoint c{RoundToLogical(cx), RoundToLogical(cy)};
  canvas.SetBrush({kWhite, BrushStyle::Clear});
  canvas.Ellipse({c.x - r, c.y - r, c.x + r, c.y + r});
  canvas.SetTextAlign({TextAlignX::Center, TextAlignY::Top});
  // The text is centred horizontally on the centre, with its top half a text height from c.y.
  canvas.TextOut({c.x, c.y + extent.cy / 2}, Caption());
}

void TTxFoundZx::DrawOutline(PaintRecord& record) {
  if (carrier_) carrier_->Draw(record.canvas, *this, record.clip);
}

bool TTxFoundZx::IsOnPoint(ModelPoint p, Extended tolerance) const {
  // The point is on the axis when it is within tolerance of the carrier. Without a carrier the
  // result is false.
  return carrier_ && carrier_->DistanceTo(p) <= tolerance;
}

LogicalPoint TTxFoundZx::GetHandlePoint(int index) const {
  if (!carrier_) return TCustomFigure::GetHandlePoint(index);
  // Handle 2 is the carrier's end, and every other index is its start.
  return ToLogical(index == 2 ? carrier_->EndPoint() : carrier_->StartPoint());
}

void TTxFoundZx::WriteData(ValueWriter& writer) const {
  TCustomFigure::WriteData(writer);
  writer.WriteInteger(mcWz_);
}

void TTxFoundZx::ReadData(ValueReader& reader) {
  TCustomFigure::ReadData(reader);
  // The read value is checked against the bubble place count.
  ReadEnumInteger(reader, mcWz_, kBubblePlaceCount);
}

void TTxFoundZx::AssignTo(TPersistent& dest) const {
  TCustomFigure::AssignTo(dest);
  auto* axis = dynamic_cast<TTxFoundZx*>(&dest);
  if (!axis) return;
  axis->mcWz_ = mcWz_;
  // The carrier is deep-copied through Copy and given to the destination. A missing carrier clears
  // the destination's carrier.
  axis->SetCarrier(carrier_ ? carrier_->Copy() : nullptr);
}

// ---- TTxFoundFz

const ClassInfo& TTxFoundFz::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxFoundFz, TTxFoundZx>(
      "TTxFoundFz", {
                        Property::Integer("CFzLx", &TTxFoundFz::CFzLx, &TTxFoundFz::SetCFzLx, 0),
                        Property::Object("DefFz", &TTxFoundFz::DefFz, &TTxFoundFz::SetDefFz),
                    });
  return info;
}

TTxFoundFz::TTxFoundFz(TRvPersistent* owner)
    : TTxFoundZx(owner), definition_(TCustomDefFz::New(AuxAxisKind::Offset, this)) {
  LockScope fresh(*this);
  SetCaption(figure_texts::kAuxAxisCaption);
  PPen().SetColor(kAuxMagenta);
}

TTxFoundFz::~TTxFoundFz() = default;

void TTxFoundFz::SetCFzLx(int32_t kind) {
  // A kind that is out of range or unchanged is ignored.
  if (kind < 0 || kind >= kAuxAxisKindCount || kind == CFzLx()) return;
  ChangeField(*this, false, [&] {
    kind_ = static_cast<AuxAxisKind>(kind);
    // Changing the kind discards the old definition and makes a default one, so the old fields are
    // lost.
    definition_ = TCustomDefFz::New(kind_, this);
  });
}

void TTxFoundFz::SetDefFz(const TCustomDefFz* definition) {
  // A null definition, or our own, is ignored.
  if (!definition || definition == definition_.get()) return;
  std::optional<AuxAxisKind> kind = TCustomDefFz::KindOf(definition->GetClassInfo());
  if (!kind) return;
  ChangeField(*this, false, [&] {
    if (*kind != kind_) {
      kind_ = *kind;
      definition_ = TCustomDefFz::New(kind_, this);
    }
    // The given definition is never taken over; its values are copied into ours, which is first
    // recreated if the kind differs.
    definition_->Assign(*definition);
  });
}

void TTxFoundFz::BuildCarrier() { SetCarrier(definition_->MakeCarrier()); }

void TTxFoundFz::UpdateFigure() {
  definition_->NotifyChanged();
  // The definition is notified before the carrier is rebuilt. An inactive definition keeps its
  // last carrier, but one is still built when there is none.
  if (definition_->Active() || !Carrier()) BuildCarrier();
}

void TTxFoundFz::SyncDefinition(const TTxFoundBx& moved) {
  // The old carrier is copied before Follow, which compares it with the moved one. For example,
  // the offset kind measures the shift from it.
  std::unique_ptr<TTxFoundBx> old = Carrier() ? Carrier()->Copy() : nullptr;
  {
    LockScope quiet(*this);
    definition_->Follow(moved, old.get());
  }
  // Follow runs under LockScope, and Changed is called once afterwards.
  Changed();
}

std::unique_ptr<TTxFoundFz> TTxFoundFz::OffsetCopy(Extended d) const {
  std::unique_ptr<TDocItem> clone = Clone();
  auto* axis = dynamic_cast<TTxFoundFz*>(clone.get());
  if (!axis) return nullptr;
  // Ownership passes to the typed pointer only after the cast succeeds. A clone of another class
  // is destroyed when the function returns null.
  clone.release();
  std::unique_ptr<TTxFoundFz> copy(axis);
  {
    LockScope quiet(*copy);
    copy->DefFz().Shift(d);
  }
  // The shift ran under the lock, so the carrier and bounds are rebuilt explicitly.
  copy->BuildCarrier();
  copy->UpdateBounds();
  return copy;
}

void TTxFoundFz::Translate(ModelPoint d) {
  {
    LockScope quiet(*this);
    definition_->Translate(d);
  }
  // The definition is moved under LockScope, then Changed is called once.
  Changed();
}

void TTxFoundFz::WriteData(ValueWriter& writer) const {
  TTxFoundZx::WriteData(writer);
  // The stream order is the axis fields, then the kind number, then the definition's data.
  writer.WriteInteger(CFzLx());
  definition_->WriteData(writer);
}

// A kind past the known ones cannot be read further: its data are unknown.
void TTxFoundFz::ReadData(ValueReader& reader) {
  TTxFoundZx::ReadData(reader);
  int32_t kind = reader.ReadInteger();
  if (kind < 0 || kind >= kAuxAxisKindCount) throw EReadError(std::string(texts::kInvalidPropertyValue));
  // The definition is read into a new object and installed only after ReadData returns. A throw
  // partway through leaves the old definition and kind in place.
  std::unique_ptr<TCustomDefFz> fresh = TCustomDefFz::New(static_cast<AuxAxisKind>(kind), this);
  fresh->ReadData(reader);
  definition_ = std::move(fresh);
  kind_ = static_cast<AuxAxisKind>(kind);
}

void TTxFoundFz::AssignTo(TPersistent& dest) const {
  TTxFoundZx::AssignTo(dest);
  auto* axis = dynamic_cast<TTxFoundFz*>(&dest);
  if (!axis) return;
  // The destination's definition is recreated only when the kinds differ, then its values are
  // assigned.
  if (axis->kind_ != kind_) {
    axis->kind_ = kind_;
    axis->definition_ = TCustomDefFz::New(kind_, axis);
  }
  axis->definition_->Assign(*definition_);
}

// ---- lists

const ClassInfo& TTxCollectZz::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxCollectZz, TRvSameClassList>("TTxCollectZz");
  return info;
}

TTxCollectZz::TTxCollectZz(TRvPersistent* owner) : CheckedList(owner) {
  // Only axis items are accepted in this list.
  SetItemClass(TTxFoundZx::StaticClassInfo());
}

TTxFoundZx* TTxCollectZz::Find(const std::string& name) const {
  for (int i = 0; i < Count(); ++i) {
    // The caption match ignores case, and the first match wins. The result is null when nothing
    // matches.
    if (SameText(Axis(i).Caption(), name)) return &Axis(i);
  }
  return nullptr;
}

const ClassInfo& TTxCollectFz::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxCollectFz, TRvSameClassList>("TTxCollectFz");
  return info;
}

TTxCollectFz::TTxCollectFz(TRvPersistent* owner) : CheckedList(owner) {
  // This list takes auxiliary axes.
  SetItemClass(TTxFoundFz::StaticClassInfo());
}

}  // namespace vornak
