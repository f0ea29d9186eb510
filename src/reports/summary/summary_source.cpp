// Calculating a summary's source projects in process.
#include "reports/summary/summary_source.h"

#include "calc/calc_run.h"
#include "calc/result_tree.h"
#include "persist/text/errors.h"
#include "persist/text/persist_texts.h"
#include "project/gj_project.h"
#include "reports/summary/gs_data_item.h"
#include "reports/summary/summary_merge.h"
#include "reports/summary/summary_texts.h"

namespace vornak {

std::unique_ptr<TGsDataItemPrj> CalculatedProjectItem(TGjProject& project, const std::filesystem::path& file,
                                                      std::vector<AlarmLine>* alarms, CalcProgress* progress) {
  // A result tree is built for the whole project and calculated; its root's lists are copied
  // afterwards.
  std::unique_ptr<TCustomGjNodeItem> root = BuildResultTree(project);
  CalcRunResult run = RunCalculation(*root, &project, CalcMode::Calculate, progress);
  // On cancellation nothing is copied and no alarms are passed on.
  if (run.cancelled) throw Error(FormatText(summary_texts::kSourceCancelled, file.string()));
  if (alarms) alarms->insert(alarms->end(), run.alarms.begin(), run.alarms.end());
  auto item = std::make_unique<TGsDataItemPrj>();
  item->SetDh(file.filename().string());
  item->SetFileName(file.string());
  // The root's six lists are assigned into the item, the two summaries going to Gj2Db and Gj3Db.
  root->Gjylb().AssignTo(item->Gjylb());
  root->Gjtjb().AssignTo(item->Gjtjb());
  root->Djtjb().AssignTo(item->Djtjb());
  root->GjTdeb().AssignTo(item->GjTdeb());
  root->BarSizeSummary().AssignTo(item->Gj2Db());
  root->SubNodeSummary().AssignTo(item->Gj3Db());
  // kg from the statistics, times 0.001, gives tonnes.
  item->SetZLJ(0.001L * StatisticsWeight(item->Gjtjb()));
  item->SetZLSh(0.001L * StatisticsLossWeight(item->Gjtjb()));
  return item;
}

TGjProject& LocalSummarySource::Opened(const std::filesystem::path& file) {
  // Projects are cached by the path as given. The opener owns each project, and the map only keeps
  // a pointer to it.
  auto found = opened_.find(file);
  if (found != opened_.end()) return *found->second;
  // If the opener throws, nothing is cached, so a later call tries again.
  TGjProject& project = open_(file);
  opened_.emplace(file, &project);
  return project;
}

std::unique_ptr<TGsDataItemPrj> LocalSummarySource::CalcDoc(const std::filesystem::path& file) {
  TGjProject& project = Opened(file);
  std::vector<AlarmLine> alarms;
  std::unique_ptr<TGsDataItemPrj> item = CalculatedProjectItem(project, file, &alarms);
  // Each alarm is prefixed with its file so lines from several projects stay apart.
  for (const AlarmLine& alarm : alarms) alarms_.push_back(file.string() + ": " + alarm.text);
  return item;
}

// No calculation runs here; after a CalcDoc on the same file, the cached project holds that run's
// results.
const TGjProject& LocalSummarySource::GetPrjData(const std::filesystem::path& file) { return Opened(file); }

}  // namespace vornak
