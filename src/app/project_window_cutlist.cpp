// "保存料单": the selected node's cutting list as a document of its own.
#include <QFileInfo>

#include "app/calc_progress_dialog.h"
#include "app/cutting_list_window.h"
#include "app/file_chooser.h"
#include "app/project_window.h"
#include "calc/cutting_list_file.h"
#include "calc/cutting_list_texts.h"
#include "persist/object/user_prompt.h"
#include "persist/text/errors.h"
#include "persist/text/persist_texts.h"
#include "project/file_layer.h"
#include "project/gj_project.h"
#include "project/project_file_texts.h"
#include "project/record_results.h"
#include "reports/tables/node_results.h"

namespace vornak {

namespace file_texts = project_file_texts;

bool TfDef_Gjsj::SaveCuttingList() {
  if (!project_ || !SelectedNode()) return false;
  const std::optional<std::filesystem::path> name = ChooseCuttingListName(
      this, FileName().parent_path(), FileName().stem().string() + std::string(file_texts::kCuttingListExtension));
  return name && SaveCuttingListTo(*name);
}

bool TfDef_Gjsj::SaveCuttingListTo(const std::filesystem::path& name) {
  if (!project_ || !SelectedNode()) return false;
  CommitPendingEdits();
  const TCustomNodeItem& node = *SelectedNode();
  // Records never calculated would leave their rows out of the list.
  const std::vector<TGjsjkItem*> stale = RecordsNeedingCalculation(node);
  if (!stale.empty()) {
    CalcRunResult outcome;
    {
      CalcProgressDialog progress(this);
      outcome = CalculateNodeRecords(Project(), node, stale, &progress);
    }
    ShowAlarms(outcome.alarms);
    if (TCustomNodeItem* selected = SelectedNode()) ShowNodeTables(*selected);
    if (outcome.cancelled) return false;
  }
  const TCustomNodeItem* selected = SelectedNode();
  std::unique_ptr<NodeResults> results =
      selected ? LoadNodeResults(Project(), *selected, MissingResults::ShowNone) : nullptr;
  if (!results || !results->node) return false;
  try {
    const std::unique_ptr<TXLdProject> list = MakeCuttingList(Project(), *results->node);
    vornak::SaveCuttingList(DiskFiles(), name, *list, false);
  } catch (const Error& e) {
    CurrentPrompt().ShowError(e.what());
    return false;
  }
  return true;
}

}  // namespace vornak
