// Drawing the grade symbols with lines and an ellipse.
#include "reports/tables/grade_symbol.h"

#include "drawing/canvas.h"

namespace vornak {

std::optional<GradeSymbol> GradeSymbolOf(char letter) {
  switch (letter) {
    case 'A': return GradeSymbol::Plain;
    case 'B': return GradeSymbol::Foot;
    case 'C': return GradeSymbol::DoubleFoot;
    case 'D':
    case 'E': return GradeSymbol::LetterL;
    case 'L': return GradeSymbol::LetterT;
    default: return std::nullopt;
  }
}

// The circle fills the lower part of the box's width; the stroke runs from
// the top to the bottom of the box through its centre.
void DrawGradeSymbol(Canvas& canvas, GradeSymbol symbol, const LogicalRect& box) {
  const int32_t w = box.Width();
  const int32_t h = box.Height();
  if (w <= 0 || h <= 0) return;
  const int32_t cx = box.left + w / 2;
  const int32_t top = box.top + h / 8;
  const int32_t bottom = box.bottom - h / 8;
  const int32_t mid = box.top + h / 2;
  canvas.SetBrush(Brush{kWhite, BrushStyle::Clear});
  canvas.Ellipse({box.left, mid - w / 2, box.right, mid + w / 2});
  canvas.Line({cx, top}, {cx, bottom});
  const int32_t foot = w / 4;
  switch (symbol) {
    case GradeSymbol::Plain: break;
    case GradeSymbol::Foot: canvas.Line({cx - foot, bottom}, {cx + foot, bottom}); break;
    case GradeSymbol::DoubleFoot:
      canvas.Line({cx + w / 8, top}, {cx + w / 8, bottom});
      canvas.Line({cx - foot, bottom}, {cx + foot + w / 8, bottom});
      break;
    case GradeSymbol::LetterL:
      canvas.Line({box.right - foot, box.top}, {box.right - foot, box.top + h / 4});
      canvas.Line({box.right - foot, box.top + h / 4}, {box.right, box.top + h / 4});
      break;
    case GradeSymbol::LetterT:
      canvas.Line({box.right - foot, box.top}, {box.right, box.top});
      canvas.Line({box.right - foot / 2, box.top}, {box.right - foot / 2, box.top + h / 4});
      break;
  }
}

}  // namespace vornak
