// TTxPoint: a model point (x, y); TTxPointOff: a located point, whose
// coordinates and locating definition (TTxFoundPy) are kept consistent both
// ways: moving the point re-derives the definition, updating it computes the
// point from the definition (so it follows the axes it was placed on).
#pragma once

#include <memory>
#include <string>

#include "drawing/logical_geometry.h"
#include "persist/object/rs_persistent.h"

namespace vornak {

class PickedPoint;
class TTxFoundDefPy;
class TTxFoundPy;

// Published: x, y (Extended, default 0).  Changes reach the Owner (the
// figure, definition or scaler that holds the point).
class TTxPoint : public TRsPersistent {
  VORNAK_CLASS(TTxPoint)
 public:
  explicit TTxPoint(TRvPersistent* owner = nullptr);

  Extended X() const { return x_; }
  Extended Y() const { return y_; }
  ModelPoint Point() const { return {x_, y_}; }
  // Setters ignore an unchanged or non-finite value.
  void SetX(Extended x) { SetXY({x, y_}); }
  void SetY(Extended y) { SetXY({x_, y}); }
  virtual void SetXY(ModelPoint p);
  void MoveBy(Extended dx, Extended dy) { SetXY({x_ + dx, y_ + dy}); }
  // Moves the point as SetXY does (a located point re-derives its
  // definition, also where it already was) but tells nobody: the figure
  // that moves its points notifies once for all of them.
  void Relocate(ModelPoint p);

  // "%1.2g, %1.2g"; the x and y texts are FormatFloat "0.##".
  virtual std::string GetText() const;
  virtual std::string GetXText() const;
  virtual std::string GetYText() const;

  // Snapshot: x, y (Extended).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 protected:
  // Called after the coordinates moved by a setter (not while loading).
  virtual void Moved() {}
  // Stores the coordinates with the change notifications, without Moved.
  void StoreXY(ModelPoint p);

 private:
  Extended x_ = 0;
  Extended y_ = 0;
};

// Published: x, y, py (the locating definition, TTxFoundPy).
class TTxPointOff : public TTxPoint {
  VORNAK_CLASS(TTxPointOff)
 public:
  explicit TTxPointOff(TRvPersistent* owner = nullptr);
  ~TTxPointOff() override;

  TTxFoundPy& Py() const { return *py_; }
  // The definition object (of the class Py().Lx() names).
  TTxFoundDefPy& Definition() const;
  // The direction of the axis at the point (degrees) as the axis-offset
  // definition last found it; 0 for the other kinds.
  Extended AxisDirection() const;

  // Takes a picked point: its coordinates and, when it has one, a copy of
  // its definition (so that a figure built from picks follows the axes).
  void SetPicked(const PickedPoint& picked);
  // The point as a pick, with a copy of its definition.
  PickedPoint ToPicked() const;

  // Update: computes the point from an active definition and moves there
  // when that succeeds (without re-deriving: the definition stays the
  // source).  Nested reference points are updated first.
  void NotifyChanged() override;

  // An axis-offset point of a coordinate system reads "2/500 ,B/-200"
  // (offsets only when not zero); other points as TTxPoint.
  std::string GetText() const override;
  std::string GetXText() const override;
  std::string GetYText() const override;

  // Snapshot: the TTxPoint data, then the TTxFoundPy data.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 protected:
  // Moving the point re-derives its definition.
  void Moved() override;

 private:
  friend class TTxFoundPy;
  // Moves to the position the definition gives, when it gives one.
  void FollowDefinition();

  std::unique_ptr<TTxFoundPy> py_;
};

}  // namespace vornak
