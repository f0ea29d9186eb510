// Bottom and top bars: fields and their setters, break points and the
// snapshot.  Geometry and painting are in pj_line_zj_shape.cpp.
#include <cmath>

#include "calc/bar_spec.h"
#include "drawing/document.h"
#include "drawing/figures/field_changes.h"
#include "drawing/figures/model_points.h"
#include "drawing/figures/snapshot_values.h"
#include "geometry/plane.h"
#include "persist/object/user_prompt.h"
#include "persist/stream/value_stream.h"
#include "slab/pj_line.h"
#include "slab/slab_texts.h"

namespace vornak {
namespace {

// An arc bar's LengthB stays this far inside its radius.
constexpr Extended kArcRangeMargin = 10;

// Both bar classes share one property list; T only decides which class the accessors are
// registered for.
template <class T>
std::vector<PropertyInfo> MainBarProperties() {
  using B = TCustomPjLineZj;
  // Setter for the plain Extended fields that ignores non-finite values and assigns the field
  // directly.
  auto finite = [](Extended B::*field) {
    return [field](T& o, Extended v) {
      if (std::isfinite(v)) o.*field = v;
    };
  };
  return {
      TCustomFigure::CaptionProperty(),
      Property::Enumeration<T>("BLx", {"blLine", "blArc", "blCir"}, &B::BLx, &B::SetBLx, 0),
      Property::Object<T>("BYx", &B::BYx),
      Property::Float<T>("BYBj", &B::BYBj, &B::SetBYBj),
      Property::Integer<T>("DPjLx", &B::DPjLx, &B::SetDPjLx, 0),
      Property::Object<T>("Djds", &B::Djds),
      Property::Object<T>("Qd", &B::Qd),
      Property::Object<T>("Zd", &B::Zd),
      Property::String<T>("BBh", &B::BBh, &B::BBh),
      Property::String<T>("GhZj", &B::GhZj, &B::GhZj),
      Property::Float<T>("LengthA", &B::LengthA, &B::SetLengthA),
      Property::Float<T>("LengthB", &B::LengthB, &B::SetLengthB),
      Property::Float<T>("YxLength", &B::YxLength, &B::SetYxLength),
      Property::Float<T>("WzZ", &B::WzZ, finite(&B::WzZ)),
      Property::Float<T>("WzY", &B::WzY, finite(&B::WzY)),
      Property::Float<T>("XsCd", &B::XsCd, finite(&B::XsCd)),
      Property::Float<T>("XsFb", &B::XsFb, finite(&B::XsFb)),
      Property::Boolean<T>("ShowJsjg", &B::ShowJsjg, &B::SetShowJsjg, false),
  };
}

}  // namespace

const ClassInfo& TCustomPjLineZj::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomPjLineZj, TCustomPjLineCom>("TCustomPjLineZj");
  return info;
}

const ClassInfo& TPjLineDj::StaticClassInfo() {
  static const ClassInfo info =
      ClassInfo::Of<TPjLineDj, TCustomPjLineZj>("TPjLineDj", MainBarProperties<TPjLineDj>());
  return info;
}

const ClassInfo& TPjLineMj::StaticClassInfo() {
  static const ClassInfo info =
      ClassInfo::Of<TPjLineMj, TCustomPjLineZj>("TPjLineMj", MainBarProperties<TPjLineMj>());
  return info;
}

TCustomPjLineZj::TCustomPjLineZj(TRvPersistent* owner, int32_t layer, const char* caption)
    : TCustomPjLineCom(owner),
      layer_(layer),
      bYx_(std::make_unique<TTxPointOff>(this)),
      djds_(std::make_unique<TCollectPjLineDjd>(this)) {
  // Setting the caption under the lock keeps construction from sending a change notification.
  LockScope fresh(*this);
  SetCaption(caption);
}

TCustomPjLineZj::~TCustomPjLineZj() = default;

TPjLineDj::TPjLineDj(TRvPersistent* owner) : TCustomPjLineZj(owner, kBottomLayer, slab_texts::kBottomBar) {}
TPjLineMj::TPjLineMj(TRvPersistent* owner) : TCustomPjLineZj(owner, kTopLayer, slab_texts::kTopBar) {}

