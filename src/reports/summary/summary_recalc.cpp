// Recalculating summary items.
#include "reports/summary/summary_recalc.h"

#include <filesystem>

#include "persist/text/format.h"
#include "persist/text/persist_texts.h"
#include "project/gj_project.h"
#include "reports/summary/gs_data_item.h"
#include "reports/summary/summary_merge.h"
#include "reports/summary/summary_source.h"
#include "reports/summary/summary_texts.h"

namespace vornak {

namespace {

namespace t = summary_texts;

// The file of a project item: absolute, against the working directory.
std::filesystem::path ItemFile(const TCustomGsDataItemPrj& item) {
  std::error_code ec;
  // absolute resolves against the current working directory. On error the raw FileName is kept;
  // otherwise the path is normalized, so "a/../b.prj" becomes "<cwd>/b.prj".
  std::filesystem::path file = std::filesystem::absolute(item.FileName(), ec);
  return ec ? std::filesystem::path(item.FileName()) : file.lexically_normal();
}

void Gather(RecordCopies& into, RecordCopies from) {
  // The source's classes and records are appended in order after those of earlier sources.
  for (auto& entry : from.classes) into.classes.push_back(std::move(entry));
  for (auto& record : from.records) into.records.push_back(std::move(record));
}

void RecalculateProject(TCustomGsDataItemPrj& item, SummaryRun& run, bool calculate) {
  const std::filesystem::path file = ItemFile(item);
  std::error_code ec;
  // An empty name, a path that is not a regular file, or a failed status check all give one error
  // line. The item is left as it was and nothing is gathered.
  if (item.FileName().empty() || !std::filesystem::is_regular_file(file, ec)) {
    run.errors.push_back(FormatText(t::kSourceMissing, item.FileName()));
    return;
  }
  try {
    // Results are built in fresh and swapped into item only after CalcDoc, FillFromAnswer and
    // record gathering all succeeded. A throw leaves both item and run.copies unchanged.
    TGsDataItemPrj fresh;
    if (calculate) {
      std::unique_ptr<TGsDataItemPrj> answer = run.source.CalcDoc(file);
      // CalcDoc names its answer after the file; the item's own Dh, when set, replaces that name
      // so the summary rows carry it.
      if (!item.Dh().empty()) answer->SetDh(item.Dh());
      FillFromAnswer(fresh, *answer);
    }
    RecordCopies copies;
    // This runs after CalcDoc, so the records hold that calculation's stored results. With no
    // target, every class is gathered and AddRecordCopies filters them later.
    if (run.gatherRecords) copies = SummaryRecordCopies(run.source.GetPrjData(file), nullptr);
    if (calculate) item.SwapResults(fresh);
    Gather(run.copies, std::move(copies));
  } catch (const std::exception& e) {
    run.errors.push_back(Format(std::string(t::kSourceFailed), {item.FileName(), std::string(e.what())}));
  }
}

std::string GroupError(const TCustomGsDataItemTj& item, const std::exception& e) {
  return Format(std::string(t::kGroupFailed), {item.Dh(), std::string(e.what())});
}

}  // namespace

void FillFromAnswer(TCustomGsDataItemTj& into, TGsDataItemPrj& answer) {
  // into is cleared first, so earlier contents do not add to the new ones.
  into.ClearLists();
  TGjylbList& rows = into.Gjylb();
  for (int i = 0; i < answer.Gjylb().Count(); ++i) {
    // Null rows are skipped; each row is re-added with its ChSm and FxSm texts.
    if (const TGjylbEntry* row = answer.Gjylb().Row(i)) rows.AddNamedRow(RowValuesOf(*row), row->ChSm(), row->FxSm());
  }
  into.AddGjtjb(answer.Gjtjb());
  into.AddDjtjb(answer.Djtjb());
  into.AddGjTdeb(answer.GjTdeb());
  into.Gj2Db().AddRow(BarSizeRow(answer));
  into.Gj3Db().AddRow(SubItemRow(answer));
  for (int i = 0; i < rows.Count(); ++i) {
    if (TGjylbEntry* row = rows.Row(i)) {
      // Rows are renumbered by position: Xh 10, 20, 30, … and XhSm "1", "2", "3", ….
      row->SetXh(10 * i + 10);
      row->SetXhSm(std::to_string(i + 1));
    }
  }
  // Statistics weights are in kg and the totals in tonnes, e.g. 2500 kg gives 2.5.
  into.SetZLJ(0.001L * StatisticsWeight(into.Gjtjb()));
  into.SetZLSh(0.001L * StatisticsLossWeight(into.Gjtjb()));
  into.Gj2Db().Finish();
  into.Gj3Db().Finish();
}

void RecalculateItem(TCustomGsDataItemTj& item, SummaryRun& run, bool calculate) {
  // Project items are done from their files. Groups first recurse depth-first, so children are
  // current before the group is rebuilt from them.
  if (auto* project = dynamic_cast<TCustomGsDataItemPrj*>(&item)) return RecalculateProject(*project, run, calculate);
  for (int i = 0; i < item.ChildCount(); ++i)
    if (TCustomGsDataItemTj* child = item.Child(i)) RecalculateItem(*child, run, calculate);
  try {
    // A group's failure is recorded under its Dh and the group keeps its old lists. Siblings'
    // recursion has already run.
    ReaggregateGroup(item);
  } catch (const std::exception& e) {
    run.errors.push_back(GroupError(item, e));
  }
}

std::vector<std::string> RecalculateSummary(TCustomGsDataItemTj& item, SummarySource& source,
                                            TGjCustomProject* target) {
  // Records are gathered only when a target is given.
  SummaryRun run(source, target != nullptr);
  RecalculateItem(item, run, true);
  try {
    // A failure among the ancestors is reported under item's Dh.
    ReaggregateAncestors(item);
  } catch (const std::exception& e) {
    run.errors.push_back(GroupError(item, e));
  }
  // The target changes only when no source or group failed. The undo snapshot is taken before the
  // old records are cleared, so the whole replacement can be undone.
  if (target && run.errors.empty()) {
    TGjsjkDoc& doc = target->ZGjsjk();
    doc.SaveUndo();
    doc.DataList()->Clear();
    AddRecordCopies(*target, std::move(run.copies));
  }
  return std::move(run.errors);
}

}  // namespace vornak
