// Mirroring turned boxes: the centred and two-point rectangles and the text
// boxes.
#pragma once

#include "drawing/figures/tx_point.h"

namespace vornak {

// The rotation (degrees) of the mirror image across the line p1-p2 of a box
// turned by `rotation`.
Extended MirroredRotation(ModelPoint p1, ModelPoint p2, Extended rotation);

// Mirrors a box centred on `centre` across the line p1-p2 (p1 != p2): the
// centre is reflected and `turn` -- the box's own rotation in degrees, added
// to the axis direction its centre keeps when `followsAxis` -- is set so that
// the whole rotation becomes the mirror image of the old one.  The old
// rotation is read before the centre moves: a centre located on an arc
// system's axes takes another direction where it lands.
void MirrorTurnedBox(TTxPointOff& centre, Extended& turn, bool followsAxis, ModelPoint p1, ModelPoint p2);

}  // namespace vornak
