// The commands that act on a view's whole selection: move by an offset,
// mirror about a line (each optionally on copies) and expand or shrink
// outlines ("扩缩").  Each takes one undo snapshot before it changes
// anything; Cancel in any of their questions changes nothing.
#pragma once

#include "drawing/figures_doc.h"
#include "drawing/logical_geometry.h"

namespace vornak {

class TDocView;

// Moves the selection by (dx, dy) logical units.  With askCopy,
// "增加新图,是否保留原图?" is asked: OK moves copies (the originals stay),
// Cancel does nothing.  The moved items become the selection.  False when
// nothing moved.
bool MoveSelectionBy(TDocView& view, bool askCopy, Extended dx, Extended dy);
// Moves the selection by an offset the user defines in the offset dialog
// from the document's current model point: by angle and distance
// (AngleOffset) or by two vectors (VectorOffset); askCopy as above.
// False without a figures document or selection, on Cancel, or when the
// offset is nil.
bool MoveSelectionByOffset(TDocView& view, OffsetInputMode mode, bool askCopy);
// As MoveSelectionBy, mirroring the transformable items about p1-p2 (model units).
bool MirrorSelection(TDocView& view, ModelPoint p1, ModelPoint p2, bool askCopy);
// "扩缩": asks the offset ("请输入扩缩值(mm):"; 0 or Cancel does nothing)
// and "增加新图,原图是否保留?" (OK keeps each figure and expands a copy).
// A copy joins the document only when its offset succeeded; a figure whose
// offset fails stays as it was, and the failures are reported
// ("%d个图形无法扩缩").  Returns the number of figures expanded.
int ExpandSelection(TDocView& view);

}  // namespace vornak
