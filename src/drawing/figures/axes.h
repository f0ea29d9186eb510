// Axes: TTxFoundZx is one axis line of a coordinate system, drawn along its
// carrier with its name in bubbles; TTxFoundFz is an auxiliary axis whose
// carrier is rebuilt from its definition (aux_axis_definitions.h).  Axes
// are grey (auxiliary ones magenta) and not transformable.
#pragma once

#include <memory>
#include <string>

#include "drawing/figures/axis_definitions.h"
#include "drawing/figures/carriers.h"
#include "drawing/figures/checked_list.h"
#include "drawing/figures/custom_figure.h"
#include "persist/object/same_class_list.h"

namespace vornak {

class TCustomDefFz;

// Published: Caption, McWz (0..3), ZxJd (read-only: the direction, degrees).
class TTxFoundZx : public TCustomFigure {
  VORNAK_CLASS(TTxFoundZx)
 public:
  explicit TTxFoundZx(TRvPersistent* owner = nullptr);
  ~TTxFoundZx() override;

  int32_t McWz() const { return mcWz_; }
  void SetMcWz(int32_t place);
  // The direction at the start of the carrier (degrees); 0 without one.
  Extended ZxJd() const;
  // The carrier, null when the axis has none (its definition gives none).
  TTxFoundBx* Carrier() const { return carrier_.get(); }
  CarrierKind CarrierType() const;
  void SetCarrier(std::unique_ptr<TTxFoundBx> carrier);
  // Lengthens a straight axis by `length` model units at its start or end.
  void Lengthen(Extended length, bool atEnd);

  // The carrier's bounds widened by 500 model units and 91 logical units:
  // room for the name bubbles.
  LogicalRect CalcBounds() const override;
  // The carrier, and the name in circles beyond the chosen ends.
  void Draw(PaintRecord& record) override;
  void DrawOutline(PaintRecord& record) override;
  // Within the tolerance of the carrier.
  bool IsOnPoint(ModelPoint p, Extended tolerance) const override;
  bool IsOnOutline(ModelPoint p, Extended tolerance) const override { return IsOnPoint(p, tolerance); }
  int GetHandleCount() const override { return carrier_ ? 2 : 0; }
  LogicalPoint GetHandlePoint(int index) const override;

  // Snapshot after the TCustomFigure data: McWz (integer).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

  static constexpr Color kAxisGrey = 0x808080;
  // Bubbles: the name's height and the distance beyond the axis end.
  static constexpr int32_t kBubbleTextHeight = 50;   // logical units
  static constexpr Extended kBubbleDistance = 500;   // model units

 protected:
  void DrawBubble(Canvas& canvas, ModelPoint end, Extended outwardsDegrees) const;

 private:
  int32_t mcWz_ = 0;
  std::unique_ptr<TTxFoundBx> carrier_;
};

// The kinds of auxiliary axes (CFzLx), as stored: offset from a main axis,
// point and angle, two points, arc, circle.
enum class AuxAxisKind : int32_t { Offset = 0, PointAngle = 1, TwoPoints = 2, Arc = 3, Circle = 4 };
inline constexpr int kAuxAxisKindCount = 5;

// Published: Caption (default "辅轴编号"), McWz, CFzLx, DefFz (the
// definition, of the class the kind names).
class TTxFoundFz : public TTxFoundZx {
  VORNAK_CLASS(TTxFoundFz)
 public:
  explicit TTxFoundFz(TRvPersistent* owner = nullptr);
  ~TTxFoundFz() override;

  int32_t CFzLx() const { return static_cast<int32_t>(kind_); }
  // Replaces the definition by a fresh one of the kind.
  void SetCFzLx(int32_t kind);
  TCustomDefFz& DefFz() const { return *definition_; }
  // Copies the definition in; one of another class switches the kind.
  void SetDefFz(const TCustomDefFz* definition);

  // The carrier from the definition (none when it gives none).
  void BuildCarrier();
  // The definition follows a carrier that was moved or dragged.
  void SyncDefinition(const TTxFoundBx& moved);
  // A copy whose definition is shifted by d (offset: Py + d; point and
  // angle: RefPoint |d| across jd, to the left for d > 0; two points: both
  // points across; arc and circle: Bj + d).
  std::unique_ptr<TTxFoundFz> OffsetCopy(Extended d) const;

  // The definition's points follow their axes, then the carrier is rebuilt.
  void UpdateFigure() override;
  // The definition moves with the axis.
  void Translate(ModelPoint d) override;

  // Snapshot after the axis data: CFzLx (integer), the definition's data.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

  static constexpr Color kAuxMagenta = 0xFF00FF;

 private:
  AuxAxisKind kind_ = AuxAxisKind::Offset;
  std::unique_ptr<TCustomDefFz> definition_;
};

// The axes of one direction of a coordinate system (derived, never stored).
// A change of a derived axis stays with the axis: the system would only
// build it anew.
class TTxCollectZz : public CheckedList<TRvSameClassList, TTxFoundZx> {
  VORNAK_CLASS(TTxCollectZz)
 public:
  explicit TTxCollectZz(TRvPersistent* owner = nullptr);
  TTxFoundZx& Axis(int i) const { return At(i); }
  // The first axis of the name (case-insensitive), or null.
  TTxFoundZx* Find(const std::string& name) const;
  bool CanSetCaption(std::string&) override { return true; }
  void Changed() override {}
};

// The auxiliary axes of a drawing sheet.
class TTxCollectFz : public CheckedList<TRvSameClassList, TTxFoundFz> {
  VORNAK_CLASS(TTxCollectFz)
 public:
  explicit TTxCollectFz(TRvPersistent* owner = nullptr);
  TTxFoundFz& Axis(int i) const { return At(i); }
  bool CanSetCaption(std::string&) override { return true; }
};

}  // namespace vornak
