// The program's grades as BVBS steel grades, with their mandrels.
#include "reports/bvbs/bvbs_grade.h"

#include <array>

namespace vornak {
namespace {

struct GradeRule {
  const char* designation;
  int32_t mandrelTenthsOfD;        // 0: no mandrel
  int32_t thickMandrelTenthsOfD;   // from thickFrom10 on
  int32_t thickFrom10;             // diameter in 0.1 mm; 0: never
};

constexpr std::array<GradeRule, 6> kRules = {{
    {"HPB300", 25, 25, 0},
    {"HRB335", 40, 40, 0},
    {"HRB400", 40, 40, 0},
    {"HRB500", 60, 70, 280},
    {"E", 40, 40, 0},
    {"CTB550", 0, 0, 0},
}};

}  // namespace

BvbsGrade BvbsGradeOf(int32_t grade, int32_t diameter10) {
  if (grade < 1 || grade > static_cast<int32_t>(kRules.size())) return {};
  const GradeRule& rule = kRules[static_cast<size_t>(grade - 1)];
  BvbsGrade result{rule.designation, std::nullopt};
  const bool thick = rule.thickFrom10 > 0 && diameter10 >= rule.thickFrom10;
  const int64_t factor = thick ? rule.thickMandrelTenthsOfD : rule.mandrelTenthsOfD;
  // factor/10 * diameter10/10 mm, rounded half up in whole numbers.
  if (factor > 0 && diameter10 > 0) result.mandrel = (factor * diameter10 + 50) / 100;
  return result;
}

}  // namespace vornak
