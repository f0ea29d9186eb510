// Break points: their position on the bar, painting and the snapshot.
#include "slab/pj_break.h"

#include <cmath>

#include "drawing/figures/field_changes.h"
#include "drawing/figures/model_points.h"
#include "drawing/figures/snapshot_values.h"
#include "persist/stream/value_stream.h"
#include "slab/pj_line.h"

namespace vornak {
namespace {

constexpr int32_t kSquare = 3;  // the marker's half size, logical units
constexpr int32_t kTick = 20;   // the tick's half length, logical units
// kTick plus kSquare, so the 46-unit box covers the tick at any angle and the square's corners.
constexpr int32_t kBounds = 23;

// Any kind other than Odd or Even, that is BreakKind::All, falls through to green.
Color BreakColour(int32_t kind) {
  if (kind == static_cast<int32_t>(BreakKind::Odd)) return 0x0000FF;   // red
  if (kind == static_cast<int32_t>(BreakKind::Even)) return 0xFF0000;  // blue
  return 0x00FF00;                                                    // green
}

}  // namespace

const ClassInfo& TPjLineDjd::StaticClassInfo() {
  // Both properties go through SetLx and SetPosition, so a value set by name meets the same
  // checks. Lx defaults to 0 (All).
  static const ClassInfo info = ClassInfo::Of<TPjLineDjd, TCustomFigure>(
      "TPjLineDjd", {Property::Integer("Lx", &TPjLineDjd::Lx, &TPjLineDjd::SetLx, 0),
                     Property::Float("Position", &TPjLineDjd::Position, &TPjLineDjd::SetPosition)});
  return info;
}

TPjLineDjd::TPjLineDjd(TRvPersistent* owner) : TCustomFigure(owner) {}

void TPjLineDjd::SetLx(int32_t kind) {
  // Out-of-range kinds such as −1 or 3 are dropped silently, and lx_ keeps its value.
  if (kind >= 0 && kind < kBreakKindCount) SetPlainField(*this, lx_, kind);
}

bool TPjLineDjd::Accepts(Extended x) const {
  // NaN, infinity and negatives are refused even without a bar; a free break point takes any other
  // value.
  if (!std::isfinite(x) || x < 0) return false;
  if (!bar_) return true;
  // The own entry counts as 0: no break point nearer than the minimum to
  // the bar's start either.
  return x >= kMinBreakDistance && bar_->CanPlaceBreak(x, this);
}

void TPjLineDjd::SetPosition(Extended x) {
  if (x == position_ || !Accepts(x)) return;
  // The assignment reaches ChangeField only after both checks, so an unchanged or refused value
  // never gets there.
  ChangeField(*this, false, [&] { position_ = x; });
}

// Without a bar the point is the model origin.
ModelPoint TPjLineDjd::PointOnBar() const { return bar_ ? bar_->PointAtPosition(position_) : ModelPoint{}; }

LogicalRect TPjLineDjd::CalcBounds() const {
  LogicalPoint p = ToLogical(PointOnBar());
  // The box does not depend on the bar's angle, because kBounds already covers the tick in every
  // direction.
  return {p.x - kBounds, p.y - kBounds, p.x + kBounds, p.y + kBounds};
}

void TPjLineDjd::Draw(PaintRecord& record) {
  Canvas& canvas = record.canvas;
  CanvasStateSaver saver(canvas);
  Color colour = BreakColour(lx_);
  LogicalPoint p = ToLogical(PointOnBar());
  canvas.SetBrush({colour, BrushStyle::Solid});
  canvas.FillRect({p.x - kSquare, p.y - kSquare, p.x + kSquare, p.y + kSquare});
  // The tick runs square to the bar. For a bar at 0°, its ends lie 20 units either side of the
  // centre along 90° and 270°, giving a vertical line through the marker.
  Extended across = (bar_ ? bar_->Theta() : 0) + 90;
  canvas.SetPen({colour, 1, PenStyle::Dot, PenMode::Copy});
  auto end = [&](Extended degrees) {
    return LogicalPoint{RoundToLogical(p.x + kTick * std::cos(degrees * kDegree)),
                        RoundToLogical(p.y + kTick * std::sin(degrees * kDegree))};
  };
  canvas.Line(end(across), end(across + 180));
}

bool TPjLineDjd::IsOnPoint(ModelPoint p, Extended) const {
  LogicalPoint at = ToLogical(PointOnBar()), q = ToLogical(p);
  // The test uses the same ±3 square as the marker and ignores tolerance. Differences are taken in
  // int64_t, so far-apart int32 coordinates cannot overflow.
  return std::abs(int64_t{q.x} - at.x) <= kSquare && std::abs(int64_t{q.y} - at.y) <= kSquare;
}

LogicalPoint TPjLineDjd::GetHandlePoint(int) const { return ToLogical(PointOnBar()); }

// The dragged point goes back to model units and through the bar's PositionOf, so the handle can
// only slide along the bar.
void TPjLineDjd::MoveHandle(int, LogicalPoint p, TDocView* view) { PlaceAt(view, ToModel(p)); }

void TPjLineDjd::PlaceAt(TDocView*, ModelPoint p) {
  if (!bar_) return;
  // Without a bar, or when PositionOf gives no value, the position stays as it was.
  if (std::optional<Extended> position = bar_->PositionOf(p)) SetPosition(*position);
}

void TPjLineDjd::MoveBy(TDocView* view, Extended dx, Extended dy) {
  ModelPoint p = PointOnBar();
  // The logical offsets move the current point on the bar, and the result is projected back. Only
  // what PositionOf turns into a position takes effect.
  PlaceAt(view, {p.x + ToModelLength(dx), p.y + ToModelLength(dy)});
}

void TPjLineDjd::SetPoints(const std::vector<PickedPoint>& points) {
  // Only the first picked point is used; an empty list leaves the position unchanged.
  if (!points.empty()) PlaceAt(nullptr, points.front().point);
}

void TPjLineDjd::WriteData(ValueWriter& writer) const {
  TCustomFigure::WriteData(writer);
  writer.WriteInteger(lx_);
  writer.WriteExtended(position_);
}

void TPjLineDjd::ReadData(ValueReader& reader) {
  TCustomFigure::ReadData(reader);
  // The integer is always read to keep the stream in step, but an out-of-range kind is not stored.
  int32_t kind = reader.ReadInteger();
  if (kind >= 0 && kind < kBreakKindCount) lx_ = kind;
  // Only the lambda checks the value, so the bar's spacing rule is not applied while reading.
  ReadCheckedExtended(reader, position_, [](Extended v) { return v >= 0; });
}

void TPjLineDjd::AssignTo(TPersistent& dest) const {
  TCustomFigure::AssignTo(dest);
  // A target of another class gets only the TCustomFigure part.
  auto* b = dynamic_cast<TPjLineDjd*>(&dest);
  if (!b) return;
  b->lx_ = lx_;
  // Position goes through the setter, so the target's own bar may refuse it and keep the old
  // position.
  b->SetPosition(position_);
}

// ---- TCollectPjLineDjd

const ClassInfo& TCollectPjLineDjd::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCollectPjLineDjd, TRvSamePersistentList>("TCollectPjLineDjd");
  return info;
}