// ---- setters

void TCustomPjLineZj::SetBLx(TBxlx kind) {
  // Choosing the current kind or blCir changes nothing.
  if (kind == bLx_ || kind == TBxlx::blCir) return;
  ChangeField(*this, false, [&] {
    bLx_ = kind;
    if (kind != TBxlx::blArc || IsLoading()) return;  // a stream gives the centre after the kind
    // Arc bars use equal spacing. This writes the field directly, not through SetDPjLx, so LengthA
    // and LengthB keep their values.
    dPjLx_ = kEqualSpacing;
    ModelPoint q = Qd().Point(), z = Zd().Point();
    // Example: Qd (0,0), Zd (2000,0) gives θ 0, midpoint (1000,0) and centre (1000,-1000); BYBj
    // becomes √(1000² + 1000²) ≈ 1414, so Qd and Zd lie 90° apart on the circle.
    ModelPoint centre = Polar({(q.x + z.x) / 2, (q.y + z.y) / 2}, Theta() - 90, LineLength() / 2);
    // The centre moves quietly; ChangeField reports the whole change of kind once.
    LockScope quiet(*bYx_);
    bYx_->SetXY(centre);
    bYBj_ = Distance(ToPoint(q), ToPoint(centre));
  });
}

void TCustomPjLineZj::SetBYBj(Extended radius) {
  SetCheckedField(*this, bYBj_, radius, [](Extended v) { return v >= 0; });
  // This check compares against whatever radius is now in place, even if the new one was refused.
  // LengthB is pulled back to 10 inside it and never below 0. Example: BYBj 500 and LengthB 1000
  // give 490; BYBj 5 gives 0.
  if (bLx_ == TBxlx::blArc && lengthB_ > bYBj_ - kArcRangeMargin) {
    ChangeField(*this, false, [&] { lengthB_ = std::max<Extended>(0, bYBj_ - kArcRangeMargin); });
  }
}

void TCustomPjLineZj::SetDPjLx(int32_t form) {
  // Values other than 0 and 1 are ignored.
  if (form != kEqualSpacing && form != kEqualAngle) return;
  ChangeField(*this, form == dPjLx_, [&] {
    dPjLx_ = form;
    if (IsLoading()) return;  // a stream gives the range after the form
    if (form == kEqualSpacing) {
      // Equal spacing restarts with 1000 mm on each side of the bar.
      lengthA_ = lengthB_ = 1000;
    } else {
      // Equal angle restarts at +30° and -30° about θ, with its centre 1000 mm from Qd.
      lengthA_ = 30;
      lengthB_ = -30;
      yxLength_ = 1000;
    }
  });
}

void TCustomPjLineZj::SetLengthA(Extended v) { SetFiniteField(*this, lengthA_, v); }

void TCustomPjLineZj::SetLengthB(Extended v) {
  // On arc bars, a LengthB above BYBj - 10 is refused; other kinds accept any value this check
  // allows. Example: with BYBj 1000, 990 is taken and 995 is not.
  SetCheckedField(*this, lengthB_, v,
                  [&](Extended x) { return bLx_ != TBxlx::blArc || x <= bYBj_ - kArcRangeMargin; });
}

void TCustomPjLineZj::SetYxLength(Extended v) { SetFiniteField(*this, yxLength_, v); }

void TCustomPjLineZj::SetShowJsjg(bool on) { SetPlainField(*this, showJsjg_, on); }

int32_t TCustomPjLineZj::Grade() const {
  return ParseBarSpec(GhZj).bar.Gh;
}

// ---- break points

TPjLineDjd& TCustomPjLineZj::AddBreak(std::unique_ptr<TPjLineDjd> b) {
  // The reference is taken before b is moved from; it stays valid because Djds owns the object
  // afterwards.
  TPjLineDjd& added = *b;
  // Options, document and bar are set before the point joins Djds, the same links LinkBreaks
  // gives.
  added.SetOptions(Options());
  added.SetDocument(Document());
  added.SetBar(this);
  djds_->Add(std::move(b));
  return added;
}

