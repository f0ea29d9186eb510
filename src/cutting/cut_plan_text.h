// The cutting plan as plain text (`vornak-cli cutplan`'s output), one line
// per fact so that scripts can read it:
//   下料优化: ITEM
//   定尺 9000,12000 mm  锯缝 0 mm  最小余料 500 mm  余料留用 否
//   (blank line, then per grade and diameter:)
//   B20  断料 6 根  用料 9000×3  废料 0.000 m (0.00%)  下界 27.000 m
//     9000 = 6000+3000  余料 0  ×3
//     未排料: MESSAGE
//     留用余料 2000×2
//   (blank line, then:)
//   合计  定尺钢筋 3 根  废料 0.000 m (0.00%)
#pragma once

#include <string>
#include <vector>

#include "cutting/cut_groups.h"

namespace vornak::cutting {

// item: what was planned (a node's levels, "全部工程", a file's name).
std::string CutPlanText(const std::vector<CutGroup>& groups, const CutOptions& options, const std::string& item);

}  // namespace vornak::cutting
