// Text drawn into a cell's rectangle: word-wrapped, line under line from the
// top, clipped to the rectangle when it does not fit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drawing/logical_geometry.h"

namespace vornak {

class Canvas;

// The lines of a text wrapped to `width` with the canvas's current font:
// broken at line breaks, after blanks and between Chinese characters; a
// word wider than the width keeps a line of its own.  Blanks at the end of
// a wrapped line are dropped.
std::vector<std::string> WrapText(const Canvas& canvas, std::string_view text, int32_t width);

// Draws the wrapped lines from the rectangle's top left (y growing
// downwards), clipped to the rectangle when they overflow it.
void DrawTextInRect(Canvas& canvas, const LogicalRect& rect, std::string_view text);

}  // namespace vornak
