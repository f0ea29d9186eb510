// A bar's legs and bends read from its figure: the figure's one bar line,
// each segment as long as the parameter its label names (the row's value,
// else the figure's default), each bend the turn of the drawing at the
// vertex between two segments.
//
// The drawing is a sketch, so only what it fixes is trusted:
//   - a bend is the drawn turn when that lies within 0.5 degrees of a
//     multiple of 5 degrees (figures draw their 45, 90 and 135 degree bends
//     exactly), else the bar is left out;
//   - a segment without a label takes the length of the one labelled
//     segment drawn opposite to it (the far sides of a closed stirrup); an
//     end segment of a stirrup without a label that turns by 135 degrees is
//     the hook's straight part, max(10d, 75 mm), as seismic stirrup hooks
//     have it;
//   - end segments of length 0 are legs the bar does not have; a segment of
//     length 0 between two others joins their bends into one, and a bend of
//     0 joins two legs into one;
//   - an end hook drawn for the row (always, or for plain bars of grade 1
//     only, as the printed table draws it) is a 180 degree bend with a
//     straight part of 3d, as the hook allowance 6.25d counts it;
//   - an arc, a figure with no or several bar lines, a length that is not a
//     number or is negative leave the bar out, with the reason.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "persist/text/extended.h"
#include "reports/bvbs/bvbs_record.h"

namespace vornak {

class TCustomMbSpace;

struct BarLegsInput {
  std::vector<std::string> values;  // the row's parameter lines, name=value
  int32_t grade = 0;
  Extended diameter = 0;  // mm
  bool stirrup = false;
};

// The legs in order, or the reason (Chinese, for the user) why the bar has
// none a machine could bend.
struct BarLegs {
  std::vector<BvbsLeg> legs;
  std::string problem;  // empty when legs hold the bar
};

BarLegs BarLegsOf(const TCustomMbSpace& space, const BarLegsInput& input);

}  // namespace vornak
