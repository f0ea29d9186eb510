// The built-in system data of the default system project: floors 1 to 10,
// the component classes, the weight tables and the splice types, for use when
// no "sysdata.ini" can be found.
#pragma once

#include <array>
#include <string_view>

#include "persist/text/extended.h"
#include "project/csbh_entry.h"

namespace vornak {

class TSysIniData;

// The anchorage La and lap Le multiples a floor takes when nothing gives
// its own (the floors of a new project, and floors read from a
// "sysdata.ini" that holds none), per grade group 1..5 (A, B, L, C, D).
// They are the seismic values of 22G101-1 for concrete C30 and seismic
// grades 1 and 2, with half the bars lapped in one zone:
//   La = laE = round half up(1.15 * lab), lab = round half up(a * fy / ft),
//        a = 0.16 plain, 0.14 ribbed; ft = 1.43 N/mm2 for C30
//        (GB 50010-2010 4.1.4, 4.2.3, 8.3.1, 11.1.7; 22G101-1 p. 2-2);
//   Le = llE = round half up(1.4 * laE) (GB 50010-2010 8.4.4, 11.1.7).
// Laps are never shorter than the anchorage, and values for lower seismic
// grades or stronger concrete are shorter, so the defaults err long.
struct GradeMultiples {
  Extended La;  // anchorage, multiples of d
  Extended Le;  // lap, multiples of d
};
inline constexpr std::array<GradeMultiples, kGradeGroupCount> kDefaultMultiples = {{
    // A HPB300, fy 270: lab 30.2 -> 30, laE 34.5 -> 35, llE 49.
    {35, 49},
    // B HRB335, fy 300: lab 29.4 -> 29, laE 33.35 -> 33, llE 46.2 -> 46
    // (16G101-1; 22G101-1 no longer lists HRB335).
    {33, 46},
    // L twisted bars: no source found yet; the multiples floors read from
    // "sysdata.ini" have always had.
    {30, 35},
    // C HRB400, fy 360: lab 35.2 -> 35, laE 40.25 -> 40, llE 56.
    {40, 56},
    // D "带肋钢", given HRB500's values (fy 435: lab 42.6 -> 43, laE 49.45 ->
    // 49, llE 68.6 -> 69), longer than cold-rolled ribbed bars need.
    {49, 69},
}};
// The concrete grade the default multiples are for.
inline constexpr std::string_view kDefaultConcrete = "C30";

// Gives floor the default multiples and their concrete grade.
void SetDefaultMultiples(TCSBHEntry& floor);

// The unit weight of a bar in kg/m, d in millimetres (a whole or half
// millimetre): the theoretical weight of GB/T 1499.1-2017 and GB/T
// 1499.2-2018 for the diameters they list (3.85 for 25 mm, where the formula
// gives 3.856), else 0.00617 * d^2 rounded half up to 3 decimals; 4 mm keeps
// its table value 0.1.  A diameter that is no bar's (not a number, 0 or
// below, above 100 mm) weighs 0.
Extended UnitWeight(Extended d);

// Appends the built-in floors, classes, weights, twisted-bar weights and
// splice types to the tables (rows whose key is present are skipped).
void FillBuiltInSysData(TSysIniData& data);

}  // namespace vornak