TCollectPjLineDjd::TCollectPjLineDjd(TRvPersistent* owner) : CheckedList(owner) {
  SetItemClass(TPjLineDjd::StaticClassInfo());
}

}  // namespace vornak

namespace vornak {

// The owner counts as the bar only when it is a TCustomPjLineZj; otherwise the result is null, and
// added points get no bar.
TCustomPjLineZj* TCollectPjLineDjd::OwningBar() const { return dynamic_cast<TCustomPjLineZj*>(Owner()); }

int TCollectPjLineDjd::Add(std::unique_ptr<TRvPersistent> item) {
  auto* b = dynamic_cast<TPjLineDjd*>(item.get());
  // b is taken before the move, because item is empty afterwards. A negative index means the list
  // refused the item.
  int index = CheckedList::Add(std::move(item));
  if (index >= 0) b->SetBar(OwningBar());
  return index;
}

void TCollectPjLineDjd::Insert(int index, std::unique_ptr<TRvPersistent> item) {
  auto* b = dynamic_cast<TPjLineDjd*>(item.get());
  // Insert returns nothing, so acceptance is checked afterwards by finding b in the list. A
  // non-break item is never looked up.
  bool accepted = b != nullptr;
  CheckedList::Insert(index, std::move(item));
  if (accepted && IndexOf(b) >= 0) b->SetBar(OwningBar());
}

}  // namespace vornak