std::unique_ptr<TPjLineDjd> TCustomPjLineZj::RemoveBreak(TPjLineDjd* b) {
  // When b is not in Djds, the result is null and nothing changes.
  std::unique_ptr<TRvPersistent> removed = djds_->Remove(b);
  if (!removed) return nullptr;
  b->SetBar(nullptr);
  // Djds hands back a TRvPersistent; points enter only through AddBreak as TPjLineDjd, so the
  // downcast restores their type.
  return std::unique_ptr<TPjLineDjd>(static_cast<TPjLineDjd*>(removed.release()));
}

TPjLineDjd* TCustomPjLineZj::BreakAt(ModelPoint p, const ClassInfo* cls, Extended tolerance) const {
  // If the class filter is one TPjLineDjd does not inherit from, no break point matches.
  if (cls && !TPjLineDjd::StaticClassInfo().InheritsFrom(*cls)) return nullptr;
  for (int i = 0; i < djds_->Count(); ++i) {
    // When break points overlap, the first in collection order wins.
    if (djds_->Break(i).IsOnPoint(p, tolerance)) return &djds_->Break(i);
  }
  return nullptr;
}

bool TCustomPjLineZj::CanPlaceBreak(Extended position, const TPjLineDjd* except) const {
  for (int i = 0; i < djds_->Count(); ++i) {
    const TPjLineDjd& b = djds_->Break(i);
    // Only points strictly nearer count as too close; a point exactly kMinBreakDistance away is
    // allowed.
    if (&b != except && std::fabs(b.Position() - position) < kMinBreakDistance) return false;
  }
  return true;
}

TPjLineDjd* TCustomPjLineZj::PlaceBreak(ModelPoint p, int32_t kind) {
  std::optional<Extended> position = PositionOf(p);
  // With no position (a degenerate arc, or a point beyond the arc) the result is null and no
  // prompt is shown.
  if (!position) return nullptr;
  // A position closer than kMinBreakDistance to the Qd end is refused too.
  if (*position < kMinBreakDistance || !CanPlaceBreak(*position)) {
    CurrentPrompt().ShowError(slab_texts::kBreakTooClose);
    return nullptr;
  }
  // The undo snapshot is taken before Djds changes, so undo brings back the bar without the new
  // point.
  if (Document()) Document()->SaveUndo();
  auto made = std::make_unique<TPjLineDjd>();
  made->SetLx(kind);
  TPjLineDjd& b = AddBreak(std::move(made));
  // The position is set after AddBreak has linked the point to this bar; it was already checked
  // above.
  b.SetPosition(*position);
  Changed();
  return &b;
}

// Break points that were read or copied come without owner, options, document or bar, and this
// restores them.
void TCustomPjLineZj::LinkBreaks() {
  djds_->SetOwner(this);
  for (int i = 0; i < djds_->Count(); ++i) {
    TPjLineDjd& b = djds_->Break(i);
    b.SetOwner(djds_.get());
    b.SetOptions(Options());
    b.SetDocument(Document());
    b.SetBar(this);
  }
}

void TCustomPjLineZj::PropagateDocument() {
  TCustomPjLineCom::PropagateDocument();
  LinkBreaks();
}

// ---- mirror

