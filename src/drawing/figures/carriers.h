// The carriers an axis runs along (TTxFoundBx): a segment (TTxFoundXd), an
// infinite line (TTxFoundLine), an arc (TTxFoundArc) or a circle
// (TTxFoundCir), in model units with angles in degrees.  Carriers are
// derived from the axes' definitions and never stored.
#pragma once

#include <memory>
#include <vector>

#include "drawing/figures/carrier_geometry.h"
#include "drawing/figures/model_points.h"
#include "drawing/figures/tx_point.h"
#include "drawing/logical_geometry.h"
#include "geometry/geometry_types.h"

namespace vornak {

class Canvas;
class TCustomFigure;

class TTxFoundBx : public TRsPersistent {
  VORNAK_CLASS(TTxFoundBx)
 public:
  using TRsPersistent::TRsPersistent;

  virtual CarrierShape Shape() const = 0;
  CarrierKind Kind() const { return Shape().kind; }
  // The direction (degrees) in which the carrier runs at its start and at
  // its end (arcs and circles: their tangent, counter-clockwise).
  Extended StartDirection() const;
  Extended EndDirection() const;
  ModelPoint StartPoint() const;
  ModelPoint EndPoint() const;
  // The model box; empty for an infinite line.
  Box Bounds() const;
  Extended DistanceTo(ModelPoint p) const;
  std::vector<ModelPoint> Intersect(const TTxFoundBx& other,
                                    CrossingRule rule = CrossingRule::BothWithin) const;
  // Draws the carrier with the canvas's pen in the frame figure's logical
  // units; an infinite line is drawn across the clip rectangle.
  void Draw(Canvas& canvas, const TCustomFigure& frame, const LogicalRect& clip) const;
  // A new carrier of the same class and geometry.
  std::unique_ptr<TTxFoundBx> Copy() const;
};

// A segment from qd to zd.
class TTxFoundXd : public TTxFoundBx {
  VORNAK_CLASS(TTxFoundXd)
 public:
  explicit TTxFoundXd(TRvPersistent* owner = nullptr);
  TTxFoundXd(ModelPoint start, ModelPoint end);
  ~TTxFoundXd() override;

  TTxPoint& Qd() const { return *qd_; }
  TTxPoint& Zd() const { return *zd_; }
  void Set(ModelPoint start, ModelPoint end);
  CarrierShape Shape() const override;
  void AssignTo(TPersistent& dest) const override;

 private:
  std::unique_ptr<TTxPoint> qd_;
  std::unique_ptr<TTxPoint> zd_;
};

// The infinite line through yd at angle jd.
class TTxFoundLine : public TTxFoundBx {
  VORNAK_CLASS(TTxFoundLine)
 public:
  explicit TTxFoundLine(TRvPersistent* owner = nullptr);
  ~TTxFoundLine() override;

  TTxPoint& Yd() const { return *yd_; }
  Extended Jd() const { return jd_; }
  void SetJd(Extended degrees);
  void Set(ModelPoint through, Extended degrees);
  CarrierShape Shape() const override;
  void AssignTo(TPersistent& dest) const override;

 private:
  std::unique_ptr<TTxPoint> yd_;
  Extended jd_ = 0;
};

// The arc about yx of radius bj from angle qj counter-clockwise to zj; Qd
// and Zd are its ends.
class TTxFoundArc : public TTxFoundBx {
  VORNAK_CLASS(TTxFoundArc)
 public:
  explicit TTxFoundArc(TRvPersistent* owner = nullptr);
  ~TTxFoundArc() override;

  TTxPoint& Yx() const { return *yx_; }
  TTxPoint& Qd() const { return *qd_; }
  TTxPoint& Zd() const { return *zd_; }
  Extended Bj() const { return bj_; }
  Extended Qj() const { return qj_; }
  Extended Zj() const { return zj_; }
  // The end angle is brought to at least the start angle by whole turns.
  void Set(ModelPoint centre, Extended radius, Extended startDegrees, Extended endDegrees);
  CarrierShape Shape() const override;
  void AssignTo(TPersistent& dest) const override;

 private:
  std::unique_ptr<TTxPoint> yx_;
  std::unique_ptr<TTxPoint> qd_;
  std::unique_ptr<TTxPoint> zd_;
  Extended bj_ = 0;
  Extended qj_ = 0;
  Extended zj_ = 0;
};

// The circle about yx of radius bj.
class TTxFoundCir : public TTxFoundBx {
  VORNAK_CLASS(TTxFoundCir)
 public:
  explicit TTxFoundCir(TRvPersistent* owner = nullptr);
  ~TTxFoundCir() override;

  TTxPoint& Yx() const { return *yx_; }
  Extended Bj() const { return bj_; }
  void Set(ModelPoint centre, Extended radius);
  CarrierShape Shape() const override;
  void AssignTo(TPersistent& dest) const override;

 private:
  std::unique_ptr<TTxPoint> yx_;
  Extended bj_ = 0;
};

// A carrier of the kind made from a shape.
std::unique_ptr<TTxFoundBx> MakeCarrier(const CarrierShape& shape);

}  // namespace vornak
