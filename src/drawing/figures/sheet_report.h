// A drawing as text: what a figure set holds and what its coordinate
// systems generate, one item a line, for the command line and for tests.
//
//   set CLASS "CAPTION" WIDTHxHEIGHT scale SCALE origin X,Y
//   system "NAME" rectangular|arc rotation DEGREES origin X,Y
//     axis "NAME" first|second CARRIER
//     dimension "TEXT" X,Y X,Y
//     crossing "H/V" X,Y
//   aux "CAPTION" KIND CARRIER
//   point "CAPTION" X,Y "TEXT"
//   figure CLASS "CAPTION" bounds LEFT,BOTTOM RIGHT,TOP
//   set ...                       (a nested set, its members indented)
// CARRIER is "segment X,Y X,Y", "line X,Y at DEGREES", "arc X,Y radius R
// from DEGREES to DEGREES", "circle X,Y radius R" or "none"; KIND is the
// auxiliary-axis kind's name.  Coordinates are model units of the set, as
// FormatFloat "0.##" (the scale in full); bounds are logical units.  Text
// is UTF-8.
#pragma once

#include <string>

namespace vornak {

class TCustomFigureSet;

std::string DescribeFigureSet(const TCustomFigureSet& set);

}  // namespace vornak