void TCustomPjLineZj::MirrorValues(ModelPoint p1, ModelPoint p2) {
  // The bends belong to the ends, so they swap along with the ends.
  std::swap(WzZ, WzY);
  LockScope quiet(*bYx_);
  bYx_->SetXY(ReflectAcross(bYx_->Point(), p1, p2));
  // The ends were exchanged: what was measured from Qd is now measured from
  // Zd.  Equal-spacing extents keep their sides (a reflection and an
  // exchange of ends each swap left and right); the angles of an
  // equal-angle range turn to the other side.
  Extended length = bLx_ == TBxlx::blArc ? GetArc().Length() : LineLength();
  // YxLength is measured from Qd, which is now the old Zd. Example: L 3000 and YxLength 1000 give
  // 2000.
  yxLength_ = LineLength() - yxLength_;
  if (dPjLx_ == kEqualAngle) {
    Extended a = lengthA_;
    // Example: angles 30 and -10 become 10 and -30.
    lengthA_ = -lengthB_;
    lengthB_ = -a;
  }
  for (int i = 0; i < djds_->Count(); ++i) {
    TPjLineDjd& b = djds_->Break(i);
    // Example: length 3000 and a break at 500 give 2500; a break beyond the length goes to 0.
    Extended mirrored = std::max<Extended>(0, length - b.Position());
    TCustomPjLineZj* bar = b.Bar();
    b.SetBar(nullptr);  // all move together: no check against the old places
    b.SetPosition(mirrored);
    b.SetBar(bar);
  }
}

// ---- snapshot

void TCustomPjLineZj::WriteData(ValueWriter& writer) const {
  TCustomTxLine::WriteData(writer);
  bYx_->WriteData(writer);
  // WriteData and ReadData have to keep the same order of values.
  writer.WriteInteger(static_cast<int32_t>(bLx_));
  writer.WriteExtended(bYBj_);
  writer.WriteInteger(layer_);
  writer.WriteInteger(dPjLx_);
  writer.WriteString(BBh);
  writer.WriteString(GhZj);
  writer.WriteString(Remark);
  for (Extended v : {lengthA_, lengthB_, yxLength_, WzZ, WzY, XsCd, XsFb}) writer.WriteExtended(v);
  writer.WriteBoolean(showJsjg_);
  djds_->WriteData(writer);
}

void TCustomPjLineZj::ReadData(ValueReader& reader) {
  TCustomTxLine::ReadData(reader);
  bYx_->ReadData(reader);
  int32_t kind = reader.ReadInteger();
  // Only kinds 0 and 1 are taken, and directly rather than through SetBLx, so no centre is
  // computed; any other value leaves BLx unchanged.
  if (kind == 0 || kind == 1) bLx_ = static_cast<TBxlx>(kind);
  // A negative radius from the stream is not taken.
  ReadCheckedExtended(reader, bYBj_, [](Extended v) { return v >= 0; });
  int32_t layer = reader.ReadInteger();
  if (layer == kBottomLayer || layer == kTopLayer) layer_ = layer;
  int32_t form = reader.ReadInteger();
  if (form == kEqualSpacing || form == kEqualAngle) dPjLx_ = form;
  BBh = reader.ReadString();
  GhZj = reader.ReadString();
  Remark = reader.ReadString();
  for (Extended* v : {&lengthA_, &lengthB_, &yxLength_, &WzZ, &WzY, &XsCd, &XsFb}) ReadFiniteExtended(reader, *v);
  showJsjg_ = reader.ReadBoolean();
  djds_->ReadData(reader);
  // The break points just read are linked to this bar.
  LinkBreaks();
}

void TCustomPjLineZj::AssignTo(TPersistent& dest) const {
  TCustomTxLine::AssignTo(dest);
  auto* bar = dynamic_cast<TCustomPjLineZj*>(&dest);
  if (!bar) return;
  // The lock keeps the direct field writes on the destination from sending notifications.
  LockScope quiet(*bar);
  bar->bYx_->Assign(*bYx_);
  bar->bLx_ = bLx_;
  bar->bYBj_ = bYBj_;
  bar->layer_ = layer_;
  bar->dPjLx_ = dPjLx_;
  bar->BBh = BBh;
  bar->GhZj = GhZj;
  bar->Remark = Remark;
  bar->lengthA_ = lengthA_;
  bar->lengthB_ = lengthB_;
  bar->yxLength_ = yxLength_;
  bar->WzZ = WzZ;
  bar->WzY = WzY;
  bar->XsCd = XsCd;
  bar->XsFb = XsFb;
  bar->showJsjg_ = showJsjg_;
  bar->djds_->Assign(*djds_);
  // After the break points are copied, they are linked to the destination bar.
  bar->LinkBreaks();
}

}  // namespace vornak
