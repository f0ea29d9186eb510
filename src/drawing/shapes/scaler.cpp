// The scaler guide: its values, handles and the transform it applies to the
// selection of its view.
#include "drawing/shapes/scaler.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/doc_view.h"
#include "drawing/document.h"
#include "drawing/figures/model_points.h"
#include "geometry/plane.h"

namespace vornak {
namespace {

// An angle in degrees brought into [-180, 180].
Extended WithinHalfTurn(Extended degrees) {
  while (degrees > 180) degrees -= 360;
  while (degrees < -180) degrees += 360;
  // Each loop shifts by a full turn until the value lies within the closed range, so 190 becomes
  // -170, 540 becomes 180 and -540 becomes -180.
  return degrees;
}

// Only a type conversion: the guide's logical and model coordinates are the same numbers.
ModelPoint ToModelPoint(LogicalPoint p) { return {static_cast<Extended>(p.x), static_cast<Extended>(p.y)}; }

}  // namespace

const ClassInfo& TCustomScaler::StaticClassInfo() {
  // The abstract base publishes nothing; only TTxScaler below publishes the scaler properties.
  static const ClassInfo info = ClassInfo::Of<TCustomScaler, TCustomFigure>("TCustomScaler");
  return info;
}

const ClassInfo& TTxScaler::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxScaler, TCustomScaler>("TTxScaler", ScalerProperties());
  return info;
}

// The Z values are derived, so their setters route through SetYBj and SetYJd and are bound by the
// same limits.
std::vector<PropertyInfo> TCustomScaler::ScalerProperties() {
  using T = TCustomScaler;
  return {
      Property::Object("Yx", &T::Yx),
      Property::Object("RefQd", &T::RefQd),
      Property::Object("YQd", &T::YQd),
      Property::Float<T>("RefBj", &T::RefBj, &T::SetRefBj),
      Property::Float<T>("YBj", &T::YBj, &T::SetYBj),
      Property::Float<T>("RefJd", &T::RefJd, &T::SetRefJd),
      Property::Float<T>("YJd", &T::YJd, &T::SetYJd),
      Property::Float<T>("ZScale", &T::ZScale, &T::SetZScale),
      Property::Float<T>("ZDeltaJd", &T::ZDeltaJd, &T::SetZDeltaJd),
      Property::Float<T>("ZXScale", &T::ZXScale, &T::SetZXScale),
      Property::Float<T>("ZYScale", &T::ZYScale, &T::SetZYScale),
  };
}

TCustomScaler::TCustomScaler(TRvPersistent* owner)
    : TCustomFigure(owner),
      yx_(std::make_unique<TTxPointOff>(this)),
      refQd_(std::make_unique<TTxPointOff>(this)),
      yQd_(std::make_unique<TTxPointOff>(this)) {
  // Puts both handles at the default distance of 100 in direction 0 from the centre, so points and
  // values agree from the start.
  PlaceHandles();
}

TCustomScaler::~TCustomScaler() = default;

// ---- values

void TCustomScaler::SetRefBj(Extended v) {
  // Non-finite values and distances of 1 or less are ignored. The current distance follows the
  // reference, so the selection is scaled by v divided by the last applied distance.
  if (!std::isfinite(v) || v <= 1) return;
  refBj_ = yBj_ = v;
  PlaceHandles();
  ApplyChange();
}

void TCustomScaler::SetYBj(Extended v) {
  if (!std::isfinite(v) || v <= 1) return;
  yBj_ = v;
  PlaceHandles();
  ApplyChange();
}

void TCustomScaler::SetRefJd(Extended v) {
  if (!std::isfinite(v)) return;
  refJd_ = v;
  // Only the current direction is wrapped; the reference keeps the value exactly as given.
  yJd_ = WithinHalfTurn(v);
  PlaceHandles();
  ApplyChange();
}

void TCustomScaler::SetYJd(Extended v) {
  if (!std::isfinite(v)) return;
  yJd_ = WithinHalfTurn(v);
  PlaceHandles();
  ApplyChange();
}

