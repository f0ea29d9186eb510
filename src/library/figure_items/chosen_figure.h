// Painting a chosen figure inside a box: the figure a selection box names
// (a stirrup figure, a stirrup layout) is drawn scaled to fit the box,
// centred, clipped to it.  A figure that contains a box choosing itself, or a
// chain of boxes that returns to a figure, would be drawn without end; each
// figure is drawn at most once along one chain of boxes.
#pragma once

#include "drawing/figures/custom_figure.h"

namespace vornak {

// The mapping under which a figure whose logical bounds are `from` appears
// inside `into` (logical units of `outer`), scaled by the smaller of the two
// ratios and centred; `outer` when either rectangle is empty.
ViewMapping MappingInto(const ViewMapping& outer, const LogicalRect& from, const LogicalRect& into);

// Paints `chosen` into `box` for `chooser`, unless `chosen` encloses the
// chooser or is already being drawn through a box further out (or the boxes
// nest deeper than kMaxChosenNesting).  The canvas state comes back as it
// was.  Returns whether the figure was painted.
inline constexpr int kMaxChosenNesting = 8;
bool PaintChosenFigure(PaintRecord& record, TDocItem& chosen, const TRvPersistent& chooser, const LogicalRect& box);

}  // namespace vornak
