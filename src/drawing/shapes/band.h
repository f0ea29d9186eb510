// TCustomRectArc: a band of Width along the segment Qd-Zd (Lx = blLine) or
// along the arc about Yx of radius YBj from the direction of Qd to that of
// Zd (Lx = blArc): the body of beams and walls.  Published as TTxRectArc,
// TWdbxRectArc and TWrapRectArc.  Also: choosing an arc's centre from its
// chord and radius, as the arc-drawing tools ask it.
#pragma once

#include <memory>
#include <optional>

#include "drawing/figures/polygon_edges.h"
#include "drawing/figures/tx_point.h"
#include "drawing/shapes/outline_figure.h"

namespace vornak {

class TCustomRectArc : public TCustomWdbxFigure {
  VORNAK_CLASS(TCustomRectArc)
 public:
  explicit TCustomRectArc(TRvPersistent* owner = nullptr);
  ~TCustomRectArc() override;

  TBxlx Lx() const { return lx_; }
  void SetLx(TBxlx kind);  // blLine or blArc
  TTxPointOff& Qd() const { return *qd_; }
  TTxPointOff& Zd() const { return *zd_; }
  Extended Width() const { return width_; }
  void SetWidth(Extended v);  // only > 0
  TTxPointOff& Yx() const { return *yx_; }
  Extended YBj() const { return yBj_; }
  void SetYBj(Extended radius);  // only >= 0

  void UpdateFigure() override;
  // 1 Qd, 2 Zd.
  int GetHandleCount() const override { return 2; }
  LogicalPoint GetHandlePoint(int index) const override;
  TRvPersistent* GetHandleObject(int index) override;
  void MoveHandle(int index, LogicalPoint p, TDocView* view) override;
  void PlaceAt(TDocView* view, ModelPoint p) override;
  // Qd, Zd and Yx move.
  void Translate(ModelPoint d) override;
  // Only with sx > 0 and sy > 0: Qd, Zd, Yx are transformed and YBj becomes
  // the distance from Yx to Qd.
  void Transform(ModelPoint centre, TDocView* view, Extended angle, Extended sx, Extended sy) override;
  void Mirror(ModelPoint p1, ModelPoint p2, TDocView* view) override;
  // Qd, Zd from the first two picks (an arc-mode first pick makes the band
  // an arc with the pick's centre and radius, and a clockwise one takes the
  // picks the other way round); then FitCentre.
  void SetPoints(const std::vector<PickedPoint>& points) override;
  // With Qd != Zd: Yx becomes the centre of radius YBj through both ends
  // nearer to the previous Yx; without one, YBj becomes the distance D of
  // the ends and Yx the point at distance D from both, on the right of
  // Qd -> Zd (so that the radius matches the centre).
  void FitCentre();

  // Snapshot after the TCustomFigure data: Lx (integer), Width, Qd data,
  // Zd data, Yx data, YBj.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 protected:
  void BuildOutline(TShowDbxzx& outline) const override;

 private:
  template <class F>
  void MapPoints(F f);
  void BuildArcOutline(TShowDbxzx& outline) const;

  TBxlx lx_ = TBxlx::blLine;
  std::unique_ptr<TTxPointOff> qd_;
  std::unique_ptr<TTxPointOff> zd_;
  Extended width_ = 400;
  std::unique_ptr<TTxPointOff> yx_;
  Extended yBj_ = 1000;
};

class TTxRectArc : public TCustomRectArc {
  VORNAK_SHAPE_VARIANTS(TTxRectArc)
 public:
  using TCustomRectArc::TCustomRectArc;
};

// The centre of an arc of `radius` from a to b (model units), chosen by the
// user: with no such circle the error "边线(x1,y1)--(x2,y2)半径不合法!" is
// shown and nothing is returned; otherwise "选择圆心" offers "上圆心" and
// "下圆心" (the centre with the larger y first) and returns the chosen one,
// nothing on Cancel.
std::optional<ModelPoint> ChooseArcCentre(ModelPoint a, ModelPoint b, Extended radius);

}  // namespace vornak
