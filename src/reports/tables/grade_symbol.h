// The symbols of the bar grades as printed in the tables: a circle crossed
// by a vertical stroke (grade A), with a foot under the stroke (B), with a
// doubled stroke and a foot (C), with a small L at the upper right (D and
// E), with a small T there (L).
#pragma once

#include <cstdint>
#include <optional>

#include "drawing/logical_geometry.h"

namespace vornak {

class Canvas;

enum class GradeSymbol : uint8_t { Plain, Foot, DoubleFoot, LetterL, LetterT };

// The symbol of a grade letter ('A' .. 'E', 'L'), or none.
std::optional<GradeSymbol> GradeSymbolOf(char letter);

// Draws the symbol stretched into the box (y downwards) with the current pen.
void DrawGradeSymbol(Canvas& canvas, GradeSymbol symbol, const LogicalRect& box);

}  // namespace vornak
