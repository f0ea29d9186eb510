// One placed piece of a slab bar with its working: what the calculation
// hands to the figure and why ("why this length").
#pragma once

#include <string>

#include "geometry/geometry_types.h"

namespace vornak {

struct SlabTraceLine {
  std::string remark;  // the drawn bar's remark
  int m = 0;           // bar number within its distribution
  int i = 0;           // piece number after splitting (0 first)
  Point A0, A1;        // the placed bar's ends (after cover and supports)
  Extended Ws = 0;     // start and end support widths (-1: none)
  Extended We = 0;
  Extended f = 0;      // start and end bends as clipped (-1: anchored)
  Extended g = 0;
  Extended S = 0;      // the piece's length before rounding
  Extended Sr = 0;     // after rounding (and the length coefficient)
  Extended H1 = 0;     // end bends handed to the figure
  Extended H2 = 0;
  std::string figure;
  std::string flag;    // "1" after a cut, else "0"
};

// The line as vornak-cli prints it: the fields tab-separated, lengths as
// "0.##", each point "x,y".
std::string TraceText(const SlabTraceLine& line);

}  // namespace vornak
