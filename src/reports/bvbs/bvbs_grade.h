// The steel grade a BVBS record names for the program's grades 1..6 and the
// mandrel (bending roller) diameter it asks for:
//
//   grade  letter  g        mandrel (s)
//   1      A       HPB300   2.5d  (plain bar)
//   2      B       HRB335   4d
//   3      C       HRB400   4d
//   4      D       HRB500   6d, 7d from d = 28 mm
//   5      E       E        4d    (no steel designation is known for E;
//                                  its anchorage group is B's)
//   6      L       CTB550   none  (cold-rolled twisted bar, not bent)
//
// The mandrels are the least bend diameters of GB 50204-2015 5.3.1, rounded
// half up to whole millimetres.  Any other grade names nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vornak {

struct BvbsGrade {
  std::string designation;         // empty for an unknown grade
  std::optional<int64_t> mandrel;  // mm; none where no rule applies
};

BvbsGrade BvbsGradeOf(int32_t grade, int32_t diameter10);

}  // namespace vornak
