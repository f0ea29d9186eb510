// Picked points and the copy of their definitions.
#include "drawing/picked_point.h"

#include "persist/object/class_registry.h"

namespace vornak {

std::unique_ptr<TRvPersistent> CopyPersistent(const TRvPersistent& obj) {
  if (!obj.GetClassInfo().CanCreate()) return nullptr;
  std::unique_ptr<TRvPersistent> copy = CreatePersistent(obj.GetClassInfo(), nullptr);
  copy->Assign(obj);
  return copy;
}

PickedPoint::PickedPoint(ModelPoint point, const TRvPersistent& definition) : point(point) {
  SetDefinition(definition);
}

PickedPoint::PickedPoint(const PickedPoint& other) : point(other.point), arc(other.arc) {
  if (other.definition_) definition_ = CopyPersistent(*other.definition_);
}

PickedPoint& PickedPoint::operator=(const PickedPoint& other) {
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
