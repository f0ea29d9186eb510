// Mirroring turned boxes.
#include "drawing/shapes/box_mirror.h"

#include "drawing/figures/model_points.h"
#include "geometry/plane.h"

namespace vornak {

// Reflecting a direction t across a line of direction a gives 2a - t; Direction is divided by
// kDegree to turn it into degrees. Example: axis p1-p2 at 45 degrees, rotation 0, result 90.
Extended MirroredRotation(ModelPoint p1, ModelPoint p2, Extended rotation) {
  return 2 * Direction(ToPoint(p1), ToPoint(p2)) / kDegree - rotation;
}

void MirrorTurnedBox(TTxPointOff& centre, Extended& turn, bool followsAxis, ModelPoint p1, ModelPoint p2) {
  auto axisDirection = [&] { return followsAxis ? centre.AxisDirection() : Extended{0}; };
  const Extended rotation = MirroredRotation(p1, p2, axisDirection() + turn);
  centre.Relocate(ReflectAcross(centre.Point(), p1, p2));
  // axisDirection is evaluated again here, at the new place, so that the axis direction plus turn
  // equals the mirrored rotation.
  turn = rotation - axisDirection();
}

}  // namespace vornak