void TCustomScaler::SetZScale(Extended v) {
  // With RefBj 100, SetZScale(2) asks for YBj 200, but SetZScale(0.005) asks for 0.5, which SetYBj
  // then rejects.
  if (std::isfinite(v) && v > 0) SetYBj(v * refBj_);
}

void TCustomScaler::SetZDeltaJd(Extended v) {
  // With RefJd 170, SetZDeltaJd(30) gives YJd -160 after wrapping, so ZDeltaJd then reads -330
  // rather than 30.
  if (std::isfinite(v)) SetYJd(refJd_ + v);
}

void TCustomScaler::SetZXScale(Extended v) {
  if (!std::isfinite(v) || v <= 0) return;
  // The handles do not depict the axis scales, so nothing is re-placed, only applied.
  zxScale_ = v;
  ApplyChange();
}

void TCustomScaler::SetZYScale(Extended v) {
  if (!std::isfinite(v) || v <= 0) return;
  zyScale_ = v;
  ApplyChange();
}

void TCustomScaler::SetCentre(LogicalPoint centre) {
  {
    // The centre moves without its own notice; PlaceHandles then raises a single change for centre
    // and handles together.
    LockScope quiet(*this);
    yx_->SetXY(ToModelPoint(centre));
  }
  PlaceHandles();
}

// ---- the tool's side

void TCustomScaler::Attach(TDocView* view) {
  view_ = view;
  // Passing null detaches the guide from both the view and its document.
  SetDocument(view ? view->Document() : nullptr);
}

void TCustomScaler::Setup(LogicalPoint centre, LogicalPoint handle) {
  ModelPoint c = ToModelPoint(centre), h = ToModelPoint(handle);
  // A centre of (0,0) and a handle at (3,4) give distance 5 and direction atan2(4,3), about 53.13
  // degrees.
  Extended distance = std::hypot(h.x - c.x, h.y - c.y);
  {
    LockScope quiet(*this);
    yx_->SetXY(c);
  }
  // Distances of 1 or less keep the old distances; a zero distance also keeps the old direction,
  // because it has none.
  if (distance > 1) refBj_ = yBj_ = distance;
  if (distance > 0) refJd_ = yJd_ = WithinHalfTurn(std::atan2(h.y - c.y, h.x - c.x) / kDegree);
  zxScale_ = zyScale_ = 1;
  // The last applied state is set to the current one, so the next ApplyChange only transforms by
  // moves made after setup.
  lastYBj_ = yBj_;
  lastYJd_ = yJd_;
  lastZxScale_ = zxScale_;
  lastZyScale_ = zyScale_;
  PlaceHandles();
}

// ---- applying

void TCustomScaler::ApplyChange() {
  // Without a view or document nothing is transformed, but the last values below still advance, so
  // detached changes are never applied later.
  if (view_ && view_->Document()) {
    if (mode_ == ScalerMode::Scale) {
      // A current distance of 150 after a last applied 100 scales the selection by 1.5 on both
      // axes.
      Extended factor = yBj_ / lastYBj_;
      if (factor != 1) TransformSelection(0, factor, factor);
      // The axis scales apply as ratios to their last values, as a second transform after the
      // uniform one.
      if (zxScale_ != lastZxScale_ || zyScale_ != lastZyScale_) {
        TransformSelection(0, zxScale_ / lastZxScale_, zyScale_ / lastZyScale_);
      }
    } else if (Extended turn = yJd_ - lastYJd_; turn != 0) {
      TransformSelection(turn * kDegree, 1, 1);
    }
  }
  lastYBj_ = yBj_;
  lastYJd_ = yJd_;
  lastZxScale_ = zxScale_;
  lastZyScale_ = zyScale_;
}

