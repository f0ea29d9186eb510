// The graphic slab element.
#include "slab/slab_element.h"

#include <optional>

#include "calc/calc_context.h"
#include "calc/calc_texts.h"
#include "persist/object/property_info.h"
#include "persist/stream/value_stream.h"
#include "slab/slab_calculation.h"
#include "slab/slab_editor_opener.h"
#include "slab/slab_texts.h"

namespace vornak {

namespace {

using B = TCustomGjsjElement_BanLr;
using E = TCustomGjsjElement;

// GcSpace, then the four result lists.
std::vector<PropertyInfo> SlabElementProperties() {
  // The getters and setters go through the base classes, so one list serves TGjsjElement_BanLr,
  // the only class that registers it.
  std::vector<PropertyInfo> props;
  // The setter calls the virtual SetGcSpace, so on a TGjsjElement_BanLr a read sheet is copied
  // into the owned one instead of replacing the pointer.
  props.push_back(Property::Object<B>(
      "GcSpace", [](const B& b) { return b.GcSpace(); },
      [](B& b, TCustomGclSpace* v) { b.SetGcSpace(v); }));
  // The four result lists are exposed by address, with the inherited element's setters.
  props.push_back(Property::Object<E>("Gjylb", [](const E& e) { return &e.Gjylb(); }, &E::SetGjylb));
  props.push_back(Property::Object<E>("Gjtjb", [](const E& e) { return &e.Gjtjb(); }, &E::SetGjtjb));
  props.push_back(Property::Object<E>("Djtjb", [](const E& e) { return &e.Djtjb(); }, &E::SetDjtjb));
  props.push_back(Property::Object<E>("GjTdeb", [](const E& e) { return &e.GjTdeb(); }, &E::SetGjTdeb));
  return props;
}

}  // namespace

const ClassInfo& TCustomGjsjElement_BanLr::StaticClassInfo() {
  // No property list is passed here; GcSpace and the result lists are registered only on
  // TGjsjElement_BanLr.
  static const ClassInfo info = ClassInfo::Of<B, TCustomGjsjElement>("TCustomGjsjElement_BanLr");
  return info;
}

TCustomGjsjElement_BanLr::TCustomGjsjElement_BanLr(TRvPersistent* owner) : TCustomGjsjElement(owner) {}

TCustomGjsjElement_BanLr::~TCustomGjsjElement_BanLr() = default;

std::string TCustomGjsjElement_BanLr::GetDescription() const { return std::string(calc_texts::kKindGraphicSlab); }

void TCustomGjsjElement_BanLr::AssignTo(TPersistent& dest) const {
  // Only slab elements receive the sheet, and never from themselves. The target's lock is raised
  // around SetGcSpace and then restored to whatever value it had before.
  if (auto* target = dynamic_cast<B*>(&dest); target && target != this) {
    const uint8_t locked = target->Lock();
    target->SetLock(true);
    target->SetGcSpace(sheet_);
    target->SetLock(locked);
  }
  TCustomGjsjElement::AssignTo(dest);
}

void TCustomGjsjElement_BanLr::WriteData(ValueWriter& writer) const {
  // The sheet's data follows the inherited data in the same stream, so ReadData reads in the same
  // order; an element without a sheet adds nothing.
  TCustomGjsjElement::WriteData(writer);
  if (sheet_) sheet_->WriteData(writer);
}

void TCustomGjsjElement_BanLr::ReadData(ValueReader& reader) {
  TCustomGjsjElement::ReadData(reader);
  if (sheet_) sheet_->ReadData(reader);
}

void TCustomGjsjElement_BanLr::NotifyChanged() {
  // The sheet is notified before the inherited notification runs.
  if (sheet_) sheet_->NotifyChanged();
  TCustomGjsjElement::NotifyChanged();
}

LogicalRect TCustomGjsjElement_BanLr::CalcBounds() const {
  return sheet_ ? sheet_->CalcBounds() : TCustomGjsjElement::CalcBounds();
}

TDocItem* TCustomGjsjElement_BanLr::ItemAtPoint(LogicalPoint point, int) {
  // A missing sheet, or a scale or unit factor that is not above zero (NaN included), gives no hit
  // and avoids a division by zero.
  if (!sheet_ || !(sheet_->Scale() > 0)) return nullptr;
  const Extended f = sheet_->GetUnitFactor();
  if (!(f > 0)) return nullptr;
  // The point is turned back into sheet units: subtract the scaled origin, then divide by scale
  // and factor. With f=10, Yd.X=5, scale 2 and point.x=150: (150-50)/2/10 = 5, a hit if 5 <
  // TXWidth. The tolerance is ignored.
  const Extended x = (point.x - f * sheet_->Yd().X()) / sheet_->Scale() / f;
  const Extended y = (point.y - f * sheet_->Yd().Y()) / sheet_->Scale() / f;
  // The bounds are strict, so a point exactly on the sheet's edge misses.
  return x > 0 && x < sheet_->TXWidth() && y > 0 && y < sheet_->TXHeight() ? this : nullptr;
}

void TCustomGjsjElement_BanLr::Paint(Canvas& canvas, TDocView& view, const LogicalRect& clip) {
  if (sheet_) sheet_->Paint(canvas, view, clip);
}

void TCustomGjsjElement_BanLr::Calculate(CalcNode* node) {
  // Cleared first, so an element without a sheet reports an empty trace.
  trace_.clear();
  if (!sheet_) return;
  // A sheet just read has not derived its outlines yet.
  sheet_->UpdateSet();
  // The bar node lives in this frame and is captured by reference, so the calculation sees the
  // same node; it is built only when a node is given.
  std::optional<SlabBarNode> bars;
  if (node) bars.emplace(*node);
  // The check handed to RunCalculation accepts every context.
  RunCalculation(
      bars ? &*bars : nullptr, [](CalcContext&) { return true; },
      [this, &bars] { CalculateSlabSheet(*this, *sheet_, bars ? &*bars : nullptr, trace_); });
}

// ---- TGjsjElement_BanLr

const ClassInfo& TGjsjElement_BanLr::StaticClassInfo() {
  static const ClassInfo info =
      ClassInfo::Of<TGjsjElement_BanLr, TCustomGjsjElement_BanLr>("TGjsjElement_BanLr", SlabElementProperties());
  return info;
}

TGjsjElement_BanLr::TGjsjElement_BanLr(TRvPersistent* owner)
    : TCustomGjsjElement_BanLr(owner), owned_(std::make_unique<TGclSpace>(this)) {
  // sheet_ points at the owned sheet, so every base-class method works on it; the sheet is created
  // with this element as its owner.
  sheet_ = owned_.get();
}

TGjsjElement_BanLr::~TGjsjElement_BanLr() = default;

void TGjsjElement_BanLr::Activated(TDocView* view, LogicalPoint p) {
  // The inherited activation runs only when no opener is installed.
  if (!OpenSlabEditor(*this)) TCustomGjsjElement_BanLr::Activated(view, p);
}

void TGjsjElement_BanLr::SetGcSpace(TCustomGclSpace* value) {
  // Null and the owned sheet itself are ignored. Otherwise value's content is copied into the
  // owned sheet and the input is marked changed; sheet_ keeps pointing at owned_.
  if (!value || value == owned_.get()) return;
  value->AssignTo(*owned_);
  InputChanged();
}

}  // namespace vornak
