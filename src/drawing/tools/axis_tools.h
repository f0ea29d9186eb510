// The tools that lay out a drawing sheet's grid: a new coordinate system at
// a click, the auxiliary axes of each kind (point and angle, two points,
// arc, circle, offset from an axis) and the cut that keeps the part of an
// auxiliary axis between two points.  Each takes one undo snapshot before it
// adds or changes an axis, lets the axis's points follow the axes at their
// place and selects it; Cancel in any of their questions changes nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "drawing/figures/model_points.h"
#include "drawing/tools/point_tools.h"

namespace vornak {

class TTxFoundBx;
class TTxFoundFz;
class TTxFoundZx;

// "TTxFoundZbx": a click creates a coordinate system and opens its dialog
// ("定义坐标系").  OK with a complete system adds it with its origin at the
// click; when the click lies more than 6000 mm outside the system's extent,
// the system is moved so that the extent's lower left corner lies there.
// Cancel, or a system with too few axes, adds nothing.
class TTxFoundZbxTool : public TOnePointTool {
 public:
  TTxFoundZbxTool();
  void MouseDown(TDocView& view, ShiftState shift, DevicePoint p) override;

  static constexpr Extended kFarFromExtent = 6000;  // model units
};

// "点角辅轴": the angle is asked ("定义辅轴" / "请输入角度(度)"); an axis of
// kind 1 through the snapped point at that angle.
class TTxDjFzTool : public TOnePointTool {
 public:
  TTxDjFzTool();
  void MouseDown(TDocView& view, ShiftState shift, DevicePoint p) override;
};

// "圆辅轴": the radius is asked ("请输入半径"; only a positive one is
// taken); a circle axis about the snapped point.
class TTxYFzTool : public TOnePointTool {
 public:
  TTxYFzTool();
  void MouseDown(TDocView& view, ShiftState shift, DevicePoint p) override;
};

// "两点辅轴": an axis of kind 2 through two points at least MinLength apart.
class TTxLDFzTool : public TPosTwoPointTool {
 public:
  TTxLDFzTool();
  void CreateFromPoints(TDocView& view, const std::vector<PickedPoint>& points) override;
};

// "弧辅轴" (arc mode on): an arc axis from the first point to the second.
// Drawn through a middle point it takes that circle; otherwise the radius is
// asked ("请输入半径") and the centre chosen of the two; a radius below half
// the chord shows the radius error and creates nothing.
class TTxHFzTool : public TPosTwoPointTool {
 public:
  TTxHFzTool();
  void CreateFromPoints(TDocView& view, const std::vector<PickedPoint>& points) override;
};

// "偏主辅轴": a press on an axis marks it and the point; the next press picks
// the side (left of the axis's direction positive, right negative), the
// offset is asked ("输入" / "偏移值(mm)") and a non-zero one adds an axis
// of kind 0 offset from the main axis -- or, for an auxiliary axis, an
// offset copy of it; from a radial axis of an arc system the offset is a
// turn whose arc at the first press's radius is that many millimetres.  A
// press off any axis, or at the centre of a radial one, starts afresh.
class TTxPzFzTool : public TDocTool {
 public:
  TTxPzFzTool();
  ~TTxPzFzTool() override;
  void MouseDown(TDocView& view, ShiftState shift, DevicePoint p) override;
  void Activate(TDocView& view) override;
  void Deactivate(TDocView& view) override;
  // While an axis is marked: the cross-offset guide, a line across the axis
  // at the pressed point (radial for arcs and circles), for the side press.
  void Paint(Canvas& canvas, TDocView& view, const DeviceRect& clip) override;

  // Whether a first press marked an axis.
  bool Marked() const { return markedCarrier_ != nullptr; }

 private:
  // Keeps what the offset needs, never the axis itself: main axes are
  // built anew whenever their system changes, and undo replaces them all.
  void Mark(const TTxFoundZx& axis, ModelPoint at);
  void Forget();
  void OffsetFrom(TDocView& view, ModelPoint side);

  std::unique_ptr<TTxFoundBx> markedCarrier_;
  std::unique_ptr<TTxFoundFz> markedAux_;  // an auxiliary axis's copy
  std::string systemName_;                 // a main axis: its system
  std::string axisName_;                   // and its name
  Extended offsetPerMillimetre_ = 1;       // the offset's unit at the press
  ModelPoint markedAt_;                    // the press on the axis
};

// "剪切辅轴": a press on an auxiliary axis marks a point on it; a press on
// the same axis keeps the part between the two points -- a two-point axis
// for straight axes, an arc of the same circle for arcs and circles.  Parts
// shorter than MinLength are refused (two presses at one spot would leave an
// axis of no length).  A press elsewhere starts afresh.
class TTxCutFzTool : public TDocTool {
 public:
  TTxCutFzTool();
  void MouseDown(TDocView& view, ShiftState shift, DevicePoint p) override;
  void Activate(TDocView& view) override;
  void Deactivate(TDocView& view) override;
  // While a point is marked: a cross on it, where the kept part begins.
  void Paint(Canvas& canvas, TDocView& view, const DeviceRect& clip) override;

  // Whether a first press marked a point on an axis.
  bool Marked() const { return marked_ != nullptr; }
  Extended MinLength() const { return minLength_; }
  void SetMinLength(Extended length) { minLength_ = length; }

 private:
  // Replaces the axis's definition by its part between the two points;
  // false when that part is shorter than MinLength.
  bool Cut(TDocView& view, TTxFoundFz& axis, ModelPoint a, ModelPoint b);

  // Compared with the axis under the second press, never read through.
  const TTxFoundFz* marked_ = nullptr;
  ModelPoint markedAt_;
  Extended minLength_ = 1.0;
};

// Adds an auxiliary axis to the view's document after an undo snapshot, lets
// its points follow the axes and selects it; the axis as stored, or null.
TTxFoundFz* AddAuxAxis(TDocView& view, std::unique_ptr<TTxFoundFz> axis);

}  // namespace vornak
