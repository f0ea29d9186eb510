// ProjectSession: the open projects of the program and what they share: the
// recent-file list, the file settings, the file layer, the window layer's
// hooks.  Opening (the checks of the "Info" header, the offer of a leftover
// ".$$$", loading), new projects, closing and the auto-backup live here;
// the commands of one project are OpenProject's.
//
//   OpenDocument(name) -> header (".GJW", ".~JW") -> CheckVersion ->
//   CheckPassword -> OpenProject::Load -> opened, or nothing on failure
//
// Questions and errors go through CurrentPrompt().  The session makes the
// project it opens the current project and clears that reference when the
// project closes.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "project/file_settings.h"
#include "project/open_project.h"
#include "project/project_file_hooks.h"
#include "project/recent_files.h"

namespace vornak {

class FileLayer;
class TGjCustomProject;

struct ProjectSessionOptions {
  // Where files are read and written; the disk when null.
  FileLayer* files = nullptr;
  // Whether a save keeps ".~JW" (the auto-backup interval is the timer's).
  FileSettings settings;
  // Ask whether to read a leftover ".$$$" in place of the file opened.
  bool offerRecovery = true;
  // The folder of the auto-backups of new projects, which have no folder of
  // their own; UnnamedBackupFolder() when empty.
  std::filesystem::path unnamedBackupFolder;
  // Where the save dialog starts for a new project; the home folder when empty.
  std::filesystem::path newProjectFolder;
  // Fills a new project's system data; FillFromProgramSysData when empty.
  std::function<void(TGjCustomProject&)> fillNewProject;
};

// What OpenDocument did.
enum class OpenOutcome {
  Opened,       // a new project window: result.project
  AlreadyOpen,  // the file is open already: bring result.project to the front
  CuttingList,  // ".GXW" or ".~XW": for the cutting-list window
  NotAProject,  // another extension: nothing opens
  Refused,      // a version question answered Cancel, no password or a wrong one
  Failed,       // the file could not be read (the error was shown); nothing opens
};
struct OpenResult {
  OpenOutcome outcome;
  OpenProject* project = nullptr;
};

class ProjectSession {
 public:
  explicit ProjectSession(ProjectFileHooks hooks = {}, ProjectSessionOptions options = {});
  ~ProjectSession();
  ProjectSession(const ProjectSession&) = delete;
  ProjectSession& operator=(const ProjectSession&) = delete;

  // Opens a file: ".GJW" and ".~JW" after the version and password checks,
  // the text form ".txt" and plain compressed ".sys" and ".bin" as they are.
  // A file that is open already (by any of its names, FindOpen) is not
  // opened twice: AlreadyOpen with the open project.
  OpenResult OpenDocument(const std::filesystem::path& fileName);
  // A new project "新文件" + a number never used before in this session
  // (nor by an auto-backup in the unnamed folder), its system data filled.
  OpenProject& NewDocument();
  // Closes after the question Yes/No/Cancel: Yes saves (Save As for a new
  // project) and closes only when that succeeded, No closes without saving,
  // Cancel keeps it open.  Closing deletes the auto-backup and frees the
  // project.  True when it closed.
  bool Close(OpenProject& project);
  // Saves every open project to its ".$$$"; an error goes to report (by
  // default an error box) and the other projects are still saved.
  void AutoBackup(const std::function<void(const std::string& error)>& report = {});

  // The open project (other than except) whose file, or the file it was
  // read from, is fileName: names compared as canonical paths, a project's
  // text form, backups and compressed forms (".txt", ".~JW", ".$$$",
  // ".sys", ".bin") standing for its ".GJW" of the same name.
  OpenProject* FindOpen(const std::filesystem::path& fileName, const OpenProject* except = nullptr) const;
  const std::vector<std::unique_ptr<OpenProject>>& Projects() const { return projects_; }

  RecentFiles& Recent() { return recent_; }
  FileSettings& Settings() { return options_.settings; }
  const ProjectSessionOptions& Options() const { return options_; }
  const ProjectFileHooks& Hooks() const { return hooks_; }
  FileLayer& Files() const;

 private:
  std::string NextNewFileName();
  void Forget(OpenProject& project);

  ProjectFileHooks hooks_;
  ProjectSessionOptions options_;
  RecentFiles recent_;
  std::vector<std::unique_ptr<OpenProject>> projects_;
  int newFileCount_ = 0;  // the number of the last new project
};

// $XDG_STATE_HOME/vornak/autosave, or ~/.local/state/vornak/autosave.
std::filesystem::path UnnamedBackupFolder();
// A new project's system data: the program's "sysdata.ini" when there is
// one, else the system library's when it is loaded.
void FillFromProgramSysData(TGjCustomProject& project);

}  // namespace vornak
