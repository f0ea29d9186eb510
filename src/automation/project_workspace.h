// ProjectWorkspace: the open projects as the automation operations see
// them.  The desktop program gives them its project windows; the headless
// workspace (session_workspace.h) a project session of its own.
#pragma once

#include <filesystem>

namespace vornak {

class TCustomGjNodeItem;
class TGjProject;
class TSysIniData;

// How a call shows the program: OpenDoc brings the project to the user,
// the other operations work with the program minimised.
enum class WorkspaceShow { Front, Minimized };

class ProjectWorkspace {
 public:
  virtual ~ProjectWorkspace() = default;

  // The project open from file (a canonical path), or null.
  virtual TGjProject* Find(const std::filesystem::path& file) = 0;
  // Opens file (a canonical path of a regular project file whose header the
  // caller checked) without asking anything; throws Error when it cannot be
  // read, and then nothing is open.
  virtual TGjProject& Open(const std::filesystem::path& file) = 0;
  // Calculates every component of the project, as "计算" on the root of its
  // tree does, and returns the root's results; they hold until the next
  // call on the workspace.  Null when the tree has no root.  The project
  // stays open while it runs.
  virtual const TCustomGjNodeItem* CalculateRoot(TGjProject& project) = 0;
  // The system data replaced as the project-data dialog's OK replaces them:
  // the results they outdate are outdated, the views refreshed.
  virtual void ReplaceSysData(TGjProject& project, const TSysIniData& data) = 0;
  // The project has changes that are not saved.
  virtual void MarkModified(TGjProject& project) = 0;
  // Shows the program with the project's window as the call needs it.
  virtual void Show(TGjProject& project, WorkspaceShow how) = 0;
  // True while a call must wait: the system library is loading, a dialog
  // waits for the user, a calculation or a file operation runs.
  virtual bool Busy() const = 0;
};

}  // namespace vornak
