// Whether the component records' stored results still hold, seen from the
// project: the records of a node that need calculation, and the project-wide
// change (its system data) that outdates every record.  A single record's
// own changes are decided by the record (TGjsjkItem::InputChanged).
#pragma once

#include <vector>

namespace vornak {

class TCustomNodeItem;
class TGjCustomProject;
class TGjsjkItem;
class TSysIniData;

// The records at and below node (a node of the project's tree), in tree
// order.
std::vector<TGjsjkItem*> RecordsBelow(const TCustomNodeItem& node);

// The records at and below node that need calculation, in tree order.
std::vector<TGjsjkItem*> RecordsNeedingCalculation(const TCustomNodeItem& node);

// Every record of the project: results cleared, calculation needed.
void OutdateAllResults(TGjCustomProject& project);

// The project-data dialog's OK ("定义工程数据", "定义计算参数"): the
// project takes data (its globals script rebuilt); when they differ from
// the data it had (floors, classes, common parameters, any setting), every
// record needs calculation.  True when they differed.
bool ChangeProjectSysData(TGjCustomProject& project, const TSysIniData& data);

}  // namespace vornak
