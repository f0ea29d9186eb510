// The records needing calculation, and outdating them all.
#include "project/record_results.h"

#include "persist/object/node_item.h"
#include "persist/object/snapshot.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"

namespace vornak {

// CollectData gathers by class info. The dynamic_cast keeps only real TGjsjkItem objects,
// preserving the collected order.
std::vector<TGjsjkItem*> RecordsBelow(const TCustomNodeItem& node) {
  std::vector<TPersistent*> found;
  node.CollectData(found, TGjsjkItem::StaticClassInfo());
  std::vector<TGjsjkItem*> records;
  for (TPersistent* data : found) {
    if (auto* record = dynamic_cast<TGjsjkItem*>(data)) records.push_back(record);
  }
  return records;
}

std::vector<TGjsjkItem*> RecordsNeedingCalculation(const TCustomNodeItem& node) {
  std::vector<TGjsjkItem*> records = RecordsBelow(node);
  // Filters in place, so the tree order of RecordsBelow is kept.
  std::erase_if(records, [](const TGjsjkItem* record) { return !record->NeedsCalculation(); });
  return records;
}

// Walks the project's record collection by index and skips items that are not records.
void OutdateAllResults(TGjCustomProject& project) {
  TGjsjCollect& records = project.ZGjsjk().Records();
  for (int i = 0; i < records.Count(); ++i) {
    if (auto* record = records.ItemAs<TGjsjkItem>(i)) record->OutdateResults();
  }
}

bool ChangeProjectSysData(TGjCustomProject& project, const TSysIniData& data) {
  // Compares serialized snapshots from before and after, so a change to any serialized setting
  // counts. Identical data returns false and keeps every result.
  const std::string before = TakeSnapshot(project.SysData());
  project.SetSysData(const_cast<TSysIniData*>(&data));
  const bool changed = TakeSnapshot(project.SysData()) != before;
  if (changed) OutdateAllResults(project);
  return changed;
}

}  // namespace vornak
