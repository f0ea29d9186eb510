// The result lists as vornak-cli prints them, tab-separated: a cutting
// list's rows, the statistics, and the weights by grade and diameter.
#pragma once

#include <cstdint>
#include <string>

#include "persist/text/extended.h"

namespace vornak {
class TDjtjbList;
class TGjTdebList;
class TGjtjbList;
class TGjylbList;
}  // namespace vornak

namespace vornak::cli {

// kg with three decimals.
std::string Weight(Extended kg);
// "C25", "A6.5": the grade letter and the diameter (in 0.1 mm).
std::string GradeDiameter(int32_t grade, int32_t zj10);

void PrintRows(const TGjylbList& rows);
void PrintStats(const TGjtjbList& bars, const TDjtjbList& joints, const TGjTdebList& quota);
// One line per grade and diameter with its weight.
void PrintWeightsByGrade(const TGjtjbList& bars);

}  // namespace vornak::cli
