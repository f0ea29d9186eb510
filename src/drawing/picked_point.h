// PickedPoint: a point as a tool or a snap target hands it on: its model
// coordinates, a copy of the locating definition behind it (so that a figure
// built from it follows the axes it was picked on) and, for a point taken in
// arc mode, the arc's centre and radius.  A value: copies copy the
// definition.
#pragma once

#include <memory>
#include <optional>

#include "drawing/logical_geometry.h"
#include "persist/object/rv_persistent.h"

namespace vornak {

// The arc an arc-mode pick starts: the circle it lies on, in model units,
// and the way it runs from this pick to the next one.  The way is kept in
// the sign of the stored radius -- negative for a clockwise arc, whose
// middle point lies on the left of the chord from this pick to the next
// (above a chord drawn from left to right) -- and is read only through
// Radius() and Clockwise().
class PickedArc {
 public:
  PickedArc() = default;
  // radius: its size is taken, the way comes from `clockwise`.
  PickedArc(ModelPoint centre, Extended radius, bool clockwise);

  ModelPoint Centre() const { return centre_; }
  Extended Radius() const;  // >= 0
  bool Clockwise() const { return signedRadius_ < 0; }
  friend bool operator==(const PickedArc&, const PickedArc&) = default;

 private:
  ModelPoint centre_;
  Extended signedRadius_ = 0;
};

class PickedPoint {
 public:
  PickedPoint() = default;
  explicit PickedPoint(ModelPoint point) : point(point) {}
  // Keeps a copy of the definition (a located point of the figure model).
  PickedPoint(ModelPoint point, const TRvPersistent& definition);
  PickedPoint(const PickedPoint& other);
  PickedPoint& operator=(const PickedPoint& other);
  PickedPoint(PickedPoint&&) noexcept = default;
  PickedPoint& operator=(PickedPoint&&) noexcept = default;
  ~PickedPoint() = default;

  // The definition copy, or null for a plain point.
  const TRvPersistent* Definition() const { return definition_.get(); }
  void SetDefinition(const TRvPersistent& definition);
  void ClearDefinition() { definition_.reset(); }

  ModelPoint point;
  std::optional<PickedArc> arc;

 private:
  std::unique_ptr<TRvPersistent> definition_;
};

// A copy of obj: a new object of its class with no owner, assigned from it;
// null when the class cannot be created.
std::unique_ptr<TRvPersistent> CopyPersistent(const TRvPersistent& obj);

}  // namespace vornak
