// DesktopWorkspace: the automation workspace of the desktop program: a
// project is open when a project window shows it; opening, calculating and
// changing go through the windows and the main window's commands.
#pragma once

#include "automation/project_workspace.h"

namespace vornak {

class TMainForm;

class DesktopWorkspace : public ProjectWorkspace {
 public:
  explicit DesktopWorkspace(TMainForm& form) : form_(form) {}

  TGjProject* Find(const std::filesystem::path& file) override;
  TGjProject& Open(const std::filesystem::path& file) override;
  const TCustomGjNodeItem* CalculateRoot(TGjProject& project) override;
  void ReplaceSysData(TGjProject& project, const TSysIniData& data) override;
  void MarkModified(TGjProject& project) override;
  void Show(TGjProject& project, WorkspaceShow how) override;
  bool Busy() const override;

 private:
  TMainForm& form_;
};

}  // namespace vornak
