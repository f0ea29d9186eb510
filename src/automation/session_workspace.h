// SessionWorkspace: the automation workspace without windows, over a project
// session of its own: what the command line and the tests drive.
#pragma once

#include <filesystem>
#include <memory>
#include <set>

#include "automation/project_workspace.h"
#include "project/project_session.h"

namespace vornak {

struct NodeResults;

class SessionWorkspace : public ProjectWorkspace {
 public:
  SessionWorkspace();
  ~SessionWorkspace() override;

  TGjProject* Find(const std::filesystem::path& file) override;
  TGjProject& Open(const std::filesystem::path& file) override;
  const TCustomGjNodeItem* CalculateRoot(TGjProject& project) override;
  void ReplaceSysData(TGjProject& project, const TSysIniData& data) override;
  void MarkModified(TGjProject& project) override { modified_.insert(&project); }
  void Show(TGjProject&, WorkspaceShow how) override { lastShow_ = how; }
  bool Busy() const override { return busy_; }

  ProjectSession& Session() { return session_; }
  bool IsModified(const TGjProject& project) const { return modified_.count(&project) > 0; }
  WorkspaceShow LastShow() const { return lastShow_; }
  void SetBusy(bool busy) { busy_ = busy; }
  // Closes the project without a question (as a user who answers No).
  void Close(TGjProject& project);

 private:
  ProjectSession session_;
  std::unique_ptr<NodeResults> results_;
  std::set<const TGjProject*> modified_;
  WorkspaceShow lastShow_ = WorkspaceShow::Front;
  bool busy_ = false;
};

}  // namespace vornak
