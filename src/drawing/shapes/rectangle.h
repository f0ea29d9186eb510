// Rectangles: TCustomRectangle (centre Yd, half sizes YWidth and YHeight,
// turned by Yd's axis direction plus Xzjd) and TCustomXRect (opposite
// corners Qd and Zd, sides at Jd from the axis direction Qd keeps).
// Published as TTxFRectangle / TWdbxRectangle / TWrapRectangle and
// TTxXRect / TWdbxXRect / TWrapXRect.
#pragma once

#include <array>
#include <memory>

#include "drawing/figures/tx_point.h"
#include "drawing/shapes/outline_figure.h"

namespace vornak {

class TCustomRectangle : public TCustomWdbxFigure {
  VORNAK_CLASS(TCustomRectangle)
 public:
  explicit TCustomRectangle(TRvPersistent* owner = nullptr);
  ~TCustomRectangle() override;

  TTxPointOff& Yd() const { return *yd_; }
  Extended YWidth() const { return yWidth_; }
  void SetYWidth(Extended v);  // > 0
  Extended YHeight() const { return yHeight_; }
  void SetYHeight(Extended v);  // > 0
  Extended Xzjd() const { return xzjd_; }
  void SetXzjd(Extended degrees);
  // The rotation in degrees: Yd's axis direction + Xzjd.
  Extended Rotation() const;
  // Corners (-,-), (+,-), (+,+), (-,+) in model units.
  std::array<ModelPoint, 4> Corners() const;

  void UpdateFigure() override;
  // 1..8 round the rectangle alternating corner and side midpoint from
  // corner (-,-); 9 the centre.
  int GetHandleCount() const override { return 9; }
  LogicalPoint GetHandlePoint(int index) const override;
  TRvPersistent* GetHandleObject(int index) override { return index == 9 ? yd_.get() : nullptr; }
  // A corner sets both half sizes, a side midpoint one, the centre moves.
  void MoveHandle(int index, LogicalPoint p, TDocView* view) override;
  void PlaceAt(TDocView* view, ModelPoint p) override;
  void Translate(ModelPoint d) override;
  void Transform(ModelPoint centre, TDocView* view, Extended angle, Extended sx, Extended sy) override;
  void Mirror(ModelPoint p1, ModelPoint p2, TDocView* view) override;
  // One pick: the centre; two: the box they span (unturned).
  void SetPoints(const std::vector<PickedPoint>& points) override;

  // Snapshot after the TCustomFigure data: Yd data, YWidth, YHeight, Xzjd.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 protected:
  void BuildOutline(TShowDbxzx& outline) const override;

 private:
  std::unique_ptr<TTxPointOff> yd_;
  Extended yWidth_ = 100;
  Extended yHeight_ = 100;
  Extended xzjd_ = 0;
};

class TTxFRectangle : public TCustomRectangle {
  VORNAK_SHAPE_VARIANTS(TTxFRectangle)
 public:
  using TCustomRectangle::TCustomRectangle;
};

class TCustomXRect : public TCustomWdbxFigure {
  VORNAK_CLASS(TCustomXRect)
 public:
  explicit TCustomXRect(TRvPersistent* owner = nullptr);
  ~TCustomXRect() override;

  TTxPointOff& Qd() const { return *qd_; }
  TTxPointOff& Zd() const { return *zd_; }
  Extended Jd() const { return jd_; }
  void SetJd(Extended degrees);
  // The rotation in degrees: Qd's axis direction + Jd.
  Extended Rotation() const;
  std::array<ModelPoint, 4> Corners() const;

  void UpdateFigure() override;
  int GetHandleCount() const override { return 2; }
  LogicalPoint GetHandlePoint(int index) const override;
  TRvPersistent* GetHandleObject(int index) override;
  void MoveHandle(int index, LogicalPoint p, TDocView* view) override;
  void PlaceAt(TDocView* view, ModelPoint p) override;
  void Translate(ModelPoint d) override;
  void Transform(ModelPoint centre, TDocView* view, Extended angle, Extended sx, Extended sy) override;
  void Mirror(ModelPoint p1, ModelPoint p2, TDocView* view) override;
  void SetPoints(const std::vector<PickedPoint>& points) override;

  // Snapshot after the TCustomFigure data: Qd data, Zd data, Jd.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 protected:
  void BuildOutline(TShowDbxzx& outline) const override;

 private:
  template <class F>
  void MapEnds(F f);
  // MapEnds, then Jd is set so that the rotation is `rotation` whatever
  // axis direction Qd takes where it lands.
  template <class F>
  void MapEndsTurnedTo(Extended rotation, F f);

  std::unique_ptr<TTxPointOff> qd_;
  std::unique_ptr<TTxPointOff> zd_;
  Extended jd_ = 0;
};

class TTxXRect : public TCustomXRect {
  VORNAK_SHAPE_VARIANTS(TTxXRect)
 public:
  using TCustomXRect::TCustomXRect;
};

// A closed chain of straight edges through the points.
void AddPolygonOutline(TShowDbxzx& outline, const std::array<ModelPoint, 4>& corners);

}  // namespace vornak
