// The automation workspace over a project session.
#include "automation/session_workspace.h"

#include "automation/automation_prompt.h"
#include "persist/object/node_item.h"
#include "project/gj_project.h"
#include "project/record_results.h"
#include "reports/tables/node_results.h"

namespace vornak {
namespace {

// Only the recovery offer is turned off; the other options keep their defaults.
ProjectSessionOptions HeadlessOptions() {
  ProjectSessionOptions options;
  options.offerRecovery = false;
  return options;
}

}  // namespace

SessionWorkspace::SessionWorkspace() : session_({}, HeadlessOptions()) {}

SessionWorkspace::~SessionWorkspace() = default;

TGjProject* SessionWorkspace::Find(const std::filesystem::path& file) {
  OpenProject* open = session_.FindOpen(file);
  return open ? &open->Project() : nullptr;
}

TGjProject& SessionWorkspace::Open(const std::filesystem::path& file) {
  // The prompt is installed only while OpenDocument runs, so its questions get the automation
  // answers and its errors are collected instead of shown.
  AutomationPrompt prompt;
  PromptScope scope(prompt);
  OpenResult result = session_.OpenDocument(file);
  if (result.project && (result.outcome == OpenOutcome::Opened || result.outcome == OpenOutcome::AlreadyOpen))
    return result.project->Project();
  // On any other outcome, or no project, the first error the prompt collected is thrown, or the
  // bare file name if nothing was reported.
  throw Error(prompt.Errors().empty() ? file.string() : prompt.Errors().front());
}

const TCustomGjNodeItem* SessionWorkspace::CalculateRoot(TGjProject& project) {
  // The previous results are dropped first, so a pointer from an earlier call is invalid from here
  // on, even when this call returns null.
  results_.reset();
  // The tree is rebuilt from the project on every call. Node 0 is treated as the root, and an
  // empty tree or a null first node means there is nothing to calculate.
  std::unique_ptr<TCustomNodeList> tree = project.ZGjsjk().BuildTree();
  if (tree->Count() == 0 || !tree->Nodes(0)) return nullptr;
  // The calculation runs before the results are loaded, so the loaded results are the fresh ones.
  CalculateNodeRecords(project, *tree->Nodes(0), {});
  results_ = LoadNodeResults(project, *tree->Nodes(0), MissingResults::ShowNone);
  // The node belongs to results_ and lives until the next reset.
  return results_ ? results_->node : nullptr;
}

void SessionWorkspace::ReplaceSysData(TGjProject& project, const TSysIniData& data) {
  ChangeProjectSysData(project, data);
  project.ApplyBarNumberTable();
}

void SessionWorkspace::Close(TGjProject& project) {
  // The project is matched by address; a project this session did not open is ignored.
  for (const auto& open : session_.Projects()) {
    if (&open->Project() != &project) continue;
    // The results may be the closed project's, so they go before it closes.
    results_.reset();
    // Answers No to "将修改部分保存吗?": nothing is saved.
    struct NoSave : HeadlessPrompt {
      YesNoCancel AskYesNoCancel(const std::string&) override { return YesNoCancel::No; }
    } prompt;
    PromptScope scope(prompt);
    session_.Close(*open);
    // The entry is erased so that a later project at the same address is not reported as modified.
    modified_.erase(&project);
    return;
  }
}

}  // namespace vornak
