// Picked points and the copy of their definitions.
#include "drawing/picked_point.h"

#include <cmath>

#include "persist/object/class_registry.h"

namespace vornak {

// Only the size of `radius` is kept and the sign comes from `clockwise`: radius -5 with clockwise
// false is stored as +5. A zero radius reads as not clockwise, since -0 is not below 0.
PickedArc::PickedArc(ModelPoint centre, Extended radius, bool clockwise)
    : centre_(centre), signedRadius_(clockwise ? -std::fabs(radius) : std::fabs(radius)) {}

// fabs strips the direction sign, so the result is never negative.
Extended PickedArc::Radius() const { return std::fabs(signedRadius_); }

std::unique_ptr<TRvPersistent> CopyPersistent(const TRvPersistent& obj) {
  // A class that cannot be created gives null, so a PickedPoint copied from such a definition ends
  // up with none.
  if (!obj.GetClassInfo().CanCreate()) return nullptr;
  std::unique_ptr<TRvPersistent> copy = CreatePersistent(obj.GetClassInfo(), nullptr);
  copy->Assign(obj);
  return copy;
}

PickedPoint::PickedPoint(ModelPoint point, const TRvPersistent& definition) : point(point) {
  SetDefinition(definition);
}

PickedPoint::PickedPoint(const PickedPoint& other) : point(other.point), arc(other.arc) {
  // Each copy owns its own definition object. The moves are defaulted and leave the source with no
  // definition.
  if (other.definition_) definition_ = CopyPersistent(*other.definition_);
}

PickedPoint& PickedPoint::operator=(const PickedPoint& other) {
  // Self-assignment changes nothing, rather than copying the definition onto itself.
  if (this != &other) {
    point = other.point;
    arc = other.arc;
    definition_ = other.definition_ ? CopyPersistent(*other.definition_) : nullptr;
  }
  return *this;
}

void PickedPoint::SetDefinition(const TRvPersistent& definition) {
  definition_ = CopyPersistent(definition);
}

}  // namespace vornak
