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

// The circle an arc-mode pick lies on, in model units.
struct PickedArc {
  ModelPoint centre;
  Extended radius = 0;
  friend bool operator==(const PickedArc&, const PickedArc&) = default;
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
