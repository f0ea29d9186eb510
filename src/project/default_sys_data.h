// The built-in system data of the default system project: floors 1 to 10,
// the component classes, the weight tables and the splice types, for use when
// no "sysdata.ini" can be found.
#pragma once

#include <array>

#include "persist/extended.h"
#include "project/csbh_entry.h"

namespace vornak {

class TSysIniData;

// Anchorage La and lap Le multiples of a built-in floor, per grade group
// 1..5 (A, B, L, C, D).  Groups 4 and 5 (三级钢 and 带肋钢) take the values of
// group 2 scaled by the yield strength ratio 360/300 of grade III to grade II
// bars, since the basic anchorage length grows with the yield strength.
struct GradeMultiples {
  Extended La;  // anchorage, multiples of d
  Extended Le;  // lap, multiples of d
};
inline constexpr std::array<GradeMultiples, kGradeGroupCount> kBuiltInMultiples = {{
    {35, 25}, {30, 20}, {30, 20}, {36, 24}, {36, 24}}};

// The unit weight of a bar, 0.00617 * d^2 kg/m rounded half up to 3
// decimals; d in millimetres, a whole or half millimetre.  4 mm keeps its
// table value 0.1.
Extended UnitWeight(Extended d);

// Appends the built-in floors, classes, weights, twisted-bar weights and
// splice types to the tables (rows whose key is present are skipped).
void FillBuiltInSysData(TSysIniData& data);

}  // namespace vornak
