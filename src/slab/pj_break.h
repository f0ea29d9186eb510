// TPjLineDjd: a break point ("钢筋断点") on a bottom or top bar, held in the
// bar's Djds (TCollectPjLineDjd).  Its Position is measured from the bar's
// Qd along the bar (along the arc for arc bars), in model millimetres; two
// break points of one bar stay at least kMinBreakDistance apart, and the
// bar's start counts as one of them.
#pragma once

#include <cstdint>
#include <optional>

#include "drawing/figures/checked_list.h"
#include "drawing/figures/custom_figure.h"
#include "persist/object/same_persistent_list.h"

namespace vornak {

class TCustomPjLineZj;

// The kinds of break point (Lx): every bar, odd bars, even bars.
enum class BreakKind : int32_t { All = 0, Odd = 1, Even = 2 };
inline constexpr int kBreakKindCount = 3;
inline constexpr Extended kMinBreakDistance = 500;

// Published: Lx, Position.
class TPjLineDjd : public TCustomFigure {
  VORNAK_CLASS(TPjLineDjd)
 public:
  explicit TPjLineDjd(TRvPersistent* owner = nullptr);

  int32_t Lx() const { return lx_; }
  void SetLx(int32_t kind);  // 0..2
  Extended Position() const { return position_; }
  // Ignores an unchanged, negative or non-finite value; on a bar, a value
  // the bar refuses (see Accepts) keeps the old position silently.
  void SetPosition(Extended x);
  // Whether SetPosition would take x: with the own position counted as 0,
  // no break point of the bar lies nearer than kMinBreakDistance.
  bool Accepts(Extended x) const;

  // The bar the break point lies on (not owned; the bar owns the point).
  TCustomPjLineZj* Bar() const { return bar_; }
  void SetBar(TCustomPjLineZj* bar) { bar_ = bar; }
  // The point on the bar (model units); Qd of the bar's line without one.
  ModelPoint PointOnBar() const;

  LogicalRect CalcBounds() const override;
  // A filled square of +-3 logical units and a dotted tick of +-20 across
  // the bar; red for odd, blue for even, green for every bar.
  void Draw(PaintRecord& record) override;
  void DrawOutline(PaintRecord& record) override { Draw(record); }
  // Within the square of +-3 logical units.
  bool IsOnPoint(ModelPoint p, Extended tolerance) const override;
  int GetHandleCount() const override { return 1; }
  LogicalPoint GetHandlePoint(int index) const override;
  HandleCursorKind HandleCursor(int) const override { return HandleCursorKind::UpArrow; }
  void MoveHandle(int index, LogicalPoint p, TDocView* view) override;
  // Position from the point as the bar measures it (see
  // TCustomPjLineZj::PositionOf); nothing when the bar gives none.
  void PlaceAt(TDocView* view, ModelPoint p) override;
  void MoveBy(TDocView* view, Extended dx, Extended dy) override;
  void SetPoints(const std::vector<PickedPoint>& points) override;

  // Snapshot after the TCustomFigure data: Lx (integer), Position (Extended).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  // Copies Lx and sets Position through its setter.
  void AssignTo(TPersistent& dest) const override;

 private:
  int32_t lx_ = 0;
  Extended position_ = 0;
  TCustomPjLineZj* bar_ = nullptr;
};

// The break points of one bar, in the order they were added.  A point
// added (also by a reader) lies on the bar that owns the list.
class TCollectPjLineDjd : public CheckedList<TRvSamePersistentList, TPjLineDjd> {
  VORNAK_CLASS(TCollectPjLineDjd)
 public:
  explicit TCollectPjLineDjd(TRvPersistent* owner = nullptr);
  TPjLineDjd& Break(int i) const { return At(i); }
  int Add(std::unique_ptr<TRvPersistent> item) override;
  void Insert(int index, std::unique_ptr<TRvPersistent> item) override;

 private:
  TCustomPjLineZj* OwningBar() const;
};

}  // namespace vornak