void TCustomScaler::TransformSelection(Extended angle, Extended sx, Extended sy) {
  TDocument& doc = *view_->Document();
  // The centre is in logical units; each figure receives it converted into its own model frame.
  ModelPoint centre = yx_->Point();  // logical units
  std::vector<TDocItem*> selected = view_->Selection();
  for (TDocItem* item : selected) {
    auto* figure = dynamic_cast<TCustomFigure*>(item);
    // Items that are not figures, and the guide itself if selected, are skipped.
    if (!figure || figure == this) continue;
    ModelPoint own{figure->ToModelX(centre.x), figure->ToModelY(centre.y)};
    figure->Transform(own, view_, angle, sx, sy);
    // The document is told about each figure separately once it has been transformed.
    doc.ItemChanged(figure, view_);
  }
}

// ---- figure operations

void TCustomScaler::PlaceHandles() {
  ModelPoint c = yx_->Point();
  {
    LockScope quiet(*this);
    refQd_->SetXY(Polar(c, refJd_, refBj_));
    yQd_->SetXY(Polar(c, yJd_, yBj_));
  }
  Changed();
}

LogicalRect TCustomScaler::CalcBounds() const {
  LogicalPoint c = ToLogical(yx_->Point()), r = ToLogical(refQd_->Point()), y = ToLogical(yQd_->Point());
  return LogicalRect{std::min({c.x, r.x, y.x}), std::min({c.y, r.y, y.y}), std::max({c.x, r.x, y.x}),
                     std::max({c.y, r.y, y.y})};
}

void TCustomScaler::Draw(PaintRecord& record) {
  LogicalPoint c = ToLogical(yx_->Point());
  record.canvas.Line(c, ToLogical(refQd_->Point()));
  record.canvas.Line(c, ToLogical(yQd_->Point()));
  // The cross arm is 8 scaled by the paint ratio, but never below 1: a ratio of 0.05 rounds to 0,
  // which becomes 1.
  const int32_t arm = std::max<int32_t>(1, static_cast<int32_t>(std::lround(8 * record.ratio)));
  record.canvas.Line({c.x - arm, c.y}, {c.x + arm, c.y});
  record.canvas.Line({c.x, c.y - arm}, {c.x, c.y + arm});
}

// Only the two rays are hit-tested; the cross at the centre is not.
bool TCustomScaler::IsOnPoint(ModelPoint p, Extended tolerance) const {
  Point c = ToPoint(yx_->Point());
  return DistanceToSegment(ToPoint(p), {c, ToPoint(refQd_->Point())}) <= tolerance ||
         DistanceToSegment(ToPoint(p), {c, ToPoint(yQd_->Point())}) <= tolerance;
}

LogicalPoint TCustomScaler::GetHandlePoint(int index) const {
  // Any index other than 1 returns the reference point.
  return ToLogical(index == 1 ? yQd_->Point() : refQd_->Point());
}

TRvPersistent* TCustomScaler::GetHandleObject(int index) {
  if (index == 1) return yQd_.get();
  return index == 2 ? refQd_.get() : nullptr;
}

void TCustomScaler::MoveHandle(int index, LogicalPoint p, TDocView*) {
  ModelPoint c = yx_->Point(), q = ToModelPoint(p);
  Extended distance = std::hypot(q.x - c.x, q.y - c.y);
  // Closer than 1 to the centre the direction is too unstable, so the move is ignored.
  if (distance <= 1) return;  // no direction so close to the centre
  Extended direction = std::atan2(q.y - c.y, q.x - c.x) / kDegree;
  if (index == 1) {
    yBj_ = distance;
    yJd_ = WithinHalfTurn(direction);
  } else if (index == 2) {
    // Moving the reference takes the current handle along, so in Scale mode dragging it from 100
    // to 50 scales the selection by 0.5.
    refBj_ = yBj_ = distance;
    refJd_ = direction;
    yJd_ = WithinHalfTurn(direction);
  } else {
    return;
  }
  PlaceHandles();
  ApplyChange();
}

void TCustomScaler::Translate(ModelPoint d) {
  ModelPoint c = yx_->Point();
  {
    LockScope quiet(*this);
    yx_->SetXY({c.x + d.x, c.y + d.y});
  }
  // PlaceHandles is called but ApplyChange is not, so moving the guide leaves the selection alone.
  PlaceHandles();
}

}  // namespace vornak
