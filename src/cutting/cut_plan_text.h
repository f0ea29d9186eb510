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
// Floor by floor, after the two first lines, per floor:
//   (blank line)
//   节点: 第一层
//   (per grade and diameter as above, a blank line before each but the first)
//   小计  定尺钢筋 3 根  用余料 1 根  废料 0.000 m (0.00%)
// then the floors together (定尺钢筋: new bars bought; the share of waste is
// of the new stock):
//   (blank line)
//   合计  定尺钢筋 5 根  废料 0.400 m (0.67%)
//     购入定尺 12000×2 9000×3
//     用余料 1 根
//     剩余余料 C20 2000×1  C25 1500×2      ("剩余余料 无" when none is left)
#pragma once

#include <string>
#include <vector>

#include "cutting/cut_groups.h"
#include "cutting/floor_plans.h"

namespace vornak::cutting {

// item: what was planned (a node's levels, "全部工程", a file's name).
std::string CutPlanText(const std::vector<CutGroup>& groups, const CutOptions& options, const std::string& item);
// The floors planned by PlanFloors; left: the offcuts left after the last.
std::string FloorPlansText(const std::vector<FloorPlan>& floors, const CutOptions& options, const std::string& item,
                           const KeptOffcuts& left);

}  // namespace vornak::cutting
