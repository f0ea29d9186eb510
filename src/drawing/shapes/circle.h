// Circles and bows: TCustomCircle (centre Yx, radius YBj) and TCustomCirpart,
// the bow ("弓形"): the arc about Yx of radius YBj from DQd to DZd closed by
// the chord.  Published as TTxCircle / TWdbxCircle / TWrapCircle and
// TTxCirpart / TWdbxCirpart / TWrapCirpart.
#pragma once

#include <memory>

#include "drawing/figures/tx_point.h"
#include "drawing/shapes/outline_figure.h"

namespace vornak {

class TCustomCircle : public TCustomWdbxFigure {
  VORNAK_CLASS(TCustomCircle)
 public:
  explicit TCustomCircle(TRvPersistent* owner = nullptr);
  ~TCustomCircle() override;

  TTxPointOff& Yx() const { return *yx_; }
  Extended YBj() const { return yBj_; }
  void SetYBj(Extended radius);  // > 0

  void UpdateFigure() override;
  // 1 the centre, 2 the point at 0 degrees (drags the radius).
  int GetHandleCount() const override { return 2; }
  LogicalPoint GetHandlePoint(int index) const override;
  TRvPersistent* GetHandleObject(int index) override { return index == 1 ? yx_.get() : nullptr; }
  void MoveHandle(int index, LogicalPoint p, TDocView* view) override;
  void PlaceAt(TDocView* view, ModelPoint p) override;
  void Translate(ModelPoint d) override;
  // The centre moves; the radius scales by |sx| when |sx| = |sy|.
  void Transform(ModelPoint centre, TDocView* view, Extended angle, Extended sx, Extended sy) override;
  void Mirror(ModelPoint p1, ModelPoint p2, TDocView* view) override;
  // The first pick is the centre, the second (when there is one) sets the radius.
  void SetPoints(const std::vector<PickedPoint>& points) override;

  // Snapshot after the TCustomFigure data: Yx data, YBj.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 protected:
  void BuildOutline(TShowDbxzx& outline) const override;

 private:
  std::unique_ptr<TTxPointOff> yx_;
  Extended yBj_ = 100;
};

class TTxCircle : public TCustomCircle {
  VORNAK_SHAPE_VARIANTS(TTxCircle)
 public:
  using TCustomCircle::TCustomCircle;
};

class TCustomCirpart : public TCustomWdbxFigure {
  VORNAK_CLASS(TCustomCirpart)
 public:
  explicit TCustomCirpart(TRvPersistent* owner = nullptr);
  ~TCustomCirpart() override;

  TTxPointOff& DQd() const { return *dqd_; }
  TTxPointOff& DZd() const { return *dzd_; }
  TTxPointOff& Yx() const { return *yx_; }
  Extended YBj() const { return yBj_; }
  void SetYBj(Extended radius);  // > 0

  void UpdateFigure() override;
  // 1 DQd, 2 DZd, 3 Yx.
  int GetHandleCount() const override { return 3; }
  LogicalPoint GetHandlePoint(int index) const override;
  TRvPersistent* GetHandleObject(int index) override;
  void MoveHandle(int index, LogicalPoint p, TDocView* view) override;
  void PlaceAt(TDocView* view, ModelPoint p) override;
  void Translate(ModelPoint d) override;
  void Transform(ModelPoint centre, TDocView* view, Extended angle, Extended sx, Extended sy) override;
  void Mirror(ModelPoint p1, ModelPoint p2, TDocView* view) override;
  // The chord ends from the first two picks; an arc-mode pick brings the
  // centre and radius.
  void SetPoints(const std::vector<PickedPoint>& points) override;

  // Snapshot after the TCustomFigure data: DQd, DZd, Yx data, YBj.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 protected:
  // The arc runs counter-clockwise from DQd to DZd when the centre lies on
  // the left of the chord DQd -> DZd, else clockwise: the arc on the side
  // away from the centre's far side, so a bow never wraps round its centre
  // unless the centre lies beyond the chord.
  void BuildOutline(TShowDbxzx& outline) const override;

 private:
  template <class F>
  void MapPoints(F f);

  std::unique_ptr<TTxPointOff> dqd_;
  std::unique_ptr<TTxPointOff> dzd_;
  std::unique_ptr<TTxPointOff> yx_;
  Extended yBj_ = 100;
};

class TTxCirpart : public TCustomCirpart {
  VORNAK_SHAPE_VARIANTS(TTxCirpart)
 public:
  using TCustomCirpart::TCustomCirpart;
};

}  // namespace vornak
